// Runs the widget tests inside one QApplication, headless. The registration
// sets QT_QPA_PLATFORM=offscreen for the test runs; the test discovery runs
// the executable without it, so an unset platform defaults to offscreen here.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
