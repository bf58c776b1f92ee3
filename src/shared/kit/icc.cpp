/*
 * Serves the book's shared pictures by name and number, drawn on demand by the icc_dessin
 * functions at one device pixel ratio and kept in a cache per instance. Each public accessor
 * forwards to image. image builds the key "name/number" and returns the cached pixmap if there is
 * one. Otherwise it finds the name in the static modeles table, draws only when the number is
 * listed, and caches the result, null included. lib() is a single process-wide instance, built at
 * its first call with the primary screen's ratio. The two palette images are kept apart at ratio 1
 * for reading colours.
 */
#include "shared/kit/icc.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <functional>
#include <vector>

#include "shared/kit/icc_dessin.h"

namespace {
// Falls back to 1 when there is no primary screen.
qreal ratio_ecran()
{
    const QScreen *s = QGuiApplication::primaryScreen();
    return s ? s->devicePixelRatio() : 1.0;
}

// Every picture of the library: its name, the numbers it exists in, and its
// drawing. A picture is drawn the first time it is asked for, then kept.
struct Modele {
    const char *nom;
    std::vector<int> numeros;
    std::function<QImage(int i, qreal dpr)> dessin;
};

// Built once, at the first call. The lambdas adapt drawings that take no number or a side flag to
// the common (number, dpr) signature.
const std::vector<Modele> &modeles()
{
    using namespace icc_dessin;
    static const std::vector<Modele> m{
        {"btc", {2, 3, 5, 8, 9, 10, 11, 12, 17, 18, 150}, face_btc},
        {"btx", {6}, face_btx},
        {"ccbm", {0, 1, 2, 3, 4, 5, 6, 7}, [](int i, qreal d) { return piece_cadre(i, false, d); }},
        {"ccb", {0, 1, 2, 3, 4, 5, 6, 7}, [](int i, qreal d) { return piece_cadre(i, true, d); }},
        {"p11g", {0, 1, 2, 3, 4, 5}, [](int i, qreal d) { return etiquette_onglet(i, false, d); }},
        {"p11d", {0, 1, 2, 3, 4, 5}, [](int i, qreal d) { return etiquette_onglet(i, true, d); }},
        {"horloge", {0, 1, 2, 3, 4, 5, 6}, [](int i, qreal d) { return icc_dessin::horloge(i, d); }},
        {"lisbar", {0, 1, 3, 4}, bande},
        {"oui", {0, 1}, interrupteur},
        {"bt_okk", {0, 1}, marque},
        {"touche", {0}, [](int, qreal d) { return icc_dessin::touche(d); }},
        {"Picture1", {0}, [](int, qreal d) { return palette(d); }},
        {"palette_hex", {0}, [](int, qreal d) { return icc_dessin::palette_hex(d); }},
        {"reliure", {0}, [](int, qreal d) { return icc_dessin::reliure(d); }},
        {"outils", {0}, [](int, qreal d) { return icc_dessin::outils(d); }},
        {"recher", {0}, [](int, qreal d) { return face_recherche(d); }},
        {"onglet_g", {0}, [](int, qreal d) { return onglet(false, d); }},
        {"onglet_d", {0}, [](int, qreal d) { return onglet(true, d); }},
        {"coin_g", {0}, [](int, qreal d) { return coin(false, d); }},
        {"coin_d", {0}, [](int, qreal d) { return coin(true, d); }},
    };
    return m;
}
} // namespace

const icc &icc::lib()
{
    // The ratio is read once, at the first call. Later screen changes do not redraw the cached
    // pictures.
    static const icc l(ratio_ecran());
    return l;
}

// A zero or negative ratio is replaced by 1, so toile never makes an empty image.
icc::icc(qreal dpr) : m_dpr(dpr > 0 ? dpr : 1) {}

QPixmap icc::image(const QString &nom, int i) const
{
    // For example, btc(3) uses the key "btc/3".
    const QString cle = nom + QLatin1Char('/') + QString::number(i);
    if (const auto it = m_images.constFind(cle); it != m_images.cend())
        return *it;
    QPixmap p;
    // The first entry with a matching name ends the search. A name that is not in the table leaves
    // p null.
    for (const Modele &m : modeles()) {
        if (nom == QLatin1String(m.nom)) {
            // Only listed numbers are drawn, so lisbar(2) or btc(4) stay null without calling the
            // drawing.
            if (std::find(m.numeros.begin(), m.numeros.end(), i) != m.numeros.end()) {
                const QImage img = m.dessin(i, m_dpr);
                if (!img.isNull())
                    p = QPixmap::fromImage(img);
            }
            break;
        }
    }
    // Null results are cached too, so asking again for an unknown picture returns at once.
    // m_images is mutable so that the const accessors can fill it.
    m_images.insert(cle, p);
    return p;
}

QPixmap icc::btc(int i) const
{
    return image(QStringLiteral("btc"), i);
}
QPixmap icc::btx(int i) const
{
    return image(QStringLiteral("btx"), i);
}
QPixmap icc::ccbm(int i) const
{
    return image(QStringLiteral("ccbm"), i);
}
QPixmap icc::ccb(int i) const
{
    return image(QStringLiteral("ccb"), i);
}
QPixmap icc::p11g(int i) const
{
    return image(QStringLiteral("p11g"), i);
}
QPixmap icc::p11d(int i) const
{
    return image(QStringLiteral("p11d"), i);
}
QPixmap icc::horloge(int i) const
{
    return image(QStringLiteral("horloge"), i);
}
QPixmap icc::Picture1() const
{
    // Single pictures use the default number 0, the only number listed for them.
    return image(QStringLiteral("Picture1"));
}
QPixmap icc::lisbar(int i) const
{
    return image(QStringLiteral("lisbar"), i);
}
QPixmap icc::touche() const
{
    return image(QStringLiteral("touche"));
}
QPixmap icc::oui(int i) const
{
    return image(QStringLiteral("oui"), i);
}
QPixmap icc::bt_okk(int i) const
{
    return image(QStringLiteral("bt_okk"), i);
}
QPixmap icc::reliure() const
{
    return image(QStringLiteral("reliure"));
}
QPixmap icc::outils() const
{
    return image(QStringLiteral("outils"));
}
QPixmap icc::recher() const
{
    return image(QStringLiteral("recher"));
}
QPixmap icc::onglet_g() const
{
    return image(QStringLiteral("onglet_g"));
}
QPixmap icc::onglet_d() const
{
    return image(QStringLiteral("onglet_d"));
}
QPixmap icc::coin_g() const
{
    return image(QStringLiteral("coin_g"));
}
QPixmap icc::coin_d() const
{
    return image(QStringLiteral("coin_d"));
}
QPixmap icc::palette_hex() const
{
    return image(QStringLiteral("palette_hex"));
}

QImage icc::image_palette() const
{
    // Drawn at ratio 1, apart from the screen-ratio pixmap, so that pointer coordinates match the
    // 1x geometry of case_palette. It is drawn at the first call; a null image means not drawn
    // yet.
    if (m_palette.isNull())
        m_palette = icc_dessin::palette(1);
    return m_palette;
}

QImage icc::image_palette_hex() const
{
    // Same scheme as image_palette, at 1x so centre_case_hex coordinates index it directly.
    if (m_palette_hex.isNull())
        m_palette_hex = icc_dessin::palette_hex(1);
    return m_palette_hex;
}
