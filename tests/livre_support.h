#pragma once
// Fixtures of the book's window tests: the two stores of the working folder read
// and written as the host program does, a book context loaded as the main window
// leaves it, a modal window answered once it is up, and a window's picture saved.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "agenda_support.h"
#include "book/core/collab.h"
#include "shared/core/contexte.h"
#include "shared/kit/ouvertures.h"

// The exchange file and the parameter file of the working folder, outside any book.
inline QString lit_intlog(const QString &cle)
{
    return Echange(Magasin()).lit(cle).valeur_ou(QStringLiteral("?"));
}
inline void ecrit_intlog(const QString &cle, const QString &valeur)
{
    QVERIFY(Echange(Magasin()).ecrit(cle, valeur).ok());
}
inline QString lit_parametre(const QString &cle)
{
    const Magasin m;
    return Parametres(m, {}).lit(cle).valeur_ou(QStringLiteral("?"));
}
inline void ecrit_parametre(const QString &cle, const QString &valeur)
{
    const Magasin m;
    QVERIFY(Parametres(m, {}).ecrit(cle, valeur).ok());
}

// A book context as the main window leaves it after its load on `jour`: the staff
// list read, the day from 7 to 19 with the pause at 12, staff member `collab`
// current and its appointment file open.
inline void charge_contexte(ContexteLivre &ctx, int collab, const QDate &jour)
{
    QCOMPARE(lit_liste_collab(ctx), LectureCollab::ok);
    ctx.heure_debut = 7;
    ctx.heure_pause = 12;
    ctx.heure_fin = 19;
    ctx.duree_rv = 20;
    ctx.num_collab = collab;
    ctx.date_courante = QDateTime(jour, QTime(9, 0));
    QVERIFY(ctx.ouvre_rv().ok());
}

// Runs `action` on the first modal window named `nom` (any modal window when
// empty) once it is up. A watch that never sees it stops after `limite` ms and
// rejects whatever modal window is open, so that a wrong window fails a test
// instead of hanging it.
inline void sur_modale(const QString &nom, std::function<void(QWidget *)> action, int limite = 5000)
{
    auto *t = new QTimer;
    auto debut = std::make_shared<QElapsedTimer>();
    debut->start();
    QObject::connect(t, &QTimer::timeout, [t, nom, action, debut, limite] {
        QWidget *m = QApplication::activeModalWidget();
        if (m && m->isVisible() && (nom.isEmpty() || m->objectName() == nom)) {
            t->stop();
            t->deleteLater();
            action(m);
        } else if (debut->elapsed() > limite) {
            t->stop();
            t->deleteLater();
            if (auto *d = qobject_cast<QDialog *>(m))
                d->done(QDialog::Rejected);
        }
    });
    t->start(10);
}

// Saves a picture of `w` as `nom`.png, to look at when a drawing changes: into
// the folder that PEMRO_CAPTURES names, or else into a temporary folder that
// goes at the end of the run.
inline void capture(QWidget &w, const QString &nom)
{
    static QTemporaryDir temporaire;
    const QString dossier = qEnvironmentVariable("PEMRO_CAPTURES", temporaire.path());
    QVERIFY(QDir().mkpath(dossier));
    QVERIFY(w.grab().save(QDir(dossier).filePath(nom + QStringLiteral(".png"))));
}
