#pragma once
// The results of the appointment search as the result grid shows them: one row
// per match, in the order of the matches, and at least 200 rows; the cells
// (date, start, text, staff member's name, and in column 8 the start of the
// result line) made when they are asked for, the text read from the record
// then. Nothing is kept per cell: the matches themselves, and the lines of the
// rows shown last.
#include <QAbstractTableModel>
#include <QCache>
#include <functional>

#include "book/core/lecteur_textes.h"
#include "book/core/recherche.h"

class ContexteLivre;

class ModeleRecherche : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int nb_lignes = 200; // result rows of the grid, whatever the results
    static constexpr int nb_colonnes = 10;
    static constexpr int nb_colonnes_vues = 4; // Date, Heure, Rendez-vous, Coll
    static constexpr int col_cle = 8;          // the start of the result line, read back by a double click
    // What the text cell shows when the appointment's record cannot be read.
    static QString texte_illisible() { return QStringLiteral("(texte illisible)"); }

    explicit ModeleRecherche(const ContexteLivre &ctx, QObject *parent = nullptr);

    // Shows these matches, sorted, in place of the last ones.
    void montre(Trouves trouves);
    // No result any more; the memory of the last ones is given back and their
    // files closed.
    void vide();
    const Trouves &trouves() const { return m_trouves; }
    // The match of table row r; null for an empty row.
    const Trouve *trouve(int r) const;
    // The result line of table row r, its text read from the record now (or
    // texte_illisible()); empty for an empty row.
    QString ligne(int r) const;

    // Told of a record that could not be read while a row was being made (from
    // within the painting of the grid: a message waits until it is over).
    std::function<void(const Echec &)> sur_echec;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const ContexteLivre &m_ctx;
    Trouves m_trouves;
    mutable LecteurTextes m_lecteur;
    mutable QCache<int, QString> m_lignes; // the lines of the rows asked for last
};
