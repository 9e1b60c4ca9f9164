// Start-up and end of Tarvisk's windows: the platform's dialogs are made to
// speak Slovak (PlatformLanguage.h), then the windows that live for the whole
// run are created in one fixed order, the main window first (which makes it
// the application's main window), and destroyed in reverse order at the end.
// Each is held in its global instance (Form1, Form4, ...). The windows
// created on demand (Form3, PrijNovejFakt, HladajAdresu, VyhFakt,
// VyhPrijFakt) are not among them. GUI thread only.
#pragma once

#include <QString>

// The application title, the caption of message boxes.
inline constexpr char kApplicationTitle[] = "Bravik Tarvisk V. 1.3";

// programFolder: the main window's program and data folder (ending with a
// separator); empty means the folder of the executable.
void CreateApplicationWindows(const QString& programFolder = {});
void DestroyApplicationWindows();
