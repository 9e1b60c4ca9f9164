#include "StringGrid.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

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
  grid.SetRowCount(2);
  grid.SetRowCount(3);
  EXPECT_EQ(grid.Cells(0, 1), "a");
  EXPECT_EQ(grid.Cells(0, 2), "");
}

TEST(StringGridTest, CurrentRowStartsBelowTheHeaderAndFollowsSetRow) {
  TStringGrid grid;
  grid.SetColCount(2);
  grid.SetRowCount(5);
  EXPECT_EQ(grid.Row(), 1);
  grid.SetRow(4);
  EXPECT_EQ(grid.Row(), 4);
  grid.SetRow(0);  // the header cannot be the current row
  EXPECT_EQ(grid.Row(), 4);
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
  const QPoint where = grid.visualRect(grid.model()->index(1, 0)).center();
  QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, where);
  EXPECT_EQ(dbl.count(), 1);
  EXPECT_EQ(grid.Row(), 2);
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
  QTest::keyRelease(&grid, Qt::Key_Return);
  QTest::keyClick(&grid, Qt::Key_A);
  ASSERT_EQ(released.count(), 2);
  EXPECT_EQ(released[0][0].toInt(), Qt::Key_Return);
  EXPECT_EQ(released[1][0].toInt(), Qt::Key_A);
  EXPECT_EQ(entered.count(), 0);  // a release alone is no Enter
}

}  // namespace
