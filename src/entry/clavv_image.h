#pragma once
// The on-screen keyboard's picture, 933 x 347 pixels: a blank key face at each
// key's place, the faces of the special keys drawn on theirs.
#include <QPixmap>
#include <QRect>
#include <array>

// `places`: the 58 keys inside the picture, twips.
QPixmap image_clavier(const std::array<QRect, 58> &places, qreal dpr);
