#pragma once

// Qt's own texts (the print dialog, the text fields' right-click menu, message box buttons) in
// the user's language. The windows' own captions are Japanese already and do not change.

class QLocale;

namespace app {

// Installs Qt's translation for the locale's languages, from the translations folder Qt was
// built with. Returns false, and leaves Qt in English, when there is none for them.
bool LoadQtTranslations(const QLocale& locale);

}  // namespace app
