/*
 * Lists, in a one-column grid, company names from the address-book data file that match
 * SearchText, up to kResultRows of them under a header row. FillGrid reads every section name of
 * that file and passes them, with SearchText converted to CP1250, to FindCompanyNames. Enter on a
 * row calls PickCompany. PickCompany reads that company's entry into FoundCompany, sets
 * FoundCompanyPending and shows Form5 modally.
 */
#include "addressbook/HladajAdresu.h"

#include "AddressBook.h"
#include "Application.h"
#include "CachedIni.h"
#include "IniFile.h"
#include "QtText.h"
#include "StringGrid.h"
#include "StringList.h"
#include "WindowFont.h"
#include "addressbook/Unit5.h"
#include "shared/SharedRecord.h"

#include <QPushButton>

THladajAdresu* HladajAdresu = nullptr;

THladajAdresu::THladajAdresu(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("HladajAdresu"));
  setFont(ClassicWindowFont());
  SetCaption(QStringLiteral("Vyhľadanie všetkých firiem"));

  StringGrid1 = new TStringGrid(this, QStringLiteral("StringGrid1"));
  StringGrid1->SetColCount(1);
  // One extra row for the header in row 0, so results fill rows 1 to kResultRows.
  StringGrid1->SetRowCount(kResultRows + 1);
  StringGrid1->SetColWidth(0, 204);
  StringGrid1->SetDefaultRowHeight(20);
  StringGrid1->setGeometry(8, 8, 226, 300);
  connect(StringGrid1, &TStringGrid::DblClick, this, Guarded([this] { StringGrid1DblClick(); }));
  connect(StringGrid1, &TStringGrid::KeyPressed, this,
          [this](QChar key) { RunGuarded([&] { StringGrid1KeyPress(key); }); });

  Button1 = new QPushButton(QStringLiteral("Zrušiť"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(83, 316, 75, 25);
  connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));

  SetClientSize(242, 349);
  SetBorderStyle(TBorderStyle::Single);
  CenterOnScreen();
}

void THladajAdresu::FillGrid() {
  StringGrid1->SetCells(0, 0, QStringLiteral("Vyhľadané položky"));
  TStringList names;
  TCachedIniFile(Shared().DataFilePath(datafiles::kAdresar)).ReadSections(names);
  int row = 1;
  // Row counting starts at 1 to stay below the header. The limit kResultRows keeps row within the
  // grid.
  for (const std::string& name : FindCompanyNames(names, ToCp1250(SearchText), kResultRows))
    StringGrid1->SetCells(0, row++, ToQString(name));
}

void THladajAdresu::StringGrid1KeyPress(QChar key) {
  // QChar(13) is the carriage return that Enter sends.
  if (key == QChar(13)) PickCompany();
}

void THladajAdresu::PickCompany() {
  const QString name = StringGrid1->Cells(0, StringGrid1->Row());
  // An empty cell picks nothing.
  if (name.isEmpty()) return;
  FoundCompany = ReadAddressBookEntry(TIniFile(Shared().DataFilePath(datafiles::kAdresar)), ToCp1250(name));
  // FoundCompany and FoundCompanyPending are both set before Form5 is shown.
  FoundCompanyPending = 1;
  Form5->ShowModal();
}

void THladajAdresu::FormPaint(QPainter& canvas) { PaintFormBackground(canvas); }
