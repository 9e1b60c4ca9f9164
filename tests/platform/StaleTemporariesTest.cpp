// Temporaries that killed saves left: judged by their writer's token (boot
// and PID namespace) and process, or by their age where the writer cannot be
// judged, and removed before the next save stages, so a full disk frees
// itself while a writer elsewhere keeps its temporary.
#include "ChildProcess.h"
#include "FileSystem.h"
#include "HostFileReplacementTemporaries.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;
using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

constexpr char kOwn[] = "2022749b43df4525-4026531836";
constexpr char kOtherNamespace[] = "2022749b43df4525-4026532001";
constexpr char kOtherMachine[] = "0123456789abcdef-4026531836";

TEST(StaleTemporariesTest, NamesSayWhoWroteThem) {
  const struct {
    const char* name;
    bool temporary;
    pid_t pid;
    const char* token;
  } cases[] = {
      {".vydane_fakt.cbi.4242.17.2022749b43df4525-4026531836.tmp", true, 4242, kOwn},
      {".a.b.c.7.1.0-0.tmp", true, 7, "0-0"},
      {".replace-set.12.3.2022749b43df4525-4026531836.tmp", true, 12, kOwn},
      {".vydane_fakt.cbi.4242.17.tmp", true, 4242, ""},  // the older form
      {".x.4242.17.ABC-1.tmp", false, 0, ""},            // no token, no random number
      {".x.cbi.tmp", false, 0, ""},
      {".x.cbi.abc.4.tmp", false, 0, ""},
      {".4242.17.tmp", false, 0, ""},  // no target
      {"x.cbi.4242.17.tmp", false, 0, ""},
      {".x.cbi.0.17.tmp", false, 0, ""},
      {".x.cbi.1234567890.17.tmp", false, 0, ""},
      {".x.cbi.4242.17.2022749b43df4525-4026531836.set", false, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto writer = hostfiles::ParseTemporaryName(c.name);
    ASSERT_EQ(writer.has_value(), c.temporary);
    if (!writer) continue;
    EXPECT_EQ(writer->pid, c.pid);
    EXPECT_EQ(writer->token, c.token);
  }
  const std::string made = hostfiles::TemporaryName("nastav.cbi");
  const auto writer = hostfiles::ParseTemporaryName(made);
  ASSERT_TRUE(writer) << made;
  EXPECT_EQ(writer->pid, ::getpid());
  EXPECT_EQ(writer->token, hostfiles::OwnWriterToken());
}

// A writer of this boot and namespace is judged by its process at once;
// any other only by the time since the temporary was last written.
TEST(StaleTemporariesTest, OnlyAWriterOfThisNamespaceIsJudgedByItsProcess) {
  const struct {
    const char* what;
    const char* token;
    const char* ownToken;
    seconds sinceWritten;
    bool processRuns;
    bool stale;
  } cases[] = {
      {"ours, process gone", kOwn, kOwn, seconds(0), false, true},
      {"ours, process runs", kOwn, kOwn, hours(30), true, false},
      {"other namespace, fresh, its id free here", kOtherNamespace, kOwn, minutes(59), false, false},
      {"other namespace, its id taken here", kOtherNamespace, kOwn, minutes(59), true, false},
      {"other namespace, an hour old", kOtherNamespace, kOwn, hours(1), true, true},
      {"other machine, fresh", kOtherMachine, kOwn, seconds(5), false, false},
      {"other machine, old", kOtherMachine, kOwn, hours(2), false, true},
      {"older form, fresh", "", kOwn, minutes(10), false, false},
      {"older form, old", "", kOwn, hours(1) + seconds(1), true, true},
      {"own token unknown: none is ours", "0-0", "0-0", minutes(10), false, false},
      {"own token unknown, old", "0-0", "0-0", hours(3), true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    hostfiles::TemporaryWriter writer{4242, c.token, "x.cbi"};
    pid_t asked = 0;
    EXPECT_EQ(hostfiles::IsStaleTemporary(writer, c.ownToken, c.sinceWritten,
                                          [&](pid_t pid) {
                                            asked = pid;
                                            return c.processRuns;
                                          }),
              c.stale);
    EXPECT_TRUE(asked == 0 || asked == 4242) << asked;
  }
}

// A process id that no process has: one of a child that has ended.
pid_t EndedProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

void Fill(const fs::path& path, size_t size, bool aged) {
  std::ofstream(path, std::ios::binary) << std::string(size, 'x');
  if (aged) fs::last_write_time(path, fs::last_write_time(path) - hours(2));
}

std::set<std::string> Entries(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

// A child process in mount namespace of its own (and, with newPids, whose
// children start a PID namespace), with a 2 MiB tmpfs on folder. Returns
// what work returns, or "skip: ..." when the system does not allow it.
std::string OnSmallFileSystem(const fs::path& folder, bool newPids,
                              const std::function<std::string()>& work) {
  fs::create_directories(folder);
  return testchild::InChild([&]() -> std::string {
    if (::unshare(CLONE_NEWNS | (newPids ? CLONE_NEWPID : 0)) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=2m") != 0)
      return std::string("skip: cannot mount a small tmpfs in a namespace of its own (") +
             std::strerror(errno) + ")";
    return work();
  });
}

#define EXPECT_DONE_OR_SKIP(result)                                         \
  do {                                                                      \
    const std::string outcome = (result);                                   \
    if (outcome.rfind("skip: ", 0) == 0) GTEST_SKIP() << outcome.substr(6); \
    EXPECT_EQ(outcome, "");                                                 \
  } while (false)

// Two killed saves of this namespace left 585,728 and 512,000 bytes on a
// nearly full 2 MiB file system: the next save removes them before it
// stages, so it and the saves after it succeed. Temporaries whose writer
// cannot be judged stay while fresh and go once an hour old; a file of the
// older shape without a writer token (".<name>.<digits>.<digits>.tmp") is
// no temporary this program makes and stays, however old: it may be a
// user's.
TEST(StaleTemporariesTest, AFullDiskFreesItselfAtTheNextSave) {
  const fs::path folder = fs::temp_directory_path() / ("stale_full_" + std::to_string(::getpid()));
  EXPECT_DONE_OR_SKIP(OnSmallFileSystem(folder, false, [&]() -> std::string {
    const std::string gone = std::to_string(EndedProcess());
    const std::string own = hostfiles::OwnWriterToken();
    const std::string path = (folder / "vydane_fakt.cbi").string();
    FileSystem::Default().WriteFileAtomically(path, std::string(600 << 10, 'o'));
    Fill(folder / (".vydane_fakt.cbi." + gone + ".1." + own + ".tmp"), 585728, false);
    Fill(folder / (".prijate_fakt.cbi." + gone + ".2." + own + ".tmp"), 512000, false);
    const std::set<std::string> kept = {"vydane_fakt.cbi",
                                        ".nastav.cbi." + gone + ".3." + kOtherMachine + ".tmp",
                                        ".ucty.cbi." + gone + ".4.tmp", ".adresar.cbi." + gone + ".6.tmp"};
    for (const std::string& name : kept)
      if (name != "vydane_fakt.cbi" && name.find(".6.") == std::string::npos)
        Fill(folder / name, 8192, false);
    Fill(folder / (".adresar.cbi." + gone + ".5." + kOtherNamespace + ".tmp"), 8192, true);
    Fill(folder / (".adresar.cbi." + gone + ".6.tmp"), 8192, true);  // in kept
    for (int save = 1; save <= 3; ++save) {
      try {
        FileSystem::Default().WriteFileAtomically(path,
                                                  std::string(600 << 10, static_cast<char>('0' + save)));
      } catch (const EInOutError& e) {
        return "save " + std::to_string(save) + ": " + e.what();
      }
    }
    if (Entries(folder) != kept) return "the temporaries left are not the ones that cannot be judged";
    return "";
  }));
  fs::remove_all(folder);
}

// The process id of child as seen in its own PID namespace.
pid_t PidInItsNamespace(pid_t child) {
  std::ifstream status("/proc/" + std::to_string(child) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("NSpid:", 0) == 0) return static_cast<pid_t>(std::stol(line.substr(line.rfind('\t') + 1)));
  return 0;
}

// A sandboxed copy of the program (another PID namespace) saves on the same
// small file system; its process id is one no process has out here. While it
// is about to rename, a save of the same file out here keeps its temporary,
// so the sandboxed save still succeeds.
TEST(StaleTemporariesTest, AWriterInAnotherPidNamespaceKeepsItsTemporary) {
  const fs::path folder = fs::temp_directory_path() / ("stale_pidns_" + std::to_string(::getpid()));
  EXPECT_DONE_OR_SKIP(OnSmallFileSystem(folder, true, [&]() -> std::string {
    const pid_t init = ::fork();  // process 1 of the new namespace, kept while it is used
    if (init == 0) {
      ::prctl(PR_SET_PDEATHSIG, SIGKILL);
      for (;;) ::pause();
    }
    pid_t unused = 2;
    while (unused < 5000 && (::kill(unused, 0) == 0 || errno != ESRCH)) ++unused;
    for (pid_t next = 2; next < unused; ++next) EndedProcess();  // ids are handed out in order
    const std::string path = (folder / "prijate_fakt.cbi").string();
    FileSystem::Default().WriteFileAtomically(path, "[before]\r\n");
    std::string result;
    {
      testchild::TracedChild sandboxed([&] {
        try {
          FileSystem::Default().WriteFileAtomically(path, "[sandboxed]\r\n");
          return 0;
        } catch (const EInOutError&) {
          return 1;
        }
      });
      if (!sandboxed.Traced() || PidInItsNamespace(sandboxed.Pid()) != unused) {
        result = "skip: cannot place the sandboxed writer at a process id free out here";
      } else if (!sandboxed.RunUntilRenameStarts()) {
        result = "the sandboxed save did not reach its rename";
      } else {
        FileSystem::Default().WriteFileAtomically(path, "[out here]\r\n");
        if (sandboxed.Finish() != 0) result = "the sandboxed save failed";
      }
    }
    ::kill(init, SIGKILL);
    if (result.empty() && FileSystem::Default().ReadFile(path) != "[sandboxed]\r\n")
      result = "the sandboxed save was lost";
    if (result.empty() && Entries(folder) != std::set<std::string>{"prijate_fakt.cbi"})
      result = "a temporary was left";
    return result;
  }));
  fs::remove_all(folder);
}

}  // namespace
