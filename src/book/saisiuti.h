#pragma once
// The staff chooser: the names of the staff list, one to click.
#include <QDialog>
#include <array>
#include <functional>
#include <optional>

class ContexteLivre;
class QLabel;
class QPushButton;
class QTableWidget;

class saisiuti : public QDialog
{
    Q_OBJECT
public:
    explicit saisiuti(ContexteLivre &ctx, QWidget *parent = nullptr);

    // Opens the staff chooser modally; answers the chosen staff line, nothing
    // when the user cancelled.
    using Reponse = std::optional<QString>;
    using Ouvreur = std::function<Reponse(ContexteLivre &, QWidget *)>;
    static Reponse ouvre(ContexteLivre &ctx, QWidget *parent);

    QTableWidget *g1 = nullptr;
    QLabel *Label10 = nullptr;
    QPushButton *bt_annull = nullptr;

public slots:
    void reject() override; // only a name or the cancel button closes it

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    ContexteLivre &ctx;
    Reponse m_choix;
    static constexpr int k_lignes = 20;
    std::array<QString, k_lignes> m_lignes; // the staff line of each row, as read when the chooser opened

    void remplit();
    void clic(int ligne);
};
