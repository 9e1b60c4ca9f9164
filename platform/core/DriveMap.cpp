#include "DriveMap.h"

#include "Cp1250.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

// Set only by ScopedDriveMap; each one keeps the pointer it replaced and restores it when
// destroyed, so nested scopes unwind in reverse order.
const DriveMap* installed = nullptr;

constexpr std::string_view kUnixPrefix = "\\\\?\\unix";

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// Doubled separators give empty names, which are skipped; a ".." with nothing left to pop is
// dropped, so "\..\..\a" gives just "a" and a path never climbs above its drive.
std::vector<std::string> SplitResolved(std::string_view path) {
  std::vector<std::string> parts;
  size_t i = 0;
  while (i < path.size()) {
    while (i < path.size() && IsSeparator(path[i])) ++i;
    size_t end = i;
    while (end < path.size() && !IsSeparator(path[end])) ++end;
    const std::string_view part = path.substr(i, end - i);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.emplace_back(part);
    }
    i = end;
  }
  return parts;
}

std::string Join(const std::vector<std::string>& parts, char separator) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += separator;
    out += parts[i];
  }
  return out;
}

std::string ProcessDirectory() {
  char buffer[PATH_MAX];
  // When getcwd fails, the root is used instead.
  return ::getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string("/");
}

// The directory with symbolic links resolved where it exists, so it matches
// what the process reports as its current directory.
std::string Canonical(const std::string& folder) {
  std::error_code error;
  const auto canonical = std::filesystem::weakly_canonical(folder, error);
  // On an error the folder is kept as written; the trailing slash is then stripped (the root
  // excepted) so HoldsPath can compare it as a prefix.
  std::string text = error ? folder : canonical.string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

bool HoldsPath(const std::string& folder, const std::string& path) {
  // "/home/u" holds "/home/u" and "/home/u/a" but not "/home/user", because the character after
  // the prefix must be a separator.
  if (folder == "/") return true;
  return path.compare(0, folder.size(), folder) == 0 &&
         (path.size() == folder.size() || path[folder.size()] == '/');
}

}  // namespace

DriveMap DriveMap::Default() {
  DriveMap map;
  const char* home = std::getenv("HOME");
  // An unset or empty HOME maps C: to the root.
  map.drives['C'] = home && *home ? home : "/";
  map.drives['Z'] = "/";
  return map;
}

const DriveMap& DriveMap::Current() {
  if (installed) return *installed;
  // Built on the first call that finds no installed map.
  static const DriveMap defaultMap = Default();
  return defaultMap;
}

std::string DriveMap::ToHost(std::string_view windowsPath) const {
  const std::string path = cp1250::ToUtf8(windowsPath);
  std::string_view rest = path;
  char letter = 0;
  if (rest.size() >= kUnixPrefix.size() && rest.substr(0, kUnixPrefix.size()) == kUnixPrefix) {
    return "/" + Join(SplitResolved(rest.substr(kUnixPrefix.size())), '/');
  }
  if (rest.size() >= 2 && rest[1] == ':' && std::isalpha(static_cast<unsigned char>(rest[0]))) {
    letter = static_cast<char>(std::toupper(static_cast<unsigned char>(rest[0])));
    rest.remove_prefix(2);
  } else {
    const std::string current = ToWindows(ProcessDirectory());
    // A relative text is appended to the Windows spelling of the current directory and converted
    // again; the path goes back to cp1250 because the recursive call decodes it once more.
    if (rest.empty() || !IsSeparator(rest[0])) return ToHost(current + "\\" + cp1250::FromUtf8(path));
    if (current.size() >= 2 && current[1] == ':') {
      letter = current[0];
    } else {
      // When the current directory lies outside every drive, a root-relative text is read as a
      // host path through the unix form.
      return ToHost(std::string(kUnixPrefix) + cp1250::FromUtf8(path));
    }
  }
  const auto drive = drives.find(letter);
  if (drive == drives.end()) return {};
  const std::string tail = Join(SplitResolved(rest), '/');
  // "C:" and "C:\" both give the drive's folder unchanged.
  if (tail.empty()) return drive->second;
  return drive->second == "/" ? "/" + tail : drive->second + "/" + tail;
}

std::string DriveMap::ToWindows(std::string_view hostPath) const {
  std::string absolute(hostPath);
  if (absolute.empty() || absolute[0] != '/') absolute = ProcessDirectory() + "/" + absolute;
  const std::string path = "/" + Join(SplitResolved(absolute), '/');
  char bestLetter = 0;
  std::string bestFolder;
  for (const auto& [letter, folder] : drives) {
    for (const std::string& candidate : {Canonical(folder), folder}) {
      // With C: at "/home/u" and Z: at "/", the path "/home/u/docs" lies in both; C's folder is
      // longer, so the result is "C:\docs".
      if (HoldsPath(candidate, path) && (bestLetter == 0 || candidate.size() > bestFolder.size())) {
        bestLetter = letter;
        bestFolder = candidate;
      }
    }
  }
  if (bestLetter == 0) {
    std::string unix = std::string(kUnixPrefix) + path;
    for (char& c : unix) c = c == '/' ? '\\' : c;
    return cp1250::FromUtf8(unix);
  }
  std::string tail =
      bestFolder == "/" ? path.substr(1) : path.substr(std::min(path.size(), bestFolder.size() + 1));
  for (char& c : tail) c = c == '/' ? '\\' : c;
  return cp1250::FromUtf8(std::string(1, bestLetter) + ":\\" + tail);
}

ScopedDriveMap::ScopedDriveMap(DriveMap map) : previous_(installed), map_(std::move(map)) {
  installed = &map_;
}

ScopedDriveMap::~ScopedDriveMap() { installed = previous_; }
