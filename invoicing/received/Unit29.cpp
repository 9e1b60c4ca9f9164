/*
 * Builds and runs the list of all received invoices. The constructor lays out the grid, the two
 * total labels, the toolbar buttons and the hidden delete panel, and wires each signal through
 * Guarded. Every activation rebuilds the grid: LoadSections reads the section names into
 * SectionNames, then FillGrid turns them into rows and totals and frees them. ListBox1 keeps one
 * section per filled row, so LoadSelected and AskDelete turn the current row into a section.
 * Opening a row hands the record to PrijNovejFakt through ListSelectedReceived and
 * ReceivedEditFromList, then reloads. Deleting goes from AskDelete through the "Áno" button to
 * DeleteSelected.
 */
#include "received/Unit29.h"

#include "Application.h"
#include "DataFiles.h"
#include "DialogService.h"
#include "QtText.h"
#include "QuickReport.h"
#include "ReceivedInvoices.h"
#include "ReceivedLists.h"
#include "ShowOnDemand.h"
#include "StringGrid.h"
#include "ValueLabel.h"
#include "WindowFont.h"
#include "lists/ListWindowParts.h"
#include "received/Unit28.h"
#include "reports/Unit35.h"
#include "shared/SharedRecord.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

// Null until the window is created at start-up.
TVsetkyPrijate* VsetkyPrijate = nullptr;
// AskDelete sets it, LoadSelected clears it and DeleteSelected erases the section it names, so a
// row opened for editing after the question cancels the pending delete.
std::string ReceivedDeleteSection;

namespace {

// One per width in the grid and one per header in SetHeaders.
constexpr int kColumns = 10;
// An empty cell in this column marks a row that holds no record.
constexpr int kPoradCisloColumn = 1;
// Its text is shown in the delete question.
constexpr int kCisloFaColumn = 2;

}  // namespace

TVsetkyPrijate::TVsetkyPrijate(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("VsetkyPrijate"));
  setFont(ClassicWindowFont());
  SetCaption(QStringLiteral("Všetky prijaté"));
  SetClientSize(736, 255);

  // The widths are listed in the column order of SetHeaders.
  StringGrid1 = MakeListGrid(this, {30, 93, 95, 171, 64, 62, 64, 61, 64, 64}, 20, QRect(4, 4, 728, 198));
  StringGrid1->SetCellColor(kListCellColour);

  Label1 = MakeListLabel(this, "Label1", QStringLiteral("Faktúry:"), QRect(10, 210, 70, 16));
  Label3 = MakeListLabel(this, "Label3", {}, QRect(82, 210, 320, 16));
  Label2 = MakeListLabel(this, "Label2", QStringLiteral("Predfaktúry:"), QRect(10, 230, 70, 16));
  Label4 = MakeListLabel(this, "Label4", {}, QRect(82, 230, 320, 16));
  // Both totals are shown in bold, leaving the captions plain.
  for (QLabel* total : {Label3, Label4}) {
    QFont bold = total->font();
    bold.setBold(true);
    total->setFont(bold);
  }

  SpeedButton1 = MakeListBarButton(this, "SpeedButton1", ListBarPicture::Delete,
                                   QStringLiteral("Zmazať faktúru"), QPoint(580, 210));
  SpeedButton2 = MakeListBarButton(this, "SpeedButton2", ListBarPicture::Help, QStringLiteral("Pomoc"),
                                   QPoint(618, 210));
  SpeedButton3 = MakeListBarButton(this, "SpeedButton3", ListBarPicture::Print, QStringLiteral("Tlačiť"),
                                   QPoint(656, 210));
  SpeedButton5 = MakeListBarButton(this, "SpeedButton5", ListBarPicture::Close,
                                   QStringLiteral("Zatvoriť okno"), QPoint(694, 210));

  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setLineWidth(2);
  panel->setAutoFillBackground(true);
  panel->setGeometry(228, 60, 280, 104);
  Panel1 = panel;
  // The panel is shown only by AskDelete, and each of its two buttons hides it again.
  Label5 = MakeListLabel(Panel1, "Label5", QStringLiteral("Chcete zmazať túto faktúru (predfaktúru):"),
                         QRect(10, 10, 260, 16));
  Label6 = MakeListLabel(Panel1, "Label6", QStringLiteral("Číslo fa:"), QRect(10, 36, 60, 16));
  Label7 = MakeValueLabel(Panel1, "Label7", QRect(72, 36, 198, 16), Qt::AlignLeft | Qt::AlignVCenter);
  QPalette blue = Label7->palette();
  blue.setColor(QPalette::WindowText, Qt::blue);
  Label7->setPalette(blue);
  Button2 = MakeListButton(Panel1, "Button2", QStringLiteral("Nie"), QRect(50, 66, 80, 25));
  Button1 = MakeListButton(Panel1, "Button1", QStringLiteral("Áno"), QRect(150, 66, 80, 25));
  Panel1->hide();
  AddQuestionPanel(Panel1, Button2);

  connect(StringGrid1, &TStringGrid::DblClick, this, Guarded([this] { StringGrid1DblClick(); }));
  // Only the release of an Enter pressed in the grid opens a row: the Enter
  // that closed the received-invoice window or a box over this one is
  // released here but was pressed elsewhere.
  connect(StringGrid1, &TStringGrid::KeyPressed, this, [this](QChar key) {
    // Character 13 is the carriage return that Enter produces.
    if (key == QChar(13)) enterPressedInGrid_ = true;
  });
  connect(StringGrid1, &TStringGrid::KeyReleased, this,
          [this](int key) { RunGuarded([&] { StringGrid1KeyUp(key); }); });
  connect(SpeedButton1, &QToolButton::clicked, this, Guarded([this] { AskDelete(); }));
  connect(SpeedButton2, &QToolButton::clicked, this, Guarded([this] { SpeedButton2Click(); }));
  connect(SpeedButton3, &QToolButton::clicked, this, Guarded([this] { SpeedButton3Click(); }));
  connect(SpeedButton5, &QToolButton::clicked, this, Guarded([this] { SpeedButton5Click(); }));
  connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
  connect(Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));

  SetBorderStyle(TBorderStyle::Single);
}

// Row 0 holds the headers, so records start at row 1.
void TVsetkyPrijate::SetHeaders() {
  WriteHeaders(*StringGrid1, {"Druh", "Porad. číslo", "Číslo fa.", "Dodávateľ", "Dátum vyst.", "Splatnosť",
                              "Bez DPH", "DPH", "Spolu s DPH", "Uhradená"});
}

// The grid is rebuilt from the file at every activation, so changes saved while the window was
// away are shown.
void TVsetkyPrijate::FormActivate() {
  SetHeaders();
  ClearGrid();
  ReloadList();
}

// Clears every row below the header row.
void TVsetkyPrijate::ClearGrid() { ClearRowsFrom(*StringGrid1, 1); }

// SectionNames is created only when missing and is emptied before the read, so names from an
// earlier read never stay.
void TVsetkyPrijate::LoadSections() {
  if (!SectionNames) SectionNames = std::make_unique<TStringList>();
  SectionNames->Clear();
  TCachedIniFile file(Shared().DataFilePath(datafiles::kPrijateFakt));
  file.ReadSections(*SectionNames);
}

// Both totals are cleared first, so they stay empty if the read throws.
void TVsetkyPrijate::FillGrid() {
  Label3->clear();
  Label4->clear();
  received::ReceivedListRows list;
  {
    // The file object lives only for the read, in its own block.
    TCachedIniFile file(Shared().DataFilePath(datafiles::kPrijateFakt));
    // Without SectionNames, for example when FillGrid runs without LoadSections, an empty list is
    // passed.
    list = received::ListReceivedInvoices(file, SectionNames ? *SectionNames : TStringList());
  }
  // After this, SectionNames is null again until the next LoadSections.
  SectionNames.reset();
  const int records = static_cast<int>(list.cells.size());
  // The records and nine empty rows below them; ten without any record.
  StringGrid1->SetRowCount(records + 10 + (records == 0 ? 1 : 0));
  // Filled in the same order as the grid rows, so row r maps to ListBox1[r - 1].
  ListBox1.Clear();
  for (int i = 0; i < records; ++i) {
    ListBox1.Add(list.sections[static_cast<size_t>(i)]);
    for (int col = 0; col < kColumns; ++col)
      StringGrid1->SetCells(col, i + 1,
                            ToQString(list.cells[static_cast<size_t>(i)][static_cast<size_t>(col)]));
  }
  // Empties rows still holding text from a longer earlier list.
  ClearRowsFrom(*StringGrid1, records + 1);
  Label3->setText(ToQString(list.invoicesTotal));
  Label4->setText(ToQString(list.proFormaTotal));
}

void TVsetkyPrijate::ReloadList() {
  LoadSections();
  FillGrid();
}

// Both sections are cleared before any check, so each early return leaves
// ListSelectedReceived.Section empty, and OpenSelected tests exactly that. The header row 0, an
// empty number cell and a row past the last record all return early.
void TVsetkyPrijate::LoadSelected() {
  const int row = StringGrid1->Row();
  ReceivedDeleteSection.clear();
  ListSelectedReceived.Section.clear();
  if (ListBox1.Count() == 0 || StringGrid1->Cells(kPoradCisloColumn, row).isEmpty()) return;
  if (row < 1 || row > ListBox1.Count()) return;
  TCachedIniFile file(Shared().DataFilePath(datafiles::kPrijateFakt));
  ListSelectedReceived = received::ReadReceivedInvoice(file, ListBox1[row - 1]);
}

// The flag is raised before the window is shown; the received-invoice window lowers it when it
// closes.
void TVsetkyPrijate::OpenSelected() {
  LoadSelected();
  if (ListSelectedReceived.Section.empty()) return;
  ReceivedEditFromList = 1;
  ShowOnDemand(PrijNovejFakt, this);
  ReloadList();  // shows the change saved there
}

void TVsetkyPrijate::StringGrid1DblClick() { OpenSelected(); }

// Both the main Return key and the keypad Enter are accepted. The flag is cleared before opening,
// so each opening needs a new press inside the grid.
void TVsetkyPrijate::StringGrid1KeyUp(int key) {
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
  if (!enterPressedInGrid_) return;
  enterPressedInGrid_ = false;
  OpenSelected();
}

// Only a row holding a record asks the question. Its section is kept for DeleteSelected.
void TVsetkyPrijate::AskDelete() {
  const int row = StringGrid1->Row();
  if (StringGrid1->Cells(kPoradCisloColumn, row).isEmpty() || row < 1 || row > ListBox1.Count()) return;
  ReceivedDeleteSection = ListBox1[row - 1];
  Label7->setText(StringGrid1->Cells(kCisloFaColumn, row));
  Panel1->show();
}

void TVsetkyPrijate::Button2Click() { Panel1->hide(); }

// The grid is rebuilt after the erase, so the deleted row disappears and the rows below it move
// up.
void TVsetkyPrijate::Button1Click() {
  Panel1->hide();
  DeleteSelected();
  LoadSections();
  FillGrid();
}

void TVsetkyPrijate::DeleteSelected() {
  // Choosing a row for editing forgets the section: "Áno" then erases nothing.
  if (ReceivedDeleteSection.empty()) return;
  received::DeleteReceivedInvoice(Shared().DataFilePath(datafiles::kPrijateFakt), ReceivedDeleteSection);
}

// Tells the user that a double click or Enter edits a row.
void TVsetkyPrijate::SpeedButton2Click() {
  ShowMessage(QStringLiteral("Editácia položky - dvojklik myškou,\r\nalebo stl. kl. ENTER"));
}

// The preview shows the grid as it is displayed, in the shared print font.
void TVsetkyPrijate::SpeedButton3Click() {
  Form35->FillFromGrid(*StringGrid1, Shared().PrintFont);
  Form35->QuickRep1->Preview();
}

void TVsetkyPrijate::SpeedButton5Click() { Close(); }

void TVsetkyPrijate::FormPaint(QPainter& canvas) { PaintFormBackground(canvas); }
