/*
 * Serves one shared picture library created on first use. Every accessor, whatever index it is
 * given, returns a null QPixmap or QImage. Callers therefore get pictures with no size, which
 * cadre.cpp checks with isNull before sizing a corner to its picture.
 */
#include "icc.h"

// Placeholder library: every picture empty until the drawings land.
const icc &icc::lib()
{
    // A function-local static is built once, on the first call, and that same object is returned
    // to every later caller.
    static const icc l;
    return l;
}
icc::icc() = default;
QPixmap icc::btc(int) const { return {}; }
QPixmap icc::btx(int) const { return {}; }
QPixmap icc::ccbm(int) const { return {}; }
QPixmap icc::ccb(int) const { return {}; }
QPixmap icc::p11g(int) const { return {}; }
QPixmap icc::p11d(int) const { return {}; }
QPixmap icc::horloge(int) const { return {}; }
QPixmap icc::Picture1() const { return {}; }
QPixmap icc::lisbar(int) const { return {}; }
QPixmap icc::touche() const { return {}; }
QPixmap icc::oui(int) const { return {}; }
QPixmap icc::bt_okk(int) const { return {}; }
QPixmap icc::reliure() const { return {}; }
QPixmap icc::outils() const { return {}; }
QPixmap icc::onglet_g() const { return {}; }
QPixmap icc::onglet_d() const { return {}; }
QPixmap icc::coin_g() const { return {}; }
QPixmap icc::coin_d() const { return {}; }
QPixmap icc::palette_hex() const { return {}; }
QImage icc::image_palette() const { return {}; }
QImage icc::image_palette_hex() const { return {}; }
