// The appointment window in touch mode: its text and its mobile number are typed
// on the on-screen keyboard, which takes what the boxes take: no more than their
// limit, and only digits and their marks into the mobile number.
#include <QLineEdit>
#include <QPlainTextEdit>

#include "entry/clavv.h"
#include "entry/detarv.h"
#include "shared/core/contexte.h"
#include "shared/core/texte.h"
#include "shared/kit/ouvertures.h"

bool detarv::saisie_tactile(QObject *o)
{
    if (ctx.mode_tactile == 0 || (o != Text1->viewport() && o != Text2))
        return false;
    if (o == Text2) {
        // Typed whole, as on the keys; shown as it will be stored.
        Text2->setText(
            fenetres::ouvre<clavv>(ctx, this, int(clavv::mode_chiffres),
                                   QStringLiteral("N° de portable valide ?|") + texte::trim_blancs(Text2->text()),
                                   limite_saisie::sans_limite, limite_saisie::Sorte::telephone));
        normalise_mobile();
    } else {
        Text1->setPlainText(fenetres::ouvre<clavv>(
            ctx, this, 129, QStringLiteral("Détail du rendez vous ?|") + texte::trim_blancs(Text1->toPlainText()),
            k_limite_texte, limite_saisie::Sorte::texte));
    }
    return true;
}
