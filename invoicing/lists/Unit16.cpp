#include "lists/Unit16.h"

#include "Application.h"
#include "CachedIni.h"
#include "DataFiles.h"
#include "ListRules.h"
#include "QtText.h"
#include "StringGrid.h"
#include "WindowFont.h"
#include "lists/ListWindowParts.h"
#include "shared/SharedRecord.h"

#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <string>
#include <string_view>

TForm16* Form16 = nullptr;

namespace {
// A list shows its documents and then this many empty rows.
constexpr int kEmptyRowsBelow = 9;
}  // namespace

TForm16::TForm16(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("Form16"));
  setFont(ClassicWindowFont());
  SetCaption(QStringLiteral("Vystavené faktúry"));
  SetClientSize(313, 244);
  StringGrid1 = MakeListGrid(this, {29, 55, 53, 95, 56}, 18, QRect(0, 0, 313, 209));
  StringGrid1->SetCellColor(kListCellColour);
  StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Button1 = MakeListButton(this, "Button1", QStringLiteral("Ok"), QRect(128, 216, 75, 25));
  connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
  SetBorderStyle(TBorderStyle::Single);
}

void TForm16::FormActivate() {
  WriteHeaders(*StringGrid1, {"Druh", "Vyst.", "Číslo", "Meno odb.", "Suma"});
  ReloadList();
}

void TForm16::ReloadList() {
  // One load of the file serves the numbers and the rows.
  TCachedIniFile ini(Shared().DataFilePath(datafiles::kVydaneFakt));
  LoadSections(ini);
  FillGrid(ini);
}

void TForm16::LoadSections(TCachedIniFile& ini) {
  InvoiceNumbers.Clear();
  ini.ReadSections(InvoiceNumbers);
}

void TForm16::FillGrid(TCachedIniFile& ini) {
  namespace issued = datafiles::issued;
  const int count = InvoiceNumbers.Count();
  // The grid grows to its final height once: one row per document and nine
  // empty ones below, at least the header and ten rows.
  StringGrid1->SetRowCount(std::max(count + 1 + kEmptyRowsBelow, 11));
  // The keys a row shows, read from each document in one walk over its lines.
  enum { kKind, kIssued, kCustomer, kTotal, kKeyCount };
  static constexpr std::string_view names[kKeyCount] = {
      issued::kOdberatelDruhFaktury, issued::kDatumVystavenia, issued::kOdberatelMeno, issued::kSpoluZaFakt};
  static const TKeyList keys(names);
  std::string_view values[kKeyCount];
  for (int i = 0; i < count; ++i) {
    const std::string& number = InvoiceNumbers[i];
    ini.ReadValues(number, keys, datafiles::kMissingValue, values);
    const std::string kind = listrules::ShortKindLetter(std::string(values[kKind]));
    const std::string amount = listrules::AmountColumnText(std::string(values[kTotal]));
    // The row goes to the grid as its cp1250 bytes, converted only when shown.
    const std::string_view cells[] = {kind, values[kIssued], number, values[kCustomer], amount};
    StringGrid1->SetRowCp1250(i + 1, 0, cells);
  }
  ClearRowsFrom(*StringGrid1, count + 1);
}

void TForm16::Button1Click() { Close(); }

void TForm16::FormPaint(QPainter& canvas) { PaintFormBackground(canvas); }
