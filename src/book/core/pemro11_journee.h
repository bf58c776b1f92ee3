#pragma once
// The staff day board without its window: the board's geometry, its per-staff
// day loader with the extended day line and the hover texts, where a box and its
// shadow go, how a box's text is wrapped and which hour a drop points at.
// Every position is in twips of the drawing surface p1.
#include <QDate>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <functional>

#include "shared/core/releve.h"
#include "shared/core/rendez_vous.h"
#include "shared/core/resultat.h"

class FichierEnreg;

namespace planning {

inline constexpr int largeur = 15000; // board width
inline constexpr int hauteur = 8000;  // board height
inline constexpr int x0 = 100;        // x origin
inline constexpr int y0 = 1000;       // y origin: the first hour line

struct geometrie {
    int nb_collab = 0;
    int larg_col = 0; // 0 without staff
    int nb_heures = 0;
    int haut_heure = 0; // 0 when the closing hour is not after the opening hour
    std::array<qint32, 21> pos_col{};
    // Column i (1 to nb_collab) spans x0 + pos_col[i - 1] to x0 + pos_col[i].
    int gauche(int i) const { return x0 + pos_col[size_t(i - 1)]; }
    int droite(int i) const { return x0 + pos_col[size_t(i)]; }
};
geometrie calcule(int nb_collab, int heure_debut, int heure_fin);

// The day line of the appointment followed by "#JJ#", the hover text number in
// six digits, ":" and the start as written in the key (09H30).
QString ligne(const RendezVous &rv, int num_texte);
// The start as written in the key, 15 spaces, then the text trimmed with every
// carriage return and every line feed made one space.
QString texte_survol(const RendezVous &rv);
// The text drawn in a box: trimmed, each carriage return and the character after
// it made ". ".
QString texte_case(const QString &rv_texte);

// The appointments of `jour` in the appointment file `f`, in file order. `nb_rv`
// receives the count of record 1. The header is never written.
Resultat<QList<RendezVous>> charge(FichierEnreg &f, const QDate &jour, qint64 *nb_rv = nullptr);

// What the drawing takes of an appointment.
struct rv_ligne {
    float debut = 0; // hours after the opening hour
    float fin = 0;
    int num_rv = 0;
    qint32 couleur = 0;
    int num_texte = 0;
};
rv_ligne valeurs(const RendezVous &rv, int num_texte, int heure_debut);

// A hit box: the column's staff number, the rectangle (bounds included), the
// appointment number and its hover text number.
struct zone {
    int collab = 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int num_rv = 0;
    int num_texte = 0;
    bool contient(int x, int y) const { return x1 <= x && x <= x2 && y1 <= y && y <= y2; }
};

// Where a box lies: from `gauche` to `droite` with its right shadow (its hit
// box's width), from `haut` at its start to `bas` at its end.
struct etendue {
    int gauche = 0;
    int droite = 0;
    int haut = 0;
    int bas = 0;
};
// An appointment's box across the whole of column i, from its start to its end.
etendue etendue_colonne(const geometrie &g, int i, const rv_ligne &r);

// Where one appointment goes: its hit box, the filled box and the two shadow
// strips (rectangles with both corners included, as drawn).
struct place_case {
    zone z;
    QRect boite;
    QRect ombre_bas;
    QRect ombre_droite;
};
place_case place(int collab, const rv_ligne &r, const etendue &e);
inline place_case place(const geometrie &g, int i, int collab, const rv_ligne &r)
{
    return place(collab, r, etendue_colonne(g, i, r));
}

// What the wrapping of a box's text knows of the drawing's font, in twips: the
// height of a line, the average width of a character, and the width of each
// character (`avance`), from one measure of the font.
struct Mesure {
    int haut_ligne = 0;
    int car = 0;
    std::function<double(QChar)> avance;
};
// The lines of a box's text, each at its top-left corner: wrapped at the box's
// width minus 100 (the column width minus 400 for a box across its column), one
// line height apart, only while a line's top stays more than 200 above the
// box's bottom. A line is as wide as its characters side by side, added up as
// they are taken, so the text is wrapped in one pass. A box narrower than a
// character gets no text: a crowded column's boxes stay their colour.
struct ligne_texte {
    QString texte;
    int x = 0;
    int y = 0;
};
QVector<ligne_texte> coupe(const QString &t, const etendue &e, const Mesure &m);
// Whether a box is wide enough for a character of its text.
bool a_du_texte(const etendue &e, const Mesure &m);
inline QVector<ligne_texte> coupe(const QString &t, const geometrie &g, int i, const rv_ligne &r, const Mesure &m)
{
    return coupe(t, etendue_colonne(g, i, r), m);
}

// The boxes of column i's appointments (as `valeurs` gives them): cut to the
// hour grid, those before the opening or after the closing hour held at its
// edges (all at its top when the closing hour is not after the opening hour),
// side by side where they overlap. Box k belongs to appointment
// `index`; `debut_cache` when it does not begin at the appointment's start.
struct case_colonne {
    int index = 0;
    etendue e;
    bool debut_cache = false;
};
QVector<case_colonne> cases(const geometrie &g, int i, const QVector<rv_ligne> &r);

// The start hour given to an appointment dropped at height y, kept within 0 to 23.
int heure_sous(int y, const geometrie &g, int heure_debut);

} // namespace planning

class ContexteLivre;

namespace planning {

// Every staff column's appointments of `jour`: column i (1 to nb_collab) from
// the appointment file of the staff member of staff line i, each read in turn
// through the board's own appointment file. A file that cannot be read leaves
// its column empty and its failure among `echecs`. nb_rv keeps the count of the
// last file read, and the day list the last column's appointments.
struct Colonnes {
    QVector<QList<RendezVous>> rv{QList<RendezVous>()}; // index 0 unused
    QList<Echec> echecs;
};
Colonnes charge_colonnes(ContexteLivre &ctx, const QDate &jour);

// What a move did: the copy's number, or, when nothing was moved, what
// another program did to the appointment since it was picked.
struct Deplacement {
    int num = 0;
    QString refus;
};
// The copy to write into the target file, made from the appointment as its
// file holds it right before the writes (its new day, start and end, and
// whatever goes with them); a failure stops the move before any of it is
// written.
using Copie = std::function<Resultat<Enreg>(const Enreg &maintenant)>;
// Moves the appointment `pris` (as read at the pick) of staff member `source`
// to staff member `cible`: a blank entry is appended to the target's file
// (its count first, then the pause for window events, then the entry); the
// appointment is read again, and unless another program deleted or moved it
// since the pick, `copie` of it as it now stands is written into the new
// entry, then the old record's key becomes blanks. A crash between the two
// writes leaves two whole copies, never none and never half of one. The
// book's appointment file is left on the target's file, num_collab and num_rv
// on the copy. When any step fails or the move is refused, the target's new
// entry is taken back and the old record keeps its key.
Resultat<Deplacement> deplace(ContexteLivre &ctx, int source, const Releve &pris, int cible, const Copie &copie);

} // namespace planning
