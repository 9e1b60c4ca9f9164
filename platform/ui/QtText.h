// The one boundary between Qt text (QString, UTF-16) and the cp1250 byte
// strings the non-GUI code and the data files use. Any thread.
#pragma once

#include <QString>

#include <string>
#include <string_view>

// cp1250 bytes -> QString. Every byte maps to one character.
QString ToQString(std::string_view cp1250Text);

// QString -> cp1250 bytes. A character cp1250 cannot hold becomes '?'; the
// edit controls refuse such characters, so only foreign text meets this.
std::string ToCp1250(const QString& text);

// True when every character of the text exists in cp1250.
bool CanEncodeCp1250(const QString& text);
