#pragma once
// Where the book's files lie: the working folder (the current directory), the
// staff members' file names and the SMS module's folder.
#include <QString>

// The name of a staff member's file: prefix + number in four digits + ".wdo".
QString nom_fichier_collab(const QString &prefixe, int num);

// Finds `nom` in `dossier` in any letter case; returns the path to use.
QString chemin_existant(const QString &dossier, const QString &nom);

// The folder of the SMS module's files: c:\trelvo\ on Windows; elsewhere
// $TRELVO_DIR when set, else ~/trelvo/. Ends with a separator.
QString dossier_sms();
