#pragma once
// Contact sheets of the picture library, at 1x and 2x, small pictures enlarged,
// and the clock faces with their click areas, for a look at them.
#include <QString>

// False when a picture could not be written.
bool planches(const QString &dossier);
