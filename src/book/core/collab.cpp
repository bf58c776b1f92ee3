/*
 * Reads the staff list through the diary context's file access into the context's tables, and
 * builds the message for any result other than ok. lit_liste_collab clears the count and the
 * numbered table first. It then stores each line by position from slot 1, and by the staff number
 * numero_collab reads from its first two characters. It stops at the first fault.
 */
#include "book/core/collab.h"

#include <QFileInfo>

#include "shared/core/chemins.h"
#include "shared/core/contexte.h"
#include "shared/core/texte.h"

int numero_collab(const QString &ligne)
{
    return int(texte::arrondi(texte::valeur(texte::car(ligne, 1, 2))));
}

LectureCollab lit_liste_collab(ContexteLivre &ctx, const QString &chemin, QString *raison)
{
    ctx.nb_collab = 0;
    for (auto &l : ctx.tab_collab_num)
        l.clear();
    const Resultat<QByteArray> tout = ctx.fichiers.lit_texte(chemin);
    // When the read fails, whether the file exists decides between absente and illisible. Only
    // illisible fills raison, and only when a pointer is given.
    if (!tout) {
        // A list that is not there is not an unreadable one.
        if (!QFileInfo::exists(chemin_existant(QStringLiteral("."), chemin)))
            return LectureCollab::absente;
        if (raison)
            *raison = tout.echec().raison;
        return LectureCollab::illisible;
    }
    // Lines end with CR LF (a lone LF is accepted); a last line without an end counts.
    QList<QByteArray> lignes = tout->split('\n');
    if (!lignes.isEmpty() && lignes.last().isEmpty())
        lignes.removeLast();
    for (QByteArray l : lignes) {
        // This is checked before storing, so a 21st line gives trop_de_lignes with the first 20
        // lines kept.
        if (ctx.nb_collab == 20)
            return LectureCollab::trop_de_lignes;
        if (l.endsWith('\r'))
            l.chop(1);
        const QString ligne = texte::decode(l);
        // Stored and counted before its number is checked. A repeated number overwrites the
        // earlier line in tab_collab_num.
        ctx.tab_collab[++ctx.nb_collab] = ligne;
        const int n = numero_collab(ligne);
        if (n < 0 || n > 20)
            return LectureCollab::numero_invalide;
        ctx.tab_collab_num[n] = ligne;
    }
    return LectureCollab::ok;
}

QString message_collab(LectureCollab r, const QString &raison)
{
    switch (r) {
    case LectureCollab::illisible:
        return QStringLiteral("La liste du personnel (lien_pladox.txt) ne peut pas être lue : %1.\n"
                              "L'agenda ne peut pas démarrer.")
            .arg(raison.trimmed());
    case LectureCollab::absente:
        return QStringLiteral("La liste du personnel (lien_pladox.txt) est introuvable.\n"
                              "L'agenda ne peut pas démarrer.");
    case LectureCollab::trop_de_lignes:
        return QStringLiteral("La liste du personnel (lien_pladox.txt) compte plus de 20 lignes.\n"
                              "L'agenda ne peut pas démarrer.");
    case LectureCollab::numero_invalide:
        return QStringLiteral("La liste du personnel (lien_pladox.txt) contient un numéro hors de 0 à 20.\n"
                              "L'agenda ne peut pas démarrer.");
    case LectureCollab::ok:
        break;
    }
    return {};
}
