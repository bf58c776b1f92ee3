#include "shared/core/resultat.h"

QString Echec::message() const
{
    QString quoi_texte;
    switch (quoi) {
    case Quoi::ouverture:
        quoi_texte = QStringLiteral("ne peut pas être ouvert");
        break;
    case Quoi::lecture:
        quoi_texte = QStringLiteral("ne peut pas être lu");
        break;
    case Quoi::ecriture:
    case Quoi::lecture_seule:
        quoi_texte = QStringLiteral("ne peut pas être écrit");
        break;
    case Quoi::plein:
        quoi_texte = QStringLiteral("est plein");
        break;
    }
    QString r = raison.trimmed();
    if (r.isEmpty())
        r = quoi == Quoi::lecture_seule ? QStringLiteral("il n'est ouvert qu'en lecture")
                                        : QStringLiteral("erreur inconnue");
    // Non-breaking spaces keep the quotes and the colon with their words when
    // the message box wraps the sentence.
    return QStringLiteral("Le fichier «\u00A0%1\u00A0» %2\u00A0: %3.").arg(fichier, quoi_texte, r);
}
