/*
 * The company list. Each activation writes the header row, empties the old rows and reloads the
 * grid. ReloadList reads the section names into CompanyNames, then FillGrid reads street, town and
 * IČO for each name through a TCachedIniFile and empties CompanyNames afterwards. Picking a row
 * reads that company into ListSelectedCompany, raises ListCompanyEditPending and shows TForm5
 * modally. SpeedButton1Click fills Form36 from the whole address book and opens its preview.
 */
#include "addressbook/Unit9.h"

#include "AddressBook.h"
#include "Application.h"
#include "CachedIni.h"
#include "QtText.h"
#include "QuickReport.h"
#include "StringGrid.h"
#include "WindowFont.h"
#include "addressbook/Unit5.h"
#include "reports/Unit36.h"
#include "shared/SharedRecord.h"

#include <QToolButton>

TForm9* Form9 = nullptr;

namespace {

QToolButton* MakeSpeedButton(QWidget* parent, const char* name, const QString& hint, int x, int y) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QLatin1String(name));
  button->setText(hint);
  button->setToolTip(hint);
  button->setGeometry(x, y, 100, 25);
  return button;
}

}  // namespace

TForm9::TForm9(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("Form9"));
  setFont(ClassicWindowFont());
  SetCaption(QStringLiteral("Adresár firiem"));

  StringGrid1 = new TStringGrid(this, QStringLiteral("StringGrid1"));
  StringGrid1->SetColCount(4);
  StringGrid1->SetRowCount(11);
  // The four widths add up to 514 of the grid's 538 pixels.
  const int widths[] = {197, 156, 85, 76};
  for (int col = 0; col < 4; ++col) StringGrid1->SetColWidth(col, widths[col]);
  StringGrid1->SetDefaultRowHeight(20);
  StringGrid1->setGeometry(8, 8, 538, 280);
  connect(StringGrid1, &TStringGrid::DblClick, this, Guarded([this] { StringGrid1DblClick(); }));
  connect(StringGrid1, &TStringGrid::KeyPressed, this,
          [this](QChar key) { RunGuarded([&] { StringGrid1KeyPress(key); }); });

  SpeedButton1 = MakeSpeedButton(this, "SpeedButton1", QStringLiteral("Tlačiť zoznam"), 8, 296);
  SpeedButton2 = MakeSpeedButton(this, "SpeedButton2", QStringLiteral("Zrušiť"), 446, 296);
  connect(SpeedButton1, &QToolButton::clicked, this, Guarded([this] { SpeedButton1Click(); }));
  connect(SpeedButton2, &QToolButton::clicked, this, Guarded([this] { SpeedButton2Click(); }));

  SetClientSize(554, 329);
  SetBorderStyle(TBorderStyle::Single);
  CenterOnScreen();
}

void TForm9::FormActivate() {
  int col = 0;
  for (const char* header : {"Obchodné meno", "Ulica", "Mesto", "IČO"})
    StringGrid1->SetCells(col++, 0, QString::fromUtf8(header));
  // Runs with the row count left by the previous fill, so rows from a longer earlier list are
  // blanked before the new fill.
  ClearGrid();
  ReloadList();
}

void TForm9::ClearGrid() {
  for (int row = 1; row < StringGrid1->RowCount(); ++row)
    for (int col = 0; col < 4; ++col) StringGrid1->SetCells(col, row, {});
}

void TForm9::LoadSections() {
  CompanyNames.Clear();
  TCachedIniFile ini(Shared().DataFilePath(datafiles::kAdresar));
  ini.ReadSections(CompanyNames);
}

void TForm9::FillGrid() {
  namespace a = datafiles::adresar;
  TCachedIniFile ini(Shared().DataFilePath(datafiles::kAdresar));
  const int count = CompanyNames.Count();
  // Row 0 is the header, so company i goes to row i + 1; AddressListRowCount decides how many rows
  // count companies need.
  StringGrid1->SetRowCount(AddressListRowCount(count));
  for (int i = 0; i < count; ++i) {
    const std::string& name = CompanyNames[i];
    StringGrid1->SetCells(0, i + 1, ToQString(name));
    int col = 1;
    for (const char* key : {a::kAdresaFirmy, a::kMestoFirmy, a::kICOFirmy})
      StringGrid1->SetCells(col++, i + 1, ToQString(ini.ReadString(name, key, datafiles::kMissingValue)));
  }
  // The names are kept only during a fill; PickCompany later takes the name from the cell, not
  // from this list.
  CompanyNames.Clear();
}

void TForm9::ReloadList() {
  LoadSections();
  FillGrid();
}

void TForm9::StringGrid1KeyPress(QChar key) {
  if (key == QChar(13)) PickCompany();
}

void TForm9::PickCompany() {
  const QString name = StringGrid1->Cells(0, StringGrid1->Row());
  // An empty cell below the last company does nothing.
  if (name.isEmpty()) return;
  {
    TCachedIniFile ini(Shared().DataFilePath(datafiles::kAdresar));
    // The cell text is converted back to CP1250 to name the section. The file object is closed
    // before the modal showing begins.
    ListSelectedCompany = ReadAddressBookEntry(ini, ToCp1250(name));
  }
  // Tells Form5's next activation to show this company in edit mode.
  ListCompanyEditPending = 1;
  Form5->ShowModal();
}

void TForm9::SpeedButton1Click() {
  Form36->FillFromAddressBook(ReadAddressBook(Shared().DataFilePath(datafiles::kAdresar)),
                              Shared().PrintFont);
  Form36->QuickRep1->Preview();
}

void TForm9::FormPaint(QPainter& canvas) { PaintFormBackground(canvas); }
