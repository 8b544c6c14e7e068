#pragma once

#include <QString>
#include <memory>

class QMessageBox;
class QWidget;

// The program's name, version, licence and credits, in the windows' language.
QString AboutText();

// The About box, not yet shown: ShowAboutBox runs it modally, tests look at it.
std::unique_ptr<QMessageBox> MakeAboutBox(QWidget* parent);
void ShowAboutBox(QWidget* parent);
