/*
 * Builds the bank list window: a bold title, a 5-column, 30-row grid and "Zatvoriť". The grid's
 * cells are not written here; WriteBankTable fills them from outside. The window is centred on the
 * main window rather than on the screen.
 */
#include "bank/Unit42.h"

#include "Application.h"
#include "StringGrid.h"
#include "WindowFont.h"
#include "shared/SharedRecord.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

TForm42* Form42 = nullptr;

TForm42::TForm42(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("Form42"));
  setFont(ClassicWindowFont());
  SetCaption(QStringLiteral("Zoznam bánk a ich kódov"));
  SetClientSize(600, 385);

  GroupBox1 = new QGroupBox(this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(8, 4, 585, 338);
  Label1 = new QLabel(
      QStringLiteral(
          "Zoznam bánk a Identifikačné kódy pre tuzemský platobný styk  (podľa zoznamu NBS k dňu 28.6.2004)"),
      GroupBox1);
  Label1->setObjectName(QStringLiteral("Label1"));
  QFont bold = Label1->font();
  bold.setBold(true);
  // Only the title is bold; the rest of the window keeps the classic font.
  Label1->setFont(bold);
  Label1->move(8, 14);
  Label1->adjustSize();

  StringGrid1 = new TStringGrid(GroupBox1, QStringLiteral("StringGrid1"));
  StringGrid1->setGeometry(8, 34, 569, 297);
  StringGrid1->SetColCount(5);
  // 30 rows hold the header and the 23 banks of the table, leaving 6 empty rows.
  StringGrid1->SetRowCount(30);
  // The widths add up to 653, more than the grid's 569-pixel width.
  const int widths[] = {325, 82, 81, 78, 87};
  for (int col = 0; col < 5; ++col) StringGrid1->SetColWidth(col, widths[col]);
  StringGrid1->SetDefaultRowHeight(20);

  Button1 = new QPushButton(QStringLiteral("Zatvoriť"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(262, 352, 75, 25);
  connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));

  SetBorderStyle(TBorderStyle::Single);
  CenterOn(Shared().MainWindow());
}

void TForm42::FormPaint(QPainter& canvas) {
  PaintFormBackground(canvas);
  SetBackgroundBrush(*GroupBox1);
}
