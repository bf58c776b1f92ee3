#pragma once
// Fixtures of the appointment entry tests: a book context on one staff member's
// day, and a message box that answers a given sequence.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>
#include <memory>

#include "fenetres_support.h"
#include "shared/core/contexte.h"

// Staff member 3 ("<b>Julie</b>", shown as plain text) on Monday 14 December
// 2015, open 07 to 19 with the afternoon page from 12, standard length 20
// minutes; appointment `num_rv` of the staff member's file, which is opened
// (0 = a new appointment at `heure_clic`). SMS features off.
inline void prepare_rv(ContexteLivre &ctx, int heure_clic, int num_rv = 0)
{
    ctx.num_collab = 3;
    ctx.nb_collab = 2;
    ctx.tab_collab[1] = QStringLiteral("01 : Marie");
    ctx.tab_collab[2] = QStringLiteral("03 : <b>Julie</b>");
    ctx.date_courante = QDateTime(QDate(2015, 12, 14), QTime(10, 0));
    ctx.heure_debut = 7;
    ctx.heure_pause = 12;
    ctx.heure_fin = 19;
    ctx.duree_rv = 20;
    ctx.heure_clic = heure_clic;
    ctx.num_rv = num_rv;
    QVERIFY(ctx.ouvre_rv().ok());
}

// From now on, the message box of `ctx` answers the replies of `suite` in turn,
// then as the returned Messages say; every text it is given is kept.
inline std::shared_ptr<Messages> repond_dans_l_ordre(ContexteLivre &ctx, QList<mini_97::Reponse> suite)
{
    auto m = std::make_shared<Messages>();
    auto reste = std::make_shared<QList<mini_97::Reponse>>(std::move(suite));
    fenetres::remplace<mini_97>(ctx, [m, reste](ContexteLivre &, QWidget *, int, const QString &texte, int) {
        m->textes << texte;
        return reste->isEmpty() ? mini_97::Reponse{m->bouton, m->saisie} : reste->takeFirst();
    });
    return m;
}

// Shows the window and makes it the active one; false when it never became so.
inline bool montre_active(QWidget &w)
{
    w.show();
    QApplication::setActiveWindow(&w);
    return QTest::qWaitForWindowActive(&w);
}

// Types `t` over the text of an editable list, as the salon would.
inline void tape_liste(QComboBox *c, const QString &t)
{
    c->setFocus();
    c->lineEdit()->selectAll();
    QTest::keyClick(c, Qt::Key_Backspace);
    QTest::keyClicks(c, t);
}

inline constexpr int k_valider = mini_97::reponse_valider;
inline constexpr int k_annuler = mini_97::reponse_annuler;
