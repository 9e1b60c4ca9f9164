// The record the windows of Tarvisk share: the texts of SharedFields with
// the parts that are Qt objects (background picture, print font), the paths
// of the data files, and the few things the main window does on the others'
// behalf (reloading the profile and the print font after the data folder
// changed, showing that a backup is open).
//
// The main window TForm1 is the one record (it inherits this class), so its
// fields stay reachable as Form1->DodavatelMeno where the main window is
// known. The other windows reach it through Shared() and include this header
// instead of the main window's, so no window depends on the main window.
//
// Lifetime: the record lives as long as the main window, which start-up
// creates before every other window and destroys after all of them
// (Startup.h). So wherever a window runs, Shared() is the record; calling it
// outside that span is a fault in the program, which ends it. GUI thread
// only.
#pragma once

#include "SharedFields.h"

#include <QFont>
#include <QPixmap>
#include <QString>

#include <cstdint>
#include <memory>
#include <string>

class QPainter;
class QWidget;

class SharedRecord : public SharedFields<QString> {
 public:
  // The record constructed last is the one Shared() gives, until it is
  // destroyed.
  SharedRecord();
  virtual ~SharedRecord();
  SharedRecord(const SharedRecord&) = delete;
  SharedRecord& operator=(const SharedRecord&) = delete;

  // The header of the document being worked on.
  IssuedInvoiceHeader<QString>& CurrentInvoice() { return *this; }
  const IssuedInvoiceHeader<QString>& CurrentInvoice() const { return *this; }

  // Null before start-up loads it and after the main window closed.
  std::unique_ptr<QPixmap> BackgroundBitmap;
  // The font object of Form37->FontDialog1 itself, not a copy; null until
  // the first LoadPrintFont.
  QFont* PrintFont = nullptr;
  std::uint8_t PrintFontChosen = 0;

  // Host path of a data file in the current data folder (or in folder).
  std::string DataFilePath(const char* fileName) const;
  static std::string HostPath(const QString& folder, const char* fileName);

  // ---- what the main window does for the other windows ----
  virtual void LoadProfile() = 0;
  virtual void LoadPrintFont() = 0;
  // The tool bar and menu of an open backup: ToolButton6 shown with hint,
  // "Zatvoriť zálohu" enabled, "Otvoriť zálohu" disabled.
  virtual void ShowBackupOpen(const QString& hint) = 0;
  // The main window itself, for the windows centred on it.
  virtual QWidget* MainWindow() = 0;
};

// The main window's record (see Lifetime above).
SharedRecord& Shared();

// Tiles the background picture over (0, 0)-(800, 600) of a window's canvas;
// the paint handlers of the windows call it.
void PaintFormBackground(QPainter& canvas);
// Gives a group box the background picture as its brush.
void SetBackgroundBrush(QWidget& groupBox);
