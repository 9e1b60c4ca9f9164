// A set's record names staged files of its own folder only. Anyone who may
// create a file in a shared data folder may put a file there named like a
// record: one that names a file elsewhere, or a file that is no staged file
// of its target, is refused (the save fails naming the record, no file
// outside the folder changes, none inside is replaced), and one that is no
// regular file or longer than any record gives that error at once instead
// of stopping the save for good.
#include "ChildProcess.h"
#include "FileSystem.h"
#include "HostFileReplacementTemporaries.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;

class ReplacementRecordFolderTest : public ::testing::Test {
 public:
  void SetUp() override {
    base_ = fs::temp_directory_path() / ("record_folder_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(base_);
    fs::create_directories(Data() / "sub");
    fs::create_directories(Home());
    Put(Data() / "vydane_fakt.cbi", "[current]\r\n");
    Put(Data() / "nastav.cbi", "[S1]\r\n");
    Put(Data() / "sub" / "f", "in a folder below");
    Put(Home() / ".bashrc", "the first user's shell\n");
    Put(Home() / "victim.txt", "kept elsewhere\n");
  }
  void TearDown() override { fs::remove_all(base_); }

  fs::path Data() const { return base_ / "data"; }
  fs::path Home() const { return base_ / "home"; }
  std::string RecordPath() const {
    return (Data() / (".replace-set.999999999.3." + hostfiles::OwnWriterToken() + ".set")).string();
  }
  static std::string Staged(const std::string& target) {
    return "." + target + ".999999999.1." + hostfiles::OwnWriterToken() + ".tmp";
  }
  static void Put(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  }
  static uint64_t Inode(const fs::path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_ino : 0;
  }
  static std::string Named(const std::string& name) { return std::to_string(name.size()) + ":" + name; }
  static std::string Record(uint64_t inode, const std::string& temporary, const std::string& target) {
    return "hostfiles replacement set 1\n1\n" + std::to_string(inode) + " " + Named(temporary) + " " +
           Named(target) + "\nend\n";
  }

  // Every entry below the test's folder (the data folder and the files
  // elsewhere): its kind, inode and bytes.
  std::map<std::string, std::string> Snapshot() const {
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(base_)) {
      const fs::file_status status = fs::symlink_status(entry.path());
      std::string bytes =
          std::to_string(static_cast<int>(status.type())) + " " + std::to_string(Inode(entry.path())) + " ";
      if (status.type() == fs::file_type::regular && fs::file_size(entry.path()) > (1u << 20)) {
        bytes += "size " + std::to_string(fs::file_size(entry.path()));  // the sparse record
      } else if (status.type() == fs::file_type::regular) {
        std::ifstream in(entry.path(), std::ios::binary);
        bytes += std::string(std::istreambuf_iterator<char>(in), {});
      }
      entries[entry.path().string()] = bytes;
    }
    return entries;
  }

  // A save in the data folder, in a child that an alarm ends should it hang:
  // its error, or what went wrong.
  std::string SaveInTheFolder() const {
    const std::string path = (Data() / "zaldat.dat").string();
    return testchild::InChild([&]() -> std::string {
      ::alarm(5);
      try {
        FileSystem::Default().WriteFileAtomically(path, "[Data]\r\n");
        return "the save succeeded";
      } catch (const EInOutError& e) {
        return e.what();
      }
    });
  }

  // The save and the finish at a program's start both refuse the record
  // and say how to go on; nothing changes anywhere.
  void ExpectRefused(const std::string& why) {
    const auto before = Snapshot();
    const std::string message = SaveInTheFolder();
    EXPECT_EQ(message.rfind("Cannot write file " + (Data() / "zaldat.dat").string() +
                                ": an interrupted replacement in " + Data().string() +
                                " cannot be finished: " + "the record " + RecordPath() + why,
                            0),
              0u)
        << message;
    EXPECT_NE(message.find("; the files are left as they are; removing " + RecordPath() +
                           " lets the program save again, leaving the data files as they are now"),
              std::string::npos)
        << message;
    EXPECT_EQ(Snapshot(), before);
    const std::string finish = testchild::InChild([&]() -> std::string {
      ::alarm(5);
      try {
        FileSystem::Default().FinishInterruptedReplacements(Data().string());
        return "finished";
      } catch (const EInOutError& e) {
        return e.what();
      }
    });
    EXPECT_EQ(finish.rfind("Cannot finish an interrupted replacement in " + Data().string() +
                               ": the record " + RecordPath() + why,
                           0),
              0u)
        << finish;
    EXPECT_EQ(Snapshot(), before);
  }

  fs::path base_;
};

// Records another member of a shared folder could write, each with a file x
// of that member (or a staged file of its own making) to move.
TEST_F(ReplacementRecordFolderTest, ARecordNamingAnythingButStagedFilesOfItsFolderIsRefused) {
  const struct Case {
    const char* what;
    std::function<std::string(ReplacementRecordFolderTest&)> craft;  // the record's text
    std::string temporary;  // the names the refusal gives, when both are in the folder
    const char* target;
  } cases[] = {
      {"an absolute target",
       [](ReplacementRecordFolderTest& t) {
         Put(t.Data() / "x", "the second user's code");
         return Record(Inode(t.Data() / "x"), "x", (t.Home() / ".bashrc").string());
       },
       "", nullptr},
      {"a target up a folder",
       [](ReplacementRecordFolderTest& t) {
         Put(t.Data() / "x", "the second user's text");
         return Record(Inode(t.Data() / "x"), "x", "../home/victim.txt");
       },
       "", nullptr},
      {"a target in a folder below",
       [](ReplacementRecordFolderTest& t) {
         Put(t.Data() / "x", "the second user's text");
         return Record(Inode(t.Data() / "x"), "x", "sub/f");
       },
       "", nullptr},
      {"a temporary elsewhere",
       [](ReplacementRecordFolderTest& t) {
         return Record(Inode(t.Home() / "victim.txt"), (t.Home() / "victim.txt").string(), "vydane_fakt.cbi");
       },
       "", nullptr},
      {"a temporary up a folder",
       [](ReplacementRecordFolderTest& t) {
         return Record(Inode(t.Home() / "victim.txt"), "../home/victim.txt", "vydane_fakt.cbi");
       },
       "", nullptr},
      {"the folder itself as the target",
       [](ReplacementRecordFolderTest& t) {
         Put(t.Data() / "x", "the second user's text");
         return Record(Inode(t.Data() / "x"), "x", "..");
       },
       "", nullptr},
      {"a temporary of another target",
       [](ReplacementRecordFolderTest& t) {
         Put(t.Data() / Staged("nastav.cbi"), "the second user's text");
         return Record(Inode(t.Data() / Staged("nastav.cbi")), Staged("nastav.cbi"), "vydane_fakt.cbi");
       },
       Staged("nastav.cbi"), "vydane_fakt.cbi"},
      {"a plain file as the temporary",
       [](ReplacementRecordFolderTest& t) {
         Put(t.Data() / "x", "the second user's text");
         return Record(Inode(t.Data() / "x"), "x", "vydane_fakt.cbi");
       },
       "x", "vydane_fakt.cbi"},
      {"a hard link as the temporary",
       [](ReplacementRecordFolderTest& t) {
         fs::create_hard_link(t.Home() / "victim.txt", t.Data() / Staged("vydane_fakt.cbi"));
         return Record(Inode(t.Home() / "victim.txt"), Staged("vydane_fakt.cbi"), "vydane_fakt.cbi");
       },
       Staged("vydane_fakt.cbi"), "vydane_fakt.cbi"},
      {"a symbolic link as the temporary",
       [](ReplacementRecordFolderTest& t) {
         fs::create_symlink(t.Home() / "victim.txt", t.Data() / Staged("vydane_fakt.cbi"));
         return Record(Inode(t.Data() / Staged("vydane_fakt.cbi")), Staged("vydane_fakt.cbi"),
                       "vydane_fakt.cbi");
       },
       Staged("vydane_fakt.cbi"), "vydane_fakt.cbi"},
      {"a symbolic link as the target",
       [](ReplacementRecordFolderTest& t) {
         Put(t.Data() / Staged("link.cbi"), "the second user's text");
         fs::create_symlink(t.Home() / "victim.txt", t.Data() / "link.cbi");
         return Record(Inode(t.Data() / Staged("link.cbi")), Staged("link.cbi"), "link.cbi");
       },
       Staged("link.cbi"), "link.cbi"},
      {"a staged name without a writer",
       [](ReplacementRecordFolderTest& t) {
         Put(t.Data() / ".vydane_fakt.cbi.999999999.1.tmp", "the second user's text");
         return Record(Inode(t.Data() / ".vydane_fakt.cbi.999999999.1.tmp"),
                       ".vydane_fakt.cbi.999999999.1.tmp", "vydane_fakt.cbi");
       },
       ".vydane_fakt.cbi.999999999.1.tmp", "vydane_fakt.cbi"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    Put(RecordPath(), c.craft(*this));
    if (!c.target) {
      ExpectRefused(" names a file outside its folder");
      continue;
    }
    ExpectRefused(" names " + (Data() / c.temporary).string() + " as the staged file of " +
                  (Data() / c.target).string() + ", which it is not");
  }
}

// Files named like a record that are no record: a FIFO (which no save may
// wait on), a folder, a link to a FIFO, and a file of 64 GiB (sparse), far
// longer than any record.
TEST_F(ReplacementRecordFolderTest, AFileNamedLikeARecordThatIsNoRecordGivesAnErrorAtOnce) {
  const struct {
    const char* what;
    std::function<void(const std::string&)> make;
    const char* why;
  } cases[] = {
      {"a FIFO", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); },
       " is not a regular file"},
      {"a folder", [](const std::string& path) { fs::create_directory(path); }, " is not a regular file"},
      {"a link to a FIFO",
       [this](const std::string& path) {
         ASSERT_EQ(::mkfifo((Home() / "fifo").c_str(), 0644), 0);
         fs::create_symlink(Home() / "fifo", path);
       },
       " is not a regular file"},
      {"64 GiB",
       [](const std::string& path) {
         Put(path, "hostfiles replacement set 1\n");
         ASSERT_EQ(::truncate(path.c_str(), off_t{64} << 30), 0);
       },
       " cannot be read"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    c.make(RecordPath());
    ExpectRefused(c.why);
  }
}

}  // namespace
