#include "HtmlExport.h"

#include "Cp1250.h"
#include "DataFiles.h"
#include "ListRules.h"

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

constexpr char kSpacer[] = "<TR><TH colspan=5 align=left height=15></TH></TR>";
constexpr char kItemLine[] =
    "<TR><TD><FONT SIZE=2>@{Kod}</TD><TD><FONT SIZE=2>@{Text}</TD><TD><FONT SIZE=2>@{CenaBezDPH}</TD>"
    "<TD align=center><FONT SIZE=2>@{DPH}</TD><TD><FONT SIZE=2>@{Mnozstvo}</TD></TR>";

class PageWriter {
 public:
  PageWriter(const ExportDocument& document, const std::string& hlavText, const std::string& patText)
      : document_(document), hlavText_(hlavText), patText_(patText) {}

  std::string Write() {
    for (const char* line : kTemplate) {
      const std::string_view text(line);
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
    size_t pos = 0;
    while (pos < line.size()) {
      const size_t open = line.find("@{", pos);
      page_ += cp1250::FromUtf8(line.substr(pos, open - pos));
      if (open == std::string_view::npos) break;
      const size_t close = line.find('}', open);
      page_ += EscapeHtml(Value(std::string(line.substr(open + 2, close - open - 2)), itemRow));
      pos = close + 1;
    }
    page_ += "\r\n";
  }

  std::string Value(const std::string& name, int itemRow) const {
    if (name == "Kind") return document_.heading.kind;
    if (name == "Number") return document_.heading.number;
    if (name == "HlavText") return hlavText_;
    if (name == "PatText") return patText_;
    const std::string key = itemRow > 0 ? "Riadok" + std::to_string(itemRow) + name : name;
    return document_.values[issued::ValueIndex(key)];
  }

  const ExportDocument& document_;
  const std::string& hlavText_;
  const std::string& patText_;
  std::string page_;
};

}  // namespace

std::string PadToWidth(int width, const std::string& text) {
  const size_t target = static_cast<size_t>(width < 0 ? 0 : width);
  if (text.size() >= target) return text.substr(0, target);
  return text + std::string(target - text.size(), ' ');
}

PaddedHeading PadKindAndNumber(const std::string& kind, const std::string& number) {
  if (kind.empty() || number.empty()) return {};
  return {PadToWidth(kKindWidth, kind), PadToWidth(kNumberWidth, number)};
}

std::string EscapeHtml(const std::string& text) {
  std::string escaped;
  escaped.reserve(text.size());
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

std::vector<std::array<std::string, 4>> ExportListRows(TCachedIniFile& file, const TStringList& numbers) {
  std::vector<std::array<std::string, 4>> rows;
  rows.reserve(static_cast<size_t>(numbers.Count()));
  for (int i = 0; i < numbers.Count(); ++i) {
    const std::string& number = numbers[i];
    const std::string total = file.ReadString(number, issued::kSpoluZaFakt, datafiles::kMissingValue);
    const std::string kind = file.ReadString(number, issued::kOdberatelDruhFaktury, datafiles::kMissingValue);
    const std::string customer = file.ReadString(number, issued::kOdberatelMeno, datafiles::kMissingValue);
    rows.push_back({listrules::ShortKindLetter(kind), number, customer, listrules::AmountColumnText(total)});
  }
  return rows;
}

}  // namespace htmlexport
