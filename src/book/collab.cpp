/*
 * Reads the staff list from disk into the global tables and builds the message shown when it
 * cannot be used. Each line is kept by its position from slot 1, and by the staff number found in
 * its first two characters. Reading stops at the first fault.
 */
#include "collab.h"

#include <QFile>

#include "shared/fichiers.h"
#include "shared/globales.h"
#include "shared/texte.h"

int numero_collab(const QString &ligne)
{
    return int(texte::arrondi(texte::valeur(texte::car(ligne, 1, 2))));
}

LectureCollab lit_liste_collab(const QString &chemin)
{
    g::nb_collab = 0;
    for (auto &l : g::tab_collab_num)
        l.clear();
    QFile f(chemin_existant(QStringLiteral("."), chemin));
    if (!f.open(QIODevice::ReadOnly))
        return LectureCollab::absente;
    QByteArray tout = f.readAll();
    f.close();
    // Lines end with CR LF (a lone LF is accepted); a last line without an end counts.
    QList<QByteArray> lignes = tout.split('\n');
    // An empty file leaves no line and reads as ok. "a\r\nb\r\n" splits into three pieces, and the
    // empty last one is removed.
    if (!lignes.isEmpty() && lignes.last().isEmpty())
        lignes.removeLast();
    for (QByteArray l : lignes) {
        if (g::nb_collab == 20)
            return LectureCollab::trop_de_lignes;
        if (l.endsWith('\r'))
            l.chop(1);
        const QString ligne = texte::decode(l);
        // The line is counted and stored before its number is checked, so a line with a bad number
        // stays in tab_collab. A 21st line is never stored.
        g::tab_collab[++g::nb_collab] = ligne;
        const int n = numero_collab(ligne);
        if (n < 0 || n > 20)
            return LectureCollab::numero_invalide;
        g::tab_collab_num[n] = ligne;
    }
    return LectureCollab::ok;
}

QString message_collab(LectureCollab r)
{
    switch (r) {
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
