/*
 * Shows the received invoices whose supplier matches the text given to the constructor. Every
 * activation writes the headers and runs ReloadList, which works as in the full list:
 * LoadSections, then FillGrid, which searches instead of listing all records. ListBox1 maps each
 * hit row to its section. Opening a row reads its record into FoundReceived, raises
 * ReceivedEditFromSearch and shows PrijNovejFakt. Afterwards the grid is cleared and filled again.
 */
#include "received/Unit31.h"

#include "Application.h"
#include "DataFiles.h"
#include "Edit.h"
#include "QtText.h"
#include "ReceivedInvoices.h"
#include "ReceivedLists.h"
#include "ShowOnDemand.h"
#include "StringGrid.h"
#include "WindowFont.h"
#include "lists/ListWindowParts.h"
#include "received/Unit28.h"
#include "shared/SharedRecord.h"

#include <QPushButton>

#include <utility>

TVyhPrijFakt* VyhPrijFakt = nullptr;

namespace {

// One per width in the grid and one per header in FormActivate.
constexpr int kColumns = 7;

}  // namespace

TVyhPrijFakt::TVyhPrijFakt(QWidget* owner, QString searchText)
    : TFormBase(owner), SearchText(std::move(searchText)) {
  setObjectName(QStringLiteral("VyhPrijFakt"));
  setFont(ClassicWindowFont());
  SetCaption(QStringLiteral(
      "Vyhľadávanie faktúr - len informačný výpis bez možnosti tlače a mazania prijatých faktúr"));
  SetClientSize(638, 252);

  StringGrid1 = MakeListGrid(this, {34, 95, 94, 160, 78, 74, 64}, 20, QRect(8, 8, 622, 200));
  StringGrid1->SetCellColor(kListCellColour);
  Button1 = MakeListButton(this, "Button1", QStringLiteral("Zrušiť"), QRect(232, 218, 80, 25));
  Button2 = MakeListButton(this, "Button2", QStringLiteral("Vybrať"), QRect(326, 218, 80, 25));

  connect(StringGrid1, &TStringGrid::DblClick, this, Guarded([this] { StringGrid1DblClick(); }));
  connect(StringGrid1, &TStringGrid::KeyPressed, this,
          [this](QChar key) { RunGuarded([&] { StringGrid1KeyPress(key); }); });
  connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
  connect(Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));
  SetBorderStyle(TBorderStyle::Single, /*minimizeButton=*/true);
}

void TVyhPrijFakt::FormActivate() {
  WriteHeaders(*StringGrid1,
               {"Druh", "Porad. číslo", "Číslo fakt.", "Dodávateľ", "Splatnosť", "Spolu s DPH", "Uhradená"});
  ReloadList();
}

// Besides the rows, this also empties the values of the last chosen record.
void TVyhPrijFakt::ClearGrid() {
  ClearRowsFrom(*StringGrid1, 1);
  FoundReceived.Values = {};
}

void TVyhPrijFakt::LoadSections() {
  if (!SectionNames) SectionNames = std::make_unique<TStringList>();
  SectionNames->Clear();
  TCachedIniFile file(Shared().DataFilePath(datafiles::kPrijateFakt));
  file.ReadSections(*SectionNames);
}

void TVyhPrijFakt::FillGrid() {
  received::ReceivedSearchRows hits;
  {
    TCachedIniFile file(Shared().DataFilePath(datafiles::kPrijateFakt));
    // The search text is converted with ToCp1250 before matching.
    hits = received::SearchReceivedInvoices(file, SectionNames ? *SectionNames : TStringList(),
                                            ToCp1250(SearchText));
  }
  SectionNames.reset();
  // Every record gives a row, hit or not, and nine more follow; rows below
  // the last hit keep what they held (a refresh clears the grid first).
  StringGrid1->SetRowCount(hits.records + 10 + (hits.records == 0 ? 1 : 0));
  // Holds only the hits, so a row below the last hit has no entry.
  ListBox1.Clear();
  for (size_t i = 0; i < hits.cells.size(); ++i) {
    ListBox1.Add(hits.sections[i]);
    for (int col = 0; col < kColumns; ++col)
      StringGrid1->SetCells(col, static_cast<int>(i) + 1, ToQString(hits.cells[i][static_cast<size_t>(col)]));
  }
}

void TVyhPrijFakt::ReloadList() {
  LoadSections();
  FillGrid();
}

bool TVyhPrijFakt::LoadSelected() {
  const int row = StringGrid1->Row();
  // For example, with 2 hits, row 3 or the header row returns false.
  if (ListBox1.Count() == 0 || row < 1 || row > ListBox1.Count()) return false;
  TCachedIniFile file(Shared().DataFilePath(datafiles::kPrijateFakt));
  FoundReceived = received::ReadReceivedInvoice(file, ListBox1[row - 1]);
  return true;
}

void TVyhPrijFakt::OpenSelected() {
  // A record read with an empty invoice number is not opened either.
  if (!LoadSelected() || FoundReceived[received::ReceivedField::CisloFakt].empty()) return;
  ReceivedEditFromSearch = 1;
  ShowOnDemand(PrijNovejFakt, this);
  // Shows the change saved there: a changed supplier may no longer match.
  ClearGrid();
  ReloadList();
}

void TVyhPrijFakt::StringGrid1DblClick() { OpenSelected(); }

// The record opens at the key press itself.
void TVyhPrijFakt::StringGrid1KeyPress(QChar key) {
  if (key == QChar(13)) OpenSelected();
}

void TVyhPrijFakt::Button2Click() { OpenSelected(); }

void TVyhPrijFakt::Button1Click() { Close(); }

void TVyhPrijFakt::FormPaint(QPainter& canvas) { PaintFormBackground(canvas); }
