#pragma once
// An appointment record in its typed form: its fields, and its key parsed once
// into the day, the start and the end. The key is "yymmdd:hhHmm:hhHmm" and two
// blanks; a deleted appointment's key is dashes, a moved one's blanks.
#include <QByteArrayView>
#include <QDate>
#include <QString>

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
    float debut_centiemes = 0; // the start and end in hundredths of an hour
    float fin_centiemes = 0;

    static RendezVous depuis(const char *octets, qint64 numero);
    static RendezVous depuis(const Enreg &e, qint64 numero) { return depuis(e.octets().constData(), numero); }

    // The date of the key (year 20yy); invalid when the key holds no date.
    QDate date() const;
    // The boxed flag as the day list line carries it: its first digit is "1".
    bool encadre() const;
    // The day list line: key characters 1-19, the entry number in six digits,
    // ":", the boxed flag, "xxxxxxxxx", ":", the colour in decimal.
    QString ligne_jour() const;
};

// "yymmdd".
QString cle_jour(const QDate &d);

// True when the key at the start of `rv_cle` begins with `jour` ("yymmdd" as bytes).
inline bool cle_du_jour(const char *rv_cle, QByteArrayView jour)
{
    return QByteArrayView(rv_cle, jour.size()) == jour;
}
// True when a key is a deletion marker of the appointment window or of the
// settings list (six dashes first).
inline bool cle_effacee(const char *rv_cle)
{
    return QByteArrayView(rv_cle, 6) == QByteArrayView("------");
}
