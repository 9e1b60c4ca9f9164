#include "ChildProcess.h"
#include "FileSystem.h"
#include "HostFileReplacementRecord.h"
#include "HostFileReplacementTemporaries.h"
#include "HostFilesDouble.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// The two ways a whole file is replaced: the single-file save, and a restore
// replacing it together with companion.cbi beside the file it names (links
// followed), named second, so a failure of the file under test is the one
// reported.
struct EntryPoint {
  const char* name;
  void (*replace)(const std::string& path, const std::string& content);
};
constexpr char kCompanion[] = "companion.cbi";
std::string CompanionPath(const std::string& path) {
  std::filesystem::path file(path);
  while (std::filesystem::is_symlink(file)) {
    const std::filesystem::path to = std::filesystem::read_symlink(file);
    file = to.is_absolute() ? to : file.parent_path() / to;
  }
  return (file.parent_path() / kCompanion).string();
}
const EntryPoint kEntryPoints[] = {
    {"save", [](const std::string& path,
                const std::string& content) { FileSystem::Default().WriteFileAtomically(path, content); }},
    {"restore",
     [](const std::string& path, const std::string& content) {
       FileSystem::Default().ReplaceFilesTogether({{path, content}, {CompanionPath(path), "companion"}});
     }},
};

// A system call failing with an error number, on one thread only: a seccomp
// filter makes it fail as the kernel would on a broken disk or a file system
// that refuses it. flagsArgument >= 0 limits it to calls with one of flags set
// in that argument.
struct FailingCall {
  long number;
  int flagsArgument;
  uint32_t flags;
  int error;
};

// Why no call can be made to fail here, or "" when one can: the filter below
// knows x86-64 only, and a runner may forbid seccomp filters (a container's
// own filter, a kernel without them).
std::string WhyCallsCannotFail() {
#if defined(__x86_64__)
  static const std::string why = [] {
    std::string reason;
    std::thread([&] {
      sock_filter allowAll = BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW);
      const sock_fprog filter{1, &allowAll};
      if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
          ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) != 0)
        reason = std::string("cannot install a seccomp filter here (") + std::strerror(errno) + ")";
    }).join();
    return reason;
  }();
  return why;
#else
  return "no system-call filter for this processor";
#endif
}

#define SKIP_UNLESS_CALLS_CAN_FAIL()                                                     \
  do {                                                                                   \
    if (const std::string why = WhyCallsCannotFail(); !why.empty()) GTEST_SKIP() << why; \
  } while (false)

// Runs work on a thread of its own that carries the filter, so nothing else
// of the test process is touched. Returns the message of the EInOutError the
// work threw, "" when it threw none.
std::string RunWithFailingCalls(const std::vector<FailingCall>& calls, const std::function<void()>& work) {
  std::string message;
  bool filtered = false;
  std::thread([&] {
#if defined(__x86_64__)
    std::vector<sock_filter> program = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    for (const FailingCall& call : calls) {
      program.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)));
      const bool checksFlags = call.flagsArgument >= 0;
      program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<uint32_t>(call.number), 0,
                                 static_cast<uint8_t>(checksFlags ? 3 : 1)));
      if (checksFlags) {
        program.push_back(
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS,
                     static_cast<uint32_t>(offsetof(seccomp_data, args) +
                                           sizeof(uint64_t) * static_cast<size_t>(call.flagsArgument))));
        program.push_back(BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, call.flags, 0, 1));
      }
      program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | static_cast<uint32_t>(call.error)));
    }
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
    filtered = ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
               ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
#endif
    if (!filtered) return;
    try {
      work();
    } catch (const EInOutError& e) {
      message = e.what();
    }
  }).join();
  if (!filtered) ADD_FAILURE() << "cannot install a seccomp filter here";
  return message;
}

class FileSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("fs_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  std::set<std::string> Entries() const { return Entries(dir_); }
  static std::set<std::string> Entries(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      names.insert(entry.path().filename());
    return names;
  }

  std::filesystem::path dir_;
};

TEST_F(FileSystemTest, WritesAndReadsBackBytesExactly) {
  auto& fs = FileSystem::Default();
  const std::string content("a\r\nb\0c\x1A", 7);
  fs.WriteFileAtomically(Path("x.cbi"), content);
  EXPECT_EQ(fs.ReadFile(Path("x.cbi")), content);
  fs.WriteFileAtomically(Path("x.cbi"), "new");
  EXPECT_EQ(fs.ReadFile(Path("x.cbi")), "new");
  // No temporary file is left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1);
}

TEST_F(FileSystemTest, ReadFileBytesHoldsTheWholeFileAsItWasRead) {
  auto& fs = FileSystem::Default();
  // Around the sizes where the bytes move from a string to huge pages, and
  // where several threads read parts of them.
  for (const size_t size : {size_t{0}, size_t{7}, (size_t{4} << 20) - 1, size_t{4} << 20,
                            (size_t{5} << 20) + 4097, (size_t{16} << 20) - 1, (size_t{16} << 20) + 4097}) {
    std::string content(size, '\0');
    for (size_t i = 0; i < size; ++i) content[i] = static_cast<char>(i * 7 + i / 4096);
    fs.WriteFileAtomically(Path("big.cbi"), content);
    const auto bytes = fs.ReadFileBytes(Path("big.cbi"));
    ASSERT_EQ(bytes->size(), size);
    EXPECT_TRUE(bytes->view() == content) << size;
    // Changed in place afterwards: the bytes read stay.
    std::filesystem::resize_file(Path("big.cbi"), 0);
    std::ofstream(Path("big.cbi"), std::ios::binary) << "other";
    EXPECT_TRUE(bytes->view() == content) << size;
  }
  EXPECT_THROW(fs.ReadFileBytes(Path("missing.cbi")), EInOutError);
}

TEST_F(FileSystemTest, FileBytesReadsToTheEndWhateverSizeWasSeenBefore) {
  // A file that grew or shrank between the size look-up and the read.
  const size_t mib = size_t{1} << 20;
  const struct {
    size_t actual;
    size_t seen;
  } cases[] = {{6 * mib + 5, 4 * mib},
               {4 * mib + 70000, 4 * mib},
               {5 * mib, 8 * mib},
               {100, 4 * mib},
               {3 * mib, 0},
               // Read in parts: grown, shrunk into the last part, shrunk into the first.
               {20 * mib + 5, 16 * mib},
               {17 * mib, 24 * mib},
               {100, 16 * mib}};
  for (const auto& c : cases) {
    std::string content(c.actual, '\0');
    for (size_t i = 0; i < c.actual; ++i) content[i] = static_cast<char>(i % 251);
    FileSystem::Default().WriteFileAtomically(Path("f.cbi"), content);
    const int fd = ::open(Path("f.cbi").c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    const auto bytes = FileBytes::ReadAll(fd, c.seen);
    ::close(fd);
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(bytes->view() == content) << c.actual << " seen as " << c.seen;
  }
}

// A file larger than the memory the program may have (a sparse file of
// many gigabytes that another program left in the folder): both reads fail
// naming the file, and the file stays. Acted out in a child limited to
// 256 MiB of data; AddressSanitizer needs far more than that to run at all.
TEST_F(FileSystemTest, AFileLargerThanTheMemoryFailsAsAReadNamingIt) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer needs more memory than the limit this test sets";
#endif
  const std::string path = Path("vydane_fakt.cbi");
  std::ofstream(path).put('[');
  std::filesystem::resize_file(path, size_t{1} << 30);
  const std::string failure = "Cannot read file " + path + ": " + std::strerror(ENOMEM);
  EXPECT_EQ(testchild::InChild([&]() -> std::string {
              const rlimit limit{rlim_t{256} << 20, rlim_t{256} << 20};
              if (::setrlimit(RLIMIT_DATA, &limit) != 0) return "no limit";
              std::string seen;
              for (const bool asBytes : {false, true}) {
                try {
                  if (asBytes)
                    FileSystem::Default().ReadFileBytes(path);
                  else
                    FileSystem::Default().ReadFile(path);
                  seen += "read whole; ";
                } catch (const EInOutError& e) {
                  if (e.what() != failure) seen += std::string(e.what()) + "; ";
                }
              }
              return seen;
            }),
            "");
  EXPECT_EQ(std::filesystem::file_size(path), size_t{1} << 30);
}

TEST_F(FileSystemTest, WriteIntoAMissingFolderNamesTheFile) {
  auto& fs = FileSystem::Default();
  const std::string missingFolder = Path("missing/x.cbi");
  try {
    fs.WriteFileAtomically(missingFolder, "data");
    FAIL() << "expected EInOutError";
  } catch (const EInOutError& e) {
    EXPECT_NE(std::string(e.what()).find(missingFolder), std::string::npos);
  }
  EXPECT_THROW(fs.ReadFile(Path("absent.cbi")), EInOutError);
  EXPECT_EQ(fs.ModificationTime(Path("absent.cbi")), -1);
}

// The write fails half way, as on a full disk: the process may not make files
// longer than a few bytes (EFBIG), which even root cannot pass.
TEST_F(FileSystemTest, FailedWriteNamesTheFileAndKeepsTheOldContent) {
  auto& fs = FileSystem::Default();
  const std::string path = Path("x.cbi");
  fs.WriteFileAtomically(path, "old");
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  small.rlim_cur = 16;
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string message;
  try {
    fs.WriteFileAtomically(path, std::string(1000, 'n'));
  } catch (const EInOutError& e) {
    message = e.what();
  }
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);
  EXPECT_NE(message.find(path), std::string::npos) << message;
  EXPECT_EQ(fs.ReadFile(path), "old");
  EXPECT_EQ(Entries(), std::set<std::string>{"x.cbi"});
}

// A data file on a full file system: the old content stays and no temporary
// is left. Needs a small tmpfs of its own, which only a privileged process
// may mount.
TEST_F(FileSystemTest, FullDiskKeepsTheOldContent) {
  const std::filesystem::path mountPoint = dir_ / "small";
  std::filesystem::create_directories(mountPoint);
  if (::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=64k") != 0)
    GTEST_SKIP() << "cannot mount a small tmpfs here (" << std::strerror(errno) << ")";
  auto& fs = FileSystem::Default();
  const std::string path = (mountPoint / "vydane_fakt.cbi").string();
  const std::string old(40 * 1024, 'o');
  std::string message;
  try {
    fs.WriteFileAtomically(path, old);
    fs.WriteFileAtomically(path, std::string(40 * 1024, 'n'));  // old and new do not both fit
  } catch (const EInOutError& e) {
    message = e.what();
  }
  const std::string after = fs.ReadFile(path);
  const auto left = std::distance(std::filesystem::directory_iterator(mountPoint), {});
  ::umount(mountPoint.c_str());
  EXPECT_NE(message.find(path), std::string::npos) << message;
  EXPECT_EQ(after, old);
  EXPECT_EQ(left, 1);
}

// The link stays a link, the file it points to gets the content (a dangling
// link gets its file), and no temporary is left beside the link or the target.
TEST_F(FileSystemTest, SymbolicLinksAreWrittenThroughToTheirTarget) {
  namespace fs = std::filesystem;
  for (const EntryPoint& entry : kEntryPoints) {
    SCOPED_TRACE(entry.name);
    const fs::path base = dir_ / entry.name;
    fs::create_directories(base / "real");
    struct Case {
      const char* name;
      std::vector<std::pair<std::string, std::string>> links;  // link name, what it points to
      const char* target;                                      // relative to base
      bool targetExists;
    } cases[] = {
        {"relative link", {{"a.cbi", "real/a.cbi"}}, "real/a.cbi", true},
        {"absolute link", {{"b.cbi", (base / "real/b.cbi").string()}}, "real/b.cbi", true},
        {"link to a link", {{"c.cbi", "c2.cbi"}, {"c2.cbi", "real/c.cbi"}}, "real/c.cbi", true},
        {"link to a file not yet made", {{"d.cbi", "real/d.cbi"}}, "real/d.cbi", false},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      if (c.targetExists) FileSystem::Default().WriteFileAtomically((base / c.target).string(), "old");
      for (const auto& [link, to] : c.links) fs::create_symlink(to, base / link);
      entry.replace((base / c.links.front().first).string(), "new");
      EXPECT_EQ(FileSystem::Default().ReadFile((base / c.target).string()), "new");
      for (const auto& [link, to] : c.links) {
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(base / link)));
        EXPECT_EQ(fs::read_symlink(base / link).string(), to);
      }
    }
    for (const auto& folder : {base, base / "real"})
      for (const auto& file : fs::directory_iterator(folder))
        EXPECT_EQ(file.path().extension(), file.is_directory() ? "" : ".cbi") << file.path();
  }
}

TEST_F(FileSystemTest, OwnerGroupAndPermissionsAreKept) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may keep another user's ownership";
  for (const EntryPoint& entry : kEntryPoints) {
    SCOPED_TRACE(entry.name);
    const std::string path = Path(std::string(entry.name) + ".cbi");
    FileSystem::Default().WriteFileAtomically(path, "old");
    ASSERT_EQ(::chown(path.c_str(), 4321, 4322), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    entry.replace(path, "new");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 4321u);
    EXPECT_EQ(st.st_gid, 4322u);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(FileSystem::Default().ReadFile(path), "new");
  }
}

// The temporary is owner-only while written; a file made new is not left
// so: it gets rw-rw-rw- less the umask, as files programs create do, so
// under the umask of a user who shares folders with a group (002) the group
// may write it.
TEST_F(FileSystemTest, ANewFileGetsTheUsualModeNotTheTemporarys) {
  const mode_t saved = ::umask(002);
  for (const EntryPoint& entry : kEntryPoints) {
    SCOPED_TRACE(entry.name);
    const std::string path = Path(std::string(entry.name) + ".cbi");
    entry.replace(path, "new");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0664u);
  }
  ::umask(saved);
}

// While its content is written and synced, the temporary of a file of mode
// 0640 is readable by its owner only and named with the writer's process and
// token.
// Seen by failing the sync and the removal of the temporary, which then stays
// as it was at that moment.
TEST_F(FileSystemTest, TheTemporaryIsOwnerOnlyUntilWrittenAndSynced) {
  SKIP_UNLESS_CALLS_CAN_FAIL();
  for (const EntryPoint& entry : kEntryPoints) {
    SCOPED_TRACE(entry.name);
    const std::filesystem::path base = dir_ / entry.name;
    std::filesystem::create_directories(base);
    const std::string path = (base / "x.cbi").string();
    FileSystem::Default().WriteFileAtomically(path, "old");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    const std::string message = RunWithFailingCalls(
        {{SYS_fsync, -1, 0, EIO}, {SYS_unlink, -1, 0, EPERM}, {SYS_unlinkat, -1, 0, EPERM}},
        [&] { entry.replace(path, "secret"); });
    EXPECT_NE(message.find(path), std::string::npos) << message;
    EXPECT_EQ(FileSystem::Default().ReadFile(path), "old");
    std::vector<std::filesystem::path> temporaries;
    for (const auto& file : std::filesystem::directory_iterator(base))
      if (file.path().filename() != "x.cbi") temporaries.push_back(file.path());
    ASSERT_EQ(temporaries.size(), 1u);
    EXPECT_TRUE(std::regex_match(temporaries[0].filename().string(),
                                 std::regex("\\.x\\.cbi\\." + std::to_string(::getpid()) + "\\.[0-9]+\\." +
                                            hostfiles::OwnWriterToken() + "\\.tmp")))
        << temporaries[0];
    struct stat st {};
    ASSERT_EQ(::stat(temporaries[0].c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(FileSystem::Default().ReadFile(temporaries[0].string()), "secret");
  }
}

// A mode that cannot be given, or a folder that cannot be synced after the
// rename, fails the replacement as a failed write does, naming the file. A
// failed mode leaves the old content and no temporary.
TEST_F(FileSystemTest, AFailedModeChangeOrFolderSyncIsReported) {
  SKIP_UNLESS_CALLS_CAN_FAIL();
  const struct {
    const char* name;
    FailingCall call;
    bool oldContentKept;
  } cases[] = {
      {"mode", {SYS_fchmod, -1, 0, EPERM}, true},
      {"folder sync", {SYS_openat, 2, O_DIRECTORY, EACCES}, false},
  };
  for (const auto& c : cases) {
    for (const EntryPoint& entry : kEntryPoints) {
      SCOPED_TRACE(std::string(c.name) + ", " + entry.name);
      const std::filesystem::path base = dir_ / (std::string(entry.name) + " " + c.name);
      std::filesystem::create_directories(base);
      const std::string path = (base / "x.cbi").string();
      FileSystem::Default().WriteFileAtomically(path, "old");
      const std::string message = RunWithFailingCalls({c.call}, [&] { entry.replace(path, "new"); });
      EXPECT_NE(message.find("Cannot write file " + path + ": "), std::string::npos) << message;
      if (c.oldContentKept) {
        EXPECT_EQ(FileSystem::Default().ReadFile(path), "old");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(base), {}), 1);
      }
    }
  }
}

// Temporaries are ".<name>.<process>.<random>.<token>.tmp". Those of this
// token whose process is gone (a crash) go at the next write in the folder,
// whatever their target; a running process's, those of another token
// (written a moment ago), and other files stay, among them a user's file of
// the older shape without a token, even when it is a day old.
TEST_F(FileSystemTest, StaleTemporariesOfTheFolderAreRemovedAtItsNextWrite) {
  const std::string token = hostfiles::OwnWriterToken();
  const std::string live = std::to_string(::getpid());
  const std::string gone = "999999999";  // above any process id the kernel gives
  const std::set<std::string> kept = {".x.cbi." + live + ".2." + token + ".tmp",
                                      ".x.cbi." + gone + ".3.0123456789abcdef-4026531836.tmp",
                                      ".x.cbi." + gone + ".4.tmp",
                                      ".x.cbi.tmp",
                                      ".x.cbi.abc.4." + token + ".tmp",
                                      "x.cbi." + gone + ".5." + token + ".tmp"};
  for (const EntryPoint& entry : kEntryPoints) {
    SCOPED_TRACE(entry.name);
    const std::filesystem::path base = dir_ / entry.name;
    std::filesystem::create_directories(base);
    for (const std::string& name : kept) std::ofstream(base / name) << "left";
    const std::filesystem::path users = base / ".zapisky.2024.12.tmp";
    std::ofstream(users) << "the user's";
    std::filesystem::last_write_time(users, std::filesystem::last_write_time(users) - std::chrono::hours(24));
    std::ofstream(base / (".x.cbi." + gone + ".1." + token + ".tmp")) << "left";
    std::ofstream(base / (".y.cbi." + gone + ".1." + token + ".tmp")) << "left";
    entry.replace((base / "x.cbi").string(), "new");
    std::set<std::string> expected = kept;
    expected.insert("x.cbi");
    expected.insert(users.filename());
    if (std::string(entry.name) == "restore") expected.insert(kCompanion);
    EXPECT_EQ(Entries(base), expected);
  }
}

// A file system without locks (flock refused): a restore still writes its
// record, and a record is then judged by its name as a temporary is: one of
// a writer of this namespace that is gone is finished by the next save, one
// of a running writer is left to it.
TEST_F(FileSystemTest, WithoutLocksARecordIsJudgedByItsName) {
  SKIP_UNLESS_CALLS_CAN_FAIL();
  auto& fs = FileSystem::Default();
  const FailingCall noLocks{SYS_flock, -1, 0, ENOLCK};
  EXPECT_EQ(RunWithFailingCalls({noLocks},
                                [&] {
                                  fs.ReplaceFilesTogether({{Path("a"), "1"}, {Path("b"), "2"}});
                                }),
            "");
  EXPECT_EQ(fs.ReadFile(Path("a")) + fs.ReadFile(Path("b")), "12");
  const std::string token = hostfiles::OwnWriterToken();
  for (const bool gone : {false, true}) {
    SCOPED_TRACE(gone ? "writer gone" : "writer running");
    const std::string pid = gone ? "999999999" : std::to_string(::getpid());
    const std::filesystem::path base = dir_ / pid;
    std::filesystem::create_directories(base);
    const std::string staged = (base / (".b." + pid + ".1." + token + ".tmp")).string();
    fs.WriteFileAtomically((base / "b").string(), "old");
    fs.WriteFileAtomically(staged, "staged");
    struct stat st {};
    ASSERT_EQ(::stat(staged.c_str(), &st), 0);
    std::ofstream(base / (".replace-set." + pid + ".2." + token + ".set"))
        << hostfiles::FormatReplacementSetRecord(
               {{std::filesystem::path(staged).filename().string(), "b", st.st_ino}});
    EXPECT_EQ(RunWithFailingCalls({noLocks}, [&] { fs.WriteFileAtomically((base / "a").string(), "3"); }),
              "");
    // Read past the file system: its read of a file of the folder finishes
    // a cut set, and this thread has locks.
    std::ifstream in(base / "b", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), gone ? "staged" : "old");
    EXPECT_EQ(Entries(base).size(), gone ? 2u : 4u) << ::testing::PrintToString(Entries(base));
  }
}

TEST_F(FileSystemTest, ReadOnlyFileIsNotReplaced) {
  auto& fs = FileSystem::Default();
  const std::string path = Path("locked.cbi");
  fs.WriteFileAtomically(path, "old");
  std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
  EXPECT_THROW(fs.WriteFileAtomically(path, "new"), EInOutError);
  EXPECT_EQ(fs.ReadFile(path), "old");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1);
  std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

TEST_F(FileSystemTest, CreatesOneLevelOfDirectoryOnly) {
  auto& fs = FileSystem::Default();
  EXPECT_TRUE(fs.MakeDirectory(Path("sub")));
  EXPECT_TRUE(fs.DirectoryExists(Path("sub")));
  EXPECT_FALSE(fs.MakeDirectory(Path("sub")));  // exists already
  EXPECT_FALSE(fs.MakeDirectory(Path("missing/sub")));
  EXPECT_FALSE(fs.DirectoryExists(Path("missing")));
}

TEST_F(FileSystemTest, SameFileSeesThroughSpellingsAndLinks) {
  auto& fs = FileSystem::Default();
  fs.WriteFileAtomically(Path("a.cbi"), "x");
  fs.WriteFileAtomically(Path("b.cbi"), "x");
  std::filesystem::create_directory(dir_ / "sub");
  std::filesystem::create_symlink(Path("a.cbi"), Path("link.cbi"));
  std::filesystem::create_hard_link(Path("a.cbi"), Path("hard.cbi"));
  EXPECT_TRUE(fs.SameFile(Path("a.cbi"), Path("sub/../a.cbi")));
  EXPECT_TRUE(fs.SameFile(Path("a.cbi"), Path("link.cbi")));
  EXPECT_TRUE(fs.SameFile(Path("hard.cbi"), Path("a.cbi")));
  EXPECT_FALSE(fs.SameFile(Path("a.cbi"), Path("b.cbi")));  // same bytes, other file
  EXPECT_FALSE(fs.SameFile(Path("a.cbi"), Path("absent.cbi")));
}

TEST_F(FileSystemTest, ReplacesSeveralFilesTogether) {
  auto& fs = FileSystem::Default();
  fs.WriteFileAtomically(Path("1"), "old1");
  std::filesystem::create_symlink(Path("target"), Path("2"));
  fs.WriteFileAtomically(Path("target"), "old2");
  fs.ReplaceFilesTogether({{Path("1"), "new1"}, {Path("2"), "new2"}, {Path("3"), "new3"}});
  EXPECT_EQ(fs.ReadFile(Path("1")), "new1");
  EXPECT_EQ(fs.ReadFile(Path("3")), "new3");
  // A link is written through: it stays a link to the replaced target.
  EXPECT_TRUE(std::filesystem::is_symlink(Path("2")));
  EXPECT_EQ(fs.ReadFile(Path("target")), "new2");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 4);
}

// A target that cannot be replaced (read-only, or a folder where a file is
// to go) fails the whole replacement before any rename, naming that file.
TEST_F(FileSystemTest, ReplacementOfSeveralFilesFailingAtOneChangesNone) {
  auto& fs = FileSystem::Default();
  for (const char* name : {"1", "2", "3", "4", "5"})
    fs.WriteFileAtomically(Path(name), std::string("old") + name);
  std::filesystem::permissions(Path("4"), std::filesystem::perms::owner_read);
  std::filesystem::create_directory(dir_ / "6");
  for (const std::string bad : {"4", "6"}) {
    SCOPED_TRACE(bad);
    std::vector<FileSystem::FileReplacement> files;
    for (const char* name : {"1", "2", "3"}) files.push_back({Path(name), "new"});
    files.push_back({Path(bad), "new"});
    files.push_back({Path("5"), "new"});
    try {
      fs.ReplaceFilesTogether(files);
      FAIL() << "expected EInOutError";
    } catch (const EInOutError& e) {
      EXPECT_NE(std::string(e.what()).find(Path(bad)), std::string::npos) << e.what();
    }
    for (const char* name : {"1", "2", "3", "5"})
      EXPECT_EQ(fs.ReadFile(Path(name)), std::string("old") + name);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 6);  // no temporaries left
  }
  std::filesystem::permissions(Path("4"), std::filesystem::perms::owner_all);
}

class CountingFileSystem : public HostFilesDouble {
 public:
  void WriteFileAtomically(const std::string&, const std::string&) override { ++writes; }
  int writes = 0;
};

TEST_F(FileSystemTest, ScopedOverrideIsUndoneAtScopeEnd) {
  CountingFileSystem counting;
  {
    ScopedFileSystem scope(counting);
    FileSystem::Default().WriteFileAtomically(Path("y"), "z");
  }
  EXPECT_EQ(counting.writes, 1);
  EXPECT_FALSE(FileSystem::Default().FileExists(Path("y")));
}

}  // namespace
