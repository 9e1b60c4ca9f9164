// Runs the widget tests inside one QApplication (headless with
// QT_QPA_PLATFORM=offscreen, which the test registration sets).
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
