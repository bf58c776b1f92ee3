/*
 * Converts between the book's stored layout values and Qt screen types. Twip rectangles become
 * pixel QRects through px, and point sizes become pixel-sized fonts. A stored 32-bit colour
 * becomes a QColor: either packed RGB with red in the low byte, or a palette reference marked by
 * the top bit. Dates, month numbers and weekday numbers become French text with a capital first
 * letter. The functions share no state; couleur reads the application palette at each call, and
 * the date functions always use a fixed French locale.
 */
#include "shared/kit/ecran.h"

#include <QApplication>
#include <QLocale>
#include <QPalette>

namespace ecran {

// Each value goes through px on its own. For example, left 7 twips gives (7+7)/15 = 0 and width 8
// twips gives 1, so the right edge can differ by one pixel from rounding left + width together.
QRect geo(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

QFont police(const QString &famille, double points, bool gras)
{
    QFont f(famille);
    // Pixel size is points × 4/3: 12 points gives 16 px and 8.25 gives 11. qMax keeps the size at
    // least 1 for tiny or zero sizes.
    f.setPixelSize(qMax(1, qRound(points * 4.0 / 3.0)));
    f.setBold(gras);
    return f;
}

QColor couleur(qint32 valeur)
{
    // The value is made unsigned so that the top-bit test and the right shifts are not affected by
    // the sign.
    const auto v = quint32(valeur);
    // With the top bit set, only the low byte picks a palette role and the middle bytes are
    // ignored. The palette is read at each call, so a palette change shows at the next call.
    if (v & 0x80000000u) {
        const QPalette p = QApplication::palette();
        switch (v & 0xFF) {
        case 5:
            return p.color(QPalette::Base); // window background
        case 8:
            return p.color(QPalette::Text); // window text
        case 15:
            return p.color(QPalette::Button); // button face
        case 18:
            return p.color(QPalette::ButtonText); // button text
        case 13:
            return p.color(QPalette::Highlight); // highlight
        case 14:
            return p.color(QPalette::HighlightedText);
        case 4:
            return p.color(QPalette::Window); // menu
        case 7:
            return p.color(QPalette::WindowText); // menu text
        case 16:
            return p.color(QPalette::Dark); // button shadow
        case 17:
            return p.color(QPalette::PlaceholderText); // grey text
        case 20:
            return p.color(QPalette::Light); // button highlight
        case 24:
            return p.color(QPalette::ToolTipBase);
        case 23:
            return p.color(QPalette::ToolTipText);
        // Any index not listed above falls back to the window colour.
        default:
            return p.color(QPalette::Window);
        }
    }
    // Red is the low byte, then green, then blue, and the top byte is ignored. For example,
    // 0x000000FF gives (255, 0, 0).
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

qint32 valeur_couleur(const QColor &c)
{
    // This is the inverse of the RGB branch of couleur. Alpha is dropped, and the top bit is never
    // set, so the result is never read back as a palette reference.
    return qint32(quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16));
}

QString majuscule(const QString &s)
{
    // Only the first UTF-16 unit is upper-cased and the rest is kept as is. An empty string comes
    // back unchanged.
    return s.isEmpty() ? s : s.left(1).toUpper() + s.mid(1);
}

QString date_longue(const QDate &d)
{
    // The locale is always French (France), whatever the system locale. majuscule capitalises the
    // weekday that starts the text.
    return majuscule(QLocale(QLocale::French, QLocale::France).toString(d, QStringLiteral("dddd dd MMMM yyyy")));
}

QString nom_mois(int mois)
{
    // The standalone long form is used, passed through majuscule for its capital.
    return majuscule(QLocale(QLocale::French, QLocale::France).standaloneMonthName(mois, QLocale::LongFormat));
}

QString nom_jour(int j)
{
    static const char *const noms[7] = {"Dimanche", "Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi"};
    // The double modulo maps any int into 0..6. For example, -1 gives ((-1 % 7) + 7) % 7 = 6,
    // Samedi, and 7 gives 0, Dimanche, so QDate::dayOfWeek's 7 for Sunday also works.
    return QString::fromLatin1(noms[((j % 7) + 7) % 7]);
}

} // namespace ecran
