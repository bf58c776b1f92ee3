#pragma once
// The date picker: a month calendar that always opens on today. Valider or a
// double click on a day answers g::date_courante (that day, time of day 0) and
// g::chaine_retour (the day in words, "Jeudi 12 mars 2015"); Annuler answers an
// empty g::chaine_retour and leaves g::date_courante. Nothing else closes it.
#include <QDate>
#include <QDialog>

class QCalendarWidget;
class QLabel;

class date_97 : public QDialog
{
    Q_OBJECT
public:
    explicit date_97(QWidget *parent = nullptr);

public slots:
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *objet, QEvent *e) override;

private:
    void montre_jour(QDate jour);
    void valide();
    void annule();

    QCalendarWidget *m_calendrier;
    QLabel *m_jour;
};
