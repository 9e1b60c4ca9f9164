/*
 * Shows the three held accounts in a 2-column, 4-row grid and hands back the picked one.
 * FormActivate refills the grid from the shared record at each activation. A double click, or any
 * key press on the grid, runs PickAccount. PickAccount passes the current row's two cells to
 * AccountPicked when a callback is set, then closes.
 */
#include "bank/Unit22.h"

#include "Application.h"
#include "StringGrid.h"
#include "WindowFont.h"
#include "shared/SharedRecord.h"

#include <QColor>
#include <QPushButton>

TUctyPrehlad* UctyPrehlad = nullptr;

TUctyPrehlad::TUctyPrehlad(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("UctyPrehlad"));
  setFont(ClassicWindowFont());
  SetCaption(QStringLiteral("Prehľad účtov"));
  SetClientSize(289, 134);

  StringGrid1 = new TStringGrid(this, QStringLiteral("StringGrid1"));
  StringGrid1->SetColCount(2);
  StringGrid1->SetRowCount(4);
  StringGrid1->SetColWidth(0, 139);
  StringGrid1->SetColWidth(1, 131);
  StringGrid1->SetDefaultRowHeight(20);
  StringGrid1->SetCellColor(QColor(255, 255, 225));
  // No scroll bars are needed: 4 rows of 20 fill 80 of the grid's 84 pixels, and columns of 139
  // and 131 fill 270 of its 274.
  StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StringGrid1->setGeometry(8, 8, 274, 84);
  connect(StringGrid1, &TStringGrid::DblClick, this, Guarded([this] { StringGrid1DblClick(); }));
  connect(StringGrid1, &TStringGrid::KeyPressed, this,
          [this](QChar key) { RunGuarded([&] { StringGrid1KeyPress(key); }); });

  Button1 = new QPushButton(QStringLiteral("Ok"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(107, 101, 75, 25);
  connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
  // Esc leaves without a pick, like "Ok".
  SetCancelButton(Button1);

  SetBorderStyle(TBorderStyle::Single);
  CenterOnScreen();
}

void TUctyPrehlad::FormActivate() {
  const SharedRecord& m = Shared();
  // Row 0 is the header; rows 1 to 3 are the three bank/account pairs of the shared record.
  const QString cells[4][2] = {{QStringLiteral("Banka"), QStringLiteral("Číslo účtu")},
                               {m.banka1, m.ucet1},
                               {m.banka2, m.ucet2},
                               {m.banka3, m.ucet3}};
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 2; ++col) StringGrid1->SetCells(col, row, cells[row][col]);
}

void TUctyPrehlad::PickAccount() {
  // Whatever row is current is handed over; if it is row 0, the header texts go to the callback.
  const int row = StringGrid1->Row();
  // Without a callback the picker only closes.
  if (AccountPicked) AccountPicked(StringGrid1->Cells(0, row), StringGrid1->Cells(1, row));
  Close();
}

void TUctyPrehlad::FormPaint(QPainter& canvas) { PaintFormBackground(canvas); }
