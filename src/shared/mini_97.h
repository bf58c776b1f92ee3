#pragma once
// The message box of the book: a message, the picture buttons Valider and Annuler
// and, in its input layout, a text field under the message.
//
// Protocol: the caller sets g::dlg_mode (129 = input layout, anything else = a
// message) and g::dlg_texte (the message, optionally "|" and the default text of
// the field), runs exec(), then reads g::dlg_mode (6 = Valider, 7 = Annuler) and
// g::dlg_texte (the field's text, blanks trimmed). The box closes only through
// its two buttons.
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class mini_97 : public QDialog
{
    Q_OBJECT
public:
    explicit mini_97(QWidget *parent = nullptr);

    // Sets the protocol variables, runs the box and returns g::dlg_mode.
    static int question(QWidget *parent, int mode, const QString &texte);

    static constexpr int mode_saisie = 129;
    static constexpr int reponse_valider = 6;
    static constexpr int reponse_annuler = 7;

public slots:
    void reject() override; // no way out but the two buttons

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void repond(int reponse);

    QLabel *m_message;
    QLabel *m_image;
    QPlainTextEdit *m_saisie;
};

// A picture button of the frameless windows: the face at its natural size with no
// border (its caption on a plain button while the face is missing); it never takes
// the keyboard focus and is never a default button. Geometry in twips.
QPushButton *bouton_image(QWidget *parent, const QString &nom, const QPixmap &face, const QString &repli, int left,
                          int top, int width, int height);
