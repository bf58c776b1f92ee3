#pragma once
// The demo salon: what the host program leaves in a salon's working folder.
// Three staff members, Sophie Martin the current one; her week around a given
// day, booked by hand, with a week note; the appointments of all three over the
// weeks around it; a few appointments with "coupe" in the coming days; the
// services; eight clients; and, on demand, three SMS reminders queued for one
// mobile number. Everything goes through the book's own record store.
//
// scripts/start opens the book on it (pemro_demo, around today); the README's
// pictures are taken from it (pemro_pictures, around 10 March 2026).
#include <QDate>
#include <QString>

#include "shared/core/fichier_enreg.h"

namespace salon_demo {

// The mobile number of the queued reminders.
inline QString mobile()
{
    return QStringLiteral("0611223344");
}
// Client numbers in the client file.
inline constexpr int client_carte = 2;       // Bernard Léa
inline constexpr int client_rendez_vous = 3; // Durand Marie

// Writes the salon into the working folder, `jour` being the day of Sophie
// Martin's busiest day; `rappels` also queues the reminders in the SMS folder.
// Empty when every file was written; else what failed first.
QString ecrit(const QDate &jour, bool rappels, const Fabrique &fabrique = {});

// What cree() did.
enum class Issue {
    cree,   // the salon stands in the folder
    laisse, // the folder held something: left as it was
    echec,  // nothing was made; `erreur` says why
};
struct Creation {
    Issue issue = Issue::echec;
    QString erreur;
};

// Writes the salon around `jour`, without reminders, into `dossier` when it is
// missing or empty; a folder that holds anything is never written to. The salon
// is written in a folder beside it and renamed once whole, so a failure leaves
// no half salon behind.
Creation cree(const QString &dossier, const QDate &jour, const Fabrique &fabrique = {});

} // namespace salon_demo
