#pragma once
// The staff day board: every staff member's appointments of one day side by side.
class QWidget;

// Opens the staff day board modally; returns when it has closed.
void ouvre_pemro11(QWidget *parent);
