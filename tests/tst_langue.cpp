#include <QtTest>

#include <QApplication>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTranslator>

#include "book/pemror.h"
#include "entry/pemoutils.h"
#include "fenetres_support.h"
#include "livre_support.h"
#include "shared/kit/langue.h"

// Qt's own texts in French from the start-up on: the context menu of a text box,
// the buttons of the standard input box, the reasons of a failed file operation.
namespace {

// The texts of the context menu a right-click opens on `w`, without their
// accelerator marks and shortcuts.
QStringList menu_contextuel(QWidget *w)
{
    const QPoint p = w->rect().center();
    QContextMenuEvent e(QContextMenuEvent::Mouse, p, w->mapToGlobal(p));
    QApplication::sendEvent(w, &e);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu)
        return {};
    QStringList textes;
    for (const QAction *a : menu->actions())
        if (!a->isSeparator())
            textes << a->text().section(u'\t', 0, 0).remove(u'&');
    menu->close();
    return textes;
}

// The buttons of the input box of a day's SMS offset in the settings window
// (a double click on the day's offset), which is then cancelled.
QStringList boutons_decalage(pemoutils &w)
{
    QStringList textes;
    sur_modale({}, [&textes](QWidget *m) {
        auto *boite = qobject_cast<QInputDialog *>(m);
        if (!boite)
            return;
        for (const QAbstractButton *b : boite->findChild<QDialogButtonBox *>()->buttons())
            textes << b->text();
        boite->reject();
    });
    double_clic(w.g1->viewport(), w.g1->visualItemRect(w.g1->item(1, 2)).center());
    return textes;
}

// The reason the book gives when its staff list is a folder.
QString raison_dossier()
{
    QDir().mkdir(QStringLiteral("lien_pladox.txt"));
    const Resultat<QByteArray> r = Magasin().lit_texte(QStringLiteral("lien_pladox.txt"));
    return r ? QString() : r.echec().message();
}

} // namespace

class TestLangue : public QObject
{
    Q_OBJECT

private slots:
    // Runs first, while no translation is installed.
    void sansTraduction()
    {
        DossierTravail d;
        QTemporaryDir vide;
        QCOMPARE(langue::traduit_qt(*qApp, {vide.path(), vide.filePath(QStringLiteral("absent")), QString()}), nullptr);
        ContexteLivre ctx;
        pemror w(ctx);
        QVERIFY(menu_contextuel(w.Text1).contains(QStringLiteral("Copy")));
    }

    // The translations/ folder beside the program, where a Windows deployment
    // puts Qt's translations, serves as well as Qt's own folder.
    void dossierDuProgramme()
    {
        QTemporaryDir dossier;
        const QString qt = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        QVERIFY(QFile::copy(QDir(qt).filePath(QStringLiteral("qtbase_fr.qm")),
                            dossier.filePath(QStringLiteral("qtbase_fr.qm"))));
        QTranslator *t = langue::traduit_qt(*qApp, {dossier.filePath(QStringLiteral("absent")), dossier.path()});
        QVERIFY(t);
        QCOMPARE(QFileInfo(t->filePath()).path(), dossier.path());
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
        delete t; // uninstalled with it
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    }

    void textesDeQtEnFrancais()
    {
        QVERIFY2(langue::traduit_qt(*qApp), "qtbase_fr.qm (Debian: qt6-translations-l10n) not found");
        DossierTravail d;
        ContexteLivre ctx;
        capture_messages(ctx);

        pemror recherche(ctx);
        const QStringList menu = menu_contextuel(recherche.Text1);
        QVERIFY2(menu.contains(QStringLiteral("Copier")) && menu.contains(QStringLiteral("Coller")),
                 qPrintable(menu.join(u'|')));

        pemoutils reglages(ctx);
        reglages.show();
        QVERIFY(QTest::qWaitForWindowExposed(&reglages));
        const QStringList boutons = boutons_decalage(reglages);
        QVERIFY2(boutons.contains(QStringLiteral("Annuler")) && boutons.contains(QStringLiteral("OK")),
                 qPrintable(boutons.join(u'|')));

        const QString raison = raison_dossier();
        QVERIFY2(raison.contains(QStringLiteral("le fichier à ouvrir est un répertoire")), qPrintable(raison));
    }
};

QTEST_MAIN(TestLangue)
#include "tst_langue.moc"
