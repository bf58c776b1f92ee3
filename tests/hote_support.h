#pragma once
// Record files as the host program writes them, for the tests where it writes
// underneath a window of the book: a header and its entries, an appointment,
// a client with bytes of its own in every field the book leaves alone; and the
// two answers to the question that follows.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QTest>

#include "shared/core/enreg.h"
#include "shared/kit/mini_97.h"

// The column "bouton" of a test played once with each answer: Valider, Annuler.
inline void deux_reponses()
{
    QTest::addColumn<int>("bouton");
    QTest::newRow("valider") << mini_97::reponse_valider;
    QTest::newRow("annuler") << mini_97::reponse_annuler;
}

// Record k (from 1) of a file's bytes.
inline QByteArray enreg(const QByteArray &f, int k, int longueur = 512)
{
    return f.mid((k - 1) * longueur, longueur);
}

// A header whose field `champ` holds `compte`, then the entries.
inline QByteArray avec_compte(const QList<Enreg> &entrees, int compte, ChampEntier champ, int longueur)
{
    Enreg tete(longueur);
    tete.setEntier(champ, compte);
    QByteArray b = tete.octets();
    for (const Enreg &e : entrees)
        b += e.octets();
    return b;
}

// A framed green appointment of 45 minutes.
inline Enreg rendez_vous(const QString &cle, const QString &texte)
{
    Enreg e = fiche_rv::vierge();
    e.setTexte(fiche_rv::rv_cle, cle);
    e.setTexte(fiche_rv::rv_texte, texte);
    e.setEntier(fiche_rv::rv_duree, 45);
    e.setEntier(fiche_rv::rv_couleur, 0x00FF00);
    e.setEntier(fiche_rv::rv_cadre, 1);
    return e;
}

inline Enreg client(const QString &nom, const QString &tel)
{
    Enreg e(fiche_client::longueur);
    e.setOctets(0, QByteArray(fiche_client::longueur, 'h'));
    e.setTexte(fiche_client::cli_nom, nom);
    e.setTexte(fiche_client::cli_tel, tel);
    e.setTexte(fiche_client::cli_titre, QStringLiteral("Madame"));
    e.setEntier(fiche_client::cli_categ, 1);
    return e;
}
