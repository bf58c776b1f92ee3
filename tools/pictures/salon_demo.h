#pragma once
// The demo salon of the README's pictures: three staff members, their
// appointments of the week of Tuesday 10 March 2026 and a week note, a few
// appointments with "coupe" in the coming days (for the search), the services,
// the clients and three queued SMS reminders, written through the book's own
// record store into a temporary working folder.
#include <QDate>
#include <QString>
#include <QTemporaryDir>

class SalonDemo
{
public:
    // Writes the salon and makes its folder the working folder (and its SMS
    // folder TRELVO_DIR) while the object lives.
    SalonDemo();
    ~SalonDemo();
    SalonDemo(const SalonDemo &) = delete;
    SalonDemo &operator=(const SalonDemo &) = delete;

    // Empty when every file was written; else what failed.
    const QString &erreur() const { return m_erreur; }

    // The day of the day view, the staff board and the appointment window.
    static QDate jour() { return QDate(2026, 3, 10); }
    // The mobile number whose reminders the SMS manager shows.
    static QString mobile() { return QStringLiteral("0611223344"); }
    // Client numbers in the client file.
    static constexpr int client_carte = 2;       // Bernard Léa
    static constexpr int client_rendez_vous = 3; // Durand Marie

private:
    void ecrit();
    void echoue(const QString &quoi);

    QString m_ancien;
    QTemporaryDir m_dossier;
    QString m_erreur;
};
