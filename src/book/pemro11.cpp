#include "pemro11.h"

void ouvre_pemro11(QWidget *) {}
