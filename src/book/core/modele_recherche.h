#pragma once
// The results of the appointment search as the result table shows them: one
// row per match, in the order of the matches, and at least 200 rows; the cells
// (date, start, text, staff member's name, and in column 8 the start of the
// result line) made when they are asked for, each row's record read then and
// compared with its match: a record changed or deleted since the search, or
// that cannot be read, shows a marked text in place of its own. Nothing is kept
// per cell: the matches themselves, and the lines of the rows made last. The
// files of the staff members found are opened when the matches are shown, and
// a row's line is kept until its file changes on disk, so that painting the
// table opens no file and reads only rows it has not shown since.
#include <QAbstractTableModel>
#include <QCache>
#include <functional>
#include <optional>

#include "book/core/lecteur_textes.h"
#include "book/core/recherche.h"

class ContexteLivre;

class ModeleRecherche : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int nb_lignes = 200; // result rows of the table, whatever the results
    static constexpr int nb_colonnes = 10;
    static constexpr int nb_colonnes_vues = 4; // Date, Heure, Rendez-vous, Coll
    static constexpr int col_cle = 8;          // the start of the result line, read back by a double click
    // What the text cell shows when the appointment's record cannot be read,
    // has changed or has been deleted since the search.
    static QString texte_illisible() { return QStringLiteral("(texte illisible)"); }
    static QString texte_modifie() { return QStringLiteral("(modifié depuis la recherche)"); }
    static QString texte_supprime() { return QStringLiteral("(supprimé depuis la recherche)"); }

    explicit ModeleRecherche(const ContexteLivre &ctx, QObject *parent = nullptr);

    // Shows these matches, sorted, in place of the last ones; `texte` and
    // `client` are the search's filters as recherche takes them (empty, 0: every
    // text, every client), against which a row's record is compared.
    void montre(Trouves trouves, const QString &texte = {}, int client = 0);
    // No result any more; the memory of the last ones is given back and their
    // files closed.
    void vide();
    const Trouves &trouves() const { return m_trouves; }
    // The match of table row r; null for an empty row.
    const Trouve *trouve(int r) const;

    // A row as its record is now: its state (unchanged when the record could not
    // be read), the failure to read it, and its result line, the text read from
    // the record or marked.
    struct Rangee {
        recherche::Etat etat = recherche::Etat::intact;
        std::optional<Echec> echec;
        QString ligne;
    };
    // Row r read again from its record now, whatever line is kept for it (and
    // kept in its place); an empty line for an empty row.
    Rangee relit_rangee(int r) const;
    // The result line of table row r: the one kept since it was last read, or
    // read now (relit_rangee). A line is kept until its staff member's file
    // changes on disk; one whose file cannot be watched, or whose record could
    // not be read, is read again each time.
    QString ligne_gardee(int r) const;

    // Told of a record that could not be read while a row was being made (from
    // within the painting of the table: a message waits until it is over).
    std::function<void(const Echec &)> sur_echec;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    // Forgets the lines kept of staff member `collab`'s rows, and has them shown again.
    void change(int collab);

    const ContexteLivre &m_ctx;
    Trouves m_trouves;
    MotifTexte m_motif{QString()};
    int m_client = 0;
    mutable LecteurTextes m_lecteur;
    mutable QCache<int, QString> m_lignes; // the lines of the rows asked for last
};
