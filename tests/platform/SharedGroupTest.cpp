// A data folder shared by the users of one group: a save by one member keeps
// the file the group's, so the others go on reading and saving it. Acted out
// with real users: child processes that take unused numeric user and group
// ids, which only root may do.
#include "ChildProcess.h"
#include "FileSystem.h"
#include "HostFileReplacementTemporaries.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr uid_t kFirstUser = 47101;
constexpr uid_t kSecondUser = 47102;
constexpr gid_t kFirstUsersGroup = 47103;
constexpr gid_t kSecondUsersGroup = 47104;
constexpr gid_t kSharedGroup = 47105;
constexpr gid_t kUnrelatedGroup = 47106;

// Runs work in a child process as user, with own as its group and the shared
// group beside it, under the umask of a user who shares folders with a group
// (002). "" when all went well, else what went wrong.
std::string AsMember(uid_t user, gid_t own, const std::function<std::string()>& work) {
  return testchild::InChild([&]() -> std::string {
    const gid_t groups[] = {kSharedGroup};
    if (::setgroups(1, groups) != 0 || ::setgid(own) != 0 || ::setuid(user) != 0)
      return "cannot become user " + std::to_string(user);
    ::umask(002);
    return work();
  });
}

// A fresh folder of the shared group, set-group-id (2775) as a shared
// folder is made: files made in it are the group's.
fs::path SharedFolder(const std::string& name) {
  const fs::path folder = fs::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  if (::chown(folder.c_str(), 0, kSharedGroup) != 0 || ::chmod(folder.c_str(), 02775) != 0) return {};
  return folder;
}

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string Save(const std::string& path, const std::string& content) {
  FileSystem::Default().WriteFileAtomically(path, content);
  return FileSystem::Default().ReadFile(path) == content ? "" : "saved content differs";
}

// The folder is the group's (0775, not set-group-id). A file of the group
// saved by its second member stays the group's with its mode, so the first
// member reads and saves it as before. A file the second user may write only
// through the permission for others (its group is not theirs) cannot keep
// owner or group: it becomes the writer's with the writer's group and keeps
// its mode, which still gives the others what they had.
TEST(SharedGroupTest, ASaveByAnotherMemberKeepsTheGroupAndMode) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may act as two users of one group";
  const fs::path folder = fs::temp_directory_path() / ("shared_group_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  ASSERT_EQ(::chown(folder.c_str(), kFirstUser, kSharedGroup), 0);
  ASSERT_EQ(::chmod(folder.c_str(), 0775), 0);
  const struct {
    const char* what;
    gid_t group;
    mode_t mode;
    gid_t groupAfter;
  } cases[] = {
      {"the group's file", kSharedGroup, 0660, kSharedGroup},
      {"a file others may write", kUnrelatedGroup, 0666, kSecondUsersGroup},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = (folder / "vydane_fakt.cbi").string();
    FileSystem::Default().WriteFileAtomically(path, "[first]\r\n");
    ASSERT_EQ(::chown(path.c_str(), kFirstUser, c.group), 0);
    ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);

    EXPECT_EQ(AsMember(kSecondUser, kSecondUsersGroup, [&] { return Save(path, "[second]\r\n"); }), "");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, kSecondUser);
    EXPECT_EQ(st.st_gid, c.groupAfter);
    EXPECT_EQ(st.st_mode & 07777, c.mode);

    EXPECT_EQ(AsMember(kFirstUser, kFirstUsersGroup,
                       [&]() -> std::string {
                         if (FileSystem::Default().ReadFile(path) != "[second]\r\n")
                           return "read other content";
                         return Save(path, "[first again]\r\n");
                       }),
              "");
  }
  fs::remove_all(folder);
}

// Two members save alternately into a fresh shared folder: the files the
// first save makes (one alone, two by a restore) get rw-rw-r-- and the
// group, so every later save of either member succeeds.
TEST(SharedGroupTest, MembersSaveAlternatelyIntoAFreshSharedFolder) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may act as two users of one group";
  const fs::path folder = SharedFolder("shared_fresh");
  ASSERT_FALSE(folder.empty());
  const std::string single = (folder / "vydane_fakt.cbi").string();
  const std::string first = (folder / "nastav.cbi").string();
  const std::string second = (folder / "ucty.cbi").string();
  const uid_t users[] = {kFirstUser, kSecondUser};
  const gid_t own[] = {kFirstUsersGroup, kSecondUsersGroup};
  for (int save = 0; save < 4; ++save) {
    SCOPED_TRACE("save " + std::to_string(save + 1));
    const std::string content = "[save " + std::to_string(save) + "]\r\n";
    EXPECT_EQ(AsMember(users[save % 2], own[save % 2],
                       [&]() -> std::string {
                         FileSystem::Default().ReplaceFilesTogether({{first, content}, {second, content}});
                         return Save(single, content);
                       }),
              "");
    for (const std::string& path : {single, first, second}) {
      struct stat st {};
      ASSERT_EQ(::stat(path.c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 07777, 0664u) << path;
      EXPECT_EQ(st.st_gid, kSharedGroup) << path;
      EXPECT_EQ(Bytes(path), content) << path;
    }
  }
  fs::remove_all(folder);
}

// The second member places a file of its own and a record naming it as the
// staged file of a file of the first member elsewhere (the first member's
// shell start-up file): the first member's next save refuses the record and
// the file elsewhere stays the first member's, with its bytes.
TEST(SharedGroupTest, ARecordOfAnotherMemberMovesNoFileOfTheFirstMember) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may act as two users of one group";
  const fs::path folder = SharedFolder("shared_record");
  ASSERT_FALSE(folder.empty());
  const fs::path home = folder.string() + "_home";
  fs::remove_all(home);
  fs::create_directories(home);
  const fs::path shellFile = home / ".bashrc";
  std::ofstream(shellFile) << "the first member's\n";
  ASSERT_EQ(::chown(home.c_str(), kFirstUser, kFirstUsersGroup), 0);
  ASSERT_EQ(::chown(shellFile.c_str(), kFirstUser, kFirstUsersGroup), 0);
  const std::string record =
      (folder / (".replace-set.999999999.1." + hostfiles::OwnWriterToken() + ".set")).string();
  const std::string x = (folder / "x").string();
  ASSERT_EQ(AsMember(kSecondUser, kSecondUsersGroup,
                     [&]() -> std::string {
                       std::ofstream(x) << "the second member's code\n";
                       struct stat st {};
                       if (::stat(x.c_str(), &st) != 0) return "no x";
                       std::ofstream(record) << "hostfiles replacement set 1\n1\n"
                                             << st.st_ino << " 1:x " << shellFile.string().size() << ":"
                                             << shellFile.string() << "\nend\n";
                       return "";
                     }),
            "");
  const std::string saved = AsMember(kFirstUser, kFirstUsersGroup, [&]() -> std::string {
    try {
      FileSystem::Default().WriteFileAtomically((folder / "zaldat.dat").string(), "[Data]\r\n");
      return "the save succeeded";
    } catch (const EInOutError& e) {
      return e.what();
    }
  });
  EXPECT_NE(saved.find("the record " + record + " names a file outside its folder"), std::string::npos)
      << saved;
  struct stat st {};
  ASSERT_EQ(::stat(shellFile.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, kFirstUser);
  EXPECT_EQ(Bytes(shellFile), "the first member's\n");
  EXPECT_EQ(Bytes(x), "the second member's code\n");
  fs::remove_all(home);
  fs::remove_all(folder);
}

// In a sticky shared folder (3775) a member may not replace another
// member's file. The second member's restore renames its first file and
// then fails at the first member's: the record stays, and the first
// member's next save, of another file, names the record and the file it
// cannot replace. The folder's owner can finish the set; saves go on then.
TEST(SharedGroupTest, ARestoreCutByTheStickyBitIsNamedAndFinishedByTheFoldersOwner) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may act as two users of one group";
  const fs::path folder = SharedFolder("shared_sticky");
  ASSERT_FALSE(folder.empty());
  ASSERT_EQ(::chmod(folder.c_str(), 03775), 0);
  const std::string own = (folder / "a.cbi").string();
  const std::string others = (folder / "nastav.cbi").string();
  const std::string third = (folder / "zaldat.dat").string();
  ASSERT_EQ(AsMember(kFirstUser, kFirstUsersGroup, [&] { return Save(others, "[first]\r\n"); }), "");
  EXPECT_EQ(AsMember(kSecondUser, kSecondUsersGroup,
                     [&]() -> std::string {
                       try {
                         FileSystem::Default().ReplaceFilesTogether(
                             {{own, "[restored]\r\n"}, {others, "[restored]\r\n"}});
                         return "the restore succeeded";
                       } catch (const EInOutError&) {
                         return "";
                       }
                     }),
            "");
  const std::string saved = AsMember(kFirstUser, kFirstUsersGroup, [&]() -> std::string {
    try {
      return Save(third, "[Data]\r\n") + "the save succeeded";
    } catch (const EInOutError& e) {
      return e.what();
    }
  });
  EXPECT_NE(saved.find("the record " + (folder / ".replace-set.").string()), std::string::npos) << saved;
  EXPECT_NE(saved.find(" stays: " + others + " cannot be replaced by its staged file (" +
                       std::strerror(EPERM) + ")"),
            std::string::npos)
      << saved;
  EXPECT_EQ(Bytes(others), "[first]\r\n");
  FileSystem::Default().FinishInterruptedReplacements(folder.string());
  EXPECT_EQ(Bytes(own), "[restored]\r\n");
  EXPECT_EQ(Bytes(others), "[restored]\r\n");
  EXPECT_EQ(AsMember(kFirstUser, kFirstUsersGroup, [&] { return Save(third, "[Data]\r\n"); }), "");
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  EXPECT_EQ(names, (std::set<std::string>{"a.cbi", "nastav.cbi", "zaldat.dat"}));
  fs::remove_all(folder);
}

}  // namespace
