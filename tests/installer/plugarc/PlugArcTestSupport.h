// Helpers of the PlugArc tests: fixtures compressed by the real bzip2 tool,
// reading a stream to its end, and a module list reset to the built-in one.
#pragma once

#include "PlugArc.h"
#include "PlugArcStream.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace plugarc_test {

inline std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// data compressed by `bzip2 -9`.
inline std::string Bzip2(const std::string& data) {
  static int serial = 0;
  const std::string base =
      testing::TempDir() + "plugarc_" + std::to_string(getpid()) + "_" + std::to_string(serial++);
  std::ofstream(base, std::ios::binary).write(data.data(), static_cast<std::streamsize>(data.size()));
  const std::string command = "bzip2 -9 -c '" + base + "' > '" + base + ".bz2'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  std::string packed = ReadWholeFile(base + ".bz2");
  std::remove(base.c_str());
  std::remove((base + ".bz2").c_str());
  return packed;
}

// A PlugArc stream of the built-in module: the signature, then bzip2 data.
inline std::string BzipPlugArc(const std::string& data) { return "BZIP0001" + Bzip2(data); }

// Compressible bytes that still exercise many bzip2 blocks.
inline std::string SampleData(size_t size) {
  std::string data;
  data.reserve(size + 64);
  uint32_t state = 12345;
  for (int line = 0; data.size() < size; ++line) {
    state = state * 1103515245u + 12345u;
    data += "line " + std::to_string(line) + ": " + std::to_string(state >> 8) + "\r\n";
  }
  data.resize(size);
  return data;
}

// Reads the stream in pieces until a read returns 0 or less.
inline std::string DecodeAll(TStream& stream, int32_t piece = 4096) {
  std::string out;
  std::string buffer(static_cast<size_t>(piece), '\0');
  for (int32_t got; (got = stream.Read(buffer.data(), piece)) > 0;)
    out.append(buffer.data(), static_cast<size_t>(got));
  return out;
}

inline std::string DecodePlugArc(const std::string& packed, int32_t piece = 4096) {
  TMemoryStream source(packed);
  TPlugArcDecompressStream stream(&source);
  return DecodeAll(stream, piece);
}

// The names the modules had when the test program's main registered them,
// before any test (PlugArcTestMain.cpp).
extern std::vector<std::string> modulesAtStartup;

// Every test starts from the list with the built-in module alone.
class PlugArcModules : public testing::Test {
 protected:
  void SetUp() override {
    PlugArc::UnloadModules();
    PlugArc::RegisterBuiltinModule();
  }
  void TearDown() override {
    PlugArc::UnloadModules();
    PlugArc::RegisterBuiltinModule();
  }
};

}  // namespace plugarc_test
