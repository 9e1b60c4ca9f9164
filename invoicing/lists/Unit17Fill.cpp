// The list of all issued documents: filling the grid and the totals, opening
// the chosen document in the editor and deleting one.
#include "Application.h"
#include "CachedIni.h"
#include "DataFiles.h"
#include "ListRules.h"
#include "QtText.h"
#include "StringGrid.h"
#include "ValueLabel.h"
#include "lists/IssuedInvoiceLoader.h"
#include "lists/ListWindowParts.h"
#include "lists/Unit17.h"
#include "shared/IssuedInvoiceHandOver.h"
#include "shared/SharedRecord.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>

#include <algorithm>
#include <exception>
#include <span>
#include <string_view>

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
  TCachedIniFile ini(Shared().DataFilePath(datafiles::kVydaneFakt));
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
    TCachedIniFile ini(Shared().DataFilePath(datafiles::kVydaneFakt));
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
  TCachedIniFile ini(Shared().DataFilePath(datafiles::kVydaneFakt));
  FillGrid(ini);
}

void TForm17::FillGrid(TCachedIniFile& ini) {
  namespace issued = datafiles::issued;
  FlagScope filling(filling_);
  Label5->clear();
  Label6->clear();
  const std::string_view missing = datafiles::kMissingValue;
  const int count = InvoiceNumbers.Count();
  listrules::GroupTotals totals(listrules::kIssuedTotalsErrorText);
  bool conversionReported = false;
  lastRepaint_ = QDateTime::currentMSecsSinceEpoch();
  StringGrid1->SetRowCount(std::max(count + 1 + kEmptyRowsBelow, 11));
  // The keys a row shows, read from each document in one walk over its lines.
  enum { kTotal, kKind, kWithoutVat, kVat, kIssued, kDue, kTaxable, kCustomer, kKeyCount };
  static constexpr std::string_view names[kKeyCount] = {
      issued::kSpoluZaFakt,     issued::kOdberatelDruhFaktury, issued::kBezDPH,       issued::kDPH,
      issued::kDatumVystavenia, issued::kDatumPlatnosti,       issued::kDatumZdanPln, issued::kOdberatelMeno};
  static const TKeyList keys(names);
  std::string_view values[kKeyCount];
  for (int i = 0; i < count; ++i) {
    const std::string& number = InvoiceNumbers[i];
    const int row = i + 1;
    ini.ReadValues(number, keys, missing, values);
    const std::string total(values[kTotal]);
    const std::string letter = listrules::FullKindLetter(std::string(values[kKind]));
    const std::string withoutVat(values[kWithoutVat]);
    const std::string vat(values[kVat]);
    // A row whose BezDPH or DPH is no amount keeps column 8 empty; the
    // message is shown once and the fill goes on with the next document.
    std::string rowSum;
    std::exception_ptr sumError;
    try {
      rowSum = listrules::RowSumText(withoutVat, vat);
    } catch (const std::exception&) {
      sumError = std::current_exception();
    }
    const std::string amount = listrules::AmountColumnText(total);
    const std::string_view cells[] = {
        letter,     number, values[kIssued], values[kDue], values[kTaxable], values[kCustomer],
        withoutVat, vat,    rowSum,          amount};
    if (!sumError) {
      StringGrid1->SetRowCp1250(row, 0, cells);
      RepaintWhileFilling();
      totals.Add(listrules::GroupOfLetter(letter), total);
      continue;
    }
    // The document's columns are in the grid when the message shows, its
    // sums only after it.
    StringGrid1->SetRowCp1250(row, 0, std::span(cells).first(8));
    RepaintWhileFilling();
    if (!conversionReported) {
      try {
        std::rethrow_exception(sumError);
      } catch (const std::exception& error) {
        ShowException(error);
      }
    }
    conversionReported = true;
    totals.Add(listrules::GroupOfLetter(letter), total);
    StringGrid1->SetRowCp1250(row, 8, std::span(cells).subspan(8));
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
  Label7->setText(number);
  Panel1->show();
  Panel1->raise();
}

void TForm17::DeleteSelected() {
  if (numberToDelete_.empty()) return;
  TCachedIniFile ini(Shared().DataFilePath(datafiles::kVydaneFakt));
  ini.EraseSection(numberToDelete_);
}
