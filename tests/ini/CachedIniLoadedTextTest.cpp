// The loaded text as the engine keeps it: lines found by walking a section's
// bytes give the same lines in any order of access, and a live object's
// content is its own copy, whatever another program does to the file.
#include "CachedIni.h"
#include "IniTestSupport.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using LoadedTextTest = MemoryIniTest;

std::vector<std::string> LinesOf(const TSectionLines& lines, const std::vector<int>& order) {
  std::vector<std::string> got;
  for (const int i : order) got.emplace_back(lines[i]);
  return got;
}

TEST_F(LoadedTextTest, LinesReadInAnyOrderAreTheSameLines) {
  // Empty lines, a lone CR, an LF inside a line, and no line end at the end.
  mem_.files[kFile] = "[S]\r\n\r\na=1\rb=2\r\n\r\n\r\nc\n=3\r\r\nd=4\r\n[T]\r\nx=9";
  const std::vector<std::string> expected = {"a=1", "b=2", "c\n=3", "d=4"};
  TCachedIniFile ini(kFile);
  const TSectionLines& lines = *ini.Sections().SectionItems(0);
  ASSERT_EQ(lines.Count(), 4);
  EXPECT_EQ(LinesOf(lines, {0, 1, 2, 3}), expected);
  EXPECT_EQ(LinesOf(lines, {3, 2, 1, 0}), (std::vector<std::string>{"d=4", "c\n=3", "b=2", "a=1"}));
  EXPECT_EQ(LinesOf(lines, {2, 2, 0, 3, 1}),
            (std::vector<std::string>{"c\n=3", "c\n=3", "a=1", "d=4", "b=2"}));

  // A key search leaves the walk at its line; reads go on from anywhere.
  const struct {
    const char* key;
    int index;
    const char* value;
  } cases[] = {{"D", 3, "4"}, {"b", 1, "2"},     {"c\n", 2, "3"},
               {"A", 0, "1"}, {"e", -1, "none"}, {"d=4", -1, "none"}};
  for (const auto& c : cases) {
    EXPECT_EQ(lines.IndexOfName(c.key), c.index) << c.key;
    EXPECT_EQ(ini.ReadString("S", c.key, "none"), c.value) << c.key;
    EXPECT_EQ(LinesOf(lines, {0, 1, 2, 3}), expected);
  }
  EXPECT_EQ(ini.ReadString("T", "x", ""), "9");

  // A key holding a CR matches no loaded line, but a line written since.
  EXPECT_EQ(ini.ReadString("T", "x\r", "none"), "none");
  ini.WriteString("T", "x\r", "8");
  EXPECT_EQ(ini.ReadString("T", "x\r", "none"), "8");
  EXPECT_EQ(ini.ReadString("T", "x", ""), "9");
}

// Several keys read in one walk give what ReadString gives key by key: the
// first of a repeated key, keys in another cp1250 letter case, a missing key,
// keys holding "=" or a CR, a key asked twice; in a loaded section, in one
// changed since (a value holding a CR) and in one large enough for an index.
TEST_F(LoadedTextTest, ValuesReadInOneWalkAreTheValuesReadKeyByKey) {
  std::string large = "[L]\r\n";
  for (int k = 0; k < 2000; ++k)
    large += "kluc" + std::to_string(k) + "=hodnota " + std::to_string(k) + "\r\n";
  large +=
      "\xC8"
      "ASTKA=1\r\n\xE8"
      "astka=2\r\n";
  mem_.files[kFile] =
      "[S]\r\nb=1\r\n\xC8\xEDslo=7\r\nb=2\r\nplain\r\nc\n=3\r\nempty=\r\n\xE8"
      "astka=12,50\r\nlast=x=y\r\n\r\n"
      "[T]\r\nx=9\r\n\r\n" +
      large;
  const std::vector<std::string> names = {"B",
                                          "\xE8\xCDSLO",
                                          "missing",
                                          "c\n",
                                          "empty",
                                          "\xC8"
                                          "ASTKA",
                                          "LAST",
                                          "b",
                                          "plain",
                                          "b=1",
                                          "x\r",
                                          "",
                                          "kluc0",
                                          "kluc1999",
                                          "x",
                                          "kluc7",
                                          "b"};
  const std::vector<std::string_view> views(names.begin(), names.end());
  const TKeyList keys(views);
  TCachedIniFile ini(kFile);
  const auto check = [&](const std::string& section) {
    std::vector<std::string_view> values(keys.Count());
    ini.ReadValues(section, keys, "none", values);
    for (size_t k = 0; k < keys.Count(); ++k)
      EXPECT_EQ(values[k], ini.ReadString(section, names[k], "none")) << section << ": " << names[k];
  };
  for (const char* section : {"S", "s", "T", "L", "missing"}) check(section);
  // Sections changed since their load: their lines are the engine's own.
  ini.WriteString("S", "x\r", "8");
  ini.WriteString("T", "new", "value\rwith a CR");
  ini.WriteString("L", "kluc5", "changed");
  for (const char* section : {"S", "T", "L"}) check(section);
  std::vector<std::string_view> values(2);
  const std::string_view two[] = {"x\r", "new"};
  ini.ReadValues("T", TKeyList(two), "none", values);
  EXPECT_EQ(values[0], "none");
  EXPECT_EQ(values[1], "value\rwith a CR");
}

// The line ends are searched in blocks of sixteen bytes (where SSE2 is used)
// or byte by byte: an odd line end at every place within a block, a CR LF cut
// by a block's end among them, gives the same lines, keys and written file.
TEST_F(LoadedTextTest, LineEndsAtEveryPlaceInABlockCutTheSameLines) {
  const std::string tailLine = "d=" + std::string(40, 'x');
  const struct {
    const char* end;  // between "b=1" and "c=2"
    bool joined;      // "b=1" and "c=2" are one line
  } ends[] = {{"\r\n", false}, {"\r", false}, {"\r\r\n", false}, {"\r\n\r\n", false}, {"\n", true}};
  for (int shift = 0; shift < 32; ++shift) {
    for (const auto& e : ends) {
      const std::string first = "a=" + std::string(static_cast<size_t>(shift), 'p');
      std::vector<std::string> expected = {first, "b=1", "c=2", tailLine};
      if (e.joined) expected = {first, "b=1\nc=2", tailLine};
      const std::string text =
          "[S]\r\n" + first + "\r\nb=1" + e.end + "c=2\r\n" + tailLine + "\r\n\r\n[T]\r\nt=1\r\n";
      SCOPED_TRACE(text);
      mem_.files[kFile] = text;
      {
        TCachedIniFile ini(kFile);
        const TSectionLines& lines = *ini.Sections().SectionItems(0);
        ASSERT_EQ(lines.Count(), static_cast<int>(expected.size()));
        std::vector<int> order(expected.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
        EXPECT_EQ(LinesOf(lines, order), expected);
        EXPECT_EQ(lines.IndexOfName("d"), static_cast<int>(expected.size()) - 1);
        EXPECT_EQ(ini.ReadString("S", "c", "none"), e.joined ? "none" : "2");
        // Keys of few first letters are sought only on lines starting with one.
        const std::string_view names[] = {"D", "c", "b", "A", "B=1"};
        std::vector<std::string_view> values(std::size(names));
        ini.ReadValues("S", TKeyList(names), "none", values);
        for (size_t k = 0; k < values.size(); ++k)
          EXPECT_EQ(values[k], ini.ReadString("S", std::string(names[k]), "none")) << names[k];
        ini.WriteString("T", "t", "2");
      }
      std::string written = "[S]\r\n";
      for (const auto& line : expected) written += line + "\r\n";
      EXPECT_EQ(mem_.files[kFile], written + "\r\n[T]\r\nt=2\r\n\r\n");
    }
  }
}

// A file on disk, as large as a big year's invoice book (read into huge
// pages) or small (read into a string).
class HostLoadedTextTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    path_ = (std::filesystem::temp_directory_path() /
             ("ini_loaded_" + std::to_string(::getpid()) + "_" + std::to_string(GetParam()) + ".cbi"))
                .string();
  }
  void TearDown() override { std::filesystem::remove(path_); }

  static std::string Document(int n, const std::string& rounding) {
    std::string text = "[" + std::to_string(n) + "]\r\n";
    for (int k = 0; k < 40; ++k)
      text += "Riadok" + std::to_string(k) + "Text=Tovar \xE8. " + std::to_string(n) + "\r\n";
    return text + "Zaokruhlenie=" + rounding + "\r\n\r\n";
  }
  static std::string Book(int documents, int changed, const std::string& rounding) {
    std::string text;
    for (int n = 1; n <= documents; ++n) text += Document(n, n == changed ? rounding : "0");
    return text;
  }
  static void Put(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  }

  std::string path_;
};

TEST_P(HostLoadedTextTest, TruncatingOrRewritingTheFileDoesNotReachALiveObject) {
  const int documents = GetParam();
  const std::string book = Book(documents, 0, "");
  Put(path_, book);
  {
    TCachedIniFile ini(path_);
    // Another program empties the file in place, then writes other bytes.
    std::filesystem::resize_file(path_, 0);
    EXPECT_EQ(ini.ReadString(std::to_string(documents), "Riadok39Text", ""),
              "Tovar \xE8. " + std::to_string(documents));
    Put(path_, std::string(book.size() / 2, '\r'));
    for (const int n : {1, documents / 2, documents}) {
      EXPECT_EQ(ini.ReadString(std::to_string(n), "Zaokruhlenie", "?"), "0") << n;
      EXPECT_EQ(ini.Sections().SectionItems(n - 1)->Count(), 41) << n;
    }
    ini.WriteString(std::to_string(documents / 2), "Zaokruhlenie", "-0,02");
  }
  std::ifstream in(path_, std::ios::binary);
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_TRUE(written == Book(documents, documents / 2, "-0,02"));
}

// 3 documents are a few KiB; 5,000 are past 8 MiB.
INSTANTIATE_TEST_SUITE_P(Sizes, HostLoadedTextTest, ::testing::Values(3, 5000));

}  // namespace
