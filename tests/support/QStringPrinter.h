// Readable failure messages for texts: GoogleTest prints a QString through
// this PrintTo (found by argument-dependent lookup) as its UTF-8 text in
// quotes, not as "2-byte object <...>". Every translation unit of a test
// that links Qt gets it before its own code (gui_test_main's compile
// options), so all of them print a QString alike.
#pragma once

#include <QString>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
