#pragma once
// The note editor: reads and writes the note of one week of the current staff
// member in the staff member's note file.
//
// Protocol: the caller sets g::cle_note ("SE:" and the Monday's "yymmdd"),
// g::x_note and g::y_note (the window's left and top, twips from the caller's
// window), shows the editor modally and reads g::texte_note (the text as saved,
// blanks trimmed). After a save g::enreg_rv2 holds the note record as written.
// The window closes only by saving: Valider, or a confirmed Effacer.
#include <QDialog>

#include "shared/kit/attente.h"

class QPlainTextEdit;
class QPushButton;

// Opens the editor modally over `parent`; returns when it has closed.
void ouvre_saisnote(QWidget *parent);

class saisnote : public QDialog
{
    Q_OBJECT
public:
    explicit saisnote(QWidget *parent = nullptr);

    QPlainTextEdit *Text1 = nullptr;
    QPushButton *bt_annul = nullptr;
    QPushButton *bt_ok = nullptr;

    // The note's colours as stored (a colour or a system colour reference).
    qint32 fond() const { return m_fond; }
    qint32 couleur_texte() const { return m_texte; }

public slots:
    void reject() override; // no way out but saving

protected:
    void paintEvent(QPaintEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void charge();
    void clic_ok();
    void clic_annul();
    void sauve();
    void pose_couleurs(qint32 fond, qint32 texte);

    qint32 m_fond;
    qint32 m_texte;
    garde_clic m_garde;
    bool m_sauve_en_cours = false;
    bool m_sortie = false;
};
