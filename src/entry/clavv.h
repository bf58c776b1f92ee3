#pragma once
// The on-screen keyboard: 58 keys over a keyboard picture, three French layers
// (letters, capitals and digits, AltGr signs), one-shot shift and AltGr, caps
// lock, caret keys, clear, validate and cancel.
//
// The caller gives a mode (1129 opens on the digits layer, any other value on
// the letters), a text (the prompt, "|" and the text to edit) and what the box
// it types into takes: its limit (characters as stored, texte::longueur_stockee)
// and its kind (limite_saisie::Sorte). A key the box would refuse (past the
// limit, a letter into a number) types nothing. The keyboard answers the edited text
// after the validate key or Enter, the starting text after the cancel key or
// Escape.
#include <QDialog>
#include <QRect>
#include <array>
#include <functional>

#include "shared/kit/limite_saisie.h"

class ContexteLivre;
class QLabel;
class QLineEdit;
class forme;

class clavv : public QDialog
{
    Q_OBJECT
public:
    using Sorte = limite_saisie::Sorte;
    clavv(int mode, const QString &texte, int limite = limite_saisie::sans_limite, Sorte sorte = Sorte::texte,
          QWidget *parent = nullptr);

    using Reponse = QString;
    using Ouvreur = std::function<Reponse(ContexteLivre &, QWidget *, int, const QString &, int, Sorte)>;
    static Reponse ouvre(ContexteLivre &ctx, QWidget *parent, int mode, const QString &texte, int limite, Sorte sorte);

    static constexpr int nb_touches = 58;
    static constexpr int mode_chiffres = 1129;

    // The three layers: character k + 1 is what key k types, "|" a special key.
    static const std::array<QString, 3> &couches();
    // Place of key k inside the keyboard picture, twips.
    static QRect place_touche(int k);

    // A key pressed.
    void touche(int k);
    // Relabels the keys from the current layer.
    void affiche_clav();

    int couche() const { return clav_couche; }
    // What the keyboard answers: the edited text after validation, the starting
    // text after a cancel.
    const QString &reponse() const { return m_reponse; }
    QString texte() const { return clav_texte; }
    int curseur() const { return clav_curseur; }

    QLabel *Label1, *Label2, *Picture1, *Picture2;
    QLineEdit *Text1;
    forme *Shape1, *Shape2;
    std::array<QLabel *, nb_touches> ttoc{};

public slots:
    void reject() override; // leaves only through the validate and cancel keys

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void montre_texte();
    void termine(const QString &reponse);

    int m_limite;
    Sorte m_sorte;
    QString clav_texte;
    int clav_curseur = 0;
    int clav_couche = 0;
    int clav_une_fois = 0;
    bool m_fin = false;
    QString m_reponse;
};
