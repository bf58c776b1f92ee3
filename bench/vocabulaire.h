#pragma once
// The words of a salon's appointment texts and client cards, in Windows-1252,
// for the generated salon of the benchmark.
#include <QByteArray>
#include <QList>

namespace vocabulaire {

// The word that about one appointment in a hundred holds, and a salon word that
// no generated text holds. Neither occurs anywhere else, in any letter case.
inline const QByteArray mot_rare = QByteArrayLiteral("balayage");
inline const QByteArray mot_absent = QByteArrayLiteral("lissage");
// A common piece of words ("coupe", "couleur"...), held by most appointments.
inline const QByteArray mot_courant = QByteArrayLiteral("cou");

struct Listes {
    QList<QByteArray> prenoms_femmes;
    QList<QByteArray> prenoms_hommes;
    QList<QByteArray> noms;        // family names, as written in a sentence
    QList<QByteArray> prestations; // services
    QList<QByteArray> nuances;     // colour shades, after a reference such as 6.3
    QList<QByteArray> produits;
    QList<QByteArray> notes; // remarks the staff add
    QList<QByteArray> rues;
    QList<QByteArray> villes; // postcode and town
};

// The lists, converted once; the program stops when a list holds one of the two
// words above or a character that Windows-1252 cannot hold.
const Listes &listes();

} // namespace vocabulaire
