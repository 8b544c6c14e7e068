#pragma once

#include <QString>

class QWidget;

// The program's name, version, licence and credits.
QString AboutText();
void ShowAboutBox(QWidget* parent);
