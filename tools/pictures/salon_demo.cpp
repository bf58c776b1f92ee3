#include "salon_demo.h"

#include <QDir>
#include <QFile>
#include <QTime>

#include "clients/core/ges_cli.h"
#include "entry/core/note_semaine.h"
#include "entry/core/sms.h"
#include "shared/core/chemins.h"
#include "shared/core/contexte.h"
#include "shared/core/enreg.h"
#include "shared/core/fichier_enreg.h"
#include "shared/core/magasin.h"
#include "shared/core/parametres.h"

namespace {

struct Rv {
    int collab;
    QDate jour;
    QString debut, fin; // "hhHmm"
    QString texte;
    qint32 couleur; // red in the low byte
    int cadre = 0;
};

// Appends an appointment to its staff member's file, as the appointment window does.
Statut ajoute_rv(const Rv &r)
{
    FichierEnreg f;
    if (Statut s = f.ouvre(nom_fichier_collab(QStringLiteral("qo_r"), r.collab), fiche_rv::longueur); !s)
        return s;
    Resultat<Ajout> a = f.reserve(fiche_rv::rv_nombre);
    if (!a)
        return a.echec();
    const QTime debut = QTime::fromString(r.debut, QStringLiteral("hh'H'mm"));
    const QTime fin = QTime::fromString(r.fin, QStringLiteral("hh'H'mm"));
    Enreg e = fiche_rv::vierge();
    e.setTexte(fiche_rv::rv_cle, r.jour.toString(QStringLiteral("yyMMdd")) + u':' + r.debut + u':' + r.fin);
    e.setTexte(fiche_rv::rv_texte, r.texte);
    e.setEntier(fiche_rv::rv_duree, debut.secsTo(fin) / 60);
    e.setEntier(fiche_rv::rv_couleur, r.couleur);
    e.setEntier(fiche_rv::rv_cadre, r.cadre);
    return a->ecrit(e);
}

struct Client {
    QString nom, adresse, ville, telephone;
};

} // namespace

SalonDemo::SalonDemo() : m_ancien(QDir::currentPath())
{
    if (!m_dossier.isValid()) {
        echoue(QStringLiteral("dossier temporaire : ") + m_dossier.errorString());
        return;
    }
    if (!QDir::setCurrent(m_dossier.path())) {
        echoue(QStringLiteral("dossier ") + m_dossier.path());
        return;
    }
    const QString sms = m_dossier.filePath(QStringLiteral("trelvo"));
    qputenv("TRELVO_DIR", sms.toLocal8Bit());
    if (!QDir().mkpath(sms)) {
        echoue(QStringLiteral("dossier ") + sms);
        return;
    }
    ecrit();
}

SalonDemo::~SalonDemo()
{
    QDir::setCurrent(m_ancien);
}

void SalonDemo::echoue(const QString &quoi)
{
    if (m_erreur.isEmpty())
        m_erreur = quoi;
}

void SalonDemo::ecrit()
{
    auto verifie = [this](const Statut &s) {
        if (!s)
            echoue(s.echec().message());
    };

    QFile liste(QStringLiteral("lien_pladox.txt"));
    if (!liste.open(QIODevice::WriteOnly)
        || liste.write("01 : Sophie Martin\r\n02 : Julie Bernard\r\n03 : Marc Petit\r\n") < 0 || !liste.flush()) {
        echoue(liste.fileName() + QStringLiteral(" : ") + liste.errorString());
        return;
    }
    liste.close();
    const Magasin magasin;
    verifie(Echange(magasin).ecrit(k_numuser, QStringLiteral("0001 Sophie Martin")));

    // Sophie Martin's day, her week around it, her colleagues' day on the board.
    const QDate mardi = jour(), lundi = mardi.addDays(-1);
    const QDate demain = QDate::currentDate().addDays(1);
    const QList<Rv> rendez_vous{
        {1, mardi, "08H30", "09H15", "Mme Durand\r\nCouleur + coupe", 0xC0C0FF},
        {1, mardi, "10H00", "11H00", "M. Lefèvre - coupe homme", 0xC0FFC0, 1},
        {1, mardi, "11H15", "11H45", "Léa - brushing", 0x80FFFF},
        {1, mardi, "14H00", "15H30", "Mme Moreau\r\nMèches, soin et brushing long", 0xFFC0C0},
        {1, mardi, "16H30", "17H00", "Emma - frange", 0xC0E0FF, 1},
        {1, lundi, "09H00", "10H30", "Mme Garcia\r\nCouleur", 0xC0C0FF},
        {1, lundi, "14H00", "15H00", "M. Roux", 0xC0FFC0, 1},
        {1, mardi.addDays(1), "08H30", "09H15", "Chloé - frange", 0xC0E0FF, 1},
        {1, mardi.addDays(1), "16H00", "18H00", "Mme Petit - mèches, soin", 0xFFC0C0},
        {1, mardi.addDays(3), "11H00", "12H00", "Paul", 0xC0FFFF},
        {1, mardi.addDays(4), "09H00", "12H00", "Mariage Martin : chignons", 0xFFC0FF, 1},
        {2, mardi, "09H30", "10H15", "Mme Roux\r\ncoupe", 0x8080FF, 1},
        {2, mardi, "16H00", "17H00", "M. Petit", 0xFFC080},
        {3, mardi, "10H00", "10H30", "Frange", 0x80FFFF},
        {3, mardi, "15H00", "16H30", "Léa - couleur", 0xC0FFC0},
        // What the search finds, in the coming days.
        {2, demain, "09H30", "10H15", "Mme Durand\r\nCoupe brushing", 0xC0C0FF},
        {1, demain, "10H00", "10H30", "COUPE enfant", 0xC0FFC0},
        {3, demain.addDays(3), "14H15", "14H45", "M. Petit coupe barbe", 0x80FFFF},
    };
    for (const Rv &r : rendez_vous)
        verifie(ajoute_rv(r));

    {
        FichierEnreg notes;
        verifie(notes.ouvre(nom_fichier_collab(QStringLiteral("qo_a"), 1), fiche_rv::longueur));
        verifie(note_semaine::ajoute(notes, note_semaine::cle(lundi),
                                     QStringLiteral("Commander la couleur 6.34\r\nJeudi : formation"),
                                     note_semaine::fond_defaut, note_semaine::texte_defaut, {})
                    .statut());
    }

    {
        // The host program's services: name and minutes.
        FichierEnreg arr;
        verifie(arr.ouvre(QStringLiteral("w_arr104.wdo"), fiche_arr::longueur));
        const QList<std::pair<QString, QString>> services{
            {"Coupe femme", "030"}, {"Brushing", "015"}, {"Couleur", "045"}, {"Conseil", ""}, {"Permanente", "090"}};
        Enreg tete(fiche_arr::longueur);
        tete.setEntier(fiche_arr::arr_nombre, int(services.size()));
        verifie(arr.ecrit(1, tete));
        for (int i = 0; i < services.size(); ++i) {
            Enreg e(fiche_arr::longueur);
            e.setTexte(fiche_arr::arr_nom, services[i].first);
            e.setTexte(fiche_arr::arr_detail, services[i].second);
            verifie(arr.ecrit(i + 2, e));
        }
    }

    {
        // The clients, created one by one as the appointment window does.
        using namespace fiche_client;
        FichierEnreg f;
        verifie(ges_cli::ouvre_client(f).statut());
        const QList<Client> clients{{"Bernard Léa", "", "69100 Villeurbanne", ""},
                                    {"Durand Marie", "12 rue des Lilas", "69003 Lyon", "06 12 34 56 78"},
                                    {"Garcia Inès", "", "69008 Lyon", ""},
                                    {"Lefèvre Camille", "", "69500 Bron", ""},
                                    {"Martin Anne", "", "69003 Lyon", ""},
                                    {"Moreau Julien", "", "69007 Lyon", ""},
                                    {"Petit Chloé", "", "69003 Lyon", ""},
                                    {"Roux Thomas", "", "69300 Caluire", ""}};
        for (const Client &c : clients) {
            const Resultat<qint32> n = ges_cli::cree_client(f);
            Resultat<Enreg> e = n ? ges_cli::lit_client(f, *n) : Resultat<Enreg>(n.echec());
            if (!e) {
                echoue(e.echec().message());
                continue;
            }
            e->setTexte(cli_nom, c.nom);
            e->setTexte(cli_adr1, c.adresse);
            e->setTexte(cli_ville, c.ville);
            e->setTexte(cli_tel, c.telephone);
            verifie(ges_cli::ecrit_client(f, *n, *e));
        }
    }

    {
        // Three reminders for one mobile number, two of them sent at the same minute.
        ContexteLivre ctx;
        if (!ouvre_sms(ctx)) {
            echoue(QStringLiteral("les fichiers SMS ne s'ouvrent pas"));
            return;
        }
        const struct {
            int heure, minute;
            QString texte;
        } rappels[] = {
            {8, 30, QStringLiteral("Rappel : coupe demain a 08:30")},
            {10, 0, QStringLiteral("Bonjour, nous vous rappelons votre rendez-vous du 10-03-2026 a 10:30.")},
            {10, 0, QStringLiteral("Bonjour, nous vous rappelons votre rendez-vous du 10-03-2026 a 10:30. Le salon")},
        };
        for (const auto &r : rappels) {
            const QString h = QString::number(r.heure).rightJustified(2, u'0');
            const QString m = QString::number(r.minute).rightJustified(2, u'0');
            const QString cle = mobile() + lundi.toString(QStringLiteral("yyMMdd")) + h + m;
            verifie(ajoute_sms(ctx, sms::ligne_rappel({lundi, h, m, mobile(), cle}, {}, r.texte, {})));
        }
        ctx.fichiers.ferme_tout();
    }
}
