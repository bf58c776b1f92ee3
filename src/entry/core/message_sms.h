#pragma once
// A message of the SMS queue wmesanev.wdo as the book reads it.
#include <QString>

namespace sms {

// A queued message: its number k (record k + 1), its 502-character line and
// its state (0 queued; the sending module and the SMS manager set others).
struct Message {
    qint64 k = 0;
    QString ligne;
    qint32 etat = 0;
};

} // namespace sms
