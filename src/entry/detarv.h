#pragma once
// The appointment window: creates, changes and deletes one appointment.
class QWidget;

// Opens the appointment window modally on num_rv (0 = a new appointment at
// heure_clic) of the open appointment file, for date_courante; returns when it
// has closed, num_rv back at 0.
void ouvre_detarv(QWidget *parent);
