/*
 * Builds the typed appointment from raw record bytes, cutting its key once into day, start and
 * end. From those it derives the date, the frame test, the day list line and a matcher that tests
 * a day against raw keys.
 */
#include "shared/core/rendez_vous.h"

#include "shared/core/temps.h"
#include "shared/core/texte.h"

RendezVous RendezVous::depuis(const char *octets, qint64 numero)
{
    using namespace fiche_rv;
    RendezVous r;
    r.numero = numero;
    r.cle = enreg_texte(QByteArrayView(octets + rv_cle.offset, rv_cle.largeur));
    r.texte = enreg_texte(QByteArrayView(octets + rv_texte.offset, rv_texte.largeur));
    r.duree = enreg_entier(octets, rv_duree);
    r.client = enreg_entier(octets, rv_client);
    r.couleur = enreg_entier(octets, rv_couleur);
    r.cadre = enreg_entier(octets, rv_cadre);
    r.cle_sms = enreg_texte(QByteArrayView(octets + rv_cle_sms.offset, rv_cle_sms.largeur));
    // With a key "150312:09H30:10H15", jour is "150312", debut "09H30" and fin "10H15"; a shorter
    // key leaves them short or empty.
    r.jour = r.cle.left(6);
    r.debut = r.cle.mid(7, 5);
    r.fin = r.cle.mid(13, 5);
    r.debut_centiemes = heure_en_centiemes(r.debut);
    r.fin_centiemes = heure_en_centiemes(r.fin);
    return r;
}

QDate RendezVous::date() const
{
    // A deleted key (dashes) or a moved-away key (blanks) fails here and gives an invalid date,
    // while "150312" gives 12 March 2015.
    for (QChar c : jour)
        if (!c.isDigit())
            return {};
    return QDate(2000 + jour.left(2).toInt(), jour.mid(2, 2).toInt(), jour.mid(4, 2).toInt());
}

bool encadre(qint32 cadre)
{
    return QString::number(cadre).startsWith(u'1');
}

bool RendezVous::encadre() const
{
    return ::encadre(cadre);
}

QString RendezVous::ligne_jour() const
{
    return cle.left(19) + QString::number(numero).rightJustified(6, u'0') + u':' + QString::number(cadre)
           + QStringLiteral("xxxxxxxxx:") + QString::number(couleur);
}

QString cle_jour(const QDate &d)
{
    return d.toString(QStringLiteral("yyMMdd"));
}

JourCle::JourCle(const QDate &d)
{
    // Six digits, or nothing for an invalid date.
    const QByteArray octets = cle_jour(d).toLatin1();
    // The day's bytes fill the first bytes in memory of both words, so de() checks exactly the
    // key's first six bytes whatever the machine's byte order.
    std::memcpy(&m_valeur, octets.constData(), size_t(octets.size()));
    std::memset(&m_masque, 0xFF, size_t(octets.size()));
}
