// The day list on an appointment file of any bytes: the week in one pass, each
// of its days alone, the book's day (charge_journee), the settings window's list
// of appointments, and where the day and week views place each appointment.
// Checked: the week's pass and the seven single days agree; a day lists exactly
// the entries 1..count present whose key starts with the day, in file order;
// the settings list leaves out exactly the dashed keys.
//
// Choices: the files' failures (2 bytes), the day (1 + 2: taken from the key of
// an entry, or a day of 2000-2099), the day hours (3).
#include <QDate>

#include "book/core/geo_jour.h"
#include "book/core/geo_semaine.h"
#include "book/core/journee.h"
#include "entry/core/liste_rv.h"
#include "fuzz_support.h"
#include "shared/core/contexte.h"
#include "shared/core/rendez_vous.h"

namespace {

constexpr size_t k_choix = taille_choix::journee;
const QString k_nom = QStringLiteral("qo_r0001.wdo");

QString resume(const RendezVous &r)
{
    return QString::number(r.numero) + u'|' + r.cle + r.texte + r.cle_sms + u'|' + QString::number(r.duree) + u'|'
           + QString::number(r.client) + u'|' + QString::number(r.couleur) + u'|' + QString::number(r.cadre);
}

QStringList resumes(const QList<RendezVous> &l)
{
    QStringList r;
    for (const RendezVous &rv : l)
        r.append(resume(rv));
    return r;
}

// The entries 1..nb present whose key starts with the day, read one by one.
QStringList attendus(const QByteArray &octets, qint64 nb, const QDate &jour)
{
    QStringList r;
    const QByteArray cle = cle_jour(jour).toLatin1();
    const qint64 fin = std::min<qint64>(nb, presents_de(octets, fiche_rv::longueur) - 1);
    for (qint64 k = 1; k <= fin; ++k) {
        const QByteArray e = enreg_de(octets, fiche_rv::longueur, k + 1);
        if (e.startsWith(cle))
            r.append(resume(RendezVous::depuis(e.constData(), k)));
    }
    return r;
}

// The boxes of one grid: each within it (a band at least), none over another.
// Answers the appointments shown.
QList<int> cases(const grille_rv::Grille &g, const QVector<Couloirs::Etendue> &etendues)
{
    const QVector<grille_rv::Case> c = grille_rv::dispose(g, etendues, 845, 5310);
    QList<int> montres;
    for (const grille_rv::Case &a : c) {
        EXIGE(a.haut >= g.haut && a.bas > a.haut && a.bas <= std::max(g.bas, g.haut + grille_rv::bande));
        EXIGE(a.largeur > 0);
        for (const grille_rv::Case &b : c)
            EXIGE(&a == &b || a.index != b.index);
        montres.append(a.index);
    }
    if (c.size() * 60 > 5310)
        return montres; // more lanes than the width holds: a pixel each, over the gaps
    for (qsizetype i = 0; i < c.size(); ++i) {
        const grille_rv::Case &a = c.at(i);
        EXIGE(a.gauche >= 845 && a.gauche + a.largeur <= 845 + 5310);
        for (qsizetype j = i + 1; j < c.size(); ++j) {
            const grille_rv::Case &b = c.at(j);
            EXIGE(a.bas <= b.haut || b.bas <= a.haut || a.gauche + a.largeur <= b.gauche
                  || b.gauche + b.largeur <= a.gauche);
        }
    }
    return montres;
}

// The day view's and the week view's places of the appointments: every
// appointment shows on the week and on a page of the day, on both pages only
// when both have hours.
void places(const QList<RendezVous> &l, int debut, int pause, int fin)
{
    table_geo jour{};
    geo_jour::pose_jour(jour, debut, pause, fin);
    const float matin = geo_jour::calcule(jour, geo_jour::matin);
    const float soir = geo_jour::calcule(jour, geo_jour::apres_midi);
    table_geo semaine{};
    geo_semaine::pose_semaine(semaine, debut, fin);
    const float echelle = geo_jour::calcule(semaine, geo_jour::matin);
    QVector<Couloirs::Etendue> e_matin, e_soir, e_semaine;
    for (const RendezVous &rv : l) {
        e_matin.append(geo_jour::etendue(jour, geo_jour::matin, matin, rv.debut, rv.fin));
        e_soir.append(geo_jour::etendue(jour, geo_jour::apres_midi, soir, rv.debut, rv.fin));
        e_semaine.append(geo_jour::etendue(semaine, geo_jour::matin, echelle, rv.debut, rv.fin));
    }
    const QList<int> m = cases(geo_jour::plage(jour, geo_jour::matin), e_matin);
    const QList<int> s = cases(geo_jour::plage(jour, geo_jour::apres_midi), e_soir);
    EXIGE(cases(geo_jour::plage(semaine, geo_jour::matin), e_semaine).size() == l.size());
    const bool deux_pages = geo_jour::a_grille(jour, geo_jour::matin) && geo_jour::a_grille(jour, geo_jour::apres_midi);
    for (int i = 0; i < l.size(); ++i) {
        const int pages = int(m.contains(i)) + int(s.contains(i));
        EXIGE(pages == 1 || (pages == 2 && deux_pages));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Entree e(data, size, k_choix);
    DisqueMemoire disque(e.choix);
    const bool sans_panne = disque.pannes.sans_panne();
    disque.fichier(k_nom) = e.fichier;
    const QDate jour = jour_choisi(e.choix, e.fichier);
    const QDate lundi = jour.addDays(1 - jour.dayOfWeek());
    const int debut = e.choix.entre(0, 23), pause = e.choix.entre(0, 23), fin = e.choix.entre(0, 23);

    ContexteLivre ctx(disque.fabrique());
    ctx.pause = nullptr;
    ctx.num_collab = 1;
    EXIGE(ctx.ouvre_rv().ok());
    FichierEnreg &f = ctx.fichiers.rv;

    const Resultat<Semaine> sem = charge_semaine(f, lundi);
    EXIGE(sem.ok() || !sans_panne);
    if (!sem)
        return 0;
    EXIGE(sem->reparation.ok() || !sans_panne);
    // After the repair, the file on disk holds the count the lists were read with
    // (unless it can only be read, or the repair's write failed).
    const QByteArray &octets = disque.fichier(k_nom);
    for (int i = 0; i < 7; ++i) {
        const QDate d = lundi.addDays(i);
        const Resultat<Journee> j = charge_jour(f, d);
        EXIGE(j.ok() || !sans_panne);
        if (!j)
            return 0;
        EXIGE(j->nb_rv == sem->nb_rv);
        EXIGE(resumes(j->rv) == resumes(sem->jours[size_t(i)]));
        EXIGE(resumes(j->rv) == attendus(octets, j->nb_rv, d));
        places(j->rv, debut, pause, fin);
    }

    ctx.date_courante = QDateTime(jour, QTime(10, 0));
    const Statut s = charge_journee(ctx);
    EXIGE(s.ok() || !sans_panne);
    if (s)
        EXIGE(resumes(ctx.tab_rv_jour) == attendus(octets, ctx.nb_rv, jour));

    ModeleListeRv liste;
    const Statut lu = liste.charge(f);
    EXIGE(lu.ok() || !sans_panne);
    if (lu) {
        const qint64 nb = std::max<qint32>(0, compte_de(octets, fiche_rv::longueur, fiche_rv::rv_nombre));
        const qint64 fin_liste = std::min<qint64>(nb, presents_de(octets, fiche_rv::longueur) - 1);
        qint64 k = 0;
        for (int r = 0; r < liste.rowCount(); ++r) {
            const int e = liste.entree(r);
            EXIGE(e > k && e <= fin_liste);
            for (++k; k < e; ++k)
                EXIGE(enreg_de(octets, fiche_rv::longueur, k + 1).startsWith("------"));
            EXIGE(!enreg_de(octets, fiche_rv::longueur, k + 1).startsWith("------"));
            const QString l = liste.ligne(r);
            EXIGE(l.size() == ModeleListeRv::largeur || (l == ModeleListeRv::texte_illisible() && !sans_panne));
        }
        for (++k; k <= fin_liste; ++k)
            EXIGE(enreg_de(octets, fiche_rv::longueur, k + 1).startsWith("------"));
    }
    return 0;
}
