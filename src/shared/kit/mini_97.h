#pragma once
// The message box of the book: a message, the picture buttons Valider and Annuler
// and, in its input layout, a text field under the message.
//
// The caller gives a mode (129 = input layout, 0 = a message that only
// informs, with Valider alone, anything else = a question, 4 by custom) and a
// text (the message, optionally "|" and the default text of the field); the
// box answers the button (6 = Valider, 7 = Annuler) and the field's text,
// blanks trimmed. The field takes no more than the caller's limit (characters
// as stored, texte::longueur_stockee). The box closes only through its buttons.
#include <QDialog>
#include <functional>
#include <optional>

#include "shared/core/resultat.h"
#include "shared/kit/limite_saisie.h"

class ContexteLivre;

class QLabel;
class QPlainTextEdit;
class QPushButton;

class mini_97 : public QDialog
{
    Q_OBJECT
public:
    mini_97(int mode, const QString &texte, QWidget *parent = nullptr, int limite = limite_saisie::sans_limite);

    struct Reponse {
        int bouton = reponse_annuler;
        QString texte;
    };
    using Ouvreur = std::function<Reponse(ContexteLivre &, QWidget *, int, const QString &, int)>;
    static Reponse ouvre(ContexteLivre &ctx, QWidget *parent, int mode, const QString &texte,
                         int limite = limite_saisie::sans_limite);

    // The box shown with `texte`; answers the button.
    static int question(ContexteLivre &ctx, QWidget *parent, int mode, const QString &texte);
    // The input layout with `message` and the field's first text, the field
    // taking at most `limite` characters; answers the field's text after
    // Valider, nothing after Annuler.
    static std::optional<QString> saisie(ContexteLivre &ctx, QWidget *parent, const QString &message,
                                         const QString &defaut, int limite = limite_saisie::sans_limite);
    // A failed file operation told to the salon: every failed write, and a file
    // that cannot be read once for the life of the book.
    static void echec(ContexteLivre &ctx, QWidget *parent, const Echec &e);
    // A failed save of a window that closes only by saving: the failure and the
    // question whether to leave without saving, `avis` (when given) between
    // them. True to leave; false keeps the window open on what was typed.
    static bool quitte_sans_enregistrer(ContexteLivre &ctx, QWidget *parent, const Echec &e, const QString &avis = {});

    static constexpr int mode_message = 0;
    static constexpr int mode_saisie = 129;
    static constexpr int reponse_valider = 6;
    static constexpr int reponse_annuler = 7;

public slots:
    void reject() override; // no way out but the two buttons

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void repond(int reponse);

    void agrandit_pour_message();

    Reponse m_reponse;

    QLabel *m_message;
    QLabel *m_image;
    QPlainTextEdit *m_saisie;
};

// A picture button of the frameless windows: the face at its natural size with no
// border (its caption on a plain button while the face is missing); it never takes
// the keyboard focus and is never a default button. Geometry in twips.
QPushButton *bouton_image(QWidget *parent, const QString &nom, const QPixmap &face, const QString &repli, int left,
                          int top, int width, int height);
