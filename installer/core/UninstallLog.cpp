/*
 * Forwards writes to the cached ini file while it is open, and ends it either by flushing (Save)
 * or by releasing it with Modified cleared (Discard); after either, Write does nothing.
 */
#include "UninstallLog.h"

void UninstallLog::Write(const std::string& section, const std::string& key, const std::string& value) {
  if (ini_) ini_->WriteString(section, key, value);
}

void UninstallLog::Save() {
  if (!ini_) return;
  try {
    ini_->FlushFile();
  } catch (...) {
    // A failed flush is not retried when the object is released.
    Discard();
    throw;
  }
  ini_.reset();
}

void UninstallLog::Discard() {
  if (!ini_) return;
  // Without pending changes the release writes nothing.
  ini_->Modified = false;
  ini_.reset();
}

std::string UninstallLog::CreatedMarker(TDateTime date, TDateTime time) {
  return "<CREATED " + DateToStr(date) + " " + TimeToStr(time) + " " + " width Durnell v 1.3>";
}
