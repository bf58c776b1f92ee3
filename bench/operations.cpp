#include "operations.h"

#include <QDateTime>
#include <QDir>

#include "book/collab.h"
#include "book/journee.h"
#include "book/pemro1.h"
#include "book/pemro11_journee.h"
#include "book/recherche.h"
#include "clients/ges_cli.h"
#include "clients/liste_clients.h"
#include "entry/note_semaine.h"
#include "shared/enreg.h"
#include "shared/fichiers.h"
#include "shared/globales.h"
#include "shared/texte.h"

namespace operations {

namespace {
// The current staff member's appointment file on the shared handle, and the
// current date, the way the main window leaves them before a view loads.
void place(int collab, const QDate &jour)
{
    g::num_collab = collab;
    ouvre_rv();
    g::date_courante = QDateTime(jour, QTime(10, 0));
}
} // namespace

bool entre(const QString &dossier)
{
    canaux::ferme_tout();
    if (!QDir::setCurrent(dossier))
        return false;
    qputenv("TRELVO_DIR", QDir(dossier).filePath(QStringLiteral("trelvo")).toLocal8Bit());
    return lit_liste_collab() == LectureCollab::ok;
}

bool quitte(const QString &ailleurs)
{
    canaux::ferme_tout();
    return QDir::setCurrent(ailleurs);
}

qsizetype cherche(const QString &texte)
{
    ::recherche r;
    r.texte = ::recherche::texte_filtre(texte);
    r.cherche_tout();
    return r.lignes().size();
}

qsizetype liste_du_jour(int collab, const QDate &jour)
{
    place(collab, jour);
    charge_journee();
    return g::nb_rv_jour;
}

qsizetype semaine(int collab, const QDate &jour)
{
    place(collab, note_semaine::lundi(jour));
    FichierEnreg &f = canaux::canal(canaux::rv);
    qsizetype n = 0;
    for (int k = 0; k < 7; ++k) {
        charge_journee();
        for (int i = 1; i <= g::nb_rv_jour && i < g::tab_rv_jour.size(); ++i) {
            const Enreg rv = f.lit(qint64(texte::valeur_entier(texte::car(g::tab_rv_jour.at(i), 20, 25))) + 1);
            n += rv.texte(fiche_rv::rv_texte).isEmpty() ? 0 : 1;
        }
        g::date_courante = g::date_courante.addDays(1);
    }
    return n;
}

qsizetype tableau(const QDate &jour)
{
    g::date_courante = QDateTime(jour, QTime(10, 0));
    QStringList textes{QString()};
    FichierEnreg &f = canaux::canal(canaux::rv_tableau);
    qsizetype n = 0;
    for (int i = 1; i <= g::nb_collab; ++i) {
        f.ouvre(nom_fichier_collab(QStringLiteral("qo_r"), texte::valeur_entier(g::tab_collab[size_t(i)])),
                fiche_rv::longueur);
        int nb = 0;
        const QStringList lignes = planning::charge(f, jour, textes, &nb);
        for (const QString &l : lignes) {
            const planning::rv_ligne r = planning::lit_ligne(l, g::heure_debut);
            n += planning::texte_case(f.lit(qint64(r.num_rv) + 1).texte(fiche_rv::rv_texte)).isEmpty() ? 0 : 1;
        }
    }
    return n;
}

qsizetype liste_clients()
{
    ouvre_client();
    return liste_clients::charge().size();
}

QWidget *fenetre_principale()
{
    auto *w = new pemro1;
    if (!w->chargement()) {
        delete w;
        return nullptr;
    }
    return w;
}

} // namespace operations
