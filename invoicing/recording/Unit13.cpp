/*
 * The confirmation shown before an issued document is recorded. It shows the document number and
 * total, which Evidencia fills. It warns when the recording would overwrite something: when
 * DuplicateNumberFound is set, or when a record under the same number has a different kind. With
 * that warning, focus starts on "Zrušiť evidenciu". "Zaevidovať" writes the document through
 * RecordIssuedInvoice, closes the issued list and shows the notice.
 */
#include "recording/Unit13.h"

#include "Application.h"
#include "CachedIni.h"
#include "Controls.h"
#include "Cp1250.h"
#include "DataFiles.h"
#include "IssuedInvoiceRecord.h"
#include "QtText.h"
#include "ValueLabel.h"
#include "WindowFont.h"
#include "lists/IssuedDocumentsList.h"
#include "recording/Unit11.h"
#include "shared/SharedRecord.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

TForm13* Form13 = nullptr;

namespace {

// Centres the text both ways and optionally makes it bold.
QLabel* MakeCentredLabel(QWidget* parent, const char* name, const QString& text, const QRect& box,
                         bool bold) {
  QLabel* label = MakeLabel(parent, name, text, box, Qt::AlignHCenter | Qt::AlignVCenter);
  if (bold) SetBold(*label);
  return label;
}

}  // namespace

TForm13::TForm13(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("Form13"));
  setFont(ClassicWindowFont());
  SetCaption(QStringLiteral("Zaevidovanie faktúry"));
  SetClientSize(259, 189);

  GroupBox1 = MakeGroupBox(this, "GroupBox1", QString(), QRect(8, 4, 243, 145));

  Label1 = MakeCentredLabel(GroupBox1, "Label1", QStringLiteral("Faktúra (predfaktúra)  č."),
                            QRect(4, 12, 235, 16), true);
  // The number is shown in blue on a filled white background.
  Label2 = MakeValueLabel(GroupBox1, "Label2", QRect(56, 32, 130, 20), Qt::AlignHCenter | Qt::AlignVCenter);
  SetBold(*Label2);
  QPalette numberColours = Label2->palette();
  numberColours.setColor(QPalette::WindowText, Qt::blue);
  numberColours.setColor(QPalette::Window, Qt::white);
  Label2->setPalette(numberColours);
  Label2->setAutoFillBackground(true);
  Label3 = MakeCentredLabel(GroupBox1, "Label3", QStringLiteral("môže byť zaevidovaná..."),
                            QRect(4, 58, 235, 16), true);
  Label4 = MakeCentredLabel(GroupBox1, "Label4", QString(), QRect(46, 78, 150, 13), false);
  Label5 = MakeCentredLabel(GroupBox1, "Label5", QString(), QRect(4, 98, 235, 40), false);

  // "Zaevidovať" first in tab order: Enter right after the window opens
  // records, unless another document would be replaced (FormShow).
  Button1 = MakeButton(this, "Button1", QStringLiteral("Zaevidovať"), QRect(138, 156, 105, 25));
  Button2 = MakeButton(this, "Button2", QStringLiteral("Zrušiť evidenciu"), QRect(16, 156, 105, 25));
  connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
  connect(Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));

  SetBorderStyle(TBorderStyle::Single);
  CenterOnScreen();
}

// Both kinds of overwrite use this same warning text.
QString TForm13::OverwriteWarningText() {
  return QStringLiteral("Upozornenie:Pri zaevidovaní budú údaje\nna faktúre (predfaktúre) prepísané!");
}

// The order matters: the duplicate warning is set first, the kind check runs only when there is no
// warning yet, and focus is chosen from the result.
void TForm13::FormShow() {
  Label5->setText(DuplicateNumberFound ? OverwriteWarningText() : QString());
  WarnWhenOtherKindIsReplaced();
  SetActiveControl(ReplacesAnotherDocument() ? Button2 : Button1);
}

// True only when a warning is shown and the number is not the one being edited. For example,
// editing A1 and keeping A1 gives false, so "Zaevidovať" gets focus. A new document (empty
// EditedDocumentNumber) with a warning gives true.
bool TForm13::ReplacesAnotherDocument() const {
  if (Label5->text().isEmpty()) return false;
  return EditedDocumentNumber.isEmpty() ||
         !cp1250::SameText(ToCp1250(Shared().InvoiceNumber), ToCp1250(EditedDocumentNumber));
}

void TForm13::Evidencia() {
  Label2->setText(Shared().InvoiceNumber);
  // The total is shown with CurrToStr and the "Sk s DPH" suffix.
  Label4->setText(QStringLiteral("[ v sume ") + ToQString(CurrToStr(DocumentTotals.TotalWithVat)) +
                  QStringLiteral(" Sk s DPH ]"));
}

// Warns only when a record already exists under the current number and its stored kind differs
// from the current kind.
void TForm13::WarnWhenOtherKindIsReplaced() {
  if (!Label5->text().isEmpty()) return;
  try {
    TCachedIniFile issued(Shared().DataFilePath(datafiles::kVydaneFakt));
    const std::string number = ToCp1250(Shared().InvoiceNumber);
    if (!issued.SectionExists(number)) return;
    const std::string storedKind = issued.ReadString(number, datafiles::issued::kOdberatelDruhFaktury, "");
    if (storedKind != ToCp1250(Shared().OdberatelDruhFaktury)) Label5->setText(OverwriteWarningText());
  } catch (const std::exception&) {
    // An unreadable file is reported by the recording itself.
  }
}

// The number and texts come from the shared record, converted with ToCp1250; the items and totals
// come from InvoiceItems and DocumentTotals.
IssuedInvoiceDocument TForm13::CurrentDocument() const {
  IssuedInvoiceDocument document;
  document.Number = ToCp1250(Shared().InvoiceNumber);
  document.Header = datafiles::issued::ConvertHeader<std::string>(
      Shared().CurrentInvoice(), [](const QString& text) { return ToCp1250(text); });
  document.Items = InvoiceItems;
  document.TotalWithVat = DocumentTotals.TotalWithVat;
  document.TotalWithoutVat = DocumentTotals.TotalWithoutVat;
  document.VatAmount = DocumentTotals.VatAmount;
  document.RoundingNote = ToCp1250(DocumentTotals.RoundingNote);
  return document;
}

void TForm13::RecordInvoice() {
  RecordIssuedInvoice(CurrentDocument(), Shared().DataFilePath(datafiles::kVydaneFakt),
                      Shared().DataFilePath(datafiles::kNastavSys));
  // The list of all issued documents is shown anew at its next opening.
  if (TFormBase* list = IssuedDocumentsList()) list->Close();
}

void TForm13::Button1Click() {
  // The warning is cleared first, so it does not show on the next opening.
  Label5->clear();
  RecordInvoice();
  Close();
  // Both windows live for the whole run, so the callback may stay set.
  Form11->OkPressed = [this] { Label5->clear(); };
  Form11->Show();
}

// Closes without writing anything, after clearing the warning.
void TForm13::Button2Click() {
  Label5->clear();
  Close();
}

void TForm13::FormPaint(QPainter& canvas) {
  PaintFormBackground(canvas);
  SetBackgroundBrush(*GroupBox1);
}
