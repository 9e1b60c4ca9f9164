// The PlugArc tests' start-up: the modules are registered as setup's start-up
// registers them, their names kept for the test of that registration, then
// the tests run.
#include "PlugArcTestSupport.h"

#include <gmock/gmock.h>

std::vector<std::string> plugarc_test::modulesAtStartup;

int main(int argc, char** argv) {
  PlugArc::ScopedStartupModules modules;
  for (const TPlugArcModule& module : PlugArc::Modules())
    plugarc_test::modulesAtStartup.push_back(module.DllName);
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
