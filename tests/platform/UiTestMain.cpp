// Runs the platform window tests inside one application object, headless
// (the test registration sets QT_QPA_PLATFORM=offscreen).
#include "Application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  TApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
