/*
 * Lists the documents in the issued-invoices data file in a four-column grid and exports the
 * chosen one as an HTML page. On activation the section names are read into InvoiceNumbers and the
 * grid is filled from the same loaded file. The export button and a double-click both take the
 * number in column 1 of the current row and load that document into the global
 * ExportSelectedInvoice. They then pad its kind and number, ask for a file name and write the page
 * built with the shared HlavText and PatText.
 */
#include "export/Unit33.h"

#include "Application.h"
#include "CachedIni.h"
#include "DataFiles.h"
#include "DialogService.h"
#include "FileSystem.h"
#include "IssuedInvoiceReader.h"
#include "QtText.h"
#include "StringGrid.h"
#include "WindowFont.h"
#include "lists/ListWindowParts.h"
#include "shared/SharedRecord.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <span>
#include <string_view>

TExportRTF* ExportRTF = nullptr;
// Holds the last exported document: LoadSelectedInvoice fills it, Export pads its heading, and
// WriteHtml reads it.
htmlexport::ExportDocument ExportSelectedInvoice;

namespace {

// One cell per header and per column width given to the grid.
constexpr int kColumns = 4;
constexpr int kNumberColumn = 1;

}  // namespace

TExportRTF::TExportRTF(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("ExportRTF"));
  setFont(ClassicWindowFont());
  SetCaption(QStringLiteral("Export "));
  SetClientSize(645, 345);

  GroupBox1 = new QGroupBox(this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(8, 8, 625, 297);
  Label1 = new QLabel(
      QStringLiteral(
          "Vyberte si  faktúru, ktorá sa bude  exportovať do formátu *.htm pre odoslanie  emailom."),
      GroupBox1);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setGeometry(16, 16, 593, 16);

  StringGrid1 = MakeListGrid(GroupBox1, {51, 100, 323, 95}, 20, QRect(16, 40, 593, 241));
  StringGrid1->SetCellColor(QApplication::palette().color(QPalette::ToolTipBase));

  Button1 = MakeListButton(this, "Button1", QStringLiteral("Zrušiť"), QRect(248, 312, 75, 25));
  Button2 = MakeListButton(this, "Button2", QStringLiteral("Exportovať"), QRect(328, 312, 75, 25));

  connect(StringGrid1, &TStringGrid::DblClick, this, Guarded([this] { StringGrid1DblClick(); }));
  connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
  connect(Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));
  SetBorderStyle(TBorderStyle::Single);
}

// The headers come first; the sections must be read before the grid is filled, because FillGrid
// sizes and fills the grid from InvoiceNumbers.
void TExportRTF::FormActivate() {
  SetHeaders();
  // One load of the file serves the numbers and the rows.
  TCachedIniFile file(Shared().DataFilePath(datafiles::kVydaneFakt));
  LoadSections(file);
  FillGrid(file);
}

void TExportRTF::SetHeaders() {
  WriteHeaders(*StringGrid1, {"Druh FA", "Číslo FA", "Odberateľ", "Spolu s DPH"});
}

void TExportRTF::LoadSections(TCachedIniFile& file) {
  // The list is cleared before reading, so a repeated activation does not append the same numbers
  // twice.
  InvoiceNumbers.Clear();
  file.ReadSections(InvoiceNumbers);
}

void TExportRTF::FillGrid(TCachedIniFile& file) {
  const int documents = InvoiceNumbers.Count();
  // The documents and ten empty rows; eleven rows without any document.
  StringGrid1->SetRowCount(documents + 10 + (documents == 0 ? 1 : 0));
  // Each row goes to the grid as its cp1250 bytes, converted only when shown:
  // a text object per cell made a long list slow to open.
  int row = 1;
  // Rows start at 1, just below the header, and row is advanced once for each row the callback
  // receives.
  htmlexport::ForEachExportListRow(
      file, InvoiceNumbers,
      [&](std::span<const std::string_view, kColumns> cells) { StringGrid1->SetRowCp1250(row++, 0, cells); });
  // Rows after the last document are cleared, so a refill with fewer documents leaves no stale
  // rows.
  ClearRowsFrom(*StringGrid1, documents + 1);
}

void TExportRTF::LoadSelectedInvoice() {
  htmlexport::ExportDocument& selected = ExportSelectedInvoice;
  // The current row's number column picks the document; an empty cell returns before anything is
  // read from the file.
  selected.heading.number = ToCp1250(StringGrid1->Cells(kNumberColumn, StringGrid1->Row()));
  if (selected.heading.number.empty()) return;
  TCachedIniFile file(Shared().DataFilePath(datafiles::kVydaneFakt));
  // The kind is taken from the loaded values by its index.
  selected.values = datafiles::issued::ReadForEditing(file, selected.heading.number);
  selected.heading.kind =
      selected.values[datafiles::issued::ValueIndex(datafiles::issued::kOdberatelDruhFaktury)];
}

void TExportRTF::Export() {
  LoadSelectedInvoice();
  htmlexport::PaddedHeading& heading = ExportSelectedInvoice.heading;
  // The heading is replaced by its padded form, and the empty check is applied to that padded
  // result.
  heading = htmlexport::PadKindAndNumber(heading.kind, heading.number);
  // No row with a number, or a document without a kind: nothing happens.
  if (heading.kind.empty() || heading.number.empty()) return;

  TSaveDialogOptions options;
  options.filter = QStringLiteral("htm (*.htm);;html (*.html)");
  options.defaultExt = QStringLiteral("htm");
  // The suggested file name is the padded kind, and overwriting an existing file is not confirmed.
  options.fileName = ToQString(heading.kind);
  options.confirmOverwrite = false;
  QString fileName;
  // A cancelled dialog writes nothing.
  if (!DialogService::Instance().ExecuteSaveDialog(this, options, fileName)) return;
  WriteHtml(fileName);
}

void TExportRTF::WriteHtml(const QString& fileName) {
  const std::string page =
      htmlexport::HtmlPage(ExportSelectedInvoice, ToCp1250(Shared().HlavText), ToCp1250(Shared().PatText));
  // The file name is converted with QFile::encodeName, and the page is written as cp1250 bytes.
  FileSystem::Default().WriteFileAtomically(QFile::encodeName(fileName).toStdString(), page);
}

void TExportRTF::Button2Click() { Export(); }

// A double-click exports exactly as the export button does.
void TExportRTF::StringGrid1DblClick() { Export(); }

void TExportRTF::Button1Click() { Close(); }

void TExportRTF::FormPaint(QPainter& canvas) {
  PaintFormBackground(canvas);
  SetBackgroundBrush(*GroupBox1);
}
