// Every date and amount a grid shows fits its cell whole: each grid of each
// window gets the widest values its columns were laid out for, and each cell
// is painted by the grid itself into a picture, where the text's pixels must
// lie inside the cell and span the whole text, not a cut one. The windows' columns were sized for a Windows
// font of 6-pixel digits and 3-pixel commas and points, with the text 2 pixels inside the cell; the widest
// amount of a column is the longest one of "8"s and ",88" that font fitted. With TARVISK_GRID_SHOTS set to a
// folder, each window is also shown with these values and saved there as a PNG to look at.
#include "AppWindowsFixture.h"
#include "ShownText.h"
#include "StringGrid.h"
#include "addressbook/HladajAdresu.h"
#include "addressbook/Unit9.h"
#include "addressbook/VyberOdberatel.h"
#include "bank/Unit22.h"
#include "bank/Unit42.h"
#include "editor/ItemGrid.h"
#include "editor/Unit3.h"
#include "export/Unit33.h"
#include "lists/Unit16.h"
#include "lists/Unit17.h"
#include "lists/Unit27.h"
#include "main/Unit1.h"
#include "received/Unit29.h"
#include "received/Unit31.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

constexpr int kOriginalDigit = 6;
constexpr int kOriginalSign = 3;
constexpr int kOriginalIndent = 2;

// The widest value of a column kind at a column width:
//   D  the longest date
//   A  the longest amount of "8"s and ",88" the original font fitted
//   N  the longest number of "8"s the original font fitted
//   -  a text column (names, addresses): cut with "…" where too long
QString WidestValue(char kind, int columnWidth) {
  const int room = columnWidth - kOriginalIndent;
  switch (kind) {
    case 'D':
      return QStringLiteral("28.12.2026");
    case 'A':
      return QString((room - kOriginalSign - 2 * kOriginalDigit) / kOriginalDigit, QLatin1Char('8')) +
             QStringLiteral(",88");
    case 'N':
      return QString(room / kOriginalDigit, QLatin1Char('8'));
    default:
      return QStringLiteral("Obchodné meno");
  }
}

struct GridCase {
  const char* window;
  std::function<QWidget*()> form;
  const char* kinds;  // one letter per column (WidestValue)
};

TStringGrid& GridOf(const GridCase& c) {
  return *c.form()->findChild<TStringGrid*>(QStringLiteral("StringGrid1"));
}

// Puts the widest values into the first rows of the grid.
void FillWidest(TStringGrid& grid, const char* kinds) {
  if (grid.RowCount() < 4) grid.SetRowCount(4);
  for (int row = 1; row < 4; ++row)
    for (int col = 0; col < grid.ColCount(); ++col)
      grid.SetCells(col, row, WidestValue(kinds[col], grid.ColWidth(col)));
}

// The pixel columns a cell's text takes as the grid paints it: the cell
// grabbed with its text against the same cell grabbed empty; -1 when the two
// do not differ.
struct PaintedText {
  int left = -1;
  int right = -1;
  int Width() const { return left < 0 ? 0 : right - left + 1; }
};

PaintedText PaintedTextOf(TStringGrid& grid, int col, int row) {
  const QRect cell = grid.visualRect(grid.model()->index(row - 1, col));
  const QString text = grid.Cells(col, row);
  const QImage withText = grid.viewport()->grab(cell).toImage();
  grid.SetCells(col, row, QString());
  const QImage empty = grid.viewport()->grab(cell).toImage();
  grid.SetCells(col, row, text);
  PaintedText painted;
  for (int x = 0; x < withText.width(); ++x)
    for (int y = 0; y < withText.height(); ++y)
      if (withText.pixel(x, y) != empty.pixel(x, y)) {
        if (painted.left < 0) painted.left = x;
        painted.right = x;
        break;
      }
  return painted;
}

class GridFitTest : public AppWindowsFixture {
 protected:
  void TearDown() override {
    opened_.clear();
    AppWindowsFixture::TearDown();
  }

  // The windows made at start-up, and the ones made when first opened.
  std::vector<GridCase> AllGrids() {
    QWidget* editor = Open(new TForm3);
    QWidget* search = Open(new TVyhFakt);
    QWidget* receivedSearch = Open(new TVyhPrijFakt);
    QWidget* companySearch = Open(new THladajAdresu);
    return {
        {"Form16", [] { return Form16; }, "-DN-A"},
        {"Form17", [] { return Form17; }, "-NDDD-AAAA"},
        {"VyhFakt", [=] { return search; }, "N-N"},
        {"VsetkyPrijate", [] { return VsetkyPrijate; }, "-NN-DDAAAD"},
        {"VyhPrijFakt", [=] { return receivedSearch; }, "-NN-DAD"},
        {"ExportRTF", [] { return ExportRTF; }, "-N-A"},
        {"Form3", [=] { return editor; }, "--AAA"},
        {"Form9", [] { return Form9; }, "---N"},
        {"UctyPrehlad", [] { return UctyPrehlad; }, "--"},
        {"VyberOdberatel", [] { return VyberOdberatel; }, "-N"},
        {"HladajAdresu", [=] { return companySearch; }, "-"},
    };
  }

 private:
  QWidget* Open(QWidget* window) {
    opened_.emplace_back(window);
    return window;
  }

  std::vector<std::unique_ptr<QWidget>> opened_;
};

TEST_F(GridFitTest, EveryDateAndAmountFitsItsCellWhole) {
  for (const GridCase& c : AllGrids()) {
    TStringGrid& grid = GridOf(c);
    ASSERT_EQ(grid.ColCount(), static_cast<int>(strlen(c.kinds))) << c.window;
    FillWidest(grid, c.kinds);
    const QFontMetrics metrics(grid.font());
    for (int col = 0; col < grid.ColCount(); ++col) {
      if (c.kinds[col] == '-') continue;
      SCOPED_TRACE(std::string(c.window) + " column " + std::to_string(col) + " in " +
                   std::to_string(grid.ColWidth(col)));
      const QString text = grid.Cells(col, 1);
      const int cellWidth = grid.visualRect(grid.model()->index(0, col)).width();
      const PaintedText painted = PaintedTextOf(grid, col, 1);
      // Starts at the indent, ends inside the cell, and is as wide as the
      // whole text's glyphs: a cut text ("88…") would be narrower.
      EXPECT_GE(painted.left, kOriginalIndent) << text.toStdString();
      EXPECT_LT(painted.right, cellWidth) << text.toStdString();
      EXPECT_GE(painted.Width(), metrics.tightBoundingRect(text).width() - 1) << text.toStdString();
      EXPECT_EQ(grid.ShownCellText(col, 1), text);
    }
  }
}

// The bank table's fixed texts are all shown whole.
TEST_F(GridFitTest, TheBankTableShowsEveryTextWhole) {
  Form1->FillBankTable();
  TStringGrid& grid = *Form42->StringGrid1;
  for (int row = 1; row < grid.RowCount(); ++row)
    for (int col = 0; col < grid.ColCount(); ++col)
      EXPECT_EQ(grid.ShownCellText(col, row), grid.Cells(col, row)) << row << "," << col;
}

TEST_F(GridFitTest, ATextWiderThanItsCellIsCutWithAnEllipsis) {
  TStringGrid& grid = *Form17->StringGrid1;
  grid.SetRowCount(2);
  grid.SetCells(5, 1, QString(300, QLatin1Char('W')));
  const QString shown = grid.ShownCellText(5, 1);
  EXPECT_TRUE(shown.endsWith(QChar(0x2026)));
  EXPECT_LE(QFontMetrics(grid.font()).horizontalAdvance(shown),
            grid.visualRect(grid.model()->index(0, 5)).width() - kOriginalIndent);
}

// Not a check: pictures of every window with the widest values, to look at.
TEST_F(GridFitTest, ScreenshotsWhenAskedFor) {
  const QString folder = qEnvironmentVariable("TARVISK_GRID_SHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "TARVISK_GRID_SHOTS not set";
  QDir().mkpath(folder);
  Form1->FillBankTable();
  std::vector<GridCase> cases = AllGrids();
  cases.push_back({"Form42", [] { return Form42; }, "-----"});
  for (const GridCase& c : cases) {
    QWidget* form = c.form();
    form->show();
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
    if (std::string(c.window) != "Form42") FillWidest(GridOf(c), c.kinds);
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
    form->grab().save(folder + QLatin1Char('/') + QLatin1String(c.window) + QStringLiteral(".png"));
    form->hide();
  }
}

}  // namespace
