#pragma once
// The client card: shows and edits client num_client of the client file (name,
// addresses, town, telephone, birth date, title, statistic category). It closes
// through its Valider button or Escape, and writes then only what the salon
// changed: a card only looked at leaves the record as it was, a blank title and
// category 0 included. A telephone typed is stored as the reminders keep a
// number (entry/core/mobile.h); one that is no number is refused.
#include <QDialog>
#include <array>
#include <functional>
#include <optional>

#include "shared/core/enreg.h"
#include "shared/core/releve.h"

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

    // Shows the card of client num_client modally; does nothing when it is below
    // 1. A client the file does not hold (a number above its count), or a file
    // that cannot be read, is told instead of opening the card.
    using Reponse = void;
    using Ouvreur = std::function<void(ContexteLivre &, QWidget *)>;
    static void ouvre(ContexteLivre &ctx, QWidget *parent);

    // False when the card refused to open (the salon has been told why).
    bool ouvrable() const { return m_ouvrable; }
    int categorie() const { return m_categorie; }

    void select_sexe();
    void sauve();

public slots:
    void reject() override; // the card closes only by saving

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    void clic_sexe(int i);
    // The boxes and the fields they are saved into; the telephone's place
    // among them.
    std::array<std::pair<QLineEdit *, ChampTexte>, 6> boites() const;
    static constexpr size_t k_telephone = 4;
    // Whether the salon changed anything; the fields changed are set into *e
    // when it is given.
    bool change(Enreg *e = nullptr) const;
    // Opens the client file and reads client m_client; nothing when the card
    // cannot open, after telling why.
    std::optional<Enreg> charge();
    // Closes the card, written or not.
    void ferme(DialogCode fin);

    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text7;
    QComboBox *Combo11;
    std::array<cadre_sexe *, 4> Shape2{};
    ContexteLivre &ctx;
    int m_client = 0;
    int m_categorie = 1;              // the statistic category, 1 to 4
    std::array<QString, 6> m_montres; // the boxes' texts as shown at opening
    QString m_titre_montre;
    bool m_titre_choisi = false;    // a title picked in the list or set by an icon
    bool m_sexe_choisi = false;     // a category chosen with an icon
    std::optional<Releve> m_releve; // the client as read at opening, then as accepted
    bool m_ouvrable = false;
    bool m_fin = false;
};
