// The text format: byte-exact round trips through real files, and the rules
// for lines, headers, keys and letter case.
#include "CachedIni.h"
#include "IniTestSupport.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace {

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class FixtureRoundTripTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("ini_fixture_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::filesystem::path Copy(const std::string& fixture) {
    const auto target = dir_ / (fixture + ".cbi");
    std::filesystem::copy_file(std::filesystem::path(INI_FIXTURES) / (fixture + ".cbi"), target);
    return target;
  }

  std::filesystem::path dir_;
};

struct RoundTrip {
  const char* fixture;
  const char* section;
  const char* key;
  const char* value;
};

TEST_F(FixtureRoundTripTest, ChangeAndReleaseWritesTheEngineLayout) {
  const RoundTrip cases[] = {
      {"crlf", "Cislo_fakt", "cislo", "8"},   // lines before the first header and empty lines go
      {"cr_only", "A", "k", "2"},             // a lone CR ends a line
      {"lf_only", "A", "k", "9"},             // a lone LF does not: one line, no header, dropped
      {"lf_inside", "A", "new", "1"},         // LF stays inside its line, also after "[B]"
      {"ctrl_z", "A", "j", "3"},              // Ctrl-Z ends the text within a line; the rest is kept
      {"ctrl_z_line", "C", "c", "1"},         // a Ctrl-Z line ends the text; a new section goes before it
      {"dup_case", "ucet", "ucet1", "SK31"},  // later sections of one name go, Š and š included
      {"headers", "", "e", "2"},              // what is a header and what is not
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fixture);
    const auto path = Copy(c.fixture);
    {
      TCachedIniFile ini(path.string());
      EXPECT_FALSE(ini.Modified);
      ini.WriteString(c.section, c.key, c.value);
      EXPECT_TRUE(ini.Modified);
    }
    const std::string expected =
        ReadBytes(std::filesystem::path(INI_FIXTURES) / (std::string(c.fixture) + ".expected.cbi"));
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(ReadBytes(path), expected);
    // The written text is in the engine's layout: loading and writing it again
    // changes nothing. What follows a Ctrl-Z is no text and stays as it was.
    {
      TCachedIniFile ini(path.string());
      TStringList lines;
      ini.GetStrings(lines);
      EXPECT_EQ(lines.Text(), expected.substr(0, expected.find('\x1A')));
    }
  }
}

TEST_F(FixtureRoundTripTest, WritingStoredValuesAgainLeavesTheFileUntouched) {
  for (const char* fixture : {"crlf", "cr_only", "lf_inside", "ctrl_z", "dup_case", "headers"}) {
    SCOPED_TRACE(fixture);
    const auto path = Copy(fixture);
    const std::string before = ReadBytes(path);
    const auto stamp = std::filesystem::last_write_time(path);
    {
      TCachedIniFile ini(path.string());
      TStringList names;
      ini.ReadSections(names);
      for (int s = 0; s < names.Count(); ++s) {
        TStringList keys;
        ini.ReadSection(names[s], keys);
        for (int k = 0; k < keys.Count(); ++k) {
          ini.WriteString(names[s], keys[k], ini.ReadString(names[s], keys[k], "?"));
        }
      }
      EXPECT_FALSE(ini.Modified);
    }
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(std::filesystem::last_write_time(path), stamp);
  }
}

TEST_F(FixtureRoundTripTest, ReadsSeeTheLoadRules) {
  TCachedIniFile crlf(Copy("crlf").string());
  EXPECT_EQ(crlf.ReadString("Cislo_fakt", "cislo", "?"), "7");
  TCachedIniFile lf(Copy("lf_inside").string());
  EXPECT_EQ(lf.ReadString("A", "k", "?"), "1\nj=2");
  EXPECT_EQ(lf.ReadString("A", "x", "?"), "1");
  EXPECT_FALSE(lf.SectionExists("B"));
  TCachedIniFile z(Copy("ctrl_z").string());
  EXPECT_EQ(z.ReadString("A", "j", "?"), "2");
  EXPECT_FALSE(z.SectionExists("B"));
  TCachedIniFile dup(Copy("dup_case").string());
  EXPECT_EQ(dup.ReadString("UCET", "banka1", "?"), "Tatra");
  EXPECT_EQ(dup.ReadString("ucet", "ucet1", "?"), "?");  // the dropped section's key
  EXPECT_EQ(dup.ReadString("\x9a", "a", "?"), "1");
  TCachedIniFile headers(Copy("headers").string());
  TStringList names;
  headers.ReadSections(names);
  EXPECT_EQ(names.Text(), "A\r\n\r\na]b\r\n C \r\n");
  EXPECT_EQ(headers.ReadString("A", "k", "?"), "?");  // "[A] " is no header and stood before any
  EXPECT_EQ(headers.ReadString("a]b", "[x]", "?"), "1");
  EXPECT_EQ(headers.ReadString(" C ", "c", "?"), "1");
  EXPECT_EQ(headers.ReadString("C", "c", "?"), "?");
}

using FormatTest = MemoryIniTest;

struct ReadCase {
  const char* content;
  const char* section;
  const char* key;
  const char* expected;
};

TEST_F(FormatTest, ReadsFollowTheLineRules) {
  const ReadCase cases[] = {
      {"[S]\r\nk=v\r\n", "S", "k", "v"},
      {"[S]\r\nk=v\r\n", "s", "K", "v"},                        // case-insensitive names and keys
      {"[\xC8\x41S]\r\n\xC8=1\r\n", "\xE8\x61s", "\xE8", "1"},  // "ČAS"/"čas", "Č"/"č"
      {"[S]\r\nc=1\r\n", "S", "\xE8", "<def>"},                 // "c" is not "č"
      {"[S]\r\nk =v\r\n", "S", "k", "<def>"},                   // the blank belongs to the key
      {"[S]\r\nk =v\r\n", "S", "k ", "v"},
      {"[S]\r\nk= v \r\n", "S", "k", " v "},      // nothing trimmed
      {"[S]\r\nk=\"q\"\r\n", "S", "k", "\"q\""},  // quotes kept
      {"[S]\r\nk=a=b\r\n", "S", "k", "a=b"},      // the key ends at the first "="
      {"[S]\r\nk=a=b\r\n", "S", "k=a", "<def>"},
      {"[S]\r\nk=1\r\nk=2\r\n", "S", "k", "1"},  // the first of two
      {"[S]\r\nk=\r\n", "S", "k", ""},           // an empty value is a value
      {"[S]\r\nk\r\n", "S", "k", "<def>"},       // a line without "=" never matches
      {"[S]\r\n=x\r\n", "S", "", "x"},
      {"[S]\r\n;k=c\r\n", "S", ";k", "c"},        // comments are plain lines
      {"[S] \r\nk=v\r\n", "S", "k", "<def>"},     // no header, nothing before it
      {"[T]\r\n[S] \r\nk=v\r\n", "T", "k", "v"},  // ... so its lines join [T]
      {"[S]\r\n\r\n\r\nk=v\r\n", "S", "k", "v"},
      {"[S]\r\nk=v\x1A"
       "x\r\n",
       "S", "k", "v"},
      // A Ctrl-Z inside a header ends the text there: no header, the rest unread.
      {"[A]\r\nk=1\r\n[S\x1A]\r\nk=v\r\n", "A", "k", "1"},
      {"[A]\r\nk=1\r\n[S\x1A]\r\nk=v\r\n", "S", "k", "<def>"},
      {"[A]\r\n[S\x1A]\r\nk=v\r\n", "A", "k", "<def>"},
      {"", "S", "k", "<def>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content);
    mem_.files[kFile] = c.content;
    TCachedIniFile ini(kFile);
    EXPECT_EQ(ini.ReadString(c.section, c.key, "<def>"), c.expected);
  }
}

TEST_F(FormatTest, NulBytesArePartOfTheText) {
  mem_.files[kFile] = std::string("[S\0]\r\nk\0=a\0b\r\n", 15);
  TCachedIniFile ini(kFile);
  EXPECT_EQ(ini.ReadString(std::string("S\0", 2), std::string("k\0", 2), "?"), std::string("a\0b", 3));
  EXPECT_EQ(ini.ReadString("S", "k", "?"), "?");
}

struct WriteCase {
  const char* content;  // nullptr: no file
  const char* section;
  const char* key;
  const char* value;
  const char* expected;  // "<none>": no file afterwards
};

TEST_F(FormatTest, WritesFollowTheLayoutRules) {
  const WriteCase cases[] = {
      {nullptr, "S", "K", "V", "[S]\r\nK=V\r\n\r\n"},
      {"[S]\r\nk=v\r\n", "S", "k", "v", "[S]\r\nk=v\r\n"},                      // same value: no write
      {"[S]\r\nk=v\r\n", "S", "k", "V", "[S]\r\nk=V\r\n\r\n"},                  // value case counts
      {"[S]\r\nk=v\r\n", "S", "K", "v", "[S]\r\nK=v\r\n\r\n"},                  // key takes new case
      {"[Ucet]\r\na=1\r\n", "ucet", "b", "2", "[Ucet]\r\na=1\r\nb=2\r\n\r\n"},  // header keeps case
      {"[S]\r\nk=1\r\nk=2\r\n", "S", "k", "3", "[S]\r\nk=3\r\nk=2\r\n\r\n"},    // first one replaced
      {"[A]\r\na=1\r\n[B]\r\nb=1\r\n", "A", "c", "1", "[A]\r\na=1\r\nc=1\r\n\r\n[B]\r\nb=1\r\n\r\n"},
      {"[A]\r\na=1\r\n", "C", "c", "1", "[A]\r\na=1\r\n\r\n[C]\r\nc=1\r\n\r\n"},  // new section last
      {"[A]\r\nb=1\r\na=1\r\n", "A", "b", "2", "[A]\r\nb=2\r\na=1\r\n\r\n"},      // replaced line in place
      {"x\r\n\r\n[A]\r\n\r\na=1\r\n\r\n\r\n", "A", "a", "2", "[A]\r\na=2\r\n\r\n"},
      {"[A]\r\na=1\r\n", "A", "k", "", "[A]\r\na=1\r\nk=\r\n\r\n"},
      // Unchanged sections are written from the loaded bytes, whatever their line ends.
      {"[A]\rk=1\r[B]\rx=1", "B", "y", "2", "[A]\r\nk=1\r\n\r\n[B]\r\nx=1\r\ny=2\r\n\r\n"},
      {"[A]\r\nk=1", "B", "y", "2", "[A]\r\nk=1\r\n\r\n[B]\r\ny=2\r\n\r\n"},
      {"[A]\r\nk=1\r\n[B]", "C", "c", "1", "[A]\r\nk=1\r\n\r\n[C]\r\nc=1\r\n\r\n"},
      {"[A]\r\n\r\n\r\nk=1\r\n\r\n[B]\r\nb=1\r\n\r\n\r\n", "C", "c", "1",
       "[A]\r\nk=1\r\n\r\n[B]\r\nb=1\r\n\r\n[C]\r\nc=1\r\n\r\n"},
      {"[A]\r\n\r\n[B]\r\n\n\r\n", "C", "c", "1", "[B]\r\n\n\r\n\r\n[C]\r\nc=1\r\n\r\n"},
      {"[A]\r\nk=1\r\n\r\n[B]\r\nb=1\r\n\r\n", "B", "b", "2", "[A]\r\nk=1\r\n\r\n[B]\r\nb=2\r\n\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.content ? c.content : "<none>") + " << " + c.section + "/" + c.key + "=" +
                 c.value);
    mem_.files.clear();
    EXPECT_EQ(
        AfterRelease(c.content, [&](TCachedIniFile& ini) { ini.WriteString(c.section, c.key, c.value); }),
        c.expected);
  }
}

TEST_F(FormatTest, WriteIsTheLoadedLinesWhereverAnOddLineEndStands) {
  std::string clean = "[A]\r\n";
  for (int i = 0; i < 40; ++i) clean += "key" + std::to_string(i) + "=value\r\n";
  clean += "\r\n[B]\r\nb=1\r\n\r\n";
  const char* odd[] = {"\r", "\r\n", "\r\r\n", "\n", "\x1A"};
  for (size_t at = 5; at < clean.size(); ++at) {
    for (const char* insert : odd) {
      std::string text = clean;
      text.insert(at, insert);
      SCOPED_TRACE(text);
      mem_.files[kFile] = text;
      TStringList lines;
      {
        TCachedIniFile ini(kFile);
        ini.WriteString("C", "c", "1");
        ini.GetStrings(lines);
      }
      // After the text, the file's own bytes from its Ctrl-Z on.
      const size_t ctrlZ = text.find('\x1A');
      EXPECT_EQ(mem_.files[kFile], lines.Text() + (ctrlZ == std::string::npos ? "" : text.substr(ctrlZ)));
    }
  }
}

// A stray Ctrl-Z ends the text, but the records after it are still in the
// file: every write puts the bytes from that Ctrl-Z to the end back after the
// sections, exactly as they stood.
TEST_F(FormatTest, WritesKeepTheBytesFromACtrlZOnAsTheyStood) {
  // Records past the Ctrl-Z, odd line ends, a second Ctrl-Z, no final line end.
  const std::string tail = "\x1A\r\n[2005002]\r\nCislo=2005002\r\n\r\n[2005003]\rCislo=\xE8\n\x1A\r\nx";
  const std::string first = "[2005001]\r\nCislo=2005001\r\n\r\n";
  const struct {
    const char* what;
    std::string content;
    std::function<void(TCachedIniFile&)> action;
    std::string expected;
  } cases[] = {
      {"a value changed", first + tail, [](TCachedIniFile& ini) { ini.WriteString("2005001", "Cislo", "7"); },
       "[2005001]\r\nCislo=7\r\n\r\n" + tail},
      {"a document added", first + tail,
       [](TCachedIniFile& ini) { ini.WriteString("2005004", "Cislo", "2005004"); },
       first + "[2005004]\r\nCislo=2005004\r\n\r\n" + tail},
      {"the only section erased", first + tail, [](TCachedIniFile& ini) { ini.EraseSection("2005001"); },
       tail},
      {"cleared and written anew", first + tail,
       [](TCachedIniFile& ini) {
         ini.Clear();
         ini.WriteString("N", "n", "1");
       },
       "[N]\r\nn=1\r\n\r\n" + tail},
      {"Ctrl-Z within a line", "[A]\r\nk=1\x1A=2\r\n[B]\r\nb=1\r\n",
       [](TCachedIniFile& ini) { ini.WriteString("A", "j", "2"); },
       "[A]\r\nk=1\r\nj=2\r\n\r\n\x1A=2\r\n[B]\r\nb=1\r\n"},
      {"Ctrl-Z first", "\x1A[A]\r\nk=1\r\n", [](TCachedIniFile& ini) { ini.WriteString("A", "k", "2"); },
       "[A]\r\nk=2\r\n\r\n\x1A[A]\r\nk=1\r\n"},
      {"nothing changed", first + tail,
       [](TCachedIniFile& ini) { ini.WriteString("2005001", "Cislo", "2005001"); }, first + tail},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    mem_.files.clear();
    EXPECT_EQ(AfterRelease(c.content.c_str(), c.action), c.expected);
    // The written file keeps its bytes through the next write: reading stops
    // at the same Ctrl-Z, so the kept bytes are written once, not twice.
    EXPECT_EQ(AfterRelease(nullptr, [](TCachedIniFile& ini) { ini.WriteString("Z", "z", "1"); }),
              c.expected.substr(0, c.expected.find('\x1A')) + "[Z]\r\nz=1\r\n\r\n" +
                  c.expected.substr(c.expected.find('\x1A')));
  }
}

// The kept bytes belong to the file they were read from: another file added
// to the content, or the next file the object moves to, does not get them.
TEST_F(FormatTest, KeptBytesStayWithTheirOwnFile) {
  mem_.files["a.cbi"] =
      "[A]\r\na=1\r\n\x1A"
      "a's own";
  mem_.files["b.cbi"] =
      "[B]\r\nb=1\r\n\x1A"
      "b's own";
  {
    TCachedIniFile ini("a.cbi");
    ini.LoadFromFile("b.cbi");
    ini.WriteString("A", "a", "2");
    ini.SetFileName("c.cbi");
    EXPECT_EQ(mem_.files["a.cbi"],
              "[A]\r\na=2\r\n\r\n[B]\r\nb=1\r\n\r\n\x1A"
              "a's own");
    ini.WriteString("C", "c", "1");
  }
  EXPECT_EQ(mem_.files["c.cbi"], "[C]\r\nc=1\r\n\r\n");
  EXPECT_EQ(mem_.files["b.cbi"],
            "[B]\r\nb=1\r\n\x1A"
            "b's own");
}

TEST_F(FormatTest, MissingFileReadsDefaultsAndIsNotCreated) {
  EXPECT_EQ(AfterRelease(nullptr,
                         [](TCachedIniFile& ini) {
                           EXPECT_EQ(ini.ReadString("S", "k", "d"), "d");
                           EXPECT_EQ(ini.ReadInteger("S", "k", 5), 5);
                           TStringList names;
                           names.Add("old");
                           ini.ReadSections(names);
                           EXPECT_EQ(names.Count(), 0);
                           EXPECT_FALSE(ini.SectionExists("S"));
                           ini.EraseSection("S");
                           ini.UpdateFile();
                         }),
            "<none>");
  EXPECT_EQ(mem_.writes, 0);
}

}  // namespace
