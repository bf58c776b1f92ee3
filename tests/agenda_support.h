#pragma once
// A working folder with a staff list, a current staff member and appointments.
#include <QDate>
#include <QString>
#include <QTest>

#include "shared/core/chemins.h"
#include "shared/core/enreg.h"
#include "shared/core/magasin.h"
#include "shared/core/parametres.h"
#include "testsupport.h"

// Staff list of three, staff member 1 current.
inline void prepare_agenda(DossierTravail &d, const QString &nom = QStringLiteral("Sophie Martin"))
{
    d.ecrit(QStringLiteral("lien_pladox.txt"),
            QByteArray("01 : Sophie Martin\r\n02 : Julie Bernard\r\n03 : Marc Petit\r\n"));
    const Magasin m;
    QVERIFY(Echange(m).ecrit(k_numuser, QStringLiteral("0001 ") + nom).ok());
}

// Appends an appointment of `jour` from `debut` to `fin` ("hhHmm") to the
// appointment file of staff member `collab`; returns its number.
inline int ajoute_rv(int collab, const QDate &jour, const QString &debut, const QString &fin, const QString &texte,
                     qint32 couleur, int cadre = 0)
{
    FichierEnreg f;
    if (!f.ouvre(nom_fichier_collab(QStringLiteral("qo_r"), collab), fiche_rv::longueur))
        return 0;
    Enreg tete = *f.lit(1);
    const int n = tete.entier(fiche_rv::rv_nombre) + 1;
    tete.setEntier(fiche_rv::rv_nombre, n);
    if (!f.ecrit(1, tete))
        return 0;
    Enreg rv = fiche_rv::vierge();
    rv.setTexte(fiche_rv::rv_cle, jour.toString(QStringLiteral("yyMMdd")) + u':' + debut + u':' + fin);
    rv.setTexte(fiche_rv::rv_texte, texte);
    rv.setEntier(fiche_rv::rv_couleur, couleur);
    rv.setEntier(fiche_rv::rv_cadre, cadre);
    return f.ecrit(n + 1, rv) ? n : 0;
}
