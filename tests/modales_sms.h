#pragma once
// What the tests that follow a reminder through the appointment window and the
// SMS manager share: the SMS settings written, and the modal windows of a save
// as the salon answers them.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <functional>

#include "entry/core/reglages.h"
#include "entry/detarv.h"
#include "entry/verifsmss.h"
#include "shared/core/contexte.h"
#include "shared/core/enreg.h"

// The SMS settings file: reminders on or off, the day before, 120 minutes
// ahead, and the template `modele`; false when a record cannot be written.
inline bool ecrit_reglages_sms(ContexteLivre &ctx, bool rappels, const QString &modele)
{
    std::array<QString, 1 + reglages::k_nb_pieces> r;
    r[0] = reglages::valeur_param_sms(rappels, 1, QStringLiteral("120"));
    const auto pieces = reglages::pieces_modele(modele);
    std::copy(pieces.begin(), pieces.end(), r.begin() + 1);
    for (int i = 0; i < int(r.size()); ++i) {
        Enreg e(fiche_init20::longueur);
        e.setTexte(fiche_init20::i20_texte, r[size_t(i)]);
        if (!ctx.fichiers.sms_init.ecrit(reglages::k_enreg_param_sms + i, e).ok())
            return false;
    }
    return true;
}

// The modal windows as the salon answers them: the appointment window (its
// mobile number as it opened kept, the change made, then Valider) and the SMS
// manager (its rows kept as "k" and "x" for a cross or "v" for a tick, what
// the salon does there, then Fin).
struct Modales {
    std::function<void(detarv &)> change;
    std::function<void(verifsmss &)> gestion;
    QString mobile;
    QString lignes = QStringLiteral("-"); // the manager did not open
    bool valide = false;
    QTimer t;

    Modales()
    {
        QObject::connect(&t, &QTimer::timeout, &t, [this] {
            QWidget *m = QApplication::activeModalWidget();
            if (auto *v = qobject_cast<verifsmss *>(m)) {
                QStringList l;
                for (int r = 1; r < v->lignes() && !v->cellule(r, verifsmss::col_numero).isEmpty(); ++r)
                    l << v->cellule(r, verifsmss::col_numero) + (v->croix(r) ? u'x' : u'v');
                lignes = l.join(u' ');
                if (gestion)
                    gestion(*v);
                QTest::mouseClick(v->Image1, Qt::LeftButton);
            } else if (auto *w = qobject_cast<detarv *>(m); w && !valide) {
                valide = true;
                mobile = w->Text2->text();
                if (change)
                    change(*w);
                // Clicked once this watch has returned: a timer does not fire
                // again while its own timeout runs, and the manager opens
                // inside the click.
                QTimer::singleShot(0, w->bt_valid, [b = w->bt_valid] { QTest::mouseClick(b, Qt::LeftButton); });
            }
        });
        t.start(10);
    }
};
