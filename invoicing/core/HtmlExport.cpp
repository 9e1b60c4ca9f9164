/*
 * Builds the HTML page of one issued document from a fixed template, and reads the rows of the
 * export list. PageWriter walks kTemplate line by line. It replaces the whole-line markers
 * @{Items} and @{Spacer} with generated rows and fills every other @{Name} through Value, either
 * from the four page values or from ExportDocument::values at the position StoredIndex computes. A
 * consteval check proves at compile time that every placeholder resolves. Template text is
 * converted from UTF-8 to cp1250, while values are only HTML-escaped, and every line ends with CR
 * LF.
 */
#include "HtmlExport.h"

#include "Cp1250.h"
#include "DataFiles.h"
#include "IssuedInvoiceFields.h"
#include "ListRules.h"

#include <string_view>

namespace htmlexport {

namespace {

namespace issued = datafiles::issued;

// The page, one line per entry (UTF-8 here, cp1250 on output). "@{Key}"
// stands for the escaped value of the key, or of Kind, Number, HlavText,
// PatText; "@{Items}" for the ten item lines with the spacer between them.
constexpr const char* kTemplate[] = {
    "<HTML>",
    "<HEAD><META http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">",
    "<STYLE type=text/css>",
    "th.aaa {  font-style:normal;  font-weight:normal;  font-size:10pt;  }",
    "</STYLE>",
    "</HEAD>",
    "<BODY BGCOLOR=white>",
    "<TABLE width=610 border=0 height=600 cellpadding=1 cellspacing=0 rules=all>",
    "<TR><TD valign=top align=center>",
    "<TABLE border=0 width=600 cellpadding=1 cellspacing=0 rules=cols>",
    "<TR><TD valign=top align=right width=100%>",
    "@{Kind} č.: @{Number}",
    "</TD></TR>",
    "</TABLE>",
    "<TABLE border=1 width=600 cellpadding=1 cellspacing=0 rules=cols>",
    "<TR><TD align=left height=10>Dodávateľ:</TD><TD align=left height=10>Odberateľ:</TD></TR>",
    "<TR><TD width=300 height=20></TD><TD width=300 height=20></TD></TR>",
    "<TR><TD align=left height=20><B>@{DodavatelMeno}</B></TD><TD align=left height=20><B> "
    "@{OdberatelMeno}</B></TD></TR>",
    "<TR><TD align=left height=20>@{DodavatelUlica}</TD><TD align=left height=20> "
    "@{OdberatelUlica}</TD></TR>",
    "<TR><TD align=left height=20>@{DodavatelPSC} @{DodavatelMesto}</TD><TD align=left height=20> "
    "@{OdberatelPSC} @{OdberatelMesto}</TD></TR>",
    "<TR><TD align=left><TABLE border=0 width=100%><TR><TD><FONT SIZE=2>IČO:@{DodavatelICO}</TD><TD>"
    "<FONT SIZE=2>Banka: @{DodavatelBanka}</TD></TR><TR><TD><FONT SIZE=2>DIČ:@{DodavatelDIC}</TD><TD>"
    "<FONT SIZE=2>č.ú:@{DodavatelUcet}</TD></TR><TR><TD><FONT SIZE=2>IČ DPH:@{DodavatelICDIC}</TD><TD></TD>"
    "</TR></TABLE></TD><TD align=left><TABLE border=0 width=100%><TR><TD><FONT SIZE=2>IČO:@{OdberatelICO}"
    "</TD><TD><FONT SIZE=2>Banka:@{OdberatelBanka}</TD></TR><TR><TD><FONT SIZE=2>DIČ:@{OdberatelDIC}</TD>"
    "<TD><FONT SIZE=2>č.ú.:@{OdberatelUcet}</TD></TR><TR><TD><FONT SIZE=2>IČ DPH:@{OdberatelICDIC}</TD>"
    "<TD></TD></TR></TABLE></TD></TR>",
    "</TABLE>",
    "<BR>",
    "<TABLE border=1 width=600 cellpadding=1 cellspacing=0 rules=none>",
    "<TR><TH class=aaa align=left colspan=4>[ Dodacie a platobné podmienky]</TH></TR>",
    "<TR><TD width=150 height=10></TD><TD width=150 height=10></TD><TD width=150 height=10></TD>"
    "<TD width=150 height=10></TD></TR>",
    "<TR><TH colspan=4>",
    "<TABLE border=0 width=595 cellpadding=1 cellspacing=0 rules=none>",
    "<TR><TD width=217><FONT SIZE=2>Forma úhrady</TD><TD width=124><FONT SIZE=2>Dátum vystavenia</TD>"
    "<TD width=124><FONT SIZE=2>Dátum splat.</TD><TD width=124><FONT SIZE=2>Dátum zdan. pln.</TD></TR>",
    "<TR><TD width=217><FONT SIZE=2>@{FormaPlatby}</TD><TD width=124><FONT SIZE=2>@{DatumVystavenia}</TD>"
    "<TD width=124><FONT SIZE=2>@{DatumPlatnosti}</TD><TD width=124><FONT SIZE=2>@{DatumZdanPln}</TD></TR>",
    "</TABLE>",
    "<HR size=1 width=98%>",
    "<TABLE border=0 width=595 cellpadding=0 cellspacing=0 rules=none>",
    "<TR><TD width=340><FONT SIZE=2>Konšt. symbol:@{KonstSymbol}</TD><TD width=124><FONT SIZE=2>"
    "Objednávka:@{Objednavka}</TD><TD width=124><FONT SIZE=2>Dodaci list:@{Dodacilist}</TD></TR>",
    "</TABLE>",
    "</TH></TR>",
    "</TABLE><BR>",
    "<TABLE  border=1 width=600 cellpadding=1 cellspacing=0 rules=none>",
    "<TR><TH class=aaa colspan=5 align=left><FONT SIZE=2></B> @{HlavText}</TH></TR>",
    "<TR><TD width=50 valign=top><FONT SIZE=2>Kód</TD><TD width=300  valign=top><FONT SIZE=2>Názov</TD>"
    "<TD valign=top  width=70><FONT SIZE=2>Cena za j.</TD><TD valign=top width=90 align=center>"
    "<FONT SIZE=2>Sadzba DPH [%]</TD><TD width=90 valign=top><FONT SIZE=2>Množstvo</TD></TR>",
    "@{Items}",
    "<TR><TH colspan=5 align=left height=15><HR width=100% size=1></TH></TR>",
    "<TR><TD></TD><TD></TD><TD></TD><TD align=left><FONT SIZE=2>Spolu bez DPH:</TD><TD><FONT SIZE=2>"
    "@{BezDPH}</TD></TR>",
    "<TR><TD></TD><TD></TD><TD></TD><TD align=left><FONT SIZE=2>DPH:</TD><TD><FONT SIZE=2>@{DPH}</TD></TR>",
    "<TR><TD></TD><TD></TD><TD></TD><TD align=left><FONT SIZE=2>Spolu s DPH:</TD><TD><FONT SIZE=2>"
    "@{SpoluZaFakt}</TD></TR>",
    "@{Spacer}",
    "<TR><TH class=aaa  colspan=5 align=right height=15>@{Zaokruhlenie}</TH></TR>",
    "<TR><TH class=aaa  colspan=5 align=left height=15>@{PatText}</TH></TR>",
    "</TABLE>",
    "</TD></TR>",
    "</TABLE>",
    "</BODY>",
    "</HTML>",
};

// An empty row 15 high that separates item lines and stands in for the @{Spacer} marker.
constexpr char kSpacer[] = "<TR><TH colspan=5 align=left height=15></TH></TR>";
constexpr char kItemLine[] =
    "<TR><TD><FONT SIZE=2>@{Kod}</TD><TD><FONT SIZE=2>@{Text}</TD><TD><FONT SIZE=2>@{CenaBezDPH}</TD>"
    "<TD align=center><FONT SIZE=2>@{DPH}</TD><TD><FONT SIZE=2>@{Mnozstvo}</TD></TR>";

// The values of the page that are no stored key.
constexpr std::string_view kPageValues[] = {"Kind", "Number", "HlavText", "PatText"};

// Is constexpr so that the compile-time placeholder check below can call it.
constexpr bool IsPageValue(std::string_view name) {
  for (std::string_view value : kPageValues)
    if (name == value) return true;
  return false;
}

// The place in ExportDocument::values of the stored value a placeholder
// names: a header key or a total (itemRow 0), or an item field of that row
// (1 to 10). -1 for a name of neither table.
constexpr int StoredIndex(std::string_view name, int itemRow) {
  // The values hold every key of a recording but the first, PocetRiadkov.
  if (itemRow > 0) {
    // Matches the name against the field names in kItemFields order, so a placeholder of the item
    // line must spell a kItemFieldNames entry exactly.
    for (size_t field = 0; field < issued::kItemFields.size(); ++field)
      if (name == issued::kItemFieldNames[static_cast<size_t>(issued::kItemFields[field].field)])
        return static_cast<int>(issued::ItemRowStart(itemRow) + field) - 1;
    return -1;
  }
  // Header values come first, so the i-th header key sits at index i.
  for (size_t i = 0; i < issued::kHeaderFieldCount; ++i)
    if (name == issued::kHeaderFields<std::string>[i].key) return static_cast<int>(i);
  // Totals follow the ten item rows: the first sits at 26 + 10 × 5 = 76.
  for (size_t i = 0; i < issued::kTotalKeys.size(); ++i)
    if (name == issued::kTotalKeys[i])
      return static_cast<int>(issued::kHeaderFieldCount + issued::kItemRows * issued::kItemFieldCount + i);
  return -1;
}

// Whether known(name) holds for each placeholder name of a template line.
constexpr bool EveryPlaceholder(std::string_view line, auto known) {
  // Each search resumes just past the last "@{", so every placeholder of the line is visited once.
  for (size_t open = line.find("@{"); open != std::string_view::npos; open = line.find("@{", open + 2)) {
    const size_t close = line.find('}', open);
    // A "@{" with no closing brace counts as unknown and fails the check.
    if (close == std::string_view::npos || !known(line.substr(open + 2, close - open - 2))) return false;
  }
  return true;
}

// Every placeholder of the page names a value the tables know, so a
// misspelt or renamed key fails to compile.
consteval bool PlaceholdersAreKnown() {
  // The two marker lines are skipped because Write replaces them whole rather than filling them;
  // the item line is tested with row 10, the last row.
  for (std::string_view line : kTemplate)
    if (line != "@{Items}" && line != "@{Spacer}" &&
        !EveryPlaceholder(line, [](std::string_view n) { return IsPageValue(n) || StoredIndex(n, 0) >= 0; }))
      return false;
  return EveryPlaceholder(kItemLine,
                          [](std::string_view n) { return StoredIndex(n, issued::kItemRows) >= 0; });
}
// A template or table change that leaves any placeholder unresolved stops the build here.
static_assert(PlaceholdersAreKnown());

class PageWriter {
 public:
  PageWriter(const ExportDocument& document, const std::string& hlavText, const std::string& patText)
      : document_(document), hlavText_(hlavText), patText_(patText) {}

  // Write moves the page out, so HtmlPage builds a fresh writer for each page.
  std::string Write() {
    for (const char* line : kTemplate) {
      const std::string_view text(line);
      // Markers are recognized only as a line's entire text.
      if (text == "@{Items}") {
        WriteItems();
      } else if (text == "@{Spacer}") {
        AddLine(kSpacer, 0);
      } else {
        AddLine(text, 0);
      }
    }
    return std::move(page_);
  }

 private:
  // Produces one spacer, ten item lines and nine more spacers: 20 lines in all.
  void WriteItems() {
    // Line 41 is a spacer, then each item line with a spacer after all but the last.
    AddLine(kSpacer, 0);
    for (int row = 1; row <= issued::kItemRows; ++row) {
      AddLine(kItemLine, row);
      if (row < issued::kItemRows) AddLine(kSpacer, 0);
    }
  }

  // Appends one template line with its placeholders filled, then CR LF.
  // itemRow > 0 reads the item keys of that row.
  void AddLine(std::string_view line, int itemRow) {
    // Alternates literal text and placeholder values; when no "@{" remains, open is npos and the
    // substr takes the rest of the line before the loop ends.
    size_t pos = 0;
    while (pos < line.size()) {
      const size_t open = line.find("@{", pos);
      page_ += cp1250::FromUtf8(line.substr(pos, open - pos));
      if (open == std::string_view::npos) break;
      const size_t close = line.find('}', open);
      // Only the value is escaped; the template text around it is markup and is copied as it
      // stands.
      page_ += EscapeHtml(Value(line.substr(open + 2, close - open - 2), itemRow));
      pos = close + 1;
    }
    page_ += "\r\n";
  }

  // Returns a reference into the document or the texts, which the writer's reference members keep
  // in place for the call.
  const std::string& Value(std::string_view name, int itemRow) const {
    if (name == "Kind") return document_.heading.kind;
    if (name == "Number") return document_.heading.number;
    if (name == "HlavText") return hlavText_;
    if (name == "PatText") return patText_;
    return document_.values[static_cast<size_t>(StoredIndex(name, itemRow))];
  }

  // References only: the document and both texts must outlive the writer, which HtmlPage ensures
  // by using it within one expression.
  const ExportDocument& document_;
  const std::string& hlavText_;
  const std::string& patText_;
  std::string page_;
};

}  // namespace

std::string PadToWidth(int width, const std::string& text) {
  // A negative width counts as 0 and yields an empty string.
  const size_t target = static_cast<size_t>(width < 0 ? 0 : width);
  // Cuts bytes, one per character in cp1250: "ABCDEFG" at width 5 gives "ABCDE", while "AB" is
  // padded to "AB   ".
  if (text.size() >= target) return text.substr(0, target);
  return text + std::string(target - text.size(), ' ');
}

PaddedHeading PadKindAndNumber(const std::string& kind, const std::string& number) {
  // If either part is empty, both fields of the heading stay empty.
  if (kind.empty() || number.empty()) return {};
  return {PadToWidth(kKindWidth, kind), PadToWidth(kNumberWidth, number)};
}

std::string EscapeHtml(const std::string& text) {
  std::string escaped;
  escaped.reserve(text.size());
  // One pass over the input, so the "&" of an inserted entity is never escaped again; quotes pass
  // through unchanged.
  for (char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::string HtmlPage(const ExportDocument& document, const std::string& hlavText,
                     const std::string& patText) {
  return PageWriter(document, hlavText, patText).Write();
}

void ForEachExportListRow(TCachedIniFile& file, const TStringList& numbers,
                          const std::function<void(std::span<const std::string_view, 4> row)>& take) {
  // The keys a row shows, read from each document in one walk over its lines.
  enum { kTotal, kKind, kCustomer, kKeyCount };
  // Listed in enum order, so values[kTotal] and the other slots line up with these names.
  static constexpr std::string_view names[kKeyCount] = {issued::kSpoluZaFakt, issued::kOdberatelDruhFaktury,
                                                        issued::kOdberatelMeno};
  // Static, so the key list is built on the first call and reused by every later one.
  static const TKeyList keys(names);
  std::string_view values[kKeyCount];
  for (int i = 0; i < numbers.Count(); ++i) {
    const std::string& number = numbers[i];
    // Any key missing from a document reads as "?", and the helpers below receive that text.
    file.ReadValues(number, keys, datafiles::kMissingValue, values);
    const std::string kind = listrules::ShortKindLetter(std::string(values[kKind]));
    const std::string amount = listrules::AmountColumnText(std::string(values[kTotal]));
    // Views into the locals kind and amount and into values, valid only during take; a callback
    // that keeps the row must copy it.
    const std::string_view row[4] = {kind, number, values[kCustomer], amount};
    take(row);
  }
}

}  // namespace htmlexport
