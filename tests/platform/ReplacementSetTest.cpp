// Several files replaced together stay all old or all new when the writer is
// killed between its renames: the next replacement of any file in the folder
// (or the explicit finish at a program's start) completes the set from its
// record, and leaves a set it cannot complete as it is, saying why.
#include "ChildProcess.h"
#include "FileSystem.h"
#include "HostFileReplacementRecord.h"
#include "HostFileReplacementTemporaries.h"
#include "IniFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kSetFiles = {"vydane_fakt.cbi", "prijate_fakt.cbi", "adresar.cbi",
                                            "ucty.cbi",        "nastav.cbi",       "nastav_sys.cbi"};

class ReplacementSetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("replacement_set_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    for (const std::string& name : kSetFiles) Host().WriteFileAtomically(Path(name), Current(name));
  }
  void TearDown() override { fs::remove_all(dir_); }

  static FileSystem& Host() { return FileSystem::Default(); }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  static std::string Current(const std::string& name) { return "[current]\r\n" + name + "\r\n"; }
  static std::string Backup(const std::string& name) {
    // The first file is large, as an issued-invoice file of some years is.
    return "[backup]\r\n" + name + std::string(name == kSetFiles[0] ? 1 << 20 : 10, 'b');
  }
  std::vector<FileSystem::FileReplacement> Restore() const {
    std::vector<FileSystem::FileReplacement> files;
    for (const std::string& name : kSetFiles) files.push_back({Path(name), Backup(name)});
    return files;
  }
  // The bytes as they lie, read past the file system (whose reads finish a
  // cut set first).
  static std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static void PutBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  }
  // Which of the six files hold the backup: "BBBccc" for three and three.
  std::string Holding() const {
    std::string holding;
    for (const std::string& name : kSetFiles) {
      const std::string bytes = Bytes(Path(name));
      holding += bytes == Backup(name) ? 'B' : bytes == Current(name) ? 'c' : '?';
    }
    return holding;
  }
  std::set<std::string> Entries() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.insert(entry.path().filename());
    return names;
  }
  std::set<std::string> DataFilesAnd(const std::string& name) const {
    std::set<std::string> names(kSetFiles.begin(), kSetFiles.end());
    names.insert(name);
    return names;
  }
  // A restore as a child runs it: 0 when it succeeded, 1 when it failed.
  std::function<int()> RestoreWork() {
    return [this] {
      try {
        Host().ReplaceFilesTogether(Restore());
        return 0;
      } catch (const EInOutError&) {
        return 1;
      }
    };
  }
  // A restore in a child process killed right after its rename number
  // `renames` (counting every rename it makes). False when it ended first.
  bool KillRestoreAfter(int renames) {
    testchild::TracedChild child(RestoreWork());
    if (!child.Traced()) return false;
    const bool stopped = child.RunUntilRenamesDone(renames);
    if (stopped) child.Kill();
    return stopped;
  }

  fs::path dir_;
};

// The record is renamed into place first, then the six files one by one, so
// killing after rename k + 1 leaves k files of the backup; killing after the
// seventh leaves the record of a set that is done. Saving another file of the
// folder then completes the set: all six files are the backup's, and neither
// temporaries nor the record are left.
TEST_F(ReplacementSetTest, ARestoreKilledAfterAnyRenameIsCompletedByTheNextSaveInTheFolder) {
  for (int done = 0; done <= 6; ++done) {
    SCOPED_TRACE("killed with " + std::to_string(done) + " files renamed");
    for (const std::string& name : kSetFiles) PutBytes(Path(name), Current(name));
    ASSERT_TRUE(KillRestoreAfter(done + 1)) << "the restore was not stopped";
    EXPECT_EQ(Holding(), std::string(static_cast<size_t>(done), 'B') + std::string(6 - done, 'c'));
    Host().WriteFileAtomically(Path("zaldat.dat"), "[Data]\r\n");
    EXPECT_EQ(Holding(), "BBBBBB");
    EXPECT_EQ(Entries(), DataFilesAnd("zaldat.dat"));
  }
}

// The same at a program's start: the explicit finish of the folder.
TEST_F(ReplacementSetTest, TheFinishAtAProgramsStartCompletesAKilledRestore) {
  ASSERT_TRUE(KillRestoreAfter(3)) << "the restore was not stopped";
  ASSERT_EQ(Holding(), "BBcccc");
  Host().FinishInterruptedReplacements(dir_.string() + "/");
  EXPECT_EQ(Holding(), "BBBBBB");
  EXPECT_EQ(Entries(), DataFilesAnd("vydane_fakt.cbi"));
}

// Killed before its first rename, a restore leaves only files it staged,
// whose writer is gone: the finish at the start removes them, as the next
// save would, and the data files stay as they were.
TEST_F(ReplacementSetTest, TheFinishAtAProgramsStartRemovesWhatAKilledRestoreStaged) {
  testchild::TracedChild child(RestoreWork());
  ASSERT_TRUE(child.Traced());
  ASSERT_TRUE(child.RunUntilRenameStarts());
  child.Kill();
  ASSERT_GT(Entries().size(), kSetFiles.size()) << "nothing was staged";
  Host().FinishInterruptedReplacements(dir_.string());
  EXPECT_EQ(Holding(), "cccccc");
  EXPECT_EQ(Entries(), DataFilesAnd("vydane_fakt.cbi"));
}

// A staged file that the record names is gone (removed by hand, or by an
// older program): the set cannot be completed, so nothing is renamed, the
// save fails saying why, and the record and the other staged files stay for
// the user to judge. The explicit finish reports the same.
TEST_F(ReplacementSetTest, AMissingStagedFileLeavesTheFolderAsItIsAndIsReported) {
  ASSERT_TRUE(KillRestoreAfter(3)) << "the restore was not stopped";
  std::string lost;
  for (const std::string& name : Entries())
    if (name.rfind(".ucty.cbi.", 0) == 0) lost = name;
  ASSERT_FALSE(lost.empty());
  fs::remove(dir_ / lost);
  const std::set<std::string> left = Entries();
  try {
    Host().WriteFileAtomically(Path("zaldat.dat"), "[Data]\r\n");
    ADD_FAILURE() << "expected EInOutError";
  } catch (const EInOutError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("Cannot write file " + Path("zaldat.dat") + ": an interrupted replacement in "),
              std::string::npos)
        << message;
    EXPECT_NE(message.find(lost), std::string::npos) << message;
    EXPECT_NE(message.find("is missing; the files are left as they are"), std::string::npos) << message;
  }
  try {
    Host().FinishInterruptedReplacements(dir_.string());
    ADD_FAILURE() << "expected EInOutError";
  } catch (const EInOutError& e) {
    EXPECT_NE(
        std::string(e.what()).find("Cannot finish an interrupted replacement in " + dir_.string() + ": "),
        std::string::npos)
        << e.what();
  }
  EXPECT_EQ(Holding(), "BBcccc");
  EXPECT_EQ(Entries(), left);
}

// A record that does not parse (torn, or not one at all, or longer than any
// record: a whole record of sixteen thousand repeats of one member) is
// never acted on: the save fails naming the record and saying that removing
// it lets the program save again; the staged file it names stays, no file
// changes.
TEST_F(ReplacementSetTest, ARecordThatDoesNotParseIsReportedAndNotActedOn) {
  const std::string token = hostfiles::OwnWriterToken();
  const std::string staged = ".ucty.cbi.999999999.1." + token + ".tmp";
  Host().WriteFileAtomically(Path(staged), Backup("ucty.cbi"));
  struct stat st {};
  ASSERT_EQ(::stat(Path(staged).c_str(), &st), 0);
  const std::string line =
      std::to_string(st.st_ino) + " " + std::to_string(staged.size()) + ":" + staged + " 8:ucty.cbi\n";
  const std::string whole = "hostfiles replacement set 1\n1\n" + line + "end\n";
  std::string oversized = "hostfiles replacement set 1\n16000\n";
  for (int i = 0; i < 16000; ++i) oversized += line;
  oversized += "end\n";
  ASSERT_GT(oversized.size(), size_t{1} << 20);
  const std::string records[] = {whole.substr(0, whole.size() - 1), whole.substr(0, whole.size() / 2), "",
                                 "garbage\n", oversized};
  const std::string name = ".replace-set.999999999.2." + token + ".set";
  for (const std::string& record : records) {
    SCOPED_TRACE(record.substr(0, 80));
    std::ofstream(Path(name), std::ios::binary | std::ios::trunc) << record;
    const std::set<std::string> left = Entries();
    try {
      Host().WriteFileAtomically(Path("ucty.cbi"), "new");
      ADD_FAILURE() << "expected EInOutError";
    } catch (const EInOutError& e) {
      EXPECT_NE(std::string(e.what()).find("the record " + Path(name) + " cannot be read"), std::string::npos)
          << e.what();
      EXPECT_NE(std::string(e.what()).find("; removing " + Path(name) +
                                           " lets the program save again, leaving the data files as "
                                           "they are now"),
                std::string::npos)
          << e.what();
    }
    EXPECT_EQ(Holding(), "cccccc");
    EXPECT_EQ(Entries(), left);
  }
  // As the message says: without the record the program saves again.
  fs::remove(Path(name));
  Host().WriteFileAtomically(Path("ucty.cbi"), "new");
  EXPECT_EQ(Host().ReadFile(Path("ucty.cbi")), "new");
}

// A restore stopped right after its record is in place is a running writer:
// a save of another file of the folder meanwhile leaves its record and its
// staged files alone, and the restore then finishes and succeeds.
TEST_F(ReplacementSetTest, ASaveDuringARunningRestoreLeavesTheRestoreToItsWriter) {
  testchild::TracedChild child(RestoreWork());
  ASSERT_TRUE(child.Traced());
  ASSERT_TRUE(child.RunUntilRenamesDone(1)) << "the restore did not place its record";
  const size_t staged = Entries().size() - kSetFiles.size();
  EXPECT_EQ(staged, 7u) << "six staged files and the record";
  Host().WriteFileAtomically(Path("zaldat.dat"), "[Data]\r\n");
  EXPECT_EQ(Holding(), "cccccc");
  EXPECT_EQ(Entries().size(), kSetFiles.size() + staged + 1);
  EXPECT_EQ(child.Finish(), 0);
  EXPECT_EQ(Holding(), "BBBBBB");
  EXPECT_EQ(Entries(), DataFilesAnd("zaldat.dat"));
}

// A rename of the restore fails (a folder put where the file was, as a
// sticky shared folder refuses another user's file). At the first file no
// rename has happened: the record and every staged file go, the files are
// as they were, and the next save in the folder succeeds. At the third, two
// files are the backup's: the record and the staged files stay, and once the
// file can be replaced the next save finishes the restore.
TEST_F(ReplacementSetTest, ARestoreWhoseRenameFailsLeavesARecordOnlyAfterARename) {
  for (const size_t failing : {size_t{0}, size_t{2}}) {
    SCOPED_TRACE("failing at file " + std::to_string(failing + 1));
    for (const std::string& name : kSetFiles) PutBytes(Path(name), Current(name));
    const std::string blocked = Path(kSetFiles[failing]);
    {
      testchild::TracedChild child(RestoreWork());
      ASSERT_TRUE(child.Traced());
      ASSERT_TRUE(child.RunUntilRenamesDone(static_cast<int>(failing) + 1));
      fs::remove(blocked);
      fs::create_directories(blocked + "/in the way");
      EXPECT_EQ(child.Finish(), 1);
    }
    fs::remove_all(blocked);
    PutBytes(blocked, Current(kSetFiles[failing]));
    if (failing == 0) {
      EXPECT_EQ(Entries(), DataFilesAnd("vydane_fakt.cbi"));
      EXPECT_EQ(Holding(), "cccccc");
    } else {
      EXPECT_EQ(Holding(), "BBcccc");
      EXPECT_EQ(Entries().size(), kSetFiles.size() + 5) << "the record and four staged files";
    }
    Host().WriteFileAtomically(Path("zaldat.dat"), "[Data]\r\n");
    EXPECT_EQ(Holding(), failing == 0 ? "cccccc" : "BBBBBB");
    EXPECT_EQ(Entries(), DataFilesAnd("zaldat.dat"));
    fs::remove(Path("zaldat.dat"));
  }
}

// A save of a file of a restore a kill cut short. One that reads the file
// first (an INI key written) reads it as the finished restore leaves it, so
// its change is made to the backup's file; one whose content was made before
// (no read) fails and leaves the finished restore whole.
TEST_F(ReplacementSetTest, ASaveOfAFileOfACutRestoreBuildsOnTheFinishedRestore) {
  ASSERT_TRUE(KillRestoreAfter(3)) << "the restore was not stopped";
  ASSERT_EQ(Holding(), "BBcccc");
  TIniFile(Path("nastav_sys.cbi")).WriteString("backup", "cislo", "7");
  EXPECT_EQ(Bytes(Path("nastav_sys.cbi")), Backup("nastav_sys.cbi") + "\r\ncislo=7\r\n");
  EXPECT_EQ(Holding().substr(0, 5), "BBBBB");
  EXPECT_EQ(Entries(), DataFilesAnd("vydane_fakt.cbi"));

  for (const std::string& name : kSetFiles) PutBytes(Path(name), Current(name));
  ASSERT_TRUE(KillRestoreAfter(3)) << "the restore was not stopped";
  try {
    Host().WriteFileAtomically(Path("nastav_sys.cbi"), "made before");
    ADD_FAILURE() << "expected EInOutError";
  } catch (const EInOutError& e) {
    EXPECT_NE(std::string(e.what()).find("Cannot write file " + Path("nastav_sys.cbi") +
                                         ": an interrupted replacement in " + dir_.string() +
                                         " was finished first and replaced it"),
              std::string::npos)
        << e.what();
  }
  EXPECT_EQ(Holding(), "BBBBBB");
  EXPECT_EQ(Entries(), DataFilesAnd("vydane_fakt.cbi"));
}

// The same for a program that read the file before the restore began and
// still holds its text (TIniFile keeps a settled file's text between calls):
// the key written then is written to the backup's file, not refused because
// the text it was going to change is of the file before the restore.
TEST_F(ReplacementSetTest, ASaveOfAFileOfACutRestoreBuildsOnItAfterAnEarlierRead) {
  struct stat st {};
  ASSERT_EQ(::stat(Path("nastav_sys.cbi").c_str(), &st), 0);
  // A text is kept only once its stamp is older than the clock's tick, or
  // two seconds where the file system keeps whole seconds.
  const bool wholeSeconds = st.st_mtim.tv_nsec == 0 && st.st_ctim.tv_nsec == 0;
  std::this_thread::sleep_for(std::chrono::milliseconds(wholeSeconds ? 2100 : 100));
  TIniFile ini(Path("nastav_sys.cbi"));
  ASSERT_EQ(ini.ReadString("current", "nastav_sys.cbi", "none"), "none");
  ASSERT_TRUE(KillRestoreAfter(3)) << "the restore was not stopped";
  ASSERT_EQ(Holding(), "BBcccc");
  ini.WriteString("backup", "cislo", "7");
  EXPECT_EQ(Bytes(Path("nastav_sys.cbi")), Backup("nastav_sys.cbi") + "\r\ncislo=7\r\n");
  EXPECT_EQ(Holding().substr(0, 5), "BBBBB");
  EXPECT_EQ(Entries(), DataFilesAnd("vydane_fakt.cbi"));
}

// The record's bytes, written by hand: a record an earlier build left must
// read the same, whatever this build writes.
TEST(ReplacementRecordTest, TheRecordsBytesAreFixed) {
  const std::string bytes =
      "hostfiles replacement set 1\n"
      "2\n"
      "1234 53:.vydane_fakt.cbi.77.5.0123456789abcdef-4026531836.tmp 15:vydane_fakt.cbi\n"
      "18446744073709551615 22:.b c\nd.8.9.0123-45.tmp 5:b c\nd\n"
      "end\n";
  const std::vector<hostfiles::ReplacementSetMember> members = {
      {".vydane_fakt.cbi.77.5.0123456789abcdef-4026531836.tmp", "vydane_fakt.cbi", 1234},
      {".b c\nd.8.9.0123-45.tmp", "b c\nd", 18446744073709551615u},
  };
  EXPECT_EQ(hostfiles::FormatReplacementSetRecord(members), bytes);
  std::vector<hostfiles::ReplacementSetMember> read;
  ASSERT_TRUE(hostfiles::ParseReplacementSetRecord(bytes, read));
  ASSERT_EQ(read.size(), members.size());
  for (size_t i = 0; i < read.size(); ++i) {
    EXPECT_EQ(read[i].temporary, members[i].temporary);
    EXPECT_EQ(read[i].target, members[i].target);
    EXPECT_EQ(read[i].inode, members[i].inode);
  }
  for (size_t cut = 0; cut < bytes.size(); ++cut)
    EXPECT_FALSE(hostfiles::ParseReplacementSetRecord(bytes.substr(0, cut), read)) << cut;
  const std::string broken[] = {
      bytes + "x",
      "hostfiles replacement set 2\n1\n1 1:a 1:b\nend\n",
      "hostfiles replacement set 1\n0\nend\n",
      "hostfiles replacement set 1\n1\n18446744073709551616 1:a 1:b\nend\n",  // past 64 bits
      "hostfiles replacement set 1\n1\n1 0: 1:b\nend\n",
      "hostfiles replacement set 1\n1\n1 2:a 1:b\nend\n",
  };
  for (const std::string& text : broken)
    EXPECT_FALSE(hostfiles::ParseReplacementSetRecord(text, read)) << text;
}

}  // namespace
