#include "shared/core/releve.h"

#include <QStringList>
#include <span>

#include "shared/core/fichier_enreg.h"
#include "shared/core/rendez_vous.h"
#include "shared/core/texte.h"

namespace {

// A field a window writes, by its bytes, and its name for the salon.
struct Champ {
    int offset;
    int largeur;
    const char *nom;
    constexpr Champ(ChampTexte c, const char *n) : offset(c.offset), largeur(c.largeur), nom(n) {}
    constexpr Champ(ChampEntier c, const char *n) : offset(c.offset), largeur(c.taille), nom(n) {}
};

constexpr Champ k_rendez_vous[] = {
    {fiche_rv::rv_cle, "jour et heures"}, {fiche_rv::rv_jour_an, "jour"},       {fiche_rv::rv_texte, "texte"},
    {fiche_rv::rv_duree, "durée"},        {fiche_rv::rv_client, "client"},      {fiche_rv::rv_couleur, "couleur"},
    {fiche_rv::rv_cadre, "encadrement"},  {fiche_rv::rv_cle_sms, "rappel SMS"},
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

QByteArrayView octets(const Enreg &e, int offset, int largeur)
{
    return QByteArrayView(e.octets().constData() + offset, largeur);
}

bool differe(const Enreg &a, const Enreg &b, const Champ &c)
{
    return octets(a, c.offset, c.largeur) != octets(b, c.offset, c.largeur);
}

// A text field holding nothing but blanks (or NUL bytes).
bool blanc(const Enreg &e, ChampTexte c)
{
    return texte::trim_blancs(e.texte(c)).isEmpty();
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

bool Releve::efface(const Enreg &e) const
{
    switch (m_sorte) {
    case Sorte::rendez_vous:
        // The deletion markers, and the blank key of an appointment moved away.
        return cle_effacee(e.octets().constData() + fiche_rv::rv_cle.offset) || blanc(e, fiche_rv::rv_cle);
    case Sorte::note:
        // An emptied note, or a record that is no longer this week's note.
        return differe(m_lu, e, Champ(k_semaine, ""))
               || (!blanc(m_lu, fiche_rv::rv_texte) && blanc(e, fiche_rv::rv_texte));
    case Sorte::client:
        break;
    }
    return false;
}

// The names of the watched fields that differ, each once, in the fields' order;
// without the key and the day when `sans_jour`.
QString Releve::changements(const Enreg &maintenant, bool sans_jour) const
{
    const std::span<const Champ> champs = m_sorte == Sorte::rendez_vous ? std::span<const Champ>(k_rendez_vous)
                                          : m_sorte == Sorte::client    ? std::span<const Champ>(k_client)
                                                                        : std::span<const Champ>(k_note);
    QStringList noms;
    for (const Champ &c : champs) {
        if (sans_jour && (c.offset == fiche_rv::rv_cle.offset || c.offset == fiche_rv::rv_jour_an.offset))
            continue;
        const QString nom = QString::fromUtf8(c.nom);
        if (differe(m_lu, maintenant, c) && !noms.contains(nom))
            noms << nom;
    }
    return noms.join(QStringLiteral(", "));
}

Releve::Ecart Releve::compare(const Enreg &maintenant) const
{
    Ecart e;
    e.maintenant = maintenant;
    const QString quoi = changements(maintenant, false);
    if (quoi.isEmpty())
        return e;
    if (efface(maintenant)) {
        e.etat = Etat::efface;
        e.message = QStringLiteral("Un autre programme a effacé %1.").arg(objet());
        e.nouvelle_entree = m_sorte == Sorte::note && differe(m_lu, maintenant, Champ(k_semaine, ""));
        return e;
    }
    e.etat = Etat::change;
    const RendezVous rv = RendezVous::depuis(maintenant, m_enreg - 1);
    if (m_sorte == Sorte::rendez_vous && differe(m_lu, maintenant, k_rendez_vous[0]) && rv.date().isValid()) {
        // A move: where to, then what else changed (the day of the key aside).
        e.message = QStringLiteral("Un autre programme a déplacé ce rendez-vous au %1 à %2")
                        .arg(rv.date().toString(QStringLiteral("dd/MM/yyyy")), rv.debut);
        if (const QString autres = changements(maintenant, true); !autres.isEmpty())
            e.message += QStringLiteral(" et changé\u00A0: %1").arg(autres);
        e.message += u'.';
        return e;
    }
    e.message = QStringLiteral("Un autre programme a changé %1\u00A0: %2.").arg(objet(), quoi);
    return e;
}

Resultat<Releve::Ecart> Releve::relit(FichierEnreg &f) const
{
    if (f.ouvert() && !f.present(m_enreg)) {
        Ecart e;
        e.etat = Etat::absent;
        e.message = QStringLiteral("Un autre programme a retiré %1 du fichier.").arg(objet());
        e.maintenant = Enreg(m_lu.longueur());
        e.nouvelle_entree = true;
        return e;
    }
    Resultat<Enreg> lu = f.lit(m_enreg);
    if (!lu)
        return lu.echec();
    return compare(*lu);
}

QString Releve::Ecart::question() const
{
    return message + QStringLiteral("\nEnregistrer quand même\u00A0?");
}
