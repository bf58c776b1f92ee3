#pragma once
// The client card: shows and edits client g::num_client of the client file (name,
// addresses, town, telephone, birth date, title, statistic category). It always
// saves when it closes, through its Valider button or Escape.
#include <QDialog>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class cadre_sexe;

// Shows the card of client g::num_client modally; does nothing when it is below 1.
void ouvre_cclifa(QWidget *parent);

class cclifa : public QDialog
{
    Q_OBJECT
public:
    explicit cclifa(QWidget *parent = nullptr);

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
    int m_client = 0;
};
