// Files that cannot be read or written, and input no program would write.
#include "CachedIni.h"
#include "IniTestSupport.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

namespace {

using FailureTest = MemoryIniTest;

std::string MessageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const EInOutError& e) {
    return e.what();
  }
  return "<no error>";
}

TEST_F(FailureTest, UnreadableFileThrowsOutOfTheConstructor) {
  mem_.files[kFile] = "[S]\r\nk=v\r\n";
  mem_.unreadable.insert(kFile);
  EXPECT_NE(MessageOf([] { TCachedIniFile ini(kFile); }).find(kFile), std::string::npos);
}

TEST_F(FailureTest, FailedWriteKeepsTheContentChanged) {
  mem_.files[kFile] = "[S]\r\nk=v\r\n";
  TCachedIniFile ini(kFile);
  ini.WriteString("S", "k", "new");
  mem_.failWrites = true;
  for (const auto& write : std::vector<std::function<void()>>{
           [&] { ini.FlushFile(); }, [&] { ini.UpdateFile(); }, [&] { ini.WriteString("", "", ""); },
           [&] { ini.SetFileName("other.cbi"); }}) {
    EXPECT_NE(MessageOf(write).find(kFile), std::string::npos);
    EXPECT_TRUE(ini.Modified);
    EXPECT_EQ(mem_.files[kFile], "[S]\r\nk=v\r\n");
    EXPECT_EQ(ini.FileName(), kFile);
    EXPECT_EQ(ini.ReadString("S", "k", ""), "new");
  }
  mem_.failWrites = false;
  ini.FlushFile();
  EXPECT_FALSE(ini.Modified);
  EXPECT_EQ(mem_.files[kFile], "[S]\r\nk=new\r\n\r\n");
}

TEST_F(FailureTest, ReleaseThrowsUnlessTheStackIsUnwinding) {
  mem_.failWrites = true;
  EXPECT_NE(MessageOf([] {
              TCachedIniFile ini(kFile);
              ini.WriteString("S", "k", "v");
            }).find(kFile),
            std::string::npos);

  // Already unwinding: the first error goes on, the write error is dropped.
  try {
    TCachedIniFile ini(kFile);
    ini.WriteString("S", "k", "v");
    throw std::logic_error("first");
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "first");
  }

  // An object made during unwinding still reports its own failed release.
  struct Releaser {
    std::string message;
    ~Releaser() {
      message = MessageOf([] {
        TCachedIniFile ini(kFile);
        ini.WriteString("S", "k", "v");
      });
      EXPECT_NE(message.find(kFile), std::string::npos);
    }
  };
  try {
    Releaser releaser;
    throw std::logic_error("first");
  } catch (const std::logic_error&) {
  }
  EXPECT_EQ(mem_.files.count(kFile), 0u);
}

// A file system whose errors do not name the file: the engine names it.
class TerseFailingFileSystem : public MemoryFileSystem {
 public:
  void WriteFileAtomically(const std::string&, const std::string&) override {
    throw EInOutError("disk full");
  }
};

TEST(FailureNamingTest, WriteErrorAlwaysNamesTheFile) {
  TerseFailingFileSystem terse;
  ScopedFileSystem scoped(terse);
  TCachedIniFile ini("/data/vydane_fakt.cbi");
  ini.WriteString("S", "k", "v");
  const std::string message = MessageOf([&] { ini.FlushFile(); });
  EXPECT_NE(message.find("/data/vydane_fakt.cbi"), std::string::npos);
  EXPECT_NE(message.find("disk full"), std::string::npos);
  EXPECT_TRUE(ini.Modified);
  ini.Modified = false;  // let the release pass
}

// Loads bytes, makes a change, and returns what the release writes.
std::string LoadChangeWrite(MemoryFileSystem& mem, const std::string& bytes) {
  mem.files["bad.cbi"] = bytes;
  {
    TCachedIniFile ini("bad.cbi");
    TStringList names;
    ini.ReadSections(names);
    for (int i = 0; i < names.Count(); ++i) ini.ReadString(names[i], "k", "");
    ini.WriteString("Z", "z", "1");
  }
  return mem.files["bad.cbi"];
}

TEST_F(FailureTest, BadInputLoadsAndWritesBackDeterministically) {
  std::mt19937 random(20240305);
  std::string binary(1 << 20, '\0');
  for (char& c : binary) c = static_cast<char>(random() & 0xFF);
  std::string headers;  // binary bytes with a header on every few lines
  for (int i = 0; i < 20000; ++i) {
    headers += (i % 7 == 0 ? "[" + std::string(1, static_cast<char>(random() & 0xFF)) + "]"
                           : binary.substr(i * 13, 13));
    headers += "\r\n";
  }
  std::string duplicates;
  for (int i = 0; i < 5000; ++i)
    duplicates += (i % 2 ? "[dup]\r\nk=" : "[DUP]\r\nk=") + std::to_string(i) + "\r\n";
  for (int i = 0; i < 3000; ++i)
    duplicates += "[s" + std::to_string(i % 1000) + "]\r\nk=" + std::to_string(i) + "\r\n";

  const std::pair<const char*, std::string> inputs[] = {
      {"binary", binary},
      {"binary headers", headers},
      {"NULs", std::string(100000, '\0')},
      {"NULs in a section", "[S]\r\n" + std::string(1000, '\0') + "\r\nk=\0\r\n"},
      {"10 MB line", "[S]\r\nk=" + std::string(10 << 20, 'x') + "\r\n"},
      {"10 MB header", "[" + std::string(10 << 20, 'h') + "]\r\nk=1\r\n"},
      {"10 MB of CR", std::string(10 << 20, '\r')},
      {"duplicates", duplicates},
  };
  for (const auto& [name, bytes] : inputs) {
    SCOPED_TRACE(name);
    const std::string first = LoadChangeWrite(mem_, bytes);
    EXPECT_EQ(LoadChangeWrite(mem_, bytes), first);  // the same bytes write the same file
    EXPECT_EQ(LoadChangeWrite(mem_, first), first);  // and that file is already in the engine's layout
    // The new section ends the text; what followed a Ctrl-Z follows it unchanged.
    const size_t ctrlZ = bytes.find('\x1A');
    const std::string unread = ctrlZ == std::string::npos ? "" : bytes.substr(ctrlZ);
    ASSERT_GE(first.size(), unread.size() + 12);
    EXPECT_EQ(first.substr(first.size() - unread.size()), unread);
    EXPECT_EQ(first.substr(first.size() - unread.size() - 12, 12), "[Z]\r\nz=1\r\n\r\n");
  }
  const std::string kept = LoadChangeWrite(mem_, duplicates);
  EXPECT_EQ(kept.substr(0, 14), "[DUP]\r\nk=0\r\n\r\n");
  EXPECT_EQ(kept.find("[dup]"), std::string::npos);
  EXPECT_NE(kept.find("[s999]\r\nk=999\r\n"), std::string::npos);
  EXPECT_EQ(kept.find("k=1999"), std::string::npos);
}

}  // namespace
