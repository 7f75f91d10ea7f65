/*
 * Defines a generation options window that sets only its title; its enabling and track bar
 * handlers do nothing.
 */
#include "settings/opcje_generowania.h"

TForm_OpcjeGenerowania::TForm_OpcjeGenerowania(klatwomat::SettingsCommands& settings, QWidget* parent)
    : QDialog(parent), settings_(settings) {
  setWindowTitle(tr("Opcje generowania"));
}

void TForm_OpcjeGenerowania::WlWyl() {}
void TForm_OpcjeGenerowania::TrackBar_JakCzesto_WykrzyknikiChange() {}
void TForm_OpcjeGenerowania::TrackBar_JakCzesto_EmotkiChange() {}
