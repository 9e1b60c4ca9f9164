// Child processes for the tests of file handling: work run in a forked child (another
// user, another mount or PID namespace), and a child stopped at chosen system
// calls under ptrace, so a test can kill it between two renames or act while
// it waits. Test code only; one thread.
#pragma once

#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>

namespace testchild {

// Runs work in a forked child and returns what it returned: "" when all
// went well, else what went wrong, or how the child ended.
inline std::string InChild(const std::function<std::string()>& work) {
  int fds[2];
  if (::pipe(fds) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child < 0) return "no fork";
  if (child == 0) {
    ::close(fds[0]);
    std::string result;
    try {
      result = work();
    } catch (const std::exception& e) {
      result = std::string("exception: ") + e.what();
    }
    for (size_t done = 0; done < result.size();) {
      const ssize_t n = ::write(fds[1], result.data() + done, result.size() - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    ::_exit(0);
  }
  ::close(fds[1]);
  std::string result;
  char buffer[512];
  for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
    result.append(buffer, static_cast<size_t>(n));
  ::close(fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status)) return result + " (child ended by signal " + std::to_string(WTERMSIG(status)) + ")";
  return result;
}

inline bool IsRename(uint64_t nr) {
#ifdef SYS_rename
  if (nr == SYS_rename) return true;
#endif
  return nr == SYS_renameat || nr == SYS_renameat2;
}

// A forked child that runs work under ptrace; it waits until the test runs
// it on. Its exit status is what work returns.
class TracedChild {
 public:
  explicit TracedChild(const std::function<int()>& work) {
    pid_ = ::fork();
    if (pid_ == 0) {
      if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) ::_exit(125);
      ::raise(SIGSTOP);
      ::_exit(work());
    }
    int status = 0;
    traced_ = pid_ > 0 && ::waitpid(pid_, &status, 0) == pid_ && WIFSTOPPED(status) &&
              ::ptrace(PTRACE_SETOPTIONS, pid_, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL) == 0;
  }
  ~TracedChild() {
    if (pid_ > 0 && !ended_) Kill();
  }
  TracedChild(const TracedChild&) = delete;
  TracedChild& operator=(const TracedChild&) = delete;

  bool Traced() const { return traced_; }
  pid_t Pid() const { return pid_; }

  // Runs the child until count more renames have succeeded; it then stops
  // right after the last of them. False when it ended first.
  bool RunUntilRenamesDone(int count) {
    if (count == 0) return true;
    int done = 0;
    return RunUntil([&](bool entry, uint64_t nr, int64_t result) {
      return !entry && IsRename(nr) && result == 0 && ++done == count;
    });
  }
  // Runs the child until it is about to rename. False when it ended first.
  bool RunUntilRenameStarts() {
    return RunUntil([](bool entry, uint64_t nr, int64_t) { return entry && IsRename(nr); });
  }

  void Kill() {
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    ended_ = true;
  }
  // Lets the child run to its end; its exit status, or -1 when killed.
  int Finish() {
    int status = 0;
    if (::ptrace(PTRACE_DETACH, pid_, nullptr, nullptr) != 0 || ::waitpid(pid_, &status, 0) != pid_)
      return -1;
    ended_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  bool RunUntil(const std::function<bool(bool entry, uint64_t nr, int64_t result)>& stopHere) {
    int signal = 0;
    for (;;) {
      if (::ptrace(PTRACE_SYSCALL, pid_, nullptr, signal) != 0) return false;
      signal = 0;
      int status = 0;
      if (::waitpid(pid_, &status, 0) != pid_ || WIFEXITED(status) || WIFSIGNALED(status)) {
        ended_ = true;
        return false;
      }
      if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
        signal = WSTOPSIG(status);  // the child's own signal, passed on
        continue;
      }
      __ptrace_syscall_info info{};
      if (::ptrace(PTRACE_GET_SYSCALL_INFO, pid_, sizeof info, &info) <= 0) return false;
      if (info.op == PTRACE_SYSCALL_INFO_ENTRY) {
        nr_ = info.entry.nr;
        if (stopHere(true, nr_, 0)) return true;
      } else if (info.op == PTRACE_SYSCALL_INFO_EXIT && stopHere(false, nr_, info.exit.rval)) {
        return true;
      }
    }
  }

  pid_t pid_ = -1;
  bool traced_ = false;
  bool ended_ = false;
  uint64_t nr_ = 0;
};

}  // namespace testchild
