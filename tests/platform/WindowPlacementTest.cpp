// The placement rule of every window: the arithmetic on its own, then
// windows shown offscreen (where Qt gives each frame a border of 2 pixels),
// whose whole frame must lie inside the screen's available area. Also runs
// under a window manager (QT_QPA_PLATFORM=xcb), where the frame comes later.
#include "DialogService.h"
#include "FormBase.h"
#include "WindowPlacement.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

TEST(WindowPlacementTest, CentresTheFrameThenMovesItInsideTheArea) {
  const QRect screen(0, 0, 1024, 768);
  const QRect belowAPanel(0, 30, 1024, 738);
  const QRect mainBar(139, 114, 433, 86);  // the main window's frame
  struct Case {
    const char* name;
    QSize frame;
    QRect anchor;
    QRect area;
    QPoint topLeft;
  };
  const Case cases[] = {
      {"centred on the screen", {300, 200}, screen, screen, {362, 284}},
      {"odd sizes round toward zero", {301, 201}, screen, screen, {361, 283}},
      {"on a small owner near the top", {606, 412}, mainBar, screen, {53, 0}},
      {"below a panel at the top", {606, 412}, mainBar, belowAPanel, {53, 30}},
      {"owner at the bottom right", {400, 300}, {900, 700, 100, 60}, screen, {624, 468}},
      {"owner left of the screen", {400, 300}, {-300, 200, 100, 60}, screen, {0, 80}},
      {"larger than the area keeps the title bar", {1100, 900}, screen, screen, {0, 0}},
      {"larger than an offset area", {1100, 900}, screen, belowAPanel, {0, 30}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CentredFrameInside(c.frame, c.anchor, c.area), c.topLeft) << c.name;
    if (c.frame.width() <= c.area.width() && c.frame.height() <= c.area.height()) {
      EXPECT_TRUE(c.area.contains(QRect(c.topLeft, c.frame))) << c.name;
    }
  }
}

TEST(WindowPlacementTest, AFrameAtACornerMovesTheLeastThatKeepsItInside) {
  const QRect screen(0, 0, 800, 600);
  EXPECT_EQ(FrameInside({139, 114, 433, 86}, screen), QPoint(139, 114));
  EXPECT_EQ(FrameInside({-20, -28, 433, 86}, screen), QPoint(0, 0));
  EXPECT_EQ(FrameInside({700, 560, 433, 86}, screen), QPoint(367, 514));
}

void Settle() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

// The frame as the window system has it.
QRect FrameOf(TFormBase& window) { return window.windowHandle()->frameGeometry(); }

// Shows the window and waits for its frame (and its placement again, under
// a window manager).
void ShowAndWait(TFormBase& window) {
  window.Show();
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return window.windowHandle()->isExposed() && FrameOf(window) != window.geometry(); }, 3000));
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) QTest::qWait(300);
  Settle();
}

class PlacedWindowTest : public ::testing::Test {
 protected:
  static QRect Area() { return QGuiApplication::primaryScreen()->availableGeometry(); }
  ScopedDialogTestMode testMode_;
};

TEST_F(PlacedWindowTest, AWindowCentredOnASmallOwnerNearTheTopKeepsItsTitleBarOnTheScreen) {
  TFormBase owner;
  owner.SetClientSize(429, 62);
  owner.PlaceAt(139, 114);
  ShowAndWait(owner);
  EXPECT_EQ(FrameOf(owner).topLeft(), QPoint(139, 114));
  TFormBase window(&owner);  // as the invoice editor is opened from the main window
  window.SetClientSize(600, 385);
  ShowAndWait(window);
  const QRect frame = FrameOf(window);
  EXPECT_GT(frame.height(), window.height());  // the frame is known and counted
  EXPECT_TRUE(Area().contains(frame)) << frame.y();
  EXPECT_EQ(frame.top(), Area().top());
  // Horizontally there is room: centred on the owner's frame.
  EXPECT_EQ(frame.left(), FrameOf(owner).left() + (FrameOf(owner).width() - frame.width()) / 2);
  window.Close();
  owner.Close();
}

TEST_F(PlacedWindowTest, CentredOnTheScreenMeansTheFrameIsCentredInTheAvailableArea) {
  TFormBase window;
  window.SetClientSize(259, 189);
  window.CenterOnScreen();
  ShowAndWait(window);
  const QRect frame = FrameOf(window);
  EXPECT_EQ(frame.topLeft(), Area().topLeft() + QPoint((Area().width() - frame.width()) / 2,
                                                       (Area().height() - frame.height()) / 2));
  window.Close();
}

TEST_F(PlacedWindowTest, EachShowingPlacesTheWindowAgainOnItsAnchor) {
  TFormBase anchor;
  anchor.SetClientSize(200, 100);
  anchor.PlaceAt(20, 20);
  ShowAndWait(anchor);
  TFormBase window;
  window.SetClientSize(100, 50);
  window.CenterOn(&anchor);
  ShowAndWait(window);
  EXPECT_EQ(FrameOf(window).center(), FrameOf(anchor).center());
  window.Close();
  anchor.Close();
  anchor.PlaceAt(400, 300);
  ShowAndWait(anchor);
  ShowAndWait(window);
  EXPECT_EQ(FrameOf(window).center(), FrameOf(anchor).center());
  // A hidden anchor: the screen.
  window.Close();
  anchor.Close();
  ShowAndWait(window);
  EXPECT_EQ(FrameOf(window).center(), Area().center());
  window.Close();
}

TEST_F(PlacedWindowTest, ACornerOutsideTheScreenIsMovedInside) {
  TFormBase window;
  window.SetClientSize(300, 200);
  window.PlaceAt(-50, 5000);
  ShowAndWait(window);
  EXPECT_TRUE(Area().contains(FrameOf(window)));
  EXPECT_EQ(FrameOf(window).left(), Area().left());
  EXPECT_EQ(FrameOf(window).bottom(), Area().bottom());
  window.Close();
}

TEST(WindowPlacementTest, AClientFillingTheAreaLeavesRoomForItsFrame) {
  EXPECT_EQ(ClientFillingArea({0, 0, 1024, 768}, {1, 20, 1, 1}), QRect(1, 20, 1022, 747));
  EXPECT_EQ(ClientFillingArea({0, 30, 1024, 738}, {2, 2, 2, 2}), QRect(2, 32, 1020, 734));
  EXPECT_EQ(ClientFillingArea({0, 0, 800, 600}, {}), QRect(0, 0, 800, 600));
}

// A window of a fixed border that fills the work area: its whole frame
// covers the area, title bar included, once the frame is known.
TEST_F(PlacedWindowTest, AWindowFillingTheWorkAreaKeepsItsFrameInsideIt) {
  TFormBase window;
  window.SetClientSize(300, 200);
  window.SetBorderStyle(TFormBase::TBorderStyle::Single);
  window.FillWorkArea();
  ShowAndWait(window);
  EXPECT_TRUE(QTest::qWaitFor([&] { return FrameOf(window) == Area(); }, 3000))
      << "frame " << FrameOf(window).x() << "," << FrameOf(window).y() << " " << FrameOf(window).width()
      << "x" << FrameOf(window).height();
  window.Close();
}

TEST_F(PlacedWindowTest, AWindowThatSetsItsOwnGeometryKeepsIt) {
  TFormBase window;
  window.setGeometry(QRect(5, 7, 300, 200));  // not centred
  window.KeepOwnGeometry();
  window.Show();
  Settle();
  EXPECT_EQ(window.geometry(), QRect(5, 7, 300, 200));
  window.Close();
}

}  // namespace
