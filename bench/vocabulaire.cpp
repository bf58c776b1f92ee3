/*
 * Holds the French word lists that the generated salon draws from and converts them once into the
 * book's byte encoding. listes() builds all nine on its first call. Every entry must come back
 * unchanged from texte::encode followed by texte::decode. Its folded form must not contain
 * mot_rare or mot_absent. An entry that fails either check stops the program with a message and
 * exit status 2.
 */
#include "vocabulaire.h"

#include <QString>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "shared/core/plis.h"
#include "shared/core/texte.h"

namespace vocabulaire {
namespace {

// Women's first names: for staff members whose number is not a multiple of 3, for first names in
// appointment texts, and for clients of categories 1 and 2.
const char *const k_prenoms_femmes[] = {
    "Sophie",   "Marie",     "Camille",   "Léa",      "Chloé",   "Manon",     "Inès",     "Julie",
    "Émilie",   "Nathalie",  "Isabelle",  "Sandrine", "Céline",  "Aurélie",   "Élodie",   "Valérie",
    "Hélène",   "Françoise", "Brigitte",  "Monique",  "Josiane", "Agnès",     "Laëtitia", "Maëlle",
    "Zoé",      "Noémie",    "Anaïs",     "Clémence", "Margaux", "Pauline",   "Sarah",    "Lucie",
    "Jeanne",   "Louise",    "Alice",     "Gisèle",   "Odile",   "Mireille",  "Danièle",  "Christine",
    "Patricia", "Sylvie",    "Véronique", "Corinne",  "Karine",  "Stéphanie", "Virginie",
};

// Men's first names: for every third staff member, for first names in texts, and for clients of
// categories 3 and 4.
const char *const k_prenoms_hommes[] = {
    "Julien",   "Thomas",    "Nicolas",    "Pierre",  "Jean",    "Michel", "Philippe", "Alain",   "Éric",    "Frédéric",
    "Stéphane", "Sébastien", "Christophe", "Laurent", "Olivier", "Jérôme", "François", "Benoît",  "Raphaël", "Noël",
    "Loïc",     "Gaëtan",    "Hugo",       "Lucas",   "Théo",    "Mathis", "Enzo",     "Antoine", "Maxime",  "Bernard",
};

// Surnames: after Mme, M. or Melle in texts, as an initial after a first name, and upper-cased
// before clients' first names.
const char *const k_noms[] = {
    "Martin",    "Bernard",    "Dubois",   "Thomas",    "Robert",   "Richard",  "Petit",       "Durand",    "Leroy",
    "Moreau",    "Simon",      "Laurent",  "Lefèvre",   "Michel",   "Garcia",   "David",       "Bertrand",  "Roux",
    "Vincent",   "Fournier",   "Morel",    "Girard",    "André",    "Lefebvre", "Mercier",     "Dupont",    "Lambert",
    "Bonnet",    "François",   "Martinez", "Legrand",   "Garnier",  "Faure",    "Rousseau",    "Blanc",     "Guérin",
    "Muller",    "Henry",      "Roussel",  "Nicolas",   "Perrin",   "Morin",    "Mathieu",     "Clément",   "Gauthier",
    "Dumont",    "Lopez",      "Fontaine", "Chevalier", "Robin",    "Masson",   "Sanchez",     "Gérard",    "Nguyen",
    "Boyer",     "Denis",      "Lemaire",  "Duval",     "Joly",     "Gautier",  "Roger",       "Roche",     "Roy",
    "Noël",      "Meyer",      "Lucas",    "Meunier",   "Jean",     "Pérez",    "Marchand",    "Dufour",    "Blanchard",
    "Barbier",   "Brun",       "Dumas",    "Brunet",    "Schmitt",  "Leroux",   "Colin",       "Fernandez", "Pierre",
    "Renard",    "Arnaud",     "Rolland",  "Caron",     "Aubert",   "Giraud",   "Leclerc",     "Vidal",     "Bourgeois",
    "Renaud",    "Lemoine",    "Picard",   "Gaillard",  "Philippe", "Leclercq", "Lacroix",     "Fabre",     "Dupuis",
    "Olivier",   "Rodriguez",  "Da Silva", "Hubert",    "Louis",    "Charles",  "Guillot",     "Rivière",   "Le Gall",
    "Guillaume", "Adam",       "Rey",      "Moulin",    "Gonzalez", "Berger",   "Lecomte",     "Ménard",    "Fleury",
    "Deschamps", "Carpentier", "Julien",   "Bénard",    "Paris",    "Maillard", "Marchal",     "Aubry",     "Vasseur",
    "Le Roux",   "Renault",    "Jacquet",  "Collet",    "Prévost",  "Poirier",  "Charpentier", "Royer",     "Huet",
    "Baron",     "Dupuy",      "Pons",     "Paul",      "Laine",    "Carré",    "Breton",      "Rémy",      "Schneider",
    "Perrot",    "Guyot",      "Barre",    "Marty",     "Cousin",   "Besnard",  "Hoarau",      "Tessier",   "Texier",
    "Bailly",    "Lebrun",     "Boucher",  "Lemaître",
};

// Services, one to three per appointment, joined by " + ". Some entries already hold " + ", so a
// text can show more services than were drawn.
const char *const k_prestations[] = {
    "coupe",           "brushing",
    "coupe brushing",  "coupe + brushing",
    "shampooing",      "shampooing soin",
    "couleur",         "racines",
    "mèches",          "mèches papillotes",
    "reflets",         "permanente",
    "mise en plis",    "soin profond",
    "soin kératine",   "masque hydratant",
    "coupe homme",     "coupe tondeuse",
    "taille de barbe", "rasage",
    "coupe enfant",    "coupe frange",
    "chignon",         "chignon mariée",
    "attache",         "tresses",
    "défrisage",       "ombré",
    "tie and dye",     "décoloration",
    "patine",          "gloss",
    "dégradé",         "carré plongeant",
    "coupe courte",    "mise en forme",
    "ondulations",     "bouclage",
    "séchage naturel", "essai coiffure mariage",
    "forfait mariée",  "épilation sourcils",
    "teinture cils",   "soin du cuir chevelu",
    "massage crânien", "diagnostic",
};

// Shades that follow a colour formula such as "couleur 7.3".
const char *const k_nuances[] = {
    "blond foncé doré",
    "blond clair cendré",
    "châtain clair",
    "châtain doré",
    "brun",
    "noir",
    "blond",
    "blond très clair",
    "cuivré",
    "acajou",
    "rouge intense",
    "violine",
    "blond vénitien",
    "marron glacé",
    "caramel",
    "chocolat",
    "miel",
    "platine",
    "gris perle",
    "nacré",
    "irisé",
    "doré cuivré",
    "naturel",
};

// Products, added as a part of their own for 25 draws in 100.
const char *const k_produits[] = {
    "oxydant 20 vol.", "oxydant 30 vol.",    "oxydant 10 vol.",      "sans ammoniaque",         "végétale",
    "ton sur ton",     "poudre décolorante", "protecteur Olaplex",   "shampooing déjaunisseur", "spray thermo",
    "cire mate",       "mousse volume",      "laque fixation forte", "sérum pointes",           "huile d'argan",
};

// Remarks appended until an appointment text reaches its drawn length, so long texts repeat them.
const char *const k_notes[] = {
    "rappeler la veille",
    "allergie PPD, test fait",
    "cuir chevelu sensible",
    "vient avec sa fille",
    "vient avec son fils",
    "paiement carte",
    "paiement chèque",
    "bon cadeau",
    "retard habituel, prévoir 10 min",
    "apporte une photo",
    "ne pas couper la frange",
    "garder la longueur",
    "dégager la nuque",
    "cheveux fins, peu de volume",
    "cheveux épais",
    "cheveux abîmés par le soleil",
    "repousse de 3 cm",
    "première visite",
    "fidèle depuis 2009",
    "préfère Sophie",
    "préfère le matin",
    "pas de laque",
    "café sans sucre",
    "prévenir si retard",
    "enceinte, couleur végétale",
    "mariage samedi",
    "essai validé",
    "à rappeler pour confirmer",
    "a annulé deux fois",
    "parking devant",
    "fauteuil roulant, entrée côté cour",
    "client pressé",
    "veut du changement",
    "même chose que la dernière fois",
    "dégradé sur les côtés",
    "nuque rasée",
    "raie à gauche",
    "raie au milieu",
    "épis sur le devant",
    "sensible au froid",
    "offrir un échantillon",
    "carte de fidélité pleine",
    "réduction étudiante",
    "anniversaire ce mois-ci",
};

// Streets, written after a number from 1 to 180.
const char *const k_rues[] = {
    "rue de la République", "avenue Jean Jaurès", "rue Victor Hugo",   "place de l'Église",  "rue des Écoles",
    "boulevard Gambetta",   "rue Pasteur",        "chemin des Vignes", "allée des Tilleuls", "rue du Moulin",
    "impasse des Lilas",    "route de Lyon",      "rue de la Gare",    "avenue Foch",        "rue Nationale",
    "quai de Saône",        "rue Émile Zola",     "rue des Fleurs",    "cours Lafayette",    "rue du Château",
    "place du Marché",
};

// Postcode and town together, as one field of the client record.
const char *const k_villes[] = {
    "69003 LYON",     "69100 VILLEURBANNE", "69200 VÉNISSIEUX",       "69500 BRON",
    "69300 CALUIRE",  "38200 VIENNE",       "69600 OULLINS",          "69230 SAINT-GENIS-LAVAL",
    "69140 RILLIEUX", "01700 MIRIBEL",      "69400 VILLEFRANCHE",     "42000 SAINT-ÉTIENNE",
    "69007 LYON",     "69008 LYON",         "69120 VAULX-EN-VELIN",   "69800 SAINT-PRIEST",
    "69740 GENAS",    "69330 MEYZIEU",      "38300 BOURGOIN-JALLIEU", "69160 TASSIN",
    "69130 ÉCULLY",
};

// Reports the rejected entry and ends the program with status 2; it never returns.
[[noreturn]] void arret(const char *quoi, const char *mot)
{
    std::fprintf(stderr, "pemro_bench: the %s \"%s\" cannot be used in the generated salon\n", quoi, mot);
    std::exit(2);
}

// N is the array's length, taken from its type.
template <size_t N>
QList<QByteArray> convertit(const char *const (&mots)[N])
{
    QList<QByteArray> r;
    r.reserve(qsizetype(N));
    for (const char *m : mots) {
        const QString s = QString::fromUtf8(m);
        // Accented entries must survive the round trip, so no character is lost or altered in the
        // stored bytes.
        const QByteArray b = texte::encode(s);
        if (texte::decode(b) != s)
            arret("character of", m);
        // Neither forbidden word may appear in the folded entry, so a generated text holds them
        // only where the generation puts them. This keeps the salon's count of rare-word
        // appointments equal to the number of appointments where it was inserted.
        const QString pli = plis::texte(s);
        for (const QByteArray &interdit : {mot_rare, mot_absent})
            if (pli.contains(QLatin1String(interdit)))
                arret("word", m);
        // The lists keep the encoded bytes, ready to be written into records.
        r.append(b);
    }
    return r;
}

} // namespace

const Listes &listes()
{
    // Built on the first call as a function-local static, which C++ initialises once even across
    // threads; a rejected entry stops the program during that call.
    static const Listes l{
        convertit(k_prenoms_femmes), convertit(k_prenoms_hommes), convertit(k_noms),
        convertit(k_prestations),    convertit(k_nuances),        convertit(k_produits),
        convertit(k_notes),          convertit(k_rues),           convertit(k_villes),
    };
    return l;
}

} // namespace vocabulaire
