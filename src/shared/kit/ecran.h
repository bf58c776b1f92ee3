#pragma once
// Units and looks shared by every window: twips, font sizes, colours, French dates.
#include <QColor>
#include <QDate>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

namespace ecran {

// 15 twips are one pixel.
constexpr int px(int twips)
{
    return twips >= 0 ? (twips + 7) / 15 : -((-twips + 7) / 15);
}
constexpr int twips(int pixels)
{
    return pixels * 15;
}
QRect geo(int left, int top, int width, int height); // from twips

// A font sized in pixels from its size in points (points x 4/3), so that the
// screen's DPI setting does not change the layout.
QFont police(const QString &famille, double points, bool gras = false);

// A stored colour: red in the low byte, or a system colour reference (top bit set,
// the system colour's index in the low byte), drawn with the palette's colour.
QColor couleur(qint32 valeur);
// The stored value of a 24-bit colour (red in the low byte).
qint32 valeur_couleur(const QColor &c);
inline constexpr qint32 coul_fond_fenetre = qint32(0x80000005u);
inline constexpr qint32 coul_texte_fenetre = qint32(0x80000008u);

// "dddd dd mmmm yyyy" with French names, first letter upper case:
// "Lundi 02 mars 2015".
QString date_longue(const QDate &d);
// French month name, first letter upper case ("Mars").
QString nom_mois(int mois);
// The diary's own weekday names, Sunday first (index 0 to 6).
QString nom_jour(int jour_semaine_dimanche0);
// First letter upper case.
QString majuscule(const QString &s);

} // namespace ecran
