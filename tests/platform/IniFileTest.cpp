#include "FailingWrites.h"
#include "FileSystem.h"
#include "IniFile.h"
#include "StringList.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <thread>

namespace {

class IniFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("tinifile-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    path_ = (dir_ / "nastav.cbi").string();
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  void Write(const std::string& bytes) {
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  std::string Read() const {
    std::ifstream in(path_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  std::filesystem::path dir_;
  std::string path_;
};

TEST_F(IniFileTest, ReadsTheWayTheDataFilesNeed) {
  struct Case {
    const char* what;
    std::string file, section, key, expected;
  } cases[] = {
      {"names ignore case", "[S1]\r\nObchMeno=Firma\r\n", "s1", "OBCHMENO", "Firma"},
      {"cp1250 letters ignore case", "[\xC8\x61s]\r\nk=v\r\n", "\xE8\x41S", "K", "v"},
      {"c is no c-caron", "[\xE8]\r\nk=v\r\n", "c", "k", "def"},
      {"blanks around dropped", "[S]\r\nk=  a b \t\r\n", "S", "k", "a b"},
      {"one pair of double quotes", "[S]\r\nk=\"\"x\"\"\r\n", "S", "k", "\"x\""},
      {"single quotes, after the blanks", "[S]\r\nk= ' y ' \r\n", "S", "k", " y "},
      {"unpaired quote stays", "[S]\r\nk=\"x\r\n", "S", "k", "\"x"},
      {"empty value gives the default", "[S]\r\nk=\r\n", "S", "k", "def"},
      {"value keeps further =", "[S]\r\nk=a=b\r\n", "S", "k", "a=b"},
      {"first key of a section", "[S]\r\nk=1\r\nK=2\r\n", "S", "k", "1"},
      {"first section of a name", "[S]\r\na=1\r\n[s]\r\nk=2\r\n", "S", "k", "def"},
      {"key of another section", "[A]\r\nk=1\r\n[S]\r\nj=2\r\n", "S", "k", "def"},
      {"lone CR ends a line", "[S]\rk=v\r", "S", "k", "v"},
      {"LF alone does not", "[S]\nk=v\n", "S", "k", "def"},
      {"Ctrl-Z ends the text", "[S]\r\nk=v\x1a\r\nj=w\r\n", "S", "j", "def"},
      {"before Ctrl-Z counts", "[S]\r\nk=v\x1a", "S", "k", "v"},
      {"header with a trailing blank is none", "[S] \r\nk=v\r\n", "S", "k", "def"},
      {"lines before the first header", "k=v\r\n[S]\r\n", "S", "k", "def"},
      {"line without =", "[S]\r\nk\r\n", "S", "k", "def"},
  };
  for (const Case& c : cases) {
    Write(c.file);
    EXPECT_EQ(TIniFile(path_).ReadString(c.section, c.key, "def"), c.expected) << c.what;
  }
}

TEST_F(IniFileTest, MissingFileReadsDefaultsAndNoSections) {
  TIniFile ini(path_);
  EXPECT_EQ(ini.ReadString("S1", "ObchMeno", "Obchodn\xE9 meno"), "Obchodn\xE9 meno");
  TStringList names;
  names.Add("stale");
  ini.ReadSections(names);
  EXPECT_EQ(names.Count(), 0);
  EXPECT_FALSE(std::filesystem::exists(path_));
}

TEST_F(IniFileTest, LongValueIsCutTo2047Characters) {
  Write("[S]\r\nk=" + std::string(3000, 'x') + "\r\n");
  EXPECT_EQ(TIniFile(path_).ReadString("S", "k", ""), std::string(2047, 'x'));
}

TEST_F(IniFileTest, WriteChangesOnlyTheLineConcerned) {
  struct Case {
    const char* what;
    std::string before;  // "<none>" = no file
    std::string section, key, value, after;
  } cases[] = {
      {"creates the file", "<none>", "S", "k", "v", "[S]\r\nk=v\r\n"},
      {"empty value", "<none>", "S", "k", "", "[S]\r\nk=\r\n"},
      {"new section after one empty line", "[A]\r\na=1\r\n", "B", "b", "2",
       "[A]\r\na=1\r\n\r\n[B]\r\nb=2\r\n"},
      {"new section, file ends with an empty line", "[A]\r\na=1\r\n\r\n", "B", "b", "2",
       "[A]\r\na=1\r\n\r\n[B]\r\nb=2\r\n"},
      {"new key at the end of its section", "[A]\r\na=1\r\n\r\n[B]\r\nb=2\r\n", "a", "x", "9",
       "[A]\r\na=1\r\nx=9\r\n\r\n[B]\r\nb=2\r\n"},
      {"key replaced in place, stored spelling kept", "[A]\r\nKey=1\r\nz=2\r\n", "a", "key", "3",
       "[A]\r\nKey=3\r\nz=2\r\n"},
      {"first of two keys replaced", "[A]\r\nk=1\r\nk=2\r\n", "A", "k", "3", "[A]\r\nk=3\r\nk=2\r\n"},
      {"unterminated last line", "[A]\r\na=1", "A", "b", "2", "[A]\r\na=1\r\nb=2\r\n"},
      {"other line ends kept", "[A]\ra=1\r[B]\rb=2\r", "A", "c", "3", "[A]\ra=1\rc=3\r\n[B]\rb=2\r"},
      {"comments and lines before the first header kept", "; x\r\n[A]\r\n;c\r\na=1\r\n", "A", "a", "2",
       "; x\r\n[A]\r\n;c\r\na=2\r\n"},
      {"text after Ctrl-Z kept", "[A]\r\na=1\r\n\x1aJUNK", "A", "b", "2", "[A]\r\na=1\r\nb=2\r\n\x1aJUNK"},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(path_);
    if (c.before != "<none>") Write(c.before);
    TIniFile(path_).WriteString(c.section, c.key, c.value);
    EXPECT_EQ(Read(), c.after) << c.what;
  }
}

TEST_F(IniFileTest, EachWriteIsOnDiskAtOnceAndReadsBack) {
  TIniFile ini(path_);
  ini.WriteString("ucet", "banka1", "VUB");
  EXPECT_EQ(TIniFile(path_).ReadString("Ucet", "banka1", ""), "VUB");
  ini.WriteString("ucet", "ucet1", "123/0200");
  EXPECT_EQ(Read(), "[ucet]\r\nbanka1=VUB\r\nucet1=123/0200\r\n");
}

// Saving a company writes all its keys; a file of megabytes rewritten for
// each unchanged one took seconds. A key holding exactly the value is left
// alone; one that only reads the same (blanks, quotes) is written.
TEST_F(IniFileTest, AKeyHoldingExactlyTheValueIsNotWrittenAgain) {
  namespace fs = std::filesystem;
  const std::string before = "[A]\r\nsame=v\r\nquoted=\"v\"\r\nempty=\r\n";
  Write(before);
  const auto aged = fs::last_write_time(path_) - std::chrono::hours(1);
  fs::last_write_time(path_, aged);
  TIniFile ini(path_);
  ini.WriteString("a", "SAME", "v");
  ini.WriteString("A", "empty", "");
  EXPECT_EQ(fs::last_write_time(path_), aged);
  EXPECT_EQ(Read(), before);
  ini.WriteString("A", "quoted", "v");
  EXPECT_EQ(Read(), "[A]\r\nsame=v\r\nquoted=v\r\nempty=\r\n");
}

// Every way a write can fail raises "Unable to write to" with the file's
// name and leaves the file as it was.
TEST_F(IniFileTest, FailedWritesRaiseUnableToWriteAndKeepTheFile) {
  namespace fs = std::filesystem;
  constexpr fs::perms kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  const std::string old = "[ucet]\r\nbanka1=VUB\r\n";
  FailingWrites failing;
  const struct Case {
    const char* name;
    std::string path;
    bool diskFull;  // every write of the file system fails
    bool readOnly;  // the file has no write bit at all, which stops even root
  } cases[] = {
      {"full disk", path_, true, false},
      {"read-only file", path_, false, true},
      {"missing folder", (dir_ / "no" / "ucty.cbi").string(), false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (fs::exists(path_)) fs::permissions(path_, fs::perms::owner_write, fs::perm_options::add);
    Write(old);
    if (c.readOnly) fs::permissions(path_, kReadOnly);
    std::optional<ScopedFileSystem> scope;
    if (c.diskFull) scope.emplace(failing);
    try {
      TIniFile(c.path).WriteString("ucet", "banka1", "SLSP");
      ADD_FAILURE() << "no exception";
    } catch (const EIniFileException& e) {
      EXPECT_EQ(std::string(e.what()), "Unable to write to " + c.path);
    }
    scope.reset();
    EXPECT_EQ(Read(), old);
    EXPECT_FALSE(fs::exists(dir_ / "no"));
    if (c.readOnly) {
      EXPECT_EQ(fs::status(path_).permissions() & fs::perms::all, kReadOnly);
    }
  }
  // Writable again, the same write goes through.
  fs::permissions(path_, fs::perms::owner_write, fs::perm_options::add);
  TIniFile(path_).WriteString("ucet", "banka1", "SLSP");
  EXPECT_EQ(Read(), "[ucet]\r\nbanka1=SLSP\r\n");
}

TEST_F(IniFileTest, SectionsInFileOrderClearedFirstDuplicatesOnce) {
  Write("x=1\r\n[B]\r\n[a]\r\nk=1\r\n[A]\r\n[ C ]\r\n[]\r\n");
  TStringList names;
  names.Add("stale");
  TIniFile(path_).ReadSections(names);
  ASSERT_EQ(names.Count(), 4);
  EXPECT_EQ(names[0], "B");
  EXPECT_EQ(names[1], "a");
  EXPECT_EQ(names[2], " C ");
  EXPECT_EQ(names[3], "");
}

TEST_F(IniFileTest, SectionNamesAreAllGivenBeyond16384Characters) {
  // 800 names of 30 characters take 24800 characters with terminators, far
  // past the 16384 of the private-profile buffer; every name comes back.
  std::string file;
  for (int i = 0; i < 800; ++i) {
    std::string name = "Firma " + std::to_string(1000 + i);
    name.resize(30, 'n');
    file += "[" + name + "]\r\nICOFirmy=" + std::to_string(i) + "\r\n";
  }
  Write(file);
  TStringList names;
  TIniFile(path_).ReadSections(names);
  ASSERT_EQ(names.Count(), 800);
  EXPECT_EQ(names[0].substr(0, 10), "Firma 1000");
  EXPECT_EQ(names[799].substr(0, 10), "Firma 1799");
}

// A file of several megabytes (an address book of 150,000 companies, read
// into huge pages) reads and writes as a small one: every section and the
// last one's values, and a write changes only its line.
TEST_F(IniFileTest, LargeFileReadsAndWritesAsASmallOne) {
  std::string file;
  for (int i = 0; i < 150000; ++i)
    file += "[Firma " + std::to_string(i) + "]\r\nICOFirmy=" + std::to_string(30000000 + i) + "\r\n\r\n";
  ASSERT_GT(file.size(), size_t{4} << 20);
  Write(file);
  TIniFile ini(path_);
  TStringList names;
  ini.ReadSections(names);
  ASSERT_EQ(names.Count(), 150000);
  EXPECT_EQ(names[149999], "Firma 149999");
  EXPECT_EQ(ini.ReadString("firma 149999", "icofirmy", ""), "30149999");
  ini.WriteString("Firma 149999", "ICOFirmy", "1");
  const std::string last = "[Firma 149999]\r\nICOFirmy=30149999\r\n\r\n";
  EXPECT_EQ(Read(), file.substr(0, file.size() - last.size()) + "[Firma 149999]\r\nICOFirmy=1\r\n\r\n");
  EXPECT_EQ(ini.ReadString("Firma 149999", "ICOFirmy", ""), "1");
  EXPECT_EQ(ini.ReadString("Firma 0", "ICOFirmy", ""), "30000000");
}

// A file another program changes between two calls is read again, however
// little the change shows: the same size, within the same second (at once
// after the first read, or with its old modification time put back), or a
// new file renamed over it. "settled" first lets the file age past the time
// in which a later change could repeat its stamp, so the read copy is one
// the next call would reuse if it missed the change.
TEST_F(IniFileTest, ChangeByAnotherProgramIsSeenByTheNextCall) {
  const auto rewriteInPlace = [this](const std::string& bytes) { Write(bytes); };
  const auto rewriteKeepingTime = [this](const std::string& bytes) {
    struct stat before {};
    ASSERT_EQ(::stat(path_.c_str(), &before), 0);
    Write(bytes);
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, path_.c_str(), times, 0), 0);
  };
  const auto replaceByRename = [this](const std::string& bytes) {
    const std::string other = path_ + ".new";
    std::ofstream(other, std::ios::binary) << bytes;
    std::filesystem::rename(other, path_);
  };
  struct Case {
    const char* what;
    bool settled;
    std::function<void(const std::string&)> change;
  } const cases[] = {
      {"rewritten in place at once", false, rewriteInPlace},
      {"rewritten in place", true, rewriteInPlace},
      {"rewritten with its modification time put back", true, rewriteKeepingTime},
      {"replaced by a rename", true, replaceByRename},
  };
  for (const Case& c : cases) {
    Write("[Firma]\r\nICOFirmy=11111111\r\n");
    if (c.settled) std::this_thread::sleep_for(std::chrono::milliseconds(120));
    const TIniFile ini(path_);
    ASSERT_EQ(ini.ReadString("Firma", "ICOFirmy", ""), "11111111") << c.what;
    c.change("[Firma]\r\nICOFirmy=22222222\r\n");
    EXPECT_EQ(ini.ReadString("Firma", "ICOFirmy", ""), "22222222") << c.what;
    TStringList names;
    c.change("[Other]\r\nICOFirmy=22222222\r\n");
    ini.ReadSections(names);
    ASSERT_EQ(names.Count(), 1) << c.what;
    EXPECT_EQ(names[0], "Other") << c.what;
  }
}

// A write through one object is seen by every other object on the path,
// also one that read the file before the write; each write starts from the
// file as it is then, so a change another program made in between stays.
TEST_F(IniFileTest, WriteIsSeenByAnotherObjectOnThePath) {
  Write("[ucet]\r\nbanka1=VUB\r\n");
  std::this_thread::sleep_for(std::chrono::milliseconds(120));
  const TIniFile reader(path_);
  TIniFile writer(path_);
  ASSERT_EQ(reader.ReadString("ucet", "banka1", ""), "VUB");
  writer.WriteString("ucet", "banka1", "SLSP");
  EXPECT_EQ(reader.ReadString("ucet", "banka1", ""), "SLSP");
  EXPECT_EQ(TIniFile(path_).ReadString("ucet", "banka1", ""), "SLSP");

  std::this_thread::sleep_for(std::chrono::milliseconds(120));
  ASSERT_EQ(reader.ReadString("ucet", "banka1", ""), "SLSP");
  Write("[ucet]\r\nbanka1=TATR\r\n");
  writer.WriteString("ucet", "ucet1", "123/0200");
  EXPECT_EQ(Read(), "[ucet]\r\nbanka1=TATR\r\nucet1=123/0200\r\n");
  EXPECT_EQ(reader.ReadString("ucet", "ucet1", ""), "123/0200");
}

}  // namespace
