#include "pemror.h"

void ouvre_pemror(QWidget *) {}
