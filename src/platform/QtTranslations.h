#pragma once

class QTranslator;

// Installs Qt's translations of its own texts (the file dialog and its
// questions, the standard buttons, the edits' context menus) for the user's
// UI language. Returns the installed translator, owned by the application,
// or nullptr where Qt has no translation for that language, whose texts then
// stay English. The window's own texts are not translated.
QTranslator* InstallQtTranslations();
