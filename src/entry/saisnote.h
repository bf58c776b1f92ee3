#pragma once
// The note editor: reads and writes the note of one week of the current staff
// member in the staff member's note file.
//
// The caller gives the note's key ("SE:" and the Monday's "yymmdd") and the
// window's left and top (twips from the caller's window); the editor answers the
// note's text as the note file now holds it (empty for an empty note), or
// nothing when the note could not be read: the editor then does not open, as an
// empty box would be saved over the note. The window closes only by saving:
// Valider, or a confirmed Effacer.
#include <QDialog>
#include <QPoint>
#include <functional>
#include <optional>

#include "entry/core/sauve_rv.h"
#include "shared/core/releve.h"
#include "shared/kit/attente.h"

class ContexteLivre;
class QPlainTextEdit;
class QPushButton;

class saisnote : public QDialog
{
    Q_OBJECT
public:
    saisnote(ContexteLivre &ctx, const QString &cle_note, QPoint position, QWidget *parent = nullptr);

    using Reponse = std::optional<QString>;
    using Ouvreur = std::function<Reponse(ContexteLivre &, QWidget *, const QString &, QPoint)>;
    static Reponse ouvre(ContexteLivre &ctx, QWidget *parent, const QString &cle_note, QPoint position);

    QPlainTextEdit *Text1 = nullptr;
    QPushButton *bt_annul = nullptr;
    QPushButton *bt_ok = nullptr;

    // The note's text as the note file now holds it: what ouvre() answers.
    const QString &reponse() const { return m_ecrit; }
    // False when the note could not be read (the salon was told).
    bool ouvrable() const { return m_ouvrable; }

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
    // Saves the note and closes; false when the window stays open.
    bool sauve();
    // Writes the note into the open note file (saisnote_hote.cpp): a new one
    // appended, or the one read at opening read again right before, the
    // salon's changes over what another program changed since (relecture), as
    // a new entry when it is no longer this week's note. Answers the record
    // written, or nothing when the salon leaves the note as it stands (the
    // answer then the file's text).
    Resultat<std::optional<Enreg>> ecrit_note(const QString &saisie);
    void pose_couleurs(qint32 fond, qint32 texte);

    ContexteLivre &ctx;
    QString m_cle;
    QString m_lu;                   // the note's text as read
    rv_fichier::TexteLu m_texte_lu; // its bytes, and what the box showed of them
    QString m_ecrit;                // the note's text as written
    std::optional<Releve> m_releve; // the note as read (then as accepted), none without one
    qint32 m_fond;
    qint32 m_texte;
    garde_clic m_garde;
    bool m_ouvrable = true;
    bool m_sauve_en_cours = false;
    bool m_sortie = false;
};
