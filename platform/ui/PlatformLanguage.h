// The language of the platform's own dialogs. Tarvisk runs on a Slovak
// system: the standard save dialog, the print, page setup and printer
// properties dialogs, the print preview with its tool tips and the standard
// buttons of dialogs speak Slovak. Qt's own Slovak catalogue does most of
// that; the texts it lacks (or holds under contexts Qt 6 no longer uses)
// come from the program's own small catalogue, embedded in the program and
// installed after Qt's so it is asked first. Qt's default locale becomes
// Slovak too (file type names, the decimal comma of the page setup), and the
// file dialogs write sizes and dates in it (FileListColumns.h). Texts the program gives itself (captions,
// messages) are not touched. GUI thread only, after the application exists.
#pragma once

#include <QString>

// Installs both catalogues into the application and sets the default
// locale, once: later calls for the same application change nothing.
// Without Qt's catalogue (not installed on the system) only the program's
// own texts are Slovak.
void InstallSlovakPlatformTexts();

// The folder Qt's catalogue is looked up in (Qt's translations folder).
QString PlatformTranslationsFolder();
