// setup finds a compression plug-in ("PlugRANK.dll") beside itself, as on
// Windows: its dynamic section carries the run path $ORIGIN.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

TEST(SetupRunPathTest, DynamicSectionNamesOrigin) {
  FILE* pipe = ::popen("readelf -d '" SETUP_EXECUTABLE "' 2>&1", "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
  ASSERT_EQ(::pclose(pipe), 0) << output;
  bool found = false;
  size_t start = 0;
  for (size_t end; (end = output.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string line = output.substr(start, end - start);
    if ((line.find("(RUNPATH)") != std::string::npos || line.find("(RPATH)") != std::string::npos) &&
        line.find("[$ORIGIN]") != std::string::npos)
      found = true;
  }
  EXPECT_TRUE(found) << output;
}

}  // namespace
