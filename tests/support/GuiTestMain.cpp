// Runs window tests inside one application object, headless. The test
// registration sets QT_QPA_PLATFORM=offscreen; test discovery runs the
// executable without it, so an unset platform defaults to offscreen here.
#include "Application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  TApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
