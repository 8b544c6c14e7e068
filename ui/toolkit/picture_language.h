#pragma once

// The pictures carry words of their own (the washers' names in the cut anchor drawing, the
// splash's title). Their Japanese drawings are the ones the layout names; a translated variant of
// a drawing lies in a folder named after its language beside it (":/pictures/en/cut_anchor.svg").

#include <QString>

namespace toolkit {

// The language whose variants the pictures made from now on show: "en", or empty for the
// drawings as they are.
void SetPictureLanguage(const QString& language);

// Whether the program's English is in use: the pictures' language is chosen with the windows'.
bool WindowsInEnglish();

// The variant of the picture in the chosen language, or the picture itself when it has none
// (a drawing without words, or no language chosen).
QString PictureInLanguage(const QString& resource);

}  // namespace toolkit
