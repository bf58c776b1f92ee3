#pragma once
// The client card: shows and edits client num_client of the client file (name,
// addresses, town, telephone, birth date, title, statistic category). It always
// saves when it closes, through its Valider button or Escape.
#include <QDialog>
#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class cadre_sexe;

class ContexteLivre;

class cclifa : public QDialog
{
    Q_OBJECT
public:
    explicit cclifa(ContexteLivre &ctx, QWidget *parent = nullptr);

    // Shows the card of client num_client modally; does nothing when it is below 1.
    using Reponse = void;
    using Ouvreur = std::function<void(ContexteLivre &, QWidget *)>;
    static void ouvre(ContexteLivre &ctx, QWidget *parent);

    void select_sexe();
    void sauve();

public slots:
    void reject() override; // the card closes only by saving

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    void clic_sexe(int i);

    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text7;
    QComboBox *Combo11;
    QLabel *Label3;
    std::array<cadre_sexe *, 4> Shape2{};
    ContexteLivre &ctx;
    int m_client = 0;
    bool m_fin = false;
};
