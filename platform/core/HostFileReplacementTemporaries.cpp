/*
 * Names temporaries so that each name carries the writer's process id, a random number and a token
 * of boot and PID namespace, and reads those parts back to judge whether a left temporary may go.
 * ParseTemporaryName peels the dot-separated parts from the end, so a target name may hold dots;
 * IsStaleTemporary and WriterIsGone decide, and RemoveStaleTemporaries applies them to a folder.
 */
#include "HostFileReplacementTemporaries.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>

namespace hostfiles {

namespace {

constexpr std::string_view kUnknownToken = "0-0";

bool AllOf(std::string_view text, std::string_view characters) {
  return !text.empty() && text.find_first_not_of(characters) == std::string_view::npos;
}

bool IsToken(std::string_view text) {
  const size_t dash = text.find('-');
  if (dash == std::string_view::npos || dash > 32) return false;
  const std::string_view boot = text.substr(0, dash);
  const std::string_view space = text.substr(dash + 1);
  // The boot part must be 1 to 32 lowercase hex digits and the namespace part 1 to 20 decimal
  // digits.
  return AllOf(boot, "0123456789abcdef") && AllOf(space, "0123456789") && space.size() <= 20;
}

// Splits off the last "."-separated part of text.
std::string_view TakeLastPart(std::string_view& text) {
  const size_t dot = text.rfind('.');
  if (dot == std::string_view::npos) {
    const std::string_view part = text;
    text = {};
    return part;
  }
  const std::string_view part = text.substr(dot + 1);
  text = text.substr(0, dot);
  return part;
}

// Any kill failure but ESRCH, such as EPERM for another user's process, counts as running, so such
// a temporary is kept.
bool ProcessRuns(pid_t pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }

}  // namespace

std::string OwnWriterToken() {
  static const std::string boot = [] {
    std::ifstream bootFile("/proc/sys/kernel/random/boot_id");
    std::string bootId, digits;
    std::getline(bootFile, bootId);
    for (const char c : bootId)
      if (c != '-' && digits.size() < 16) digits += c;
    return digits;
  }();
  // Asked each time: a process may fork into another PID namespace.
  struct stat space {};
  if (!IsToken(boot + "-0") || ::stat("/proc/self/ns/pid", &space) != 0) return std::string(kUnknownToken);
  return boot + "-" + std::to_string(space.st_ino);
}

std::string TemporaryName(std::string_view targetName) {
  std::random_device random;
  return "." + std::string(targetName) + "." + std::to_string(::getpid()) + "." + std::to_string(random()) +
         "." + OwnWriterToken() + ".tmp";
}

std::optional<TemporaryWriter> ParseTemporaryName(std::string_view name) {
  constexpr std::string_view kEnd = ".tmp";
  if (name.size() <= 1 + kEnd.size() || name.front() != '.' || name.substr(name.size() - kEnd.size()) != kEnd)
    return std::nullopt;
  std::string_view rest = name.substr(1, name.size() - 1 - kEnd.size());
  TemporaryWriter writer;
  std::string_view last = TakeLastPart(rest);
  // For ".a.b.123.456.f0-7.tmp", "f0-7" is the token, "456" the random number, "123" the pid and
  // "a.b" the target; a last part not shaped like a token means the older form.
  if (IsToken(last)) {
    writer.token = std::string(last);
    last = TakeLastPart(rest);
  }
  const std::string_view random = last;
  const std::string_view pid = TakeLastPart(rest);
  // At most 9 pid digits keeps stol and pid_t in range; an empty target is refused.
  if (!AllOf(random, "0123456789") || !AllOf(pid, "0123456789") || pid.size() > 9 || rest.empty())
    return std::nullopt;
  writer.pid = static_cast<pid_t>(std::stol(std::string(pid)));
  if (writer.pid <= 0) return std::nullopt;
  writer.target = std::string(rest);
  return writer;
}

bool IsStaleTemporary(const TemporaryWriter& writer, std::string_view ownToken,
                      std::chrono::seconds sinceWritten, const std::function<bool(pid_t)>& processRuns) {
  // A process id is asked about only when the token is known and equal to this process's;
  // otherwise age alone decides.
  if (ownToken != kUnknownToken && writer.token == ownToken) return !processRuns(writer.pid);
  return sinceWritten >= kUnjudgedTemporaryAge;
}

bool WriterIsGone(const TemporaryWriter& writer, const std::string& ownToken, std::time_t lastWritten) {
  const std::time_t now = std::time(nullptr);
  // A modification time in the future counts as zero age, so such a file is not old enough to go.
  const std::chrono::seconds sinceWritten(now > lastWritten ? now - lastWritten : 0);
  return IsStaleTemporary(writer, ownToken, sinceWritten, ProcessRuns);
}

void RemoveStaleTemporaries(const std::string& folder, const std::set<std::string>& keep) {
  std::error_code ec;
  const std::string ownToken = OwnWriterToken();
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    const auto writer = ParseTemporaryName(name);
    if (!writer || writer->token.empty() || keep.count(name)) continue;
    struct stat st {};
    // lstat does not follow links, so only a regular file itself is ever unlinked, never a symlink
    // or what it points to.
    if (::lstat(entry.path().c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        WriterIsGone(*writer, ownToken, st.st_mtime))
      ::unlink(entry.path().c_str());
  }
}

}  // namespace hostfiles
