// The package tests' start-up: the decompression modules are registered as
// setup's own start-up registers them, so mode "2" packages can be unpacked.
#include "PlugArc.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  PlugArc::ScopedStartupModules modules;
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
