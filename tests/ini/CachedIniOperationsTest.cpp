// The section and key operations, the section search with its cursors, the
// load options and the duplicate removal.
#include "CachedIni.h"
#include "IniTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <vector>

namespace {

using OperationsTest = MemoryIniTest;

constexpr const char* kThree = "[A]\r\na=1\r\n[B]\r\nb=1\r\n[C]\r\nc=1\r\n";

// An empty key erases the named section, matched in any letter case, whatever the value. With the
// section and the value also empty, the call writes out pending changes instead, and the count of
// writes taken inside the callback shows when that happens.
TEST_F(OperationsTest, WriteStringWithEmptyKey) {
  struct Case {
    const char* section;
    const char* value;
    bool changedBefore;
    const char* expected;
  };
  const Case cases[] = {
      {"B", "", false, "[A]\r\na=1\r\n\r\n[C]\r\nc=1\r\n\r\n"},  // erases the section
      {"", "x", false, kThree},                                  // erases section "": none
      {"b", "x", false, "[A]\r\na=1\r\n\r\n[C]\r\nc=1\r\n\r\n"},
      {"", "", false, kThree},  // flush of nothing changed
      {"", "", true, "[A]\r\na=1\r\nz=1\r\n\r\n[B]\r\nb=1\r\n\r\n[C]\r\nc=1\r\n\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.section) + "/" + c.value);
    // Each case starts from no files and a zero write count, so the text AfterRelease returns and
    // the count read inside belong to this case alone.
    mem_.files.clear();
    mem_.writes = 0;
    // Starts at -1, so a callback that never ran cannot pass the count check.
    int writesInside = -1;
    EXPECT_EQ(AfterRelease(kThree,
                           [&](TCachedIniFile& ini) {
                             if (c.changedBefore) ini.WriteString("A", "z", "1");
                             ini.WriteString(c.section, "", c.value);
                             writesInside = mem_.writes;
                           }),
              c.expected);
    // An erase inside the callback leaves the count at 0: the erased section reaches the file only
    // after the object is released.
    EXPECT_EQ(writesInside, c.changedBefore ? 1 : 0);  // all three empty writes the file at once
  }
}

TEST_F(OperationsTest, EraseAndDeleteKey) {
  // Erasing a section that does not exist changes nothing, so the file keeps the exact bytes of
  // kThree, with no blank lines added.
  EXPECT_EQ(AfterRelease(kThree, [](TCachedIniFile& ini) { ini.EraseSection("x"); }), kThree);
  // Clear does not mark the content changed, so the release writes nothing.
  EXPECT_EQ(AfterRelease(kThree, [](TCachedIniFile& ini) { ini.Clear(); }), kThree);
  EXPECT_EQ(AfterRelease(kThree,
                         [](TCachedIniFile& ini) {
                           ini.DeleteKey("Z", "k");  // appended empty, no change
                           EXPECT_FALSE(ini.Modified);
                           // Deleting a key from a missing section appends that section empty, yet
                           // Modified stays false.
                           EXPECT_TRUE(ini.SectionExists("Z"));
                           ini.DeleteKey("A", "x");
                           EXPECT_FALSE(ini.Modified);
                         }),
            kThree);
  // A section whose last line was deleted is not written; an empty new one neither.
  EXPECT_EQ(AfterRelease(kThree,
                         [](TCachedIniFile& ini) {
                           // Section "z" is appended empty, and deleting B's only key (here "B"
                           // sought as "b") empties B. The write that B's change causes leaves out
                           // both empty sections.
                           ini.DeleteKey("z", "k");
                           ini.DeleteKey("b", "B");
                         }),
            "[A]\r\na=1\r\n\r\n[C]\r\nc=1\r\n\r\n");
  // Clear empties the content without marking it changed; a change after it writes only what is new.
  EXPECT_EQ(AfterRelease(kThree,
                         [](TCachedIniFile& ini) {
                           ini.Clear();
                           ini.WriteString("N", "n", "1");
                         }),
            "[N]\r\nn=1\r\n\r\n");
}

// The cursor holds the index of the last section found, and each search starts there and wraps. A
// failed search leaves the cursor one before its start: from 2 it walks 2, 3, 0, 1 and stops on 1;
// from 0 it stops on 3.
TEST_F(OperationsTest, SectionSearchCursor) {
  mem_.files[kFile] = "[A]\r\na=1\r\n[B]\r\nb=1\r\n[C]\r\nc=1\r\n[D]\r\nd=1\r\n";
  TCachedIniFile ini(kFile);
  EXPECT_EQ(ini.SectionCursor, 0);
  EXPECT_EQ(ini.ReadString("C", "c", ""), "1");
  EXPECT_EQ(ini.SectionCursor, 2);               // on the section found
  EXPECT_EQ(ini.ReadString("A", "a", ""), "1");  // wraps past the end
  EXPECT_EQ(ini.SectionCursor, 0);
  ini.SectionCursor = 2;
  EXPECT_EQ(ini.ReadString("X", "x", "-"), "-");
  EXPECT_EQ(ini.SectionCursor, 1);  // just before where the walk began
  ini.SectionCursor = 0;
  EXPECT_EQ(ini.ReadString("X", "x", "-"), "-");
  EXPECT_EQ(ini.SectionCursor, 3);
  ini.WriteString("E", "e", "1");
  EXPECT_EQ(ini.SectionCursor, 4);  // on the appended section
  ini.EraseSection("E");
  // Erasing E at index 4 leaves four sections, so the cursor at 4 is past the end and returns to
  // 0.
  EXPECT_EQ(ini.SectionCursor, 0);  // beyond the last section
  ini.SectionCursor = 2;
  // The cursor is not moved back when an earlier section goes, so index 2 now names D instead of
  // C.
  ini.EraseSection("A");
  EXPECT_EQ(ini.SectionCursor, 2);  // still valid, left where it was
  ini.SectionCursor = 99;           // out of range: the search starts at 0
  EXPECT_EQ(ini.ReadString("D", "d", ""), "1");
  // After A was erased the sections are B, C, D, so D is found at index 2.
  EXPECT_EQ(ini.SectionCursor, 2);
}

// LastFound follows successful IndexOf and SectionExists calls, which match in any letter case. A
// failed search leaves it unchanged.
TEST_F(OperationsTest, IndexOfStartsAtLastFound) {
  mem_.files[kFile] = "[A]\r\na=1\r\n[B]\r\nb=1\r\n[C]\r\nc=1\r\n";
  TCachedIniFile ini(kFile);
  TSectionList& sections = ini.Sections();
  EXPECT_EQ(sections.LastFound, 0);
  EXPECT_EQ(sections.IndexOf("c"), 2);
  EXPECT_EQ(sections.LastFound, 2);
  EXPECT_EQ(sections.IndexOf("b"), 1);
  EXPECT_EQ(sections.LastFound, 1);
  EXPECT_EQ(sections.IndexOf("x"), -1);
  EXPECT_EQ(sections.LastFound, 1);
  EXPECT_TRUE(ini.SectionExists("A"));
  EXPECT_EQ(sections.LastFound, 0);
  ini.SectionExists("C");
  // LastFound pointed at C (2) before B was erased and reads 0 afterwards.
  ini.EraseSection("B");
  EXPECT_EQ(sections.LastFound, 0);
  ini.SectionExists("C");
  // FreeSections empties the list and also resets LastFound to 0.
  ini.FreeSections();
  EXPECT_EQ(sections.LastFound, 0);
  EXPECT_EQ(sections.Count(), 0);
}

TEST_F(OperationsTest, IndexOfNameLocale) {
  mem_.files[kFile] = "[a=1]\r\nx=1\r\n[plain]\r\nx=1\r\n[\xC8=2]\r\nx=1\r\n";
  TCachedIniFile ini(kFile);
  // The name is matched against the part of a section name before "=", in any letter case: "A"
  // finds "[a=1]", and the cp1250 pair \xC8/\xE8 finds "[\xC8=2]".
  EXPECT_EQ(ini.Sections().IndexOfNameLocale("A"), 0);
  EXPECT_EQ(ini.Sections().IndexOfNameLocale("\xE8"), 2);
  EXPECT_EQ(ini.Sections().IndexOfNameLocale("plain"), -1);  // no "=": never matches
}

TEST_F(OperationsTest, SectionAndValueLists) {
  mem_.files[kFile] = "[S]\r\nk=1\r\nplain\r\n=x\r\n;c=2\r\nK2=3\r\n[T]\r\nt=1\r\n";
  TCachedIniFile ini(kFile);
  // ReadSection appends to the target: "kept" stays, and the names of lines with "=" follow.
  // "plain" and "=x" give none, while ";c" counts as a name until SkipComments is set.
  TStringList keys;
  keys.Add("kept");
  ini.ReadSection("s", keys);
  EXPECT_EQ(keys.Text(), "kept\r\nk\r\n;c\r\nK2\r\n");
  EXPECT_EQ(keys.UpdateDepth(), 0);
  ini.ReadSection("missing", keys);
  EXPECT_EQ(keys.Count(), 4);
  ini.SkipComments = true;
  keys.Clear();
  ini.ReadSection("S", keys);
  EXPECT_EQ(keys.Text(), "k\r\nK2\r\n");

  TStringList values;
  values.Add("kept");
  // ReadSectionValues appends every line of the section as loaded, including lines with no "=" or
  // no name.
  ini.ReadSectionValues("S", values);
  EXPECT_EQ(values.Text(), "kept\r\nk=1\r\nplain\r\n=x\r\n;c=2\r\nK2=3\r\n");
  // With ClearBeforeRead, the target is emptied only when the section is found, so the missing
  // section leaves all six entries.
  ini.ClearBeforeRead = true;
  ini.ReadSectionValues("missing", values);  // a missing section leaves the target alone
  EXPECT_EQ(values.Count(), 6);
  ini.ReadSectionValues("T", values);
  EXPECT_EQ(values.Text(), "t=1\r\n");

  TStringList names;
  names.Add("old");
  // ReadSections leaves no trace of "old" and attaches each section's line list as the string's
  // object.
  ini.ReadSections(names);
  ASSERT_EQ(names.Text(), "S\r\nT\r\n");
  EXPECT_EQ(names.Objects(1), ini.Sections().SectionItems(1));
  EXPECT_EQ(static_cast<TSectionLines*>(names.Objects(1))->Count(), 1);

  // "k2" finds "K2" in any letter case, and "plain" has no "=", so it is no key.
  EXPECT_TRUE(ini.ValueExists("S", "k2"));
  EXPECT_FALSE(ini.ValueExists("S", "plain"));
  EXPECT_FALSE(ini.ValueExists("S", ";c"));  // skipped with SkipComments on
  ini.SkipComments = false;
  EXPECT_TRUE(ini.ValueExists("S", ";c"));
  EXPECT_FALSE(ini.ValueExists("X", "k"));
  EXPECT_TRUE(ini.SectionExists("t"));
  EXPECT_EQ(ini.ReadDataString("S", "K2", "?"), "3");
  EXPECT_EQ(ini.ReadDataString("S", "none", "?"), "?");
}

struct OptionCase {
  const char* name;
  void (*set)(TCachedIniFile&);
  const char* content;
  const char* loaded;  // the lines of [S] after the load
};

TEST_F(OperationsTest, LoadOptions) {
  const OptionCase cases[] = {
      {"none", [](TCachedIniFile&) {}, "[S]\r\n a = 1 \r\n;c\r\nx\r\n", " a = 1 \r\n;c\r\nx\r\n"},
      {"SkipComments", [](TCachedIniFile& i) { i.SkipComments = true; }, "[S]\r\n;c\r\nk=1\r\n", "k=1\r\n"},
      {"SkipLinesWithoutEquals", [](TCachedIniFile& i) { i.SkipLinesWithoutEquals = true; },
       "[S]\r\nx\r\nk=1\r\n;c\r\n", "k=1\r\n"},
      {"TrimAroundEquals", [](TCachedIniFile& i) { i.TrimAroundEquals = true; },
       "[S]\r\na \t= \tb = c\r\n =x\r\nk= \r\n==1\r\n", "a=b = c\r\n=x\r\nk=\r\n==1\r\n"},
      {"TrimAroundEquals at the start", [](TCachedIniFile& i) { i.TrimAroundEquals = true; },
       "[S]\r\n  =  x\r\n", "=  x\r\n"},  // once "=" is first, nothing after it goes
      {"StripValueQuotes", [](TCachedIniFile& i) { i.StripValueQuotes = true; },
       "[S]\r\na=\"x\"\r\nb='y'\r\nc=\"z'\r\nd=\"\r\ne=''\r\n=\"q\"\r\nf= \"g\"\r\n",
       "a=x\r\nb=y\r\nc=\"z'\r\nd=\"\r\ne=\r\n=\"q\"\r\nf= \"g\"\r\n"},
      {"TrimRight", [](TCachedIniFile& i) { i.TrimRight = true; }, "[S]\r\nk=1 \t\x01\r\n   \r\n",
       "k=1\r\n\r\n"},  // a line of blanks becomes empty after the empty-line check and stays
      {"all",
       [](TCachedIniFile& i) {
         // "plain" goes for lacking "=". In "k = \"v\" ", the blank left after the closing quote
         // keeps the quotes when they are checked, and only then is it trimmed away; "q = 'w'" has
         // no trailing blank, so its quotes go.
         i.TrimAroundEquals = i.StripValueQuotes = i.TrimRight = i.SkipLinesWithoutEquals = true;
       },
       "[S]\r\nk = \"v\" \r\nplain  \r\nq = 'w'\r\n", "k=\"v\"\r\nq=w\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    mem_.files[kFile] = c.content;
    // An empty file name gives an empty object, so the options can be set before LoadFromFile
    // reads the text.
    TCachedIniFile ini("");
    c.set(ini);
    ini.LoadFromFile(kFile);
    TStringList lines;
    ini.ReadSectionValues("S", lines);
    EXPECT_EQ(lines.Text(), c.loaded);

    // SetStrings applies the same options to the same lines.
    TCachedIniFile viaStrings("");
    c.set(viaStrings);
    TStringList source;
    source.Add("[S]");
    // substr(5) drops "[S]\r\n", which was added as the first source line. The rest is split at
    // each CR LF into one source line per text line.
    std::string text = std::string(c.content).substr(5);
    for (size_t p; (p = text.find("\r\n")) != std::string::npos; text.erase(0, p + 2))
      source.Add(text.substr(0, p));
    viaStrings.SetStrings(source);
    TStringList again;
    viaStrings.ReadSectionValues("S", again);
    EXPECT_EQ(again.Text(), c.loaded);
  }
}

// A section that repeats an earlier name in any letter case is dropped at load, and the first one
// is kept, so "a" reads a=1.
TEST_F(OperationsTest, DuplicateSectionsAtLoad) {
  mem_.files[kFile] = "[A]\r\na=1\r\n[B]\r\nb=1\r\n[a]\r\na=2\r\n[b]\r\nb=2\r\n[A]\r\na=3\r\n";
  {
    TCachedIniFile ini(kFile);
    TStringList names;
    ini.ReadSections(names);
    EXPECT_EQ(names.Text(), "A\r\nB\r\n");
    EXPECT_EQ(ini.ReadString("a", "a", ""), "1");
    EXPECT_FALSE(ini.Modified);  // cleared after the load
    // Loading the same file a second time makes every section it brings a duplicate. Dropping them
    // marks the content changed, so the release writes A and B again.
    ini.LoadFromFile(kFile);     // adds the file again: every new section is a duplicate
    EXPECT_TRUE(ini.Modified);
    EXPECT_EQ(ini.Sections().Count(), 2);
  }
  EXPECT_EQ(mem_.files[kFile], "[A]\r\na=1\r\n\r\n[B]\r\nb=1\r\n\r\n");
}

TEST_F(OperationsTest, DuplicateSectionHandlerCanKeepTheLaterOne) {
  mem_.files[kFile] = "[A]\r\na=1\r\n[B]\r\nb=1\r\n[a]\r\na=2\r\n[A]\r\na=3\r\n";
  std::vector<std::string> calls;
  TCachedIniFile ini("");
  // The name passed is the later section's. Returning false keeps the later section and removes
  // the earlier one: a=1 goes for a=2, then a=2 for a=3.
  ini.OnDuplicateSection = [&](const std::string& name, TSectionLines* earlier, TSectionLines* later) {
    calls.push_back(name + ":" + std::string((*earlier)[0]) + ">" + std::string((*later)[0]));
    return false;
  };
  ini.LoadFromFile(kFile);
  EXPECT_EQ(calls, (std::vector<std::string>{"a:a=1>a=2", "A:a=2>a=3"}));
  TStringList names;
  ini.ReadSections(names);
  EXPECT_EQ(names.Text(), "B\r\nA\r\n");  // the survivor keeps its place and its letter case
  EXPECT_EQ(ini.ReadString("a", "a", ""), "3");
  EXPECT_TRUE(ini.Modified);
}

// The handler accepts the first pair and throws on the second.
TEST_F(OperationsTest, DuplicateSectionHandlerThatThrowsLeavesEverySectionWhole) {
  mem_.files[kFile] = "[A]\r\na=1\r\n[a]\r\na=2\r\n[B]\r\nb=1\r\n[b]\r\nb=2\r\n";
  TCachedIniFile ini("");
  int calls = 0;
  ini.OnDuplicateSection = [&](const std::string&, TSectionLines*, TSectionLines*) {
    if (++calls == 2) throw std::runtime_error("handler failed");
    return true;
  };
  EXPECT_THROW(ini.LoadFromFile(kFile), std::runtime_error);
  // Nothing was removed, and every section still has its lines to read and write.
  TStringList lines;
  ini.GetStrings(lines);
  EXPECT_EQ(lines.Text(), "[A]\r\na=1\r\n\r\n[a]\r\na=2\r\n\r\n[B]\r\nb=1\r\n\r\n[b]\r\nb=2\r\n\r\n");
  // Without a handler, the removal run by the next SetStrings drops each later duplicate, both the
  // a/b pairs left from the failed load and none from the new [C].
  ini.OnDuplicateSection = nullptr;
  TStringList source;
  source.Add("[C]");
  source.Add("c=1");
  ini.SetStrings(source);  // the next removal finishes the job
  lines.Clear();
  ini.GetStrings(lines);
  EXPECT_EQ(lines.Text(), "[A]\r\na=1\r\n\r\n[B]\r\nb=1\r\n\r\n[C]\r\nc=1\r\n\r\n");
}

TEST_F(OperationsTest, SetFileNameWritesTheOldFileFirst) {
  mem_.files["old.cbi"] = "[A]\r\na=1\r\n";
  mem_.files["new.cbi"] = "[N]\r\nn=1\r\n[n]\r\nn=2\r\n";
  TCachedIniFile ini("old.cbi");
  ini.WriteString("A", "a", "2");
  // Changing the name first writes the pending change to old.cbi, then loads new.cbi, dropping its
  // duplicate [n].
  ini.SetFileName("new.cbi");
  EXPECT_EQ(mem_.files["old.cbi"], "[A]\r\na=2\r\n\r\n");
  EXPECT_EQ(ini.FileName(), "new.cbi");
  EXPECT_FALSE(ini.Modified);  // also after dropping the duplicate
  EXPECT_EQ(ini.ReadString("n", "n", ""), "1");
  EXPECT_FALSE(ini.SectionExists("A"));
  // An empty name empties the content and loads nothing.
  ini.SetFileName("");
  EXPECT_EQ(ini.Sections().Count(), 0);
  ini.WriteString("X", "x", "1");
  ini.FlushFile();  // no file name: nothing is written, the content counts as written
  EXPECT_FALSE(ini.Modified);
  // Only old.cbi and new.cbi exist, so no file was made for the empty name.
  EXPECT_EQ(mem_.files.size(), 2u);
}

// The Itanium C++ ABI (g++, clang) stores a pointer to a virtual member as
// 1 + its byte offset in the virtual table.
template <typename Member>
ptrdiff_t VtableOffset(Member member) {
  // Under that ABI, a pointer to member is a function word followed by a this-adjustment, which
  // fixes its size at two words.
  struct Raw {
    uintptr_t ptr;
    ptrdiff_t adjust;
  } raw;
  static_assert(sizeof(member) == sizeof(raw));
  std::memcpy(&raw, &member, sizeof raw);
  // Removing the 1 leaves the byte offset of the slot from the table's address point.
  return static_cast<ptrdiff_t>(raw.ptr) - 1;
}

// The 31 operations must take consecutive slots in this order, each one pointer after the
// previous. IndexOfNameLocale must sit two pointers into TSectionList's table.
TEST(CachedIniVirtualTable, OperationsTakeTheSlotsInOrder) {
  using T = TCachedIniFile;
  const std::vector<ptrdiff_t> offsets = {
      VtableOffset(&T::LoadFromFile),      VtableOffset(&T::Clear),
      VtableOffset(&T::DeleteKey),         VtableOffset(&T::EraseSection),
      VtableOffset(&T::GetStrings),        VtableOffset(&T::SetStrings),
      VtableOffset(&T::FlushFile),         VtableOffset(&T::ReadDataString),
      VtableOffset(&T::ReadBinaryData),    VtableOffset(&T::ReadBool),
      VtableOffset(&T::ReadDate),          VtableOffset(&T::ReadDateTime),
      VtableOffset(&T::ReadFloat),         VtableOffset(&T::ReadInteger),
      VtableOffset(&T::ReadSection),       VtableOffset(&T::ReadSections),
      VtableOffset(&T::ReadSectionValues), VtableOffset(&T::ReadString),
      VtableOffset(&T::ReadTime),          VtableOffset(&T::SectionExists),
      VtableOffset(&T::UpdateFile),        VtableOffset(&T::ValueExists),
      VtableOffset(&T::WriteDataString),   VtableOffset(&T::WriteBool),
      VtableOffset(&T::WriteBinaryData),   VtableOffset(&T::WriteDate),
      VtableOffset(&T::WriteDateTime),     VtableOffset(&T::WriteFloat),
      VtableOffset(&T::WriteInteger),      VtableOffset(&T::WriteString),
      VtableOffset(&T::WriteTime),
  };
  ASSERT_EQ(offsets.size(), 31u);
  for (size_t i = 1; i < offsets.size(); ++i) {
    EXPECT_EQ(offsets[i], offsets[i - 1] + static_cast<ptrdiff_t>(sizeof(void*))) << "slot " << i + 1;
  }
  EXPECT_EQ(VtableOffset(&TSectionList::IndexOfNameLocale), static_cast<ptrdiff_t>(2 * sizeof(void*)));
}

}  // namespace
