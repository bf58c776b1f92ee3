#pragma once
// The staff chooser: the names of the staff list, one to click.
class QWidget;

// Opens the staff chooser modally; returns when it has closed, leaving the
// chosen staff line in g::chaine_retour, or "" when the user cancelled.
void ouvre_saisiuti(QWidget *parent);
