// The language of the platform's own dialogs. Tarvisk runs on a Slovak
// system: the standard save dialog, the print preview with its tool tips and
// the standard buttons of message boxes speak Slovak. Qt's own Slovak
// translations do that; texts the program gives itself (captions, messages)
// are not touched by them. GUI thread only, after the application exists.
#pragma once

#include <QString>

class QTranslator;

// Installs Qt's Slovak translations of its own texts into the application
// and returns the translator (owned by the application), or null when the
// translation file is not installed: the dialogs then stay in Qt's English.
QTranslator* InstallSlovakPlatformTexts();

// The folder the translation file is looked up in (Qt's translations folder).
QString PlatformTranslationsFolder();
