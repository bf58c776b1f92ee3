#pragma once
// The demo salon of the README's pictures, around Tuesday 10 March 2026 and with
// its SMS reminders, written into a temporary working folder.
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

private:
    QString m_ancien;
    QTemporaryDir m_dossier;
    QString m_erreur;
};
