#pragma once
// The year view of the diary: one large page over both pages of the book with the
// twelve months of the year of date_courante as small day tables (weekdays as rows,
// weeks as columns), the public holidays in the legend's colour, the year between
// its neighbours, and the two page corners.
#include <QDate>
#include <QObject>
#include <QPointer>
#include <QVector>
#include <optional>

#include "shared/kit/attente.h"
#include "shared/kit/cliquable.h"

class QLabel;
class QTableWidget;
class QWidget;
class ContexteLivre;

namespace annee {

// Where a day stands in its month's day table: row 0 (Monday) to 6 (Sunday); column
// 1 holds the 1st up to the month's first Sunday and every later Monday starts
// the next column (at most column 6). Column 0 holds the weekday names.
struct case_jour {
    int ligne = 0;
    int colonne = 0;
};
case_jour case_du_jour(const QDate &d);

// The holiday colour stored as text: the rounded numeric value of a text that is
// not blank; nothing when it is blank or too large for a colour.
std::optional<qint32> couleur_stockee(const QString &valeur);

} // namespace annee

class vue_annee : public QObject
{
    Q_OBJECT
public:
    // The year page lies over the whole of `fenetre`.
    vue_annee(ContexteLivre &ctx, QWidget *fenetre);

    // Builds the whole page for the year of date_courante.
    void decod_annee();

    // The year shown.
    int annee_affichee = 0;

    // The day table of month i (0 January .. 11 December) and its caption; null before the
    // first drawing for 1..11.
    QTableWidget *g1(int i) const;
    QLabel *Label111(int i) const;
    // The holiday colour: the legend's background.
    qint32 couleur_ferie() const { return m_couleur_ferie; }

    QWidget *page_annee = nullptr; // Picture6: the year page, its shapes drawn on it
    QLabel *Label222 = nullptr;    // the shown year
    cliquable *Label9 = nullptr;   // the previous year
    cliquable *Label8 = nullptr;   // the next year
    cliquable *Label5 = nullptr;   // holiday legend
    cliquable *Picture7 = nullptr; // previous-year page corner
    cliquable *Picture8 = nullptr; // next-year page corner

signals:
    // The diary is to switch to tab n (a day chosen).
    void onglet(int n);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    QTableWidget *nouvelle_table_mois(int i);
    QLabel *nouvelle_legende_mois(int i);
    void prepare_table_mois(QTableWidget *g) const;
    void pose_couleur_ferie(qint32 c);
    void clic_table_mois(int mois, int ligne, int colonne);
    void tourne(int pas);
    void choisit_couleur();

    ContexteLivre &ctx;
    QWidget *m_fenetre;
    qint32 m_couleur_ferie = 0x0080FF; // orange until a colour is chosen
    garde_clic m_garde;
    QVector<QPointer<QTableWidget>> m_tables_mois;
    QVector<QPointer<QLabel>> m_mois;
};
