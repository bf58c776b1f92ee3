// The appointment window in touch mode: its text and its mobile number are typed
// on the on-screen keyboard.
#include <QLineEdit>
#include <QPlainTextEdit>

#include "entry/clavv.h"
#include "entry/detarv.h"
#include "shared/globales.h"
#include "shared/core/texte.h"

bool detarv::saisie_tactile(QObject *o)
{
    if (g::mode_tactile == 0 || (o != Text1->viewport() && o != Text2))
        return false;
    if (o == Text2) {
        g::dlg_mode = clavv::mode_chiffres;
        g::dlg_texte = QStringLiteral("N° de portable valide ?|") + texte::trim_blancs(Text2->text());
        ouvre_clavv(this);
        Text2->setText(g::dlg_texte);
    } else {
        g::dlg_mode = 129;
        g::dlg_texte = QStringLiteral("Détail du rendez vous ?|") + texte::trim_blancs(Text1->toPlainText());
        ouvre_clavv(this);
        Text1->setPlainText(g::dlg_texte);
    }
    return true;
}
