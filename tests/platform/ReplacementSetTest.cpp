// Several files replaced together stay all old or all new when the writer is
// killed between its renames: the next replacement of any file in the folder
// (or the explicit finish at a program's start) completes the set from its
// record, and leaves a set it cannot complete as it is, saying why.
#include "ChildProcess.h"
#include "FileSystem.h"
#include "HostFileReplacementRecord.h"
#include "HostFileReplacementTemporaries.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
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
  // Which of the six files hold the backup: "BBBccc" for three and three.
  std::string Holding() const {
    std::string holding;
    for (const std::string& name : kSetFiles) {
      const std::string bytes = Host().ReadFile(Path(name));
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
  // A restore in a child process killed right after its rename number
  // `renames` (counting every rename it makes). False when it ended first.
  bool KillRestoreAfter(int renames) {
    testchild::TracedChild child([&] {
      Host().ReplaceFilesTogether(Restore());
      return 0;
    });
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
    for (const std::string& name : kSetFiles) Host().WriteFileAtomically(Path(name), Current(name));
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

// A record that does not parse (torn, or not one at all) is never acted on
// half: the save fails, the staged file it may name stays, no file changes.
TEST_F(ReplacementSetTest, ARecordThatDoesNotParseIsReportedAndNotActedOn) {
  const std::string token = hostfiles::OwnWriterToken();
  const std::string staged = ".ucty.cbi.999999999.1." + token + ".tmp";
  Host().WriteFileAtomically(Path(staged), Backup("ucty.cbi"));
  struct stat st {};
  ASSERT_EQ(::stat(Path(staged).c_str(), &st), 0);
  const std::string whole =
      hostfiles::FormatSetRecord(dir_.string(), {{Path(staged), Path("ucty.cbi"), st.st_ino}});
  const std::string records[] = {whole.substr(0, whole.size() - 1), whole.substr(0, whole.size() / 2), "",
                                 "garbage\n"};
  for (const std::string& record : records) {
    SCOPED_TRACE(record);
    const std::string name = ".replace-set.999999999.2." + token + ".set";
    std::ofstream(Path(name), std::ios::binary | std::ios::trunc) << record;
    const std::set<std::string> left = Entries();
    try {
      Host().WriteFileAtomically(Path("ucty.cbi"), "new");
      ADD_FAILURE() << "expected EInOutError";
    } catch (const EInOutError& e) {
      EXPECT_NE(std::string(e.what()).find("the record " + name + " cannot be read"), std::string::npos)
          << e.what();
    }
    EXPECT_EQ(Holding(), "cccccc");
    EXPECT_EQ(Entries(), left);
  }
}

TEST(ReplacementRecordTest, ReadsBackWhatItWrote) {
  const std::vector<hostfiles::SetMember> members = {
      {"/d/.a.1.2.x-3.tmp", "/d/a", 11},
      {"/other/.b c.1.2.x-3.tmp", "/other/b c", 12},
      {"/d/.new\nline.1.2.x-3.tmp", "/d/new\nline", 13},
  };
  const std::string text = hostfiles::FormatSetRecord("/d", members);
  EXPECT_EQ(text.find("/d/"), std::string::npos) << "files of the record's folder are kept by name";
  std::vector<hostfiles::SetMember> read;
  ASSERT_TRUE(hostfiles::ParseSetRecord("/d", text, read));
  ASSERT_EQ(read.size(), members.size());
  for (size_t i = 0; i < read.size(); ++i) {
    EXPECT_EQ(read[i].temporary, members[i].temporary);
    EXPECT_EQ(read[i].target, members[i].target);
    EXPECT_EQ(read[i].inode, members[i].inode);
  }
  for (size_t cut = 0; cut < text.size(); ++cut)
    EXPECT_FALSE(hostfiles::ParseSetRecord("/d", text.substr(0, cut), read)) << cut;
  EXPECT_FALSE(hostfiles::ParseSetRecord("/d", text + "x", read));
}

}  // namespace
