#pragma once
// The client card's four category icons, 32 x 32: 0 a woman, 1 a girl, 2 a man
// in a suit, 3 a boy.
#include <QPixmap>

QPixmap image_sexe(int i);
