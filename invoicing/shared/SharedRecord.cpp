/*
 * Tracks the live shared record in a file-local pointer and ends the program when Shared() finds
 * none. The background helpers check that pointer themselves, so they do nothing outside the
 * record's lifetime.
 */
#include "shared/SharedRecord.h"

#include "FormBackground.h"

#include <QFile>

namespace {

SharedRecord* current = nullptr;

}  // namespace

SharedRecord::SharedRecord() { current = this; }

SharedRecord::~SharedRecord() {
  // Only the current record clears the pointer, so destroying an older record leaves a newer one
  // reachable.
  if (current == this) current = nullptr;
}

SharedRecord& Shared() {
  if (!current) qFatal("Shared(): no shared record outside the main window's lifetime");
  return *current;
}

std::string SharedRecord::HostPath(const QString& folder, const char* fileName) {
  // fileName is appended with no separator, so folder must already end with one.
  return QFile::encodeName(folder).toStdString() + fileName;
}

std::string SharedRecord::DataFilePath(const char* fileName) const { return HostPath(DataFolder, fileName); }

// ---- background painting for every window ----
void PaintFormBackground(QPainter& canvas) {
  if (current && current->BackgroundBitmap) PaintTiledBackground(canvas, *current->BackgroundBitmap);
}

void SetBackgroundBrush(QWidget& groupBox) {
  if (current && current->BackgroundBitmap) ApplyBackgroundBrush(groupBox, *current->BackgroundBitmap);
}
