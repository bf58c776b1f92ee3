#pragma once
// The staff chooser: the names of the staff list, one to click.
#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

// Opens the staff chooser modally; returns when it has closed, leaving the
// chosen staff line in g::chaine_retour, or "" when the user cancelled.
void ouvre_saisiuti(QWidget *parent);

class saisiuti : public QDialog
{
    Q_OBJECT
public:
    explicit saisiuti(QWidget *parent = nullptr);

    QTableWidget *g1 = nullptr;
    QLabel *Label10 = nullptr;
    QPushButton *bt_annull = nullptr;

public slots:
    void reject() override; // only a name or the cancel button closes it

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void remplit();
    void clic(int ligne);
};
