#pragma once
// The diary's coloured tabs on both edges of the main window: twelve on each
// edge, each a tab shape with its word, and the two tables of patterns that say
// which tabs show after a click on a left-edge or a right-edge tab.
#include <QObject>
#include <QString>
#include <array>

class QLabel;
class QWidget;
class cliquable;

class onglets : public QObject
{
    Q_OBJECT
public:
    // The tabs are made on `fenetre`, hidden until a layout shows them.
    explicit onglets(QWidget *fenetre);

    // Colours, patterns and pictures, at every load of the main window.
    void prepare();
    // Lay the tabs out as after a click on left-edge (or right-edge) tab n.
    void sel_click_g(int n);
    void sel_click_d(int n);

    QLabel *ongletg(int i) const;
    QLabel *ongletd(int i) const;
    QLabel *txonglg(int i) const;
    QLabel *txongld(int i) const;

signals:
    // A click on left-edge (or right-edge) tab i or on its word.
    void clique_g(int i);
    void clique_d(int i);

private:
    void montre(const QString &motif);

    // Tab colours (0 to 11 set) and the two pattern tables (0 to 11 used).
    std::array<qint32, 16> couleur_onglet{};
    std::array<QString, 21> motif_g;
    std::array<QString, 21> motif_d;
    std::array<cliquable *, 12> m_ongletg{};
    std::array<cliquable *, 12> m_ongletd{};
    std::array<cliquable *, 12> m_txonglg{};
    std::array<cliquable *, 12> m_txongld{};
};
