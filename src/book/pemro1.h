#pragma once
// The main window: the ring-bound diary, its start-up (load sequence), reload and exit.
#include <QWidget>
#include <array>

class QLabel;
class QTimer;
class QCalendarWidget;
class QFrame;

class pemro1 : public QWidget
{
    Q_OBJECT
public:
    explicit pemro1(QWidget *parent = nullptr);

    // The load sequence: start-up and reload. False when the start-up stopped
    // (the program has then been ended).
    bool chargement();
    // Leaves the book: runs the host's return command, closes every file, ends.
    void appel_menu();

    // Tabs.
    void sel_click_g(int n);
    void sel_click_d(int n);
    void sel_onglet(int n);

    // The page pairs: left and right page of day (0), week (1), year (2),
    // board (3), search (4) and the unused pair 10.
    QWidget *pageg(int i) const { return m_pageg.at(size_t(i)); }
    QWidget *paged(int i) const { return m_paged.at(size_t(i)); }

    QLabel *Label7 = nullptr;     // book title
    QLabel *Picture1 = nullptr;   // ring binder
    QLabel *bt_out = nullptr;     // tools button
    QCalendarWidget *calend = nullptr;
    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;
    QTimer *Timer3 = nullptr;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void lit_param();
    void place();

    std::array<QWidget *, 11> m_pageg{};
    std::array<QWidget *, 11> m_paged{};
};
