#include "shared/kit/date_97.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QTextCharFormat>

#include "shared/kit/cadre.h"
#include "shared/kit/ecran.h"
#include "shared/kit/icc.h"
#include "shared/kit/mini_97.h"

date_97::date_97(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("date_97"));
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);
    setFixedSize(ecran::px(7095), ecran::px(7215));

    m_calendrier = new QCalendarWidget(this);
    m_calendrier->setObjectName(QStringLiteral("MonthView1"));
    m_calendrier->setGeometry(ecran::geo(270, 330, 6480, 5220));
    m_calendrier->setFont(ecran::police(QStringLiteral("Arial"), 20.25));
    m_calendrier->setLocale(QLocale(QLocale::French, QLocale::France));
    m_calendrier->setFirstDayOfWeek(Qt::Monday);
    m_calendrier->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendrier->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    QTextCharFormat entete;
    entete.setFont(ecran::police(QStringLiteral("Arial"), 14));
    m_calendrier->setHeaderTextFormat(entete);

    m_jour = new QLabel(this);
    m_jour->setObjectName(QStringLiteral("Label1"));
    m_jour->setGeometry(ecran::geo(2580, 5790, 1965, 1065));
    m_jour->setFont(ecran::police(QStringLiteral("Arial"), 12, true));
    QPalette pl = m_jour->palette();
    pl.setColor(QPalette::WindowText, ecran::couleur(0x80));
    m_jour->setPalette(pl);
    m_jour->setTextFormat(Qt::PlainText);
    m_jour->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_jour->setWordWrap(true);

    pose_cadre(this);
    centre_ecran(this);

    m_calendrier->setSelectedDate(QDate::currentDate());
    m_calendrier->setCurrentPage(QDate::currentDate().year(), QDate::currentDate().month());

    auto *annuler = bouton_image(this, QStringLiteral("btc(3)"), icc::lib().btc(3), QStringLiteral("Annuler"), 300,
                                 5760, 1095, 1095);
    auto *valider = bouton_image(this, QStringLiteral("btc(2)"), icc::lib().btc(2), QStringLiteral("Valider"), 5640,
                                 5820, 1095, 1095);
    connect(annuler, &QPushButton::clicked, this, &date_97::annule);
    connect(valider, &QPushButton::clicked, this, &date_97::valide);

    // The label follows the day Valider would take, by click or by the arrow keys.
    connect(m_calendrier, &QCalendarWidget::clicked, this, &date_97::montre_jour);
    connect(m_calendrier, &QCalendarWidget::selectionChanged, this,
            [this] { montre_jour(m_calendrier->selectedDate()); });
    connect(m_calendrier, &QCalendarWidget::currentPageChanged, this, &date_97::suit_page);
    connect(m_calendrier, &QCalendarWidget::activated, this, [this](QDate jour) {
        montre_jour(jour);
        valide();
    });
    // Enter on the calendar would answer like a double click: only the mouse does.
    if (auto *vue = m_calendrier->findChild<QTableView *>())
        vue->installEventFilter(this);
}

bool date_97::eventFilter(QObject *objet, QEvent *e)
{
    if (e->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent *>(e)->key();
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter)
            return true;
    }
    return QDialog::eventFilter(objet, e);
}

void date_97::montre_jour(QDate jour)
{
    m_jour->setText(ecran::date_longue(jour));
}

// The month or the year turned by the header: the same day of the month on the
// new page (its last day when the month is shorter), so that the label and
// Valider never name a day of a page no longer shown.
void date_97::suit_page(int annee, int mois)
{
    const QDate jour = m_calendrier->selectedDate();
    if (jour.year() == annee && jour.month() == mois)
        return; // the page followed the selection: a click on a day of another month
    m_calendrier->setSelectedDate(jour.addMonths((annee - jour.year()) * 12 + mois - jour.month()));
}

void date_97::valide()
{
    m_reponse = m_calendrier->selectedDate();
    QDialog::done(Accepted);
}

void date_97::annule()
{
    m_reponse.reset();
    QDialog::done(Rejected);
}

date_97::Reponse date_97::ouvre(ContexteLivre &, QWidget *parent)
{
    date_97 d(parent);
    d.exec();
    return d.m_reponse;
}

void date_97::reject() {}

void date_97::keyPressEvent(QKeyEvent *e)
{
    e->accept();
}
