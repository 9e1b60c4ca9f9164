/*
 * These tests cover TStringGrid, where grid row 0 is a header and only the rows under it appear as
 * model rows, so grid row r is model row r - 1. Cells and SetCells take the column first, while
 * model()->index takes the row first. The tests cover cells outside the grid, resizing, whole rows
 * set from cp1250 bytes, the current row, and the signals raised by mouse and keys.
 */
#include "StringGrid.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <string_view>

namespace {

// RowCount counts the header but the model's rowCount does not, so 11 becomes 10, and grid cell
// (2, 10) is model index (9, 2).
TEST(StringGridTest, HeaderIsRowZeroAndCountsInRowCount) {
  TStringGrid grid(nullptr, "StringGrid1");
  grid.SetColCount(3);
  grid.SetRowCount(11);
  EXPECT_EQ(grid.RowCount(), 11);
  EXPECT_EQ(grid.rowCount(), 10);  // ten scrolling rows under the header
  grid.SetCells(0, 0, "Druh");
  grid.SetCells(2, 10, "posledný");
  EXPECT_EQ(grid.Cells(0, 0), "Druh");
  EXPECT_EQ(grid.model()->headerData(0, Qt::Horizontal).toString(), "Druh");
  EXPECT_EQ(grid.Cells(2, 10), "posledný");
  EXPECT_EQ(grid.model()->index(9, 2).data().toString(), "posledný");
}

TEST(StringGridTest, CellsOutsideTheGridReadEmptyAndIgnoreWrites) {
  TStringGrid grid;
  grid.SetColCount(2);
  grid.SetRowCount(2);
  struct Case {
    int col, row;
  } cases[] = {{-1, 1}, {2, 1}, {0, -1}, {0, 2}, {5, 5}};
  for (const Case& c : cases) {
    grid.SetCells(c.col, c.row, "x");
    EXPECT_EQ(grid.Cells(c.col, c.row), "") << c.col << "," << c.row;
  }
  EXPECT_EQ(grid.RowCount(), 2);
  EXPECT_EQ(grid.ColCount(), 2);
}

TEST(StringGridTest, CellsSurviveGrowingAndShrinkingDropsRowsBeyond) {
  TStringGrid grid;
  grid.SetColCount(1);
  grid.SetRowCount(3);
  grid.SetCells(0, 1, "a");
  grid.SetCells(0, 2, "b");
  grid.SetRowCount(5);
  EXPECT_EQ(grid.Cells(0, 1), "a");
  EXPECT_EQ(grid.Cells(0, 4), "");
  // Shrinking to 2 drops grid row 2, so growing back to 3 gives that row empty instead of "b".
  grid.SetRowCount(2);
  grid.SetRowCount(3);
  EXPECT_EQ(grid.Cells(0, 1), "a");
  EXPECT_EQ(grid.Cells(0, 2), "");
}

// A row set whole from cp1250 bytes is kept as its bytes: every way of
// reading a cell gives its text, and later writes (a cell, part of a row, the
// column count) change only what they name.
TEST(StringGridTest, RowsSetFromCp1250BytesReadAndChangeAsTexts) {
  TStringGrid grid;
  grid.SetColCount(3);
  grid.SetRowCount(4);
  const std::string_view row[] = {"\x8A\xE1rka", "", "12,5"};  // "Šárka"
  // The empty middle field gives an empty cell, not a missing one.
  grid.SetRowCp1250(1, 0, row);
  grid.SetRowCp1250(2, 0, row);
  const std::string_view part[] = {"x", "y", "z"};
  // The row starts at column 1, so "x" lands in column 1, "y" in column 2, and column 0 of row 3
  // stays empty.
  grid.SetRowCp1250(3, 1, part);  // a part of a row; "z" falls outside
  // Only "z" shows in column 2 of the header, since the grid has three columns.
  grid.SetRowCp1250(0, 0, part);  // the header row takes texts as well

  const struct {
    int col, row;
    const char* text;
  } cells[] = {{0, 1, "Šárka"}, {1, 1, ""},  {2, 1, "12,5"}, {0, 3, ""},
               {1, 3, "x"},     {2, 3, "y"}, {2, 0, "z"}};
  for (const auto& c : cells) {
    EXPECT_EQ(grid.Cells(c.col, c.row), QString::fromUtf8(c.text)) << c.col << "," << c.row;
    // The header row has no model row, so it is read through Cells only.
    if (c.row > 0) {
      EXPECT_EQ(grid.model()->index(c.row - 1, c.col).data().toString(), QString::fromUtf8(c.text));
    }
  }

  // Writing one cell of a row set from bytes leaves its neighbours as they were.
  grid.SetCells(1, 1, "nové");
  EXPECT_EQ(grid.Cells(0, 1), "Šárka");
  EXPECT_EQ(grid.Cells(1, 1), "nové");
  EXPECT_EQ(grid.Cells(2, 1), "12,5");
  grid.SetColCount(2);
  grid.SetColCount(3);
  // Column 0 of row 2 is kept through the shrink and regrow.
  EXPECT_EQ(grid.Cells(0, 2), "Šárka");
  EXPECT_EQ(grid.Cells(2, 2), "");  // dropped with its column
  const std::string_view empty[] = {"", "", ""};
  grid.SetRowCp1250(2, 0, empty);
  EXPECT_EQ(grid.Cells(0, 2), "");
  // A byte row written over row 1 replaces "nové" with the row's own empty field.
  grid.SetRowCp1250(1, 0, row);  // over a row of texts
  EXPECT_EQ(grid.Cells(1, 1), "");
}

TEST(StringGridTest, CurrentRowStartsBelowTheHeaderAndFollowsSetRow) {
  TStringGrid grid;
  grid.SetColCount(2);
  grid.SetRowCount(5);
  // A new grid starts on the first row under the header.
  EXPECT_EQ(grid.Row(), 1);
  grid.SetRow(4);
  EXPECT_EQ(grid.Row(), 4);
  grid.SetRow(0);  // the header cannot be the current row
  EXPECT_EQ(grid.Row(), 4);
  // 5 equals RowCount, one past the last row, so it is ignored like 0.
  grid.SetRow(5);
  EXPECT_EQ(grid.Row(), 4);
}

TEST(StringGridTest, DoubleClickAndEnterAreSignalled) {
  TStringGrid grid;
  grid.SetColCount(2);
  grid.SetRowCount(4);
  grid.resize(200, 200);
  grid.show();
  QSignalSpy dbl(&grid, &TStringGrid::DblClick);
  QSignalSpy enter(&grid, &TStringGrid::EnterPressed);
  QSignalSpy keys(&grid, &TStringGrid::KeyPressed);
  grid.SetRow(2);
  // Model row 1 is grid row 2, the current row, so the double click leaves Row at 2.
  const QPoint where = grid.visualRect(grid.model()->index(1, 0)).center();
  QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, where);
  EXPECT_EQ(dbl.count(), 1);
  EXPECT_EQ(grid.Row(), 2);
  // Return raises EnterPressed and also KeyPressed with character 13, while A raises only
  // KeyPressed with 'a'.
  QTest::keyClick(&grid, Qt::Key_Return);
  QTest::keyClick(&grid, Qt::Key_A);
  EXPECT_EQ(enter.count(), 1);
  ASSERT_EQ(keys.count(), 2);
  EXPECT_EQ(keys.at(0).at(0).value<QChar>(), QChar(13));
  EXPECT_EQ(keys.at(1).at(0).value<QChar>(), QChar('a'));
}

TEST(StringGridTest, KeyReleasedCarriesTheKeyOfEveryRelease) {
  TStringGrid grid;
  grid.SetColCount(1);
  grid.SetRowCount(3);
  QSignalSpy released(&grid, &TStringGrid::KeyReleased);
  QSignalSpy entered(&grid, &TStringGrid::EnterPressed);
  // The lone release and the release half of the A click make two releases.
  QTest::keyRelease(&grid, Qt::Key_Return);
  QTest::keyClick(&grid, Qt::Key_A);
  ASSERT_EQ(released.count(), 2);
  EXPECT_EQ(released[0][0].toInt(), Qt::Key_Return);
  EXPECT_EQ(released[1][0].toInt(), Qt::Key_A);
  EXPECT_EQ(entered.count(), 0);  // a release alone is no Enter
}

}  // namespace
