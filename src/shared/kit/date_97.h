#pragma once
// The date picker: a month calendar that always opens on today. The chosen day
// follows the page turned: Valider answers the day shown under the calendar, a
// double click the day clicked; Annuler answers nothing. Nothing else closes it.
#include <QDate>
#include <QDialog>
#include <functional>
#include <optional>

class ContexteLivre;

class QCalendarWidget;
class QLabel;

class date_97 : public QDialog
{
    Q_OBJECT
public:
    explicit date_97(QWidget *parent = nullptr);

    using Reponse = std::optional<QDate>;
    using Ouvreur = std::function<Reponse(ContexteLivre &, QWidget *)>;
    static Reponse ouvre(ContexteLivre &ctx, QWidget *parent);

public slots:
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *objet, QEvent *e) override;

private:
    void montre_jour(QDate jour);
    void suit_page(int annee, int mois);
    void valide();
    void annule();

    QCalendarWidget *m_calendrier;
    Reponse m_reponse;
    QLabel *m_jour;
};
