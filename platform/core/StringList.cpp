/*
 * Stores each item as a text and object pair in a vector; indexes are not range-checked here, so
 * callers keep them between 0 and Count() - 1.
 */
#include "StringList.h"

#include "Cp1250.h"

int TStringList::Add(std::string text, void* object) {
  items_.push_back({std::move(text), object});
  return Count() - 1;
}

void TStringList::Delete(int i) { items_.erase(items_.begin() + i); }

int TStringList::IndexOf(const std::string& text) const {
  for (int i = 0; i < Count(); ++i) {
    // Uses cp1250::SameText, so among duplicates the first case-insensitive match wins.
    if (cp1250::SameText(items_[static_cast<size_t>(i)].text, text)) return i;
  }
  return -1;
}

std::string TStringList::Text() const {
  std::string out;
  for (const auto& item : items_) {
    out += item.text;
    out += "\r\n";
  }
  return out;
}
