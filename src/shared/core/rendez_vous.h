#pragma once
// An appointment record in its typed form: its fields, and its key parsed once
// into the day, the start and the end. The key is "yymmdd:hhHmm:hhHmm" and two
// blanks; a deleted appointment's key is dashes, a moved one's blanks.
#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <cstring>

#include "shared/core/enreg.h"

struct RendezVous {
    qint64 numero = 0; // the entry k, record k + 1 of its file
    QString cle;       // the 20 characters as stored
    QString texte;     // the 402 characters as stored
    qint32 duree = 0;
    qint32 client = 0;
    qint32 couleur = 0;
    qint32 cadre = 0;
    QString cle_sms;

    // Parsed from the key.
    QString jour;  // characters 1-6, "yymmdd"
    QString debut; // characters 8-12, "hhHmm"
    QString fin;   // characters 14-18
    // The hour and the minute of the start and of the end, two characters each.
    QString heure_debut() const { return debut.left(2); }
    QString minute_debut() const { return debut.mid(3, 2); }
    QString heure_fin() const { return fin.left(2); }
    QString minute_fin() const { return fin.mid(3, 2); }
    float debut_centiemes = 0; // the start and end in hundredths of an hour
    float fin_centiemes = 0;

    static RendezVous depuis(const char *octets, qint64 numero);
    static RendezVous depuis(const Enreg &e, qint64 numero) { return depuis(e.octets().constData(), numero); }

    // The date of the key (year 20yy); invalid when the key holds no date.
    QDate date() const;
    // Whether it is drawn framed (encadre() below).
    bool encadre() const;
    // The day list line: key characters 1-19, the entry number in six digits,
    // ":", the boxed flag, "xxxxxxxxx", ":", the colour in decimal.
    QString ligne_jour() const;
};

// "yymmdd".
QString cle_jour(const QDate &d);

// Whether a frame flag (rv_cadre) frames its appointment, for the views and
// the appointment window alike: its number written in decimal begins with "1"
// (1, 10, 150...), as the day list line carries it.
bool encadre(qint32 cadre);

// A day as the start of an appointment key: "yymmdd" (cle_jour), compared with
// the bytes of a key as one number.
class JourCle
{
public:
    explicit JourCle(const QDate &d);
    // True when the key at `rv_cle` (20 bytes) begins with the day's "yymmdd".
    bool de(const char *rv_cle) const
    {
        quint64 v;
        std::memcpy(&v, rv_cle, sizeof v);
        return (v & m_masque) == m_valeur;
    }

private:
    quint64 m_valeur = 0; // the day's "yymmdd", in the first bytes
    quint64 m_masque = 0; // the bytes of the day's text
};
// True when a key is a deletion marker of the appointment window or of the
// settings list (six dashes first).
inline bool cle_effacee(const char *rv_cle)
{
    return QByteArrayView(rv_cle, 6) == QByteArrayView("------");
}

// What a key (20 bytes) says of its record: a live appointment; deleted (a
// deletion marker, cle_effacee); or moved away to another staff member on the
// board, its key blanked (blanks or NUL bytes throughout) and its copy at the
// end of the other file. An entry just reserved, its fields not written yet,
// reads as moved away too: nothing is to be written back over either.
enum class EtatCle { vivant, efface, parti };
inline EtatCle etat_cle(const char *rv_cle)
{
    if (cle_effacee(rv_cle))
        return EtatCle::efface;
    for (int i = 0; i < fiche_rv::rv_cle.largeur; ++i)
        if (rv_cle[i] != ' ' && rv_cle[i] != '\0')
            return EtatCle::vivant;
    return EtatCle::parti;
}
