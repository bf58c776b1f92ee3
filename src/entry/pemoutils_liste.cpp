// The settings window's list of appointment records and the cancellation of one.
#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>

#include "entry/core/ancien_rappel.h"
#include "entry/core/liste_rv.h"
#include "entry/core/reglages.h"
#include "entry/core/sms.h"
#include "entry/pemoutils.h"
#include "shared/core/contexte.h"
#include "shared/core/enreg.h"
#include "shared/kit/ecran.h"
#include "shared/kit/mini_97.h"
#include "shared/kit/relecture.h"

void pemoutils::cree_liste()
{
    m_liste = new ModeleListeRv(this);
    // A row that cannot be read while the list paints: told once the painting
    // is over (a file that cannot be read is told once).
    m_liste->sur_echec = [this](const Echec &e) {
        QMetaObject::invokeMethod(
            this, [this, e] { mini_97::echec(ctx, this, e); }, Qt::QueuedConnection);
    };
    List1 = new QTableView(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(ecran::geo(390, 4830, 5955, 1440)); // under the hours, clear of the SMS part
    List1->setFont(ecran::police(QStringLiteral("Courier New"), 8.25));
    // A plain list: one column as wide as a record's line, no headers, no grid,
    // rows one line high, picked whole.
    List1->horizontalHeader()->hide();
    List1->verticalHeader()->hide();
    List1->setShowGrid(false);
    List1->setWordWrap(false);
    List1->setTextElideMode(Qt::ElideNone);
    List1->setSelectionBehavior(QAbstractItemView::SelectRows);
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    List1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    List1->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    const QFontMetrics fm(List1->font());
    List1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    List1->verticalHeader()->setMinimumSectionSize(1);
    List1->verticalHeader()->setDefaultSectionSize(fm.height());
    List1->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    List1->setModel(m_liste);
    List1->setColumnWidth(0, fm.horizontalAdvance(QString(ModeleListeRv::largeur, QLatin1Char('M'))) + 2 * 3);
    List1->hide();
    connect(List1, &QTableView::doubleClicked, this, [this](const QModelIndex &i) { annule_entree(i.row()); });
}

void pemoutils::liste_rv()
{
    List1->show();
    List1->raise();
    if (Statut s = m_liste->charge(ctx.fichiers.rv); !s)
        mini_97::echec(ctx, this, s.echec());
}

void pemoutils::annule_entree(int ligne)
{
    FichierEnreg &f = ctx.fichiers.rv;
    const int k = m_liste->entree(ligne);
    // The row's appointment as the list shows it, looked for in the file as it
    // now stands: at the row's entry, or where the file now holds it.
    const Resultat<Enreg> montre = m_liste->enreg(ligne);
    if (!montre) {
        mini_97::echec(ctx, this, montre.echec());
        return;
    }
    Enreg voulu = *montre;
    voulu.setTexte(fiche_rv::rv_cle, reglages::k_annule);
    const Resultat<Releve::Ecart> trouve = Releve::rendez_vous(k, *montre).relit(f, voulu, Releve::Acte::efface);
    // The rows read again: what the question names is what the list shows.
    liste_rv();
    if (!trouve) {
        mini_97::echec(ctx, this, trouve.echec());
        return;
    }
    using Etat = Releve::Etat;
    switch (trouve->etat) {
    case Etat::absent:
        (void)mini_97::question(
            ctx, this, 0, QStringLiteral("Ce rendez-vous n'est plus dans le fichier «\u00A0%1\u00A0».").arg(f.nom()));
        return;
    case Etat::remplace:
    case Etat::parti:
        (void)mini_97::question(ctx, this, 0, trouve->message + QStringLiteral("\n\n") + relecture::annuler().rien);
        return;
    case Etat::efface:
        (void)mini_97::question(ctx, this, 0, QStringLiteral("Un autre programme a déjà effacé ce rendez-vous."));
        return;
    case Etat::inchange:
    case Etat::conflit:
        break;
    }
    if (mini_97::question(ctx, this, 4, reglages::question_annulation(trouve->maintenant)) != mini_97::reponse_valider)
        return;
    // Read again after the answer: another program's change since the
    // question is told and asked about first.
    Releve releve = Releve::rendez_vous(trouve->entree, trouve->maintenant);
    voulu = trouve->maintenant;
    voulu.setTexte(fiche_rv::rv_cle, reglages::k_annule);
    const Resultat<relecture::Reponse> lu =
        relecture::relit(ctx, this, releve, f, voulu, Releve::Acte::efface, relecture::annuler());
    if (!lu) {
        mini_97::echec(ctx, this, lu.echec());
        return;
    }
    if (!lu->ecrire) {
        liste_rv(); // the list as the file now stands
        return;
    }
    const Enreg &annule = lu->ecart.a_ecrire;
    const int entree = int(lu->ecart.entree);
    if (Statut s = reglages::annule_rv(f, entree, annule); !s) {
        mini_97::echec(ctx, this, s.echec());
        return;
    }
    // A cancelled appointment gets no reminder: its queued messages are
    // cancelled as when the appointment window deletes it.
    if (const std::optional<QString> non = AncienRappel::annule_efface(ctx, annule.texte(fiche_rv::rv_cle_sms)))
        (void)mini_97::question(ctx, this, 0, *non);
    // Only what changed: the cancelled row goes, entries added since come.
    if (Statut s = m_liste->annule(f, entree); !s)
        mini_97::echec(ctx, this, s.echec());
}
