#pragma once
// "Adresář...": the folder where the own Open and Save windows start.
class QWidget;

// Asks for a folder and points the own Save and Open windows at it, loading them hidden.
void ChooseDialogFolder(QWidget* owner);
