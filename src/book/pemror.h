#pragma once
// The search of appointments over every staff member's file.
class QWidget;

// Opens the search modally; returns when it has closed.
void ouvre_pemror(QWidget *parent);
