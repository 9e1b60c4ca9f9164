#include "addressbook/VyberOdberatel.h"

#include "AddressBook.h"
#include "Application.h"
#include "Edit.h"
#include "IniFile.h"
#include "QtText.h"
#include "StringGrid.h"
#include "WindowFont.h"
#include "shared/SharedRecord.h"

#include <QPushButton>

TVyberOdberatel* VyberOdberatel = nullptr;

TVyberOdberatel::TVyberOdberatel(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("VyberOdberatel"));
  setFont(ClassicWindowFont());
  SetCaption(QStringLiteral("Výber odberateľa"));

  StringGrid1 = new TStringGrid(this, QStringLiteral("StringGrid1"));
  StringGrid1->SetColCount(2);
  StringGrid1->SetRowCount(11);
  StringGrid1->SetColWidth(0, 101);
  StringGrid1->SetColWidth(1, 81);
  StringGrid1->SetDefaultRowHeight(16);
  StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  StringGrid1->setGeometry(8, 8, 206, 196);
  connect(StringGrid1, &TStringGrid::DblClick, this, Guarded([this] { StringGrid1DblClick(); }));
  connect(StringGrid1, &TStringGrid::KeyPressed, this,
          [this](QChar key) { RunGuarded([&] { StringGrid1KeyPress(key); }); });

  Button1 = new QPushButton(QStringLiteral("Ok"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(74, 212, 75, 25);
  connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
  // Esc leaves without a pick, like "Ok".
  SetCancelButton(Button1);

  SetClientSize(222, 245);
  SetBorderStyle(TBorderStyle::Single);
  CenterOnScreen();
}

void TVyberOdberatel::FormActivate() {
  StringGrid1->SetCells(0, 0, QStringLiteral("Meno odb."));
  StringGrid1->SetCells(1, 0, QStringLiteral("IČO"));
  ReloadList();
}

void TVyberOdberatel::LoadSections() {
  const TIniFile ini(Shared().DataFilePath(datafiles::kAdresar));
  ini.ReadSections(CompanyNames);
}

void TVyberOdberatel::FillGrid() {
  // One read of the file for all companies: a read per company made a long
  // address book (or one long company name) take seconds.
  const TIniFileSnapshot ini(Shared().DataFilePath(datafiles::kAdresar));
  const int count = CompanyNames.Count();
  StringGrid1->SetRowCount(AddressListRowCount(count));
  for (int i = 0; i < count; ++i) {
    const std::string& name = CompanyNames[i];
    StringGrid1->SetCells(0, i + 1, ToQString(name));
    StringGrid1->SetCells(
        1, i + 1, ToQString(ini.ReadString(name, datafiles::adresar::kICOFirmy, datafiles::kMissingValue)));
  }
  // Rows below the last company are emptied: what an earlier fill (another
  // data folder) left there could not be picked anyway.
  for (int row = count + 1; row < StringGrid1->RowCount(); ++row) {
    StringGrid1->SetCells(0, row, {});
    StringGrid1->SetCells(1, row, {});
  }
  // Each fill starts at the first company: a position kept from a longer
  // list would hide the first companies of a shorter one, and the row a
  // key picks is always in view.
  StringGrid1->SetRow(1);
  StringGrid1->scrollToTop();
}

void TVyberOdberatel::ReloadList() {
  LoadSections();
  FillGrid();
}

void TVyberOdberatel::PickCompany() {
  LoadSections();
  PickedRow = StringGrid1->Row();
  const int index = PickedRow - 1;
  if (index < 0 || index >= CompanyNames.Count()) return;
  const std::string name = CompanyNames[index];
  const AddressBookEntry company =
      ReadAddressBookEntry(TIniFile(Shared().DataFilePath(datafiles::kAdresar)), name);
  if (CompanyPicked) {
    CompanyPicked(company);
    Close();
  }
}

void TVyberOdberatel::FormPaint(QPainter& canvas) { PaintFormBackground(canvas); }
