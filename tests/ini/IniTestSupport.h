// Shared set-up of the engine's tests: a memory file system installed for the
// test's lifetime, and a helper that loads text, runs an action and returns
// what the release wrote.
#pragma once

#include "CachedIni.h"
#include "MemoryFileSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

class MemoryIniTest : public ::testing::Test {
 protected:
  static constexpr const char* kFile = "data.cbi";

  // Loads content (no file when nullptr), runs action, releases the object and
  // returns the file afterwards ("<none>" when there is none).
  std::string AfterRelease(const char* content, const std::function<void(TCachedIniFile&)>& action) {
    if (content) mem_.files[kFile] = content;
    {
      TCachedIniFile ini(kFile);
      action(ini);
    }
    const auto it = mem_.files.find(kFile);
    return it == mem_.files.end() ? "<none>" : it->second;
  }

  MemoryFileSystem mem_;
  ScopedFileSystem scoped_{mem_};
};
