#include "shared/core/releve.h"

#include <optional>
#include <span>

#include "shared/core/fichier_enreg.h"
#include "shared/core/parcours.h"
#include "shared/core/rendez_vous.h"
#include "shared/core/texte.h"

namespace {

// How a field compares: its bytes (an integer), its characters with NUL as a
// blank (a text), or an appointment key's end as minutes after its start.
enum class Genre { entier, texte, fin_cle };

// A field a window writes, by its bytes, and its name for the salon; with it
// (`avec`, none when its width is 0) an integer the window derives from it,
// written from the same side, not compared.
struct Champ {
    int offset;
    int largeur;
    const char *nom;
    Genre genre;
    ChampTexte avec{0, 0};
    constexpr Champ(ChampTexte c, const char *n, Genre g = Genre::texte, ChampEntier a = {0, 0})
        : offset(c.offset), largeur(c.largeur), nom(n), genre(g), avec{a.offset, a.taille}
    {
    }
    constexpr Champ(ChampEntier c, const char *n) : offset(c.offset), largeur(c.taille), nom(n), genre(Genre::entier) {}
};

// The key "yymmdd:hhHmm:hhHmm  ": its day and start, then its end (with the
// colon before it and the blanks after it).
constexpr ChampTexte k_jour_heure{fiche_rv::rv_cle.offset, 12};
constexpr ChampTexte k_fin{fiche_rv::rv_cle.offset + 12, 8};
constexpr int k_debut = fiche_rv::rv_cle.offset + 7; // "hhHmm" of the start
constexpr int k_heure_fin = k_fin.offset + 1;        // "hhHmm" of the end

constexpr const char *k_nom_jour_heure = "jour et heure";
// The day of the year goes with the key's day.
constexpr Champ k_rendez_vous[] = {
    {k_jour_heure, k_nom_jour_heure, Genre::texte, fiche_rv::rv_jour_an},
    {k_fin, "durée", Genre::fin_cle},
    {fiche_rv::rv_duree, "durée"},
    {fiche_rv::rv_texte, "texte"},
    {fiche_rv::rv_client, "client"},
    {fiche_rv::rv_couleur, "couleur"},
    {fiche_rv::rv_cadre, "encadrement"},
    {fiche_rv::rv_cle_sms, "rappel SMS"},
};
constexpr Champ k_client[] = {
    {fiche_client::cli_nom, "nom"},       {fiche_client::cli_adr1, "adresse"},
    {fiche_client::cli_adr2, "adresse"},  {fiche_client::cli_ville, "code et ville"},
    {fiche_client::cli_tel, "téléphone"}, {fiche_client::cli_naiss, "date de naissance"},
    {fiche_client::cli_titre, "titre"},   {fiche_client::cli_categ, "catégorie"},
};
// A note is found by the first nine characters of its key.
constexpr ChampTexte k_semaine{fiche_rv::rv_cle.offset, 9};
constexpr Champ k_note[] = {
    {k_semaine, "semaine"},
    {fiche_rv::rv_texte, "texte"},
    {fiche_rv::rv_couleur, "couleur du fond"},
    {fiche_rv::rv_cadre, "couleur du texte"},
};

// What tells a record apart from the others of its file: an appointment by
// its day and start, its text and its client; a client by its code, name and
// telephone; a note by its week alone.
constexpr Champ k_identite_rv[] = {
    {k_jour_heure, ""},
    {fiche_rv::rv_texte, ""},
    {fiche_rv::rv_client, ""},
};
constexpr Champ k_identite_client[] = {
    {fiche_client::cli_code, ""},
    {fiche_client::cli_nom, ""},
    {fiche_client::cli_tel, ""},
};

QByteArrayView octets(const Enreg &e, int offset, int largeur)
{
    return QByteArrayView(e.octets().constData() + offset, largeur);
}

bool memes_caracteres(QByteArrayView a, QByteArrayView b)
{
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char x = a[i] == '\0' ? ' ' : a[i];
        const char y = b[i] == '\0' ? ' ' : b[i];
        if (x != y)
            return false;
    }
    return true;
}

// "hhHmm" at `offset` as minutes; nothing when it holds other than digits.
std::optional<int> minutes(const Enreg &e, int offset)
{
    const char *o = e.octets().constData() + offset;
    for (int i : {0, 1, 3, 4})
        if (o[i] < '0' || o[i] > '9')
            return std::nullopt;
    return ((o[0] - '0') * 10 + o[1] - '0') * 60 + (o[3] - '0') * 10 + o[4] - '0';
}

// An appointment's end as minutes after its start.
std::optional<int> duree_cle(const Enreg &e)
{
    const std::optional<int> debut = minutes(e, k_debut), fin = minutes(e, k_heure_fin);
    if (!debut || !fin)
        return std::nullopt;
    return *fin - *debut;
}

bool egaux(const Enreg &a, const Enreg &b, const Champ &c)
{
    if (c.genre == Genre::fin_cle) {
        const std::optional<int> da = duree_cle(a), db = duree_cle(b);
        if (da && db)
            return *da == *db;
    }
    const QByteArrayView x = octets(a, c.offset, c.largeur), y = octets(b, c.offset, c.largeur);
    return c.genre == Genre::entier ? x == y : memes_caracteres(x, y);
}

void copie(Enreg &vers, ChampTexte c, const Enreg &de)
{
    vers.setOctets(c.offset, octets(de, c.offset, c.largeur).toByteArray());
}

// Sets the end of `e`'s key `duree` minutes after its start; false when its
// start holds no time or the end would not fit in "hhHmm".
bool pose_fin(Enreg &e, int duree)
{
    const std::optional<int> debut = minutes(e, k_debut);
    if (!debut)
        return false;
    const int fin = *debut + duree;
    if (fin < 0 || fin >= 100 * 60)
        return false;
    e.setOctets(k_heure_fin, (texte::deux_chiffres(fin / 60) + u'H' + texte::deux_chiffres(fin % 60)).toLatin1());
    return true;
}

void ajoute(QStringList &noms, const char *nom)
{
    const QString n = QString::fromUtf8(nom);
    if (!noms.contains(n))
        noms << n;
}

bool blanc(const Enreg &e, ChampTexte c)
{
    return texte::octets_nets(octets(e, c.offset, c.largeur)).isEmpty();
}

} // namespace

Releve Releve::rendez_vous(qint64 k, const Enreg &lu)
{
    return Releve(Sorte::rendez_vous, k + 1, lu);
}

Releve Releve::client(qint64 n, const Enreg &lu)
{
    return Releve(Sorte::client, n + 1, lu);
}

Releve Releve::note(qint64 k, const Enreg &lu)
{
    return Releve(Sorte::note, k + 1, lu);
}

QString Releve::objet() const
{
    switch (m_sorte) {
    case Sorte::rendez_vous:
        return QStringLiteral("ce rendez-vous");
    case Sorte::client:
        return QStringLiteral("cette fiche");
    case Sorte::note:
        break;
    }
    return QStringLiteral("cette note");
}

// What the other program did, by the fields named: a move of an appointment
// says where to, then what else changed.
QString Releve::message(const QStringList &noms, const Enreg &maintenant) const
{
    const QString jour_heure = QString::fromUtf8(k_nom_jour_heure);
    const RendezVous rv = RendezVous::depuis(maintenant, m_enreg - 1);
    if (m_sorte != Sorte::rendez_vous || !noms.contains(jour_heure) || !rv.date().isValid())
        return QStringLiteral("Un autre programme a changé %1\u00A0: %2.")
            .arg(objet(), noms.join(QStringLiteral(", ")));
    QString m = QStringLiteral("Un autre programme a déplacé ce rendez-vous au %1 à %2")
                    .arg(rv.date().toString(QStringLiteral("dd/MM/yyyy")), rv.debut);
    QStringList autres = noms;
    autres.removeAll(jour_heure);
    if (!autres.isEmpty())
        m += QStringLiteral(" et changé\u00A0: %1").arg(autres.join(QStringLiteral(", ")));
    return m + u'.';
}

std::optional<int> Releve::rang(const Enreg &e, const Enreg &salon) const
{
    // A field holds when it is as read, or as the salon wants it.
    const auto tient = [&](const Champ &c) { return egaux(m_lu, e, c) || egaux(salon, e, c); };
    switch (m_sorte) {
    case Sorte::note:
        return egaux(m_lu, e, Champ(k_semaine, "")) ? std::optional<int>(0) : std::nullopt;
    case Sorte::client: {
        // Its code is given once, at its creation: a client keeps it, and is
        // told apart by its name and telephone when the code changed.
        const bool code = tient(k_identite_client[0]);
        const bool nom = tient(k_identite_client[1]), tel = tient(k_identite_client[2]);
        if (code && nom && tel)
            return 0;
        return code || (nom && tel) ? std::optional<int>(1) : std::nullopt;
    }
    case Sorte::rendez_vous:
        break;
    }
    int ecarts = 0;
    for (const Champ &c : k_identite_rv)
        ecarts += tient(c) ? 0 : 1;
    if (etat_cle(m_lu.octets().constData()) != EtatCle::vivant) // read moved away: only itself, as read
        return ecarts == 0 ? std::optional<int>(0) : std::nullopt;
    if (etat_cle(e.octets().constData()) != EtatCle::vivant) {
        // Its key is a marker now: its text and its client tell whether it is
        // the one read, deleted or moved away since.
        if (tient(k_identite_rv[1]) && tient(k_identite_rv[2]))
            return 2;
        return std::nullopt;
    }
    return ecarts <= 1 ? std::optional<int>(ecarts) : std::nullopt;
}

Releve::Ecart Releve::compare(const Enreg &voulu, const Enreg &maintenant, Acte a) const
{
    const std::span<const Champ> champs = m_sorte == Sorte::rendez_vous ? std::span<const Champ>(k_rendez_vous)
                                          : m_sorte == Sorte::client    ? std::span<const Champ>(k_client)
                                                                        : std::span<const Champ>(k_note);
    const Enreg &salon = a == Acte::deplace ? m_lu : voulu;
    Ecart e;
    e.maintenant = maintenant;
    e.a_ecrire = maintenant;
    e.entree = m_enreg - 1;
    // Whose day and start are written, and whose end.
    const Enreg *debut = &maintenant, *fin = &maintenant;
    for (const Champ &c : champs) {
        const bool hote = !egaux(m_lu, maintenant, c);
        const bool change = !egaux(m_lu, salon, c);
        const bool conflit = hote && change && !egaux(salon, maintenant, c);
        if (hote)
            ajoute(e.hote, c.nom);
        if (conflit)
            ajoute(e.conflits, c.nom);
        const Enreg &source = change && (!hote || conflit) ? salon : maintenant;
        copie(e.a_ecrire, {c.offset, c.largeur}, source);
        // What the window derives goes as it writes it, unless the field stays
        // the other program's.
        copie(e.a_ecrire, c.avec, !hote && a != Acte::deplace ? salon : source);
        if (c.offset == k_jour_heure.offset && m_sorte == Sorte::rendez_vous)
            debut = &source;
        if (c.genre == Genre::fin_cle)
            fin = &source;
    }
    // A day and start of one side with the end of the other: the end is set
    // by the length, where both keys hold times.
    if (debut != fin)
        if (const std::optional<int> d = duree_cle(*fin))
            pose_fin(e.a_ecrire, *d);

    const auto tel = [&e](Etat etat, const QString &message) {
        e.etat = etat;
        e.message = message;
        return e;
    };
    if (m_sorte == Sorte::rendez_vous) {
        const EtatCle avant = etat_cle(m_lu.octets().constData());
        const EtatCle apres = etat_cle(maintenant.octets().constData());
        // A move takes only a live appointment, whenever it stopped being one.
        const bool vivant = avant == EtatCle::vivant || a == Acte::deplace;
        if (vivant && apres == EtatCle::parti)
            return tel(Etat::parti,
                       QStringLiteral("Un autre programme a déplacé ce rendez-vous chez un autre collaborateur."));
        if (vivant && apres == EtatCle::efface) {
            // Written again, it takes the salon's key back.
            e.a_ecrire.setOctets(fiche_rv::rv_cle, octets(salon, 0, fiche_rv::rv_cle.largeur));
            return tel(Etat::efface, a == Acte::efface
                                         ? QStringLiteral("Un autre programme a déjà effacé ce rendez-vous.")
                                         : QStringLiteral("Un autre programme a effacé ce rendez-vous."));
        }
    }
    if (m_sorte == Sorte::note && !egaux(m_lu, maintenant, Champ(k_semaine, ""))) {
        // Another week's note now: the salon's goes to a new entry.
        e.a_ecrire = salon;
        e.nouvelle_entree = true;
        return tel(Etat::efface, QStringLiteral("Un autre programme a effacé cette note."));
    }
    switch (a) {
    case Acte::enregistre:
        if (e.conflits.isEmpty())
            return e;
        if (m_sorte == Sorte::note && !blanc(m_lu, fiche_rv::rv_texte) && blanc(maintenant, fiche_rv::rv_texte))
            return tel(Etat::efface, QStringLiteral("Un autre programme a effacé cette note."));
        return tel(Etat::conflit, message(e.conflits, maintenant));
    case Acte::efface:
        return e.hote.isEmpty() ? e : tel(Etat::conflit, message(e.hote, maintenant));
    case Acte::deplace:
        break;
    }
    return e.hote.contains(QString::fromUtf8(k_nom_jour_heure)) ? tel(Etat::conflit, message(e.hote, maintenant)) : e;
}

Resultat<Releve::Ecart> Releve::relit(FichierEnreg &f, const Enreg &voulu, Acte a) const
{
    const Enreg &salon = a == Acte::deplace ? m_lu : voulu;
    const Resultat<std::optional<Enreg>> ici = f.lit_present(m_enreg);
    if (!ici)
        return ici.echec();
    const std::optional<int> rang_ici = *ici ? rang(**ici, salon) : std::nullopt;
    if (rang_ici == 0)
        return compare(voulu, **ici, a);

    // Not as read at its place: the file may have been written anew in another
    // order. Elsewhere, only the record as read (or as the salon wants it)
    // stands for it; at its place, one changed by another program does too.
    Parcours p(f, 2, f.nbPresents());
    while (p.suivant()) {
        if (p.numero() == m_enreg)
            continue;
        const Enreg e = p.enreg();
        if (rang(e, salon) != 0)
            continue;
        Releve ailleurs = *this;
        ailleurs.m_enreg = p.numero();
        return ailleurs.compare(voulu, e, a);
    }
    if (!p.statut())
        return p.statut().echec();
    if (rang_ici)
        return compare(voulu, **ici, a);

    Ecart e;
    e.entree = m_enreg - 1;
    e.a_ecrire = voulu;
    if (*ici && m_sorte == Sorte::note) {
        // Another week's note at its place, and none of this week's in the
        // file: the salon's goes to a new entry.
        return compare(voulu, **ici, a);
    }
    if (*ici) {
        e.etat = Etat::remplace;
        e.maintenant = **ici;
        e.message = QStringLiteral("Un autre programme a retiré %1 du fichier «\u00A0%2\u00A0»\u00A0: %3 est à sa "
                                   "place.")
                        .arg(objet(), f.nom(),
                             m_sorte == Sorte::client ? QStringLiteral("une autre fiche")
                                                      : QStringLiteral("un autre rendez-vous"));
        return e;
    }
    e.etat = Etat::absent;
    e.message = QStringLiteral("Un autre programme a retiré %1 du fichier.").arg(objet());
    e.maintenant = Enreg(m_lu.longueur());
    e.nouvelle_entree = true;
    return e;
}
