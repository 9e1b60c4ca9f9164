// A data folder shared by the users of one group: a save by one member keeps
// the file the group's, so the others go on reading and saving it. Acted out
// with real users: child processes that take unused numeric user and group
// ids, which only root may do.
#include "ChildProcess.h"
#include "FileSystem.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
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
// group beside it. "" when all went well, else what went wrong.
std::string AsMember(uid_t user, gid_t own, const std::function<std::string()>& work) {
  return testchild::InChild([&]() -> std::string {
    const gid_t groups[] = {kSharedGroup};
    if (::setgroups(1, groups) != 0 || ::setgid(own) != 0 || ::setuid(user) != 0)
      return "cannot become user " + std::to_string(user);
    return work();
  });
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

}  // namespace
