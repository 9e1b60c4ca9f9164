// Typed values stored as text, and the whole content to and from a string list.
#include "CachedIni.h"
#include "IniTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using TypedTest = MemoryIniTest;

// A value is decimal with an optional sign, or hex after "0x", "0X" or "$". A leading blank is
// accepted, but trailing characters, a comma or a bad hex digit give the default.
TEST_F(TypedTest, ReadInteger) {
  struct Case {
    const char* stored;
    int32_t expected;
  };
  const Case cases[] = {
      {"31", 31},
      {"-7", -7},
      {"0x1F", 31},
      {"0X1f", 31},
      {"$1F", 31},
      {"0x", -1},
      {"12abc", -1},
      {"", -1},
      {"abc", -1},
      {"0xFFFFFFFF", -1},
      {"0x7fffffff", 2147483647},
      {" 5", 5},
      {"5 ", -1},
      {"1,5", -1},
      {"0x1G", -1},
      {"0x-1", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    mem_.files[kFile] = std::string("[S]\r\nk=") + c.stored + "\r\n";
    TCachedIniFile ini(kFile);
    EXPECT_EQ(ini.ReadInteger("S", "k", -1), c.expected);
  }
  // Only 255 characters after the "0x" are taken.
  mem_.files[kFile] = "[S]\r\nk=0x" + std::string(254, '0') + "1F\r\n";
  // After "0x" come 254 zeros, "1" and "F". Taking 255 characters ends at the "1", so the value is
  // 1.
  EXPECT_EQ(TCachedIniFile(kFile).ReadInteger("S", "k", -1), 1);
  EXPECT_EQ(TCachedIniFile(kFile).ReadInteger("S", "missing", 4), 4);
}

TEST_F(TypedTest, BoolsAndIntegersAsWritten) {
  EXPECT_EQ(AfterRelease(nullptr,
                         [](TCachedIniFile& ini) {
                           // Bools are written as 1 and 0, and the lowest int32 is written in
                           // decimal and read back whole.
                           ini.WriteBool("S", "t", true);
                           ini.WriteBool("S", "f", false);
                           ini.WriteInteger("S", "i", -2147483647 - 1);
                           EXPECT_TRUE(ini.ReadBool("S", "t", false));
                           EXPECT_FALSE(ini.ReadBool("S", "f", true));
                           EXPECT_EQ(ini.ReadInteger("S", "i", 0), -2147483647 - 1);
                         }),
            "[S]\r\nt=1\r\nf=0\r\ni=-2147483648\r\n\r\n");
  mem_.files[kFile] = "[S]\r\ntwo=2\r\nhex=0x10\r\nword=yes\r\nempty=\r\n";
  TCachedIniFile ini(kFile);
  // Any integer but 0 reads as true, hex included ("0x10"). Text that is no integer, such as "yes"
  // or an empty value, gives the default.
  EXPECT_TRUE(ini.ReadBool("S", "two", false));
  EXPECT_TRUE(ini.ReadBool("S", "hex", false));
  EXPECT_TRUE(ini.ReadBool("S", "word", true));
  EXPECT_FALSE(ini.ReadBool("S", "word", false));
  EXPECT_TRUE(ini.ReadBool("S", "empty", true));
}

TEST_F(TypedTest, DatesTimesAndFloats) {
  const TDateTime date = EncodeDate(2024, 3, 5);
  const TDateTime time = EncodeTime(9, 5, 7, 0);
  EXPECT_EQ(AfterRelease(nullptr,
                         [&](TCachedIniFile& ini) {
                           // Dates are written as day.month.year and times as h:mm:ss, without
                           // leading zeros on the day, month or hour. Floats use a comma and the
                           // shortest form, such as "0,1".
                           ini.WriteDate("S", "d", date);
                           ini.WriteTime("S", "t", time);
                           ini.WriteDateTime("S", "dt", date + time);
                           ini.WriteFloat("S", "f", 1250.5);
                           ini.WriteFloat("S", "g", 0.1);
                           EXPECT_EQ(ini.ReadDate("S", "d", 0), date);
                           EXPECT_EQ(ini.ReadTime("S", "t", 0), time);
                           EXPECT_EQ(ini.ReadDateTime("S", "dt", 0), date + time);
                           EXPECT_EQ(ini.ReadFloat("S", "f", 0), 1250.5);
                           EXPECT_EQ(ini.ReadFloat("S", "g", 0), 0.1);
                         }),
            "[S]\r\nd=5.3.2024\r\nt=9:05:07\r\ndt=5.3.2024 9:05:07\r\nf=1250,5\r\ng=0,1\r\n\r\n");

  mem_.files[kFile] = "[S]\r\nbad=31.2.2024\r\nword=x\r\nempty=\r\npoint=1.5\r\nhuge=1E400\r\n";
  TCachedIniFile ini(kFile);
  for (const char* key : {"bad", "word", "empty", "missing"}) {
    SCOPED_TRACE(key);
    // 31.2.2024 is no real date, and it falls back to the default just like text, an empty value
    // or a missing key.
    EXPECT_EQ(ini.ReadDate("S", key, 7), 7);
    EXPECT_EQ(ini.ReadTime("S", key, 0.25), 0.25);
    EXPECT_EQ(ini.ReadDateTime("S", key, 8), 8);
    EXPECT_EQ(ini.ReadFloat("S", key, 2.5), 2.5);
  }
  EXPECT_EQ(ini.ReadFloat("S", "point", 2.5), 2.5);  // the decimal separator is the comma
  EXPECT_EQ(ini.ReadFloat("S", "huge", 2.5), 2.5);   // beyond a double
}

// A stream that records how much each read asked for.
class RecordingStream : public TMemoryStream {
 public:
  using TMemoryStream::TMemoryStream;
  // Each requested count is recorded before the read, so the test can check how WriteBinaryData
  // pulls its bytes.
  int32_t Read(void* buffer, int32_t count) override {
    asks.push_back(count);
    return TMemoryStream::Read(buffer, count);
  }
  std::vector<int32_t> asks;
};

TEST_F(TypedTest, BinaryData) {
  RecordingStream source(std::string("\x00\xAB\xFF", 3));
  TMemoryStream back;
  EXPECT_EQ(AfterRelease(nullptr,
                         [&](TCachedIniFile& ini) {
                           ini.WriteBinaryData("S", "b", source);
                           EXPECT_EQ(ini.ReadBinaryData("S", "b", back), 3);
                         }),
            "[S]\r\nb=00ABFF\r\n\r\n");
  // The first ask of 512 returns the 3 bytes. The next asks for 3, the size of that short read,
  // and gets nothing, which ends the loop.
  EXPECT_EQ(source.asks, (std::vector<int32_t>{512, 3}));
  EXPECT_EQ(back.Bytes(), std::string("\x00\xAB\xFF", 3));

  RecordingStream big(std::string(1300, '\x11'));
  // From position 100, 1200 bytes remain. Asks of 512 return 512, 512 and 176, and a fourth ask of
  // 176 returns nothing.
  big.SetPosition(100);  // from the current position on
  TCachedIniFile ini("");
  ini.WriteBinaryData("S", "big", big);
  EXPECT_EQ(big.asks, (std::vector<int32_t>{512, 512, 512, 176}));
  // Each byte 0x11 becomes "11", so 1200 bytes give 2400 characters, in uppercase hex as "00ABFF"
  // shows.
  EXPECT_EQ(ini.ReadString("S", "big", ""), std::string(2400, '1'));

  mem_.files[kFile] = "[S]\r\nodd=0aBcD\r\nbad=zz1F\r\nempty=\r\n";
  TCachedIniFile stored(kFile);
  struct Case {
    const char* key;
    int32_t count;
    std::string bytes;
  };
  const Case cases[] = {
      {"odd", 2, std::string("\x0A\xBC", 2)},  // the odd last character is ignored
      {"bad", 2, std::string("\x00\x1F", 2)},  // a pair that is no number gives 0
      {"empty", 0, ""},
      {"missing", 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    TMemoryStream target(std::string("xy"));
    // Bytes are written from position 1. Two read bytes overwrite "y" and lengthen the stream,
    // giving "x" plus the bytes, while a read of none leaves "xy".
    target.SetPosition(1);  // written at the current position
    EXPECT_EQ(stored.ReadBinaryData("S", c.key, target), c.count);
    EXPECT_EQ(target.Bytes(), c.count ? "x" + c.bytes + std::string(c.count > 1 ? "" : "y") : "xy");
  }
}

// GetStrings appends the text as it would be written. It drops lines before the first header,
// empty lines inside a section, the empty section B and the duplicate [a]; it keeps comment lines
// and adds a blank line after each section.
TEST_F(TypedTest, GetStringsIsWhatTheWriteWrites) {
  const char* content = "junk\r\n[A]\r\n\r\na=1\r\n[B]\r\n[C]\r\nc=1\r\n;x\r\n[a]\r\nz=1\r\n";
  std::string written = AfterRelease(content, [](TCachedIniFile& ini) {
    ini.WriteString("C", "c", "2");
    TStringList lines;
    lines.Add("kept");
    ini.GetStrings(lines);
    EXPECT_EQ(lines.UpdateDepth(), 0);
    EXPECT_EQ(lines.Text(), "kept\r\n[A]\r\na=1\r\n\r\n[C]\r\nc=2\r\n;x\r\n\r\n");
  });
  EXPECT_EQ(written, "[A]\r\na=1\r\n\r\n[C]\r\nc=2\r\n;x\r\n\r\n");
}

TEST_F(TypedTest, SetStrings) {
  TStringList source;
  for (const char* line : {"before=1", "[New]", "", "n=1", "[Other]", "o=1\x1Ax", "[a]", "a=9"})
    source.Add(line);

  // A section that exists already is dropped whole, and that counts as a change.
  EXPECT_EQ(AfterRelease("[A]\r\na=1\r\n",
                         [&](TCachedIniFile& ini) {
                           ini.SectionCursor = 0;
                           // Lines before the source's first header and its empty lines are
                           // dropped, and "\x1A" stays inside a value. The source's [a] repeats
                           // the existing A and is dropped whole, so A keeps a=1.
                           ini.SetStrings(source);
                           EXPECT_TRUE(ini.Modified);
                           EXPECT_EQ(ini.SectionCursor, 0);
                           EXPECT_EQ(ini.ReadString("A", "a", ""), "1");
                         }),
            "[A]\r\na=1\r\n\r\n[New]\r\nn=1\r\n\r\n[Other]\r\no=1\x1Ax\r\n\r\n");

  // New sections only: nothing is written unless something else changed.
  source.Delete(source.Count() - 1);
  source.Delete(source.Count() - 1);
  EXPECT_EQ(AfterRelease("[A]\r\na=1\r\n",
                         [&](TCachedIniFile& ini) {
                           ini.SetStrings(source);
                           EXPECT_FALSE(ini.Modified);
                           EXPECT_EQ(ini.ReadString("other", "o", ""), "1\x1Ax");
                         }),
            "[A]\r\na=1\r\n");

  // Source lines before its first header are dropped even when sections exist.
  TStringList headless;
  headless.Add("k=v");
  TCachedIniFile ini("");
  ini.WriteString("S", "a", "1");
  // "k=v" comes before any header, so it is dropped even though section S exists, and S keeps only
  // a=1.
  ini.SetStrings(headless);
  TStringList lines;
  ini.ReadSectionValues("S", lines);
  EXPECT_EQ(lines.Text(), "a=1\r\n");
}

}  // namespace
