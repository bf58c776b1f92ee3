#include "shared/kit/icc.h"

#include <QGuiApplication>
#include <QScreen>

#include "shared/kit/icc_dessin.h"

namespace {
qreal ratio_ecran()
{
    const QScreen *s = QGuiApplication::primaryScreen();
    return s ? s->devicePixelRatio() : 1.0;
}

const int k_btc[] = {2, 3, 5, 8, 9, 10, 11, 12, 17, 18, 150};
} // namespace

const icc &icc::lib()
{
    static const icc l(ratio_ecran());
    return l;
}

icc::icc(qreal dpr)
{
    using namespace icc_dessin;
    if (dpr <= 0)
        dpr = 1;
    auto pose = [this](const QString &nom, int i, const QImage &img) {
        if (!img.isNull())
            m_images.insert(nom + QLatin1Char('/') + QString::number(i), QPixmap::fromImage(img));
    };
    for (int i : k_btc)
        pose(QStringLiteral("btc"), i, face_btc(i, dpr));
    pose(QStringLiteral("btx"), 6, face_btx(6, dpr));
    for (int i = 0; i < 8; ++i) {
        pose(QStringLiteral("ccbm"), i, piece_cadre(i, false, dpr));
        pose(QStringLiteral("ccb"), i, piece_cadre(i, true, dpr));
    }
    for (int i = 0; i < 6; ++i) {
        pose(QStringLiteral("p11g"), i, etiquette_onglet(i, false, dpr));
        pose(QStringLiteral("p11d"), i, etiquette_onglet(i, true, dpr));
    }
    for (int i = 0; i <= 6; ++i)
        pose(QStringLiteral("horloge"), i, icc_dessin::horloge(i, dpr));
    for (int i : {0, 1, 3, 4})
        pose(QStringLiteral("lisbar"), i, bande(i, dpr));
    for (int i = 0; i < 2; ++i) {
        pose(QStringLiteral("oui"), i, interrupteur(i, dpr));
        pose(QStringLiteral("bt_okk"), i, marque(i, dpr));
    }
    pose(QStringLiteral("touche"), 0, icc_dessin::touche(dpr));
    pose(QStringLiteral("Picture1"), 0, palette(dpr));
    pose(QStringLiteral("palette_hex"), 0, icc_dessin::palette_hex(dpr));
    pose(QStringLiteral("reliure"), 0, icc_dessin::reliure(dpr));
    pose(QStringLiteral("outils"), 0, icc_dessin::outils(dpr));
    pose(QStringLiteral("recher"), 0, face_recherche(dpr));
    pose(QStringLiteral("onglet_g"), 0, onglet(false, dpr));
    pose(QStringLiteral("onglet_d"), 0, onglet(true, dpr));
    pose(QStringLiteral("coin_g"), 0, coin(false, dpr));
    pose(QStringLiteral("coin_d"), 0, coin(true, dpr));
    m_palette = palette(1);
    m_palette_hex = icc_dessin::palette_hex(1);
}

QPixmap icc::image(const QString &nom, int i) const
{
    return m_images.value(nom + QLatin1Char('/') + QString::number(i));
}

QPixmap icc::btc(int i) const { return image(QStringLiteral("btc"), i); }
QPixmap icc::btx(int i) const { return image(QStringLiteral("btx"), i); }
QPixmap icc::ccbm(int i) const { return image(QStringLiteral("ccbm"), i); }
QPixmap icc::ccb(int i) const { return image(QStringLiteral("ccb"), i); }
QPixmap icc::p11g(int i) const { return image(QStringLiteral("p11g"), i); }
QPixmap icc::p11d(int i) const { return image(QStringLiteral("p11d"), i); }
QPixmap icc::horloge(int i) const { return image(QStringLiteral("horloge"), i); }
QPixmap icc::Picture1() const { return image(QStringLiteral("Picture1")); }
QPixmap icc::lisbar(int i) const { return image(QStringLiteral("lisbar"), i); }
QPixmap icc::touche() const { return image(QStringLiteral("touche")); }
QPixmap icc::oui(int i) const { return image(QStringLiteral("oui"), i); }
QPixmap icc::bt_okk(int i) const { return image(QStringLiteral("bt_okk"), i); }
QPixmap icc::reliure() const { return image(QStringLiteral("reliure")); }
QPixmap icc::outils() const { return image(QStringLiteral("outils")); }
QPixmap icc::recher() const { return image(QStringLiteral("recher")); }
QPixmap icc::onglet_g() const { return image(QStringLiteral("onglet_g")); }
QPixmap icc::onglet_d() const { return image(QStringLiteral("onglet_d")); }
QPixmap icc::coin_g() const { return image(QStringLiteral("coin_g")); }
QPixmap icc::coin_d() const { return image(QStringLiteral("coin_d")); }
QPixmap icc::palette_hex() const { return image(QStringLiteral("palette_hex")); }
QImage icc::image_palette() const { return m_palette; }
QImage icc::image_palette_hex() const { return m_palette_hex; }
