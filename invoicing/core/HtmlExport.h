// The HTML page of one issued document for e-mail: the fixed 72-line
// template with the document's stored texts and the two invoice texts put in,
// as cp1250 bytes with CR LF line ends, and the export list's rows.
//
// Every inserted value is written with "&", "<" and ">" as entities, so a
// stored text shows as text and cannot add markup to a page sent to others;
// the page declares its code page (windows-1250) so a browser reads the
// Slovak letters right. The stored data stay as they are. No Qt; pure
// functions apart from the list, which reads through the caller's engine
// object; any thread.
#pragma once

#include "CachedIni.h"
#include "IssuedInvoiceReader.h"
#include "StringList.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace htmlexport {

inline constexpr int kKindWidth = 11;
inline constexpr int kNumberWidth = 14;

// The text cut to width characters or filled with blanks up to it (cp1250:
// one byte is one character).
std::string PadToWidth(int width, const std::string& text);

// The kind and number as the page and the proposed file name show them:
// both padded, or both empty when either is empty (no document chosen, or a
// document without a kind), which ends the export without a word.
struct PaddedHeading {
  std::string kind;
  std::string number;
};
PaddedHeading PadKindAndNumber(const std::string& kind, const std::string& number);

// The document as the page takes it: padded kind and number, and the values
// read for editing (a row whose three amounts are all "0" shows them empty).
struct ExportDocument {
  PaddedHeading heading;
  datafiles::issued::StoredValues values;
};

// The page: 72 lines, each ended by CR LF. hlavText and patText are the
// invoice texts in force now.
std::string HtmlPage(const ExportDocument& document, const std::string& hlavText, const std::string& patText);

// "&", "<" and ">" as entities.
std::string EscapeHtml(const std::string& text);

// The export list: "Druh FA", "Číslo FA", "Odberateľ", "Spolu s DPH" of each
// document, in file order, handed to take one row at a time (a list of
// 50,000 documents is never held twice); a missing key reads "?". The texts
// live until take returns.
void ForEachExportListRow(TCachedIniFile& file, const TStringList& numbers,
                          const std::function<void(std::span<const std::string_view, 4> row)>& take);

}  // namespace htmlexport
