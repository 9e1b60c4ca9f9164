// The list of all issued documents: filling the grid and the totals, opening
// the chosen document in the editor and deleting one.
#include "Application.h"
#include "CachedIni.h"
#include "DataFiles.h"
#include "ListRules.h"
#include "QtText.h"
#include "ShownText.h"
#include "StringGrid.h"
#include "editor/IssuedInvoiceHandOver.h"
#include "lists/IssuedInvoiceLoader.h"
#include "lists/ListWindowParts.h"
#include "lists/Unit17.h"
#include "main/SharedRecord.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>

#include <algorithm>

namespace {

constexpr int kEmptyRowsBelow = 9;
constexpr qint64 kRepaintIntervalMs = 100;

// Sets a flag for the lifetime of a scope, also when it is left by an exception.
class FlagScope {
 public:
  explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~FlagScope() { flag_ = false; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
};

}  // namespace

void TForm17::LoadSections() {
  TCachedIniFile ini(Shared()->DataFilePath(datafiles::kVydaneFakt));
  LoadSections(ini);
}

void TForm17::LoadSections(TCachedIniFile& ini) {
  InvoiceNumbers.Clear();
  ini.ReadSections(InvoiceNumbers);
}

void TForm17::ReloadList() {
  // A reload asked for while the list fills would refill the number list the
  // fill walks: it runs once the fill has ended.
  if (filling_) {
    reloadAfterFill_ = true;
    return;
  }
  do {
    reloadAfterFill_ = false;
    // One load serves the numbers and the values.
    TCachedIniFile ini(Shared()->DataFilePath(datafiles::kVydaneFakt));
    LoadSections(ini);
    FillGrid(ini);
  } while (reloadAfterFill_);
}

void TForm17::RepaintWhileFilling() {
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  if (now - lastRepaint_ < kRepaintIntervalMs) return;
  lastRepaint_ = now;
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TForm17::FillGrid() {
  TCachedIniFile ini(Shared()->DataFilePath(datafiles::kVydaneFakt));
  FillGrid(ini);
}

void TForm17::FillGrid(TCachedIniFile& ini) {
  namespace issued = datafiles::issued;
  FlagScope filling(filling_);
  Label5->clear();
  Label6->clear();
  const std::string missing = datafiles::kMissingValue;
  const int count = InvoiceNumbers.Count();
  listrules::GroupTotals totals(listrules::kIssuedTotalsErrorText);
  bool conversionReported = false;
  lastRepaint_ = QDateTime::currentMSecsSinceEpoch();
  StringGrid1->SetRowCount(std::max(count + 1 + kEmptyRowsBelow, 11));
  for (int i = 0; i < count; ++i) {
    const std::string& number = InvoiceNumbers[i];
    const int row = i + 1;
    const std::string total = ini.ReadString(number, issued::kSpoluZaFakt, missing);
    const std::string letter =
        listrules::FullKindLetter(ini.ReadString(number, issued::kOdberatelDruhFaktury, missing));
    const std::string withoutVat = ini.ReadString(number, issued::kBezDPH, missing);
    const std::string vat = ini.ReadString(number, issued::kDPH, missing);
    const std::string cells[] = {letter,
                                 number,
                                 ini.ReadString(number, issued::kDatumVystavenia, missing),
                                 ini.ReadString(number, issued::kDatumPlatnosti, missing),
                                 ini.ReadString(number, issued::kDatumZdanPln, missing),
                                 ini.ReadString(number, issued::kOdberatelMeno, missing),
                                 withoutVat,
                                 vat};
    for (int col = 0; col < 8; ++col) StringGrid1->SetCells(col, row, ToQString(cells[col]));
    RepaintWhileFilling();

    // A row whose BezDPH or DPH is no amount keeps column 8 empty; the
    // message is shown once and the fill goes on with the next document.
    QString rowSum;
    try {
      rowSum = ToQString(listrules::RowSumText(withoutVat, vat));
    } catch (const std::exception& error) {
      if (!conversionReported) ShowException(error);
      conversionReported = true;
    }
    totals.Add(listrules::GroupOfLetter(letter), total);
    StringGrid1->SetCells(8, row, rowSum);
    StringGrid1->SetCells(9, row, ToQString(listrules::AmountColumnText(total)));
  }
  ClearRowsFrom(*StringGrid1, count + 1);
  totals.Finish();
  Label5->setText(ToQString(totals.InvoicesLabel()));
  Label6->setText(ToQString(totals.ProFormaLabel()));
}

bool TForm17::LoadSelectedInvoice() {
  return LoadIssuedInvoiceForEditing(StringGrid1->Cells(1, StringGrid1->Row()), ListSelectedInvoice,
                                     ListInvoiceEditPending);
}

void TForm17::OpenSelected() {
  if (LoadSelectedInvoice()) OpenIssuedInvoiceEditor(this);
}

void TForm17::StringGrid1KeyPress(QChar key) {
  if (key == QChar(13)) OpenSelected();
}

void TForm17::StringGrid1DblClick() { OpenSelected(); }

void TForm17::StringGrid1KeyUp(int) {
  // The press of an Enter typed in the grid has opened the editor already;
  // a release arriving here belongs to an Enter pressed elsewhere (the one
  // that closed the editor or a message box) and opens nothing.
}

void TForm17::AskDelete() {
  const QString number = StringGrid1->Cells(1, StringGrid1->Row());
  if (number.isEmpty()) return;
  numberToDelete_ = ToCp1250(number);
  SetShownText(*Label7, number);
  Panel1->show();
  Panel1->raise();
}

void TForm17::DeleteSelected() {
  if (numberToDelete_.empty()) return;
  TCachedIniFile ini(Shared()->DataFilePath(datafiles::kVydaneFakt));
  ini.EraseSection(numberToDelete_);
}
