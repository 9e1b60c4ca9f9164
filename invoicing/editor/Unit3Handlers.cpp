// The invoice editor's behaviour: showing in new and edit mode, the
// recalculation over the grid, the character count of the text column, the
// checks of the document buttons and the warning for a number already recorded.
#include "CachedIni.h"
#include "Cp1250.h"
#include "DataFiles.h"
#include "DialogService.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "IssuedInvoiceReader.h"
#include "QtText.h"
#include "QuickReport.h"
#include "ShowModalWith.h"
#include "StringList.h"
#include "TraderProfileFields.h"
#include "WindowsFunctions.h"
#include "addressbook/Unit5.h"
#include "addressbook/VyberOdberatel.h"
#include "bank/Unit22.h"
#include "editor/HeaderControls.h"
#include "editor/ItemGrid.h"
#include "editor/Unit3.h"
#include "lists/Unit16.h"
#include "print/Unit14.h"
#include "print/Unit18.h"
#include "recording/Unit13.h"
#include "shared/SharedRecord.h"
#include "small/Unit12.h"
#include "small/Unit7.h"
#include "small/Unit8.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include <algorithm>

namespace {

// The text column's heading; StringGrid1SetEditText writes it back with the edited row's character
// count appended, so it ends with the label that precedes the count.
const QString kTextHeader = QStringLiteral("Text :  Počet zn. na aktuálnom riadku.:");
// The totals a new document shows; RecalcInvoice instead resets the labels to a bare "0" before it
// fills them.
const QString kZeroTotal = QStringLiteral("0 Sk");
constexpr int kTextColumn = 1;
// Width in the window font's pixels beyond which the character count gets the end-of-line warning.
constexpr int kLineWidthPixels = 265;

using Header = IssuedInvoiceHeader<QString>;

// The text of a header value's control: an edit's text or a combo's.
QString HeaderControlText(const TForm3& f, const editor::HeaderControl& control) {
  // A control that names a combo is read from the combo's current text; only otherwise is its edit
  // read.
  if (control.combo) return (f.*control.combo)->currentText();
  return (f.*control.edit)->text();
}

// The number goes to InvoiceNumber, and each value listed in kHeaderControls goes to the
// CurrentInvoice member that the control names.
void CopyHeaderToCurrentInvoice(const TForm3& f) {
  Shared().InvoiceNumber = f.Edit1->text();
  for (const editor::HeaderControl& control : editor::kHeaderControls)
    Shared().CurrentInvoice().*control.value = HeaderControlText(f, control);
}

// The open document as the reports print it: the shared record's texts and
// the items of the last recalculation.
PrintedDocument DocumentToPrint() {
  const SharedRecord& m = Shared();
  // The chosen-font flag counts as set only when it equals 1; any other value prints with the flag
  // off.
  return {m, InvoiceItems, m.PrintFont, m.PrintFontChosen == 1};
}

// Grid row 0 is the header, so item rows 1 to kInvoiceItemRows fill cells 0 to kInvoiceItemRows-1,
// each converted to cp1250 for the calculation.
InvoiceItemCells ReadItemCells(const ItemGrid& grid) {
  InvoiceItemCells cells;
  for (int row = 1; row <= kInvoiceItemRows; ++row)
    for (int col = 0; col < kInvoiceItemColumns; ++col)
      cells[static_cast<size_t>(row - 1)][static_cast<size_t>(col)] = ToCp1250(grid.Cells(col, row));
  return cells;
}

// Shows the cells the calculation changed; shown tracks what the grid holds.
void ShowChangedCells(ItemGrid& grid, const InvoiceItemCells& cells, InvoiceItemCells& shown) {
  // Only cells that differ from shown are written, so the grid is touched just where the
  // calculation rewrote a cell; r+1 skips the header row.
  for (size_t r = 0; r < cells.size(); ++r)
    for (size_t c = 0; c < cells[r].size(); ++c)
      if (cells[r][c] != shown[r][c]) {
        grid.SetCells(static_cast<int>(c), static_cast<int>(r) + 1, ToQString(cells[r][c]));
        shown[r][c] = cells[r][c];
      }
}

}  // namespace

// Returns 0 at once when no editor is open; otherwise the header is copied first, so
// CurrentInvoice is updated even when the rows turn out bad.
int RecalcInvoice() {
  if (!Form3) return 0;
  TForm3& f = *Form3;
  // The labels and totals are zeroed before calculating, so an exception leaves zeros rather than
  // the previous document's totals.
  f.Label11->setText(QStringLiteral("0"));
  f.Label13->setText(QStringLiteral("0"));
  f.Label15->setText(QStringLiteral("0"));
  f.Label16->clear();
  CopyHeaderToCurrentInvoice(f);
  f.TotalWithVat = f.TotalWithoutVat = f.VatAmount = Currency();

  // cells is the calculation's working copy; shown starts equal to it, so only the calculation's
  // own changes reach the grid.
  InvoiceItemCells cells = ReadItemCells(*f.StringGrid1);
  InvoiceItemCells shown = cells;
  InvoiceTotals totals;
  int result = 0;
  try {
    // For a bad row, the cells changed so far are shown before the message, so the grid already
    // matches what the calculation has done when the user reads it.
    result = CalculateInvoice(cells, InvoiceItems, totals, [&](int gridRow) {
      ShowChangedCells(*f.StringGrid1, cells, shown);
      ShowMessage(ToQString(BadRowMessage(gridRow)));
    });
  } catch (...) {
    // Cells rewritten before the exception still reach the grid, and then the exception propagates
    // to the caller.
    ShowChangedCells(*f.StringGrid1, cells, shown);
    throw;
  }
  ShowChangedCells(*f.StringGrid1, cells, shown);

  // The labels take the calculation's formatted texts, while the Currency fields keep the values
  // that CheckNumberAndTotal and the other windows read.
  f.Label11->setText(ToQString(totals.TotalWithVatText));
  f.TotalWithVat = totals.TotalWithVat;
  f.Label13->setText(ToQString(totals.TotalWithoutVatText));
  f.TotalWithoutVat = totals.TotalWithoutVat;
  f.Label15->setText(ToQString(totals.VatAmountText));
  f.VatAmount = totals.VatAmount;
  f.Label16->setText(ToQString(totals.RoundingNoteText));
  return result;
}

// These static members only forward to the free functions of InvoiceCalculation.h.
Currency TForm3::TruncateToCents(Currency value) { return ::TruncateToCents(value); }

Currency TForm3::RoundToTenths(Currency value) { return ::RoundToTenths(value); }

// The rounded value is returned and the amount it was rounded from goes to fraction.
Currency TForm3::RoundTotal(Currency value, Currency& fraction) {
  const RoundedTotal rounded = ::RoundTotal(value);
  fraction = rounded.Fraction;
  return rounded.Rounded;
}

void TForm3::FormShow() {
  // With no pending hand-over a new document starts. If both flags are set, both records load in
  // turn and the list record's values are the ones left in the controls.
  if (!IssuedInvoiceEditPending && !ListInvoiceEditPending) {
    SetGridHeader();
    InitNewInvoice();
    return;
  }
  if (IssuedInvoiceEditPending) LoadHandedOver(SelectedIssuedInvoice, IssuedInvoiceEditPending);
  if (ListInvoiceEditPending) LoadHandedOver(ListSelectedInvoice, ListInvoiceEditPending);
}

void TForm3::LoadHandedOver(const IssuedInvoiceHandOver& record, bool& pending) {
  SetGridHeader();

  // The index of the kind text equal to the record's kind, with the last match winning. At -1 the
  // combo has no selection and Button7 keeps its current visibility.
  int kind = -1;
  for (size_t i = 0; i < datafiles::kind::kKindTexts.size(); ++i)
    if (record.OdberatelDruhFaktury == ToQString(datafiles::kind::kKindTexts[i])) kind = static_cast<int>(i);
  ComboBox1->setCurrentIndex(kind);
  if (kind == 0) Button7->setVisible(false);
  if (kind == 1 || kind == 2) Button7->setVisible(true);

  // The number is also kept in editedNumber_ so the recording confirmation knows which document is
  // being replaced.
  Edit1->SetProgramText(record.SectionName);
  editedNumber_ = record.SectionName;
  // Only values held by edits are loaded here; the combos are set separately below.
  for (const editor::HeaderControl& control : editor::kHeaderControls)
    if (control.edit) (this->*control.edit)->SetProgramText(record.*control.value);

  // The position of the stored symbol's first four characters in this list becomes the combo
  // index, e.g. "0308…" gives 2.
  static const QStringList symbolCodes = {QStringLiteral("0008"), QStringLiteral("0058"),
                                          QStringLiteral("0308"), QStringLiteral("0498")};
  const int symbol = static_cast<int>(symbolCodes.indexOf(record.KonstSymbol.left(4)));
  ComboBox2->setCurrentIndex(symbol);
  // An editable combo can keep showing text at index -1, so the text is cleared for an unlisted
  // symbol.
  if (symbol < 0) ComboBox2->setEditText({});

  for (int row = 1; row <= kInvoiceItemRows; ++row)
    for (int col = 0; col < kInvoiceItemColumns; ++col)
      StringGrid1->SetCells(col, row, record.Rows[static_cast<size_t>(row - 1)][static_cast<size_t>(col)]);

  // An exact, case-sensitive match is required; no match gives -1, which leaves no payment form
  // selected.
  ComboBox3->setCurrentIndex(
      ComboBox3->findText(record.FormaPlatby, Qt::MatchExactly | Qt::MatchCaseSensitive));

  Button1->setText(QStringLiteral("Upraviť"));
  // The flag is lowered before recalculating, so a later showing does not load the same record
  // again.
  pending = false;
  // The totals come from the rows; the stored totals are not used.
  RecalcInvoice();
}

// The profile is reloaded first, so the next number and the supplier values are current.
void TForm3::InitNewInvoice() {
  ComboBox2->setCurrentIndex(0);
  ComboBox3->setCurrentIndex(0);
  Shared().LoadProfile();
  Edit1->SetProgramText(Shared().NextInvoiceNumber);
  for (const editor::HeaderControl& control : editor::kHeaderControls) {
    // The issue date of a new document is today.
    if (control.value == &Header::DatumVystavenia)
      (this->*control.edit)->SetProgramText(ToQString(DateTimeToStr(Date())));
    // The supplier values a new document takes from the trader profile.
    for (const auto& profile : datafiles::nastav::kProfileFields<QString>)
      if (profile.value == control.value) (this->*control.edit)->SetProgramText(Shared().*control.value);
  }
  Label11->setText(kZeroTotal);
  Label13->setText(kZeroTotal);
  Label15->setText(kZeroTotal);
  Label16->clear();
  Button7->setVisible(true);
  // Chosen from code: ComboBox1Change does not run, so Button7 stays visible
  // for a new pro-forma until the user changes the kind.
  const QString& firstBox = Shared().FirstBox;
  // A FirstBox of "F" gives kind 1 and "D" gives kind 2; any other value gives 0.
  int kind = 0;
  if (firstBox == QLatin1String("F")) kind = 1;
  if (firstBox == QLatin1String("D")) kind = 2;
  ComboBox1->setCurrentIndex(kind);
}

void TForm3::SetGridHeader() {
  StringGrid1->SetCells(0, 0, QStringLiteral("Kód"));
  StringGrid1->SetCells(1, 0, kTextHeader);
  StringGrid1->SetCells(2, 0, QStringLiteral("Cena za j."));
  StringGrid1->SetCells(3, 0, QStringLiteral("DPH (%)"));
  StringGrid1->SetCells(4, 0, QStringLiteral("Množstvo"));
}

// Only item rows are cleared, not the header. The totals stay as they were until the next
// recalculation.
void TForm3::ClearItems() {
  for (int row = 1; row <= kInvoiceItemRows; ++row)
    for (int col = 0; col < kInvoiceItemColumns; ++col) StringGrid1->SetCells(col, row, {});
}

bool TForm3::CheckDuplicateNumber() {
  // The comparison with the stored numbers is done on cp1250 bytes.
  const std::string number = ToCp1250(Edit1->text());
  TCachedIniFile ini(Shared().DataFilePath(datafiles::kVydaneFakt));
  TStringList numbers;
  datafiles::issued::ReadDocumentNumbers(ini, numbers);
  const std::string chosenKind = ToCp1250(ComboBox1->currentText());
  bool found = false;
  // Every matching section produces its own message; found only records that at least one was
  // seen.
  for (int i = 0; i < numbers.Count(); ++i) {
    const std::string& name = numbers[i];
    const std::string kind = ini.ReadString(name, datafiles::issued::kOdberatelDruhFaktury, "?");
    // Names match ignoring case, as the engine finds sections; the kind
    // exactly. A document of another kind is warned about by TForm13.
    if (!cp1250::SameText(name, number) || kind != chosenKind) continue;
    ShowMessage(QStringLiteral("Upozornenie: ") + ComboBox1->currentText() + QStringLiteral(" s číslom ") +
                ToQString(name) + QStringLiteral(" už je v evidencii"));
    found = true;
  }
  return found;
}

// The number is checked before the total; ErrorBoxCode 0 means an empty number and 1 a zero total.
// Without Form7 the result is still false, but nothing is shown.
bool TForm3::CheckNumberAndTotal(bool modalErrorBox) {
  if (Edit1->text().isEmpty())
    ErrorBoxCode = 0;
  else if (TotalWithVat == Currency())
    ErrorBoxCode = 1;
  else
    return true;
  if (Form7) {
    if (modalErrorBox)
      Form7->ShowModal();
    else
      Form7->Show();
  }
  return false;
}

// Each cell selection recalculates, and the selection is never refused.
void TForm3::StringGrid1SelectCell(int, int, bool& canSelect) {
  RecalcInvoice();
  canSelect = true;
}

void TForm3::SpeedButton5Click() { RecalcInvoice(); }

// Only the text column is counted, and the row is ignored. For example, a 40-character text wider
// than 265 pixels makes the heading end in "40<Koniec riadku!>".
void TForm3::StringGrid1SetEditText(int col, int, const QString& value) {
  if (col != kTextColumn) return;
  QString count = QString::number(value.length());
  if (QFontMetrics(font()).horizontalAdvance(value) > kLineWidthPixels)
    count += QStringLiteral("<Koniec riadku!>");
  StringGrid1->SetCells(kTextColumn, 0, kTextHeader + count);
}

// Button7 is hidden only for kind 0.
void TForm3::ComboBox1Change() { Button7->setVisible(ComboBox1->currentIndex() != 0); }

void TForm3::TakeEditedCell() {
  // What is typed is already in the cell (ItemGrid writes it through at each
  // keystroke); the totals still come from the last cell selection. Leaving
  // the cell would recalculate, so the document buttons do the same first:
  // a document typed up to its last cell counts whole.
  bool canSelect = true;
  StringGrid1SelectCell(StringGrid1->Col(), StringGrid1->Row(), canSelect);
}

// A duplicate number only warns and does not stop recording. The second recalculation stops here
// when a bad-row message could not be shown; otherwise Form13 receives the totals, the rounding
// note, the duplicate flag and editedNumber_ before it opens.
void TForm3::Button1Click() {
  TakeEditedCell();
  if (!CheckNumberAndTotal(true)) return;
  const bool duplicateNumber = CheckDuplicateNumber();
  if (RecalcInvoice() != 0 || !Form13) return;
  Form13->DocumentTotals = {TotalWithVat, TotalWithoutVat, VatAmount, Label16->text()};
  Form13->DuplicateNumberFound = duplicateNumber;
  Form13->EditedDocumentNumber = editedNumber_;
  Form13->ShowModal();
}

// The result of the recalculation is not checked here, and the report receives the label texts as
// its printed totals.
void TForm3::Button2Click() {
  TakeEditedCell();
  if (!CheckNumberAndTotal(true)) return;
  RecalcInvoice();
  if (!Form14) return;
  Form14->FillFromInvoice(DocumentToPrint(), *StringGrid1,
                          {Label13->text(), Label15->text(), Label11->text(), Label16->text()});
  Form14->QuickRep1->Preview();
}

// This button's error box is not modal. The callback is set only while FormVPD is shown, and each
// time the dialog calls it the editor recalculates and hands back the document with fresh totals.
void TForm3::Button7Click() {
  TakeEditedCell();
  if (!CheckNumberAndTotal(false)) return;
  if (!FormVPD) return;
  ShowModalWith(*FormVPD, &TFormVPD::RecalcDocument, [this] {
    RecalcInvoice();
    return CashReceiptDocument{DocumentToPrint(), {TotalWithoutVat, VatAmount, TotalWithVat}};
  });
}

void TForm3::Button3Click() {
  if (Form5) Form5->Show();
}

// The company the picker hands back is written into the customer block by FillCustomer.
void TForm3::Button4Click() {
  if (!VyberOdberatel) return;
  ShowModalWith(*VyberOdberatel, &TVyberOdberatel::CompanyPicked,
                [this](const AddressBookEntry& company) { FillCustomer(company); });
}

// The picked bank and account go into the supplier's Edit18 and Edit20.
void TForm3::SpeedButton3Click() {
  if (!UctyPrehlad) return;
  ShowModalWith(*UctyPrehlad, &TUctyPrehlad::AccountPicked,
                [this](const QString& bank, const QString& account) {
                  Edit18->SetProgramText(bank);
                  Edit20->SetProgramText(account);
                });
}

void TForm3::SpeedButton4Click() {
  if (Form16) Form16->ShowModal();
}

void TForm3::SpeedButton1Click() {
  // The system calculator is started when present in the Windows directory; otherwise Form12 is
  // shown instead.
  const QString calculator = WindowsDirectory() + QStringLiteral("/calc.exe");
  if (QFileInfo::exists(calculator)) {
    StartProgram(calculator);
  } else if (Form12) {
    Form12->Show();
  }
}

void TForm3::SpeedButton2Click() {
  if (Form8) Form8->Show();
}

// The totals are not recalculated here.
void TForm3::SpeedButton6Click() { ClearItems(); }

void TForm3::Button5Click() { Close(); }

void TForm3::FormPaint(QPainter& canvas) {
  PaintFormBackground(canvas);
  // Setting the brush repaints a group box when it changes, so nothing needs
  // an explicit invalidation (which would paint the window again and again).
  for (QGroupBox* box : {GroupBox1, GroupBox2, GroupBox3, GroupBox4, GroupBox5, GroupBox7})
    SetBackgroundBrush(*box);
}
