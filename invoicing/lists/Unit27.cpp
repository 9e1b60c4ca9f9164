/*
 * Results window of a customer-name search. It keeps the text it was created with and fills a
 * fixed-size grid with the number, customer name and IČO of each issued document whose name
 * contains that text. A double click opens the chosen document in the editor.
 */
#include "lists/Unit27.h"

#include "Application.h"
#include "CachedIni.h"
#include "Cp1250.h"
#include "DataFiles.h"
#include "IssuedInvoiceReader.h"
#include "QtText.h"
#include "StringGrid.h"
#include "StringList.h"
#include "WindowFont.h"
#include "lists/IssuedInvoiceLoader.h"
#include "lists/ListWindowParts.h"
#include "shared/IssuedInvoiceHandOver.h"
#include "shared/SharedRecord.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>

#include <utility>

TVyhFakt* VyhFakt = nullptr;

namespace {
// The grid never grows: the header and 19 result rows.
constexpr int kResultRows = 20;
}  // namespace

TVyhFakt::TVyhFakt(QWidget* owner, QString searchText) : TFormBase(owner), SearchText(std::move(searchText)) {
  setObjectName(QStringLiteral("VyhFakt"));
  setFont(ClassicWindowFont());
  SetCaption(QStringLiteral("Vyhľadané faktúry"));
  SetClientSize(417, 348);
  StringGrid1 = MakeListGrid(this, {117, 158, 103}, 20, QRect(8, 8, 401, 297));
  // The 20 rows are set once here; FillGrid only rewrites cells.
  StringGrid1->SetRowCount(kResultRows);
  StringGrid1->SetCellColor(QApplication::palette().color(QPalette::ToolTipBase));
  QPalette header = StringGrid1->horizontalHeader()->palette();
  header.setColor(QPalette::Button, QApplication::palette("QMenu").color(QPalette::Window));
  StringGrid1->horizontalHeader()->setPalette(header);
  Button1 = MakeListButton(this, "Button1", QStringLiteral("Zrušiť"), QRect(176, 312, 75, 25));
  connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
  connect(StringGrid1, &TStringGrid::DblClick, this, Guarded([this] { StringGrid1DblClick(); }));
  CenterOnScreen();
}

void TVyhFakt::FillGrid() {
  namespace issued = datafiles::issued;
  WriteHeaders(*StringGrid1, {"Číslo faktúry", "Vyhľadaný odber.", "IČO odberateľa"});
  // All result rows are blanked first, so a search that finds fewer documents leaves no earlier
  // hits behind.
  ClearRowsFrom(*StringGrid1, 1);
  // Both sides are upper-cased in cp1250, so a search for "nov" matches a stored "Novák".
  const std::string wanted = cp1250::UpperCase(ToCp1250(SearchText));
  // An empty text would occur in every name: it finds nothing.
  if (wanted.empty()) return;
  // One load of the file serves the numbers and the names.
  TCachedIniFile ini(Shared().DataFilePath(datafiles::kVydaneFakt));
  TStringList numbers;
  datafiles::issued::ReadDocumentNumbers(ini, numbers);
  int row = 1;
  // Hits fill rows 1 to 19 only; a 20th matching document is left out because row must stay below
  // kResultRows.
  for (int i = 0; i < numbers.Count() && row < kResultRows; ++i) {
    // A document without a name reads as empty and matches nothing, since wanted is not empty
    // here.
    const std::string name = ini.ReadString(numbers[i], issued::kOdberatelMeno, "");
    if (cp1250::UpperCase(name).find(wanted) == std::string::npos) continue;
    StringGrid1->SetCells(0, row, ToQString(numbers[i]));
    StringGrid1->SetCells(1, row, ToQString(name));
    StringGrid1->SetCells(2, row, ToQString(ini.ReadString(numbers[i], issued::kOdberatelICO, "")));
    ++row;
  }
}

bool TVyhFakt::LoadSelectedInvoice() {
  return LoadIssuedInvoiceForEditing(StringGrid1->Cells(0, StringGrid1->Row()), SelectedIssuedInvoice,
                                     IssuedInvoiceEditPending);
}

void TVyhFakt::StringGrid1DblClick() {
  // An empty row gives an empty number, so nothing is loaded and no editor opens.
  if (LoadSelectedInvoice()) OpenIssuedInvoiceEditor(this);
}

void TVyhFakt::FormPaint(QPainter& canvas) { PaintFormBackground(canvas); }
