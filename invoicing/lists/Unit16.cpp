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
  LoadSections();
  FillGrid();
}

void TForm16::LoadSections() {
  TCachedIniFile ini(Shared().DataFilePath(datafiles::kVydaneFakt));
  InvoiceNumbers.Clear();
  ini.ReadSections(InvoiceNumbers);
}

void TForm16::FillGrid() {
  namespace issued = datafiles::issued;
  const std::string missing = datafiles::kMissingValue;
  TCachedIniFile ini(Shared().DataFilePath(datafiles::kVydaneFakt));
  const int count = InvoiceNumbers.Count();
  // The grid grows to its final height once: one row per document and nine
  // empty ones below, at least the header and ten rows.
  StringGrid1->SetRowCount(std::max(count + 1 + kEmptyRowsBelow, 11));
  for (int i = 0; i < count; ++i) {
    const std::string& number = InvoiceNumbers[i];
    const int row = i + 1;
    StringGrid1->SetCells(0, row,
                          ToQString(listrules::ShortKindLetter(
                              ini.ReadString(number, issued::kOdberatelDruhFaktury, missing))));
    StringGrid1->SetCells(1, row, ToQString(ini.ReadString(number, issued::kDatumVystavenia, missing)));
    StringGrid1->SetCells(2, row, ToQString(number));
    StringGrid1->SetCells(3, row, ToQString(ini.ReadString(number, issued::kOdberatelMeno, missing)));
    StringGrid1->SetCells(
        4, row,
        ToQString(listrules::AmountColumnText(ini.ReadString(number, issued::kSpoluZaFakt, missing))));
  }
  ClearRowsFrom(*StringGrid1, count + 1);
}

void TForm16::Button1Click() { Close(); }

void TForm16::FormPaint(QPainter& canvas) { PaintFormBackground(canvas); }
