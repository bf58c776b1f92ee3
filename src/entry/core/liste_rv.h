#pragma once
// The settings window's list of appointment records: one row per entry
// 1..count of the open appointment file whose key does not begin with six
// dashes (deleted ones), in file order, blank keys included; a row shows the
// entry's 20-character key and its 402-character text, line breaks as blanks.
// The list is read in one scan of the file, each row kept as its entry number;
// a row's record is read from the file when it is asked for (the rows
// painted), and kept as shown for the rows asked for last.
#include <QAbstractTableModel>
#include <QCache>
#include <QList>
#include <functional>

#include "shared/core/enreg.h"
#include "shared/core/resultat.h"

class FichierEnreg;

class ModeleListeRv : public QAbstractTableModel
{
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Characters of a row: the key and the text as stored.
    static constexpr int largeur = 20 + 402;

    // Lists the entries of `f` in place of the rows shown. After a failed read
    // the rows are those read before it.
    Statut charge(FichierEnreg &f);
    // After entry k of `f` has been cancelled: its row goes, and the entries the
    // file has gained since the list was read are added; the other rows stay.
    Statut annule(FichierEnreg &f, int k);

    // The entry number of row r (record r + 1), 0 past the rows.
    int entree(int r) const { return r >= 0 && r < m_k.size() ? m_k.at(r) : 0; }
    // The text of row r, read from the file now; texte_illisible() when it
    // cannot be read (sur_echec is told).
    QString ligne(int r) const;
    // The record of row r as the row shows it: as read when it was shown,
    // read from the file now when it has not been.
    Resultat<Enreg> enreg(int r) const;
    static QString texte_illisible() { return QStringLiteral("(illisible)"); }
    // Told of a row that could not be read (from within the painting of the
    // list: a message waits until it is over).
    std::function<void(const Echec &)> sur_echec;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    // The entries among premier..count of `f` to list, into `k`.
    Statut lit(FichierEnreg &f, qint64 premier, QList<qint32> &k);

    FichierEnreg *m_f = nullptr;
    QList<qint32> m_k;                         // each row's entry number, in file order
    qint64 m_lus = 0;                          // the entries read so far, listed or not
    mutable QCache<int, Enreg> m_montres{512}; // the records of the entries asked for last, as shown
};
