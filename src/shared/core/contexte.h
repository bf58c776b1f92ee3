#pragma once
// The book context: what the windows of the book share while it runs. The main
// window owns it and hands it to every window it opens; a window reads and
// writes the book's state here and nowhere else. The members keep the names the
// book has always given them.
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <any>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>

#include "shared/core/magasin.h"
#include "shared/core/parametres.h"
#include "shared/core/rendez_vous.h"

class OrdreClients;

class ContexteLivre
{
public:
    explicit ContexteLivre(Fabrique fabrique = {});
    ContexteLivre(const ContexteLivre &) = delete;
    ContexteLivre &operator=(const ContexteLivre &) = delete;

    // The open files, and the two stores opened around each access.
    Magasin fichiers;
    Parametres parametres() const { return Parametres(fichiers, pause); }
    Echange echange() const { return Echange(fichiers); }

    // Lets pending window events run, at the moments the book lets them run
    // (appends, parameter accesses, opening the notes). Runs the application's
    // events unless a test puts something else here.
    std::function<void()> pause;
    void laisse_evenements() const
    {
        if (pause)
            pause();
    }

    // The openers of the book's own files on the current staff member.
    Statut ouvre_rv();
    Statut ouvre_notes();
    Statut ouvre_arr();

    // Current staff member (0 when none, also in the "#GENE#" start mode), date,
    // appointment (0 = a new one), the hour of the free place pressed on a day
    // page, and client.
    int num_collab = 0;
    QDateTime date_courante;
    int num_rv = 0;
    int heure_clic = 0;
    int num_client = 0;

    // Day hours and standard appointment length (PEMRO:HEURE).
    int heure_debut = 0;
    int heure_pause = 0;
    int heure_fin = 0;
    int duree_rv = 0;

    // Staff list: lines 1..nb_collab in file order, and by their two-digit number.
    std::array<QString, 21> tab_collab;
    std::array<QString, 21> tab_collab_num;
    int nb_collab = 0;
    // The staff numbers 1 to 20 the staff list names, in their order.
    QList<int> collabs() const;

    // Day list of one staff member on one day, in file order, and the record
    // count of its file after the repair.
    QList<RendezVous> tab_rv_jour;
    qint64 nb_rv = 0;

    bool sms_ok = false;
    // Whether the SMS folder was there once in this run: only then may its
    // queue hold reminders of the book's appointments, and a save or a
    // deletion that cannot reach them says so.
    bool sms_vu = false;
    // The SMS key of the appointment saved last, empty when it had no mobile number.
    QString cle_sms;
    // Weekday SMS send-day offsets, two characters per weekday from Sunday.
    QString jours_decal;
    int mode_tactile = 0;
    int nb_prestations = 0;
    // The week note found last by the note editor (its entry, 0 = none).
    int num_note = 0;
    // The text of the last appointment search, lower-cased.
    QString texte_commun;
    // The page of the client list, and its order, kept from one opening to the next.
    int page_liste = 0;
    std::shared_ptr<OrdreClients> ordre_clients;

    // Files whose read failure the salon has been told of already.
    QSet<QString> lectures_signalees;

    // What ends the program after its files are closed; a test puts a stand-in
    // here, the program leaves it empty (the process ends).
    std::function<void()> sortie;

    // Windows replaced by a test for the life of this context (see the kit's
    // window openers).
    std::map<std::type_index, std::any> remplacements;
};
