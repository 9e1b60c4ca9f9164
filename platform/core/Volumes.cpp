/*
 * Turns the kernel's mount table into the drive box's volume list and picks the volume holding the
 * current directory. VolumesOfMountTable parses and filters a given text and touches no files, so
 * it can be fed a fixed table. HostVolumeSource::Volumes reads /proc/self/mounts, passes it
 * through that function, then drops mount points that are not existing directories. CurrentVolume
 * works on whichever list it is given.
 */
#include "Volumes.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

namespace {

// File systems that hold no files of the user's: kernel interfaces and
// memory-only folders.
const std::set<std::string, std::less<>> kPseudoFileSystems = {
    "autofs",   "binfmt_misc", "bpf",        "cgroup",    "cgroup2", "configfs", "debugfs", "devpts",
    "devtmpfs", "efivarfs",    "fusectl",    "hugetlbfs", "mqueue",  "nsfs",     "proc",    "pstore",
    "ramfs",    "rpc_pipefs",  "securityfs", "selinuxfs", "sysfs",   "tmpfs",    "tracefs",
};

// Matches whole path components: "/dev" and "/dev/shm" count, "/devices" does not.
bool InsideKernelFolders(const std::string& mountPoint) {
  for (const char* folder : {"/proc", "/sys", "/dev"}) {
    const std::string_view f(folder);
    if (mountPoint.compare(0, f.size(), f) == 0 &&
        (mountPoint.size() == f.size() || mountPoint[f.size()] == '/'))
      return true;
  }
  return false;
}

// The table writes a blank, tab, newline and backslash as \ooo.
std::string DecodeOctalEscapes(const std::string& field) {
  const auto isOctal = [](char c) { return c >= '0' && c <= '7'; };
  std::string out;
  for (size_t i = 0; i < field.size(); ++i) {
    // Decodes only a backslash followed by three octal digits, e.g. "/mnt/my\040disk" gives 0*64 +
    // 4*8 + 0 = 32, a blank, so "/mnt/my disk"; any other backslash is copied as it is.
    if (field[i] == '\\' && i + 3 < field.size() && isOctal(field[i + 1]) && isOctal(field[i + 2]) &&
        isOctal(field[i + 3])) {
      out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
      i += 3;
      continue;
    }
    out += field[i];
  }
  return out;
}

}  // namespace

std::vector<Volume> VolumesOfMountTable(std::string_view table) {
  // A set drops a point mounted twice and keeps the rest sorted by name.
  std::set<std::string> mountPoints;
  std::istringstream lines{std::string(table)};
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string device, mountPoint, type;
    // Lines with fewer than three fields are skipped; the mount point is the second field, the
    // file system type the third.
    if (!(fields >> device >> mountPoint >> type)) continue;
    mountPoint = DecodeOctalEscapes(mountPoint);
    if (kPseudoFileSystems.count(type) || InsideKernelFolders(mountPoint)) continue;
    mountPoints.insert(mountPoint);
  }
  std::vector<Volume> volumes{{"/", "/"}};  // the root is always there, first
  // Skipping "/" here keeps the root from being listed a second time.
  for (const std::string& point : mountPoints)
    if (point != "/") volumes.push_back({point, point});
  return volumes;
}

std::vector<Volume> HostVolumeSource::Volumes() {
  std::ifstream in("/proc/self/mounts");
  const std::string table((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<Volume> volumes = VolumesOfMountTable(table);
  // A mount point that stat cannot reach, or a file mounted over a file, is dropped.
  std::erase_if(volumes, [](const Volume& v) {
    struct stat st {};
    return ::stat(v.root.c_str(), &st) != 0 || !S_ISDIR(st.st_mode);
  });
  // Puts the root back in front if the check above removed it, so the list is never empty.
  if (volumes.empty() || volumes.front().root != "/") volumes.insert(volumes.begin(), Volume{"/", "/"});
  return volumes;
}

int VolumeSource::CurrentVolume(const std::vector<Volume>& volumes) {
  char buffer[PATH_MAX];
  if (!::getcwd(buffer, sizeof buffer)) return -1;
  const std::string path = buffer;
  int best = -1;
  size_t bestLength = 0;
  for (size_t i = 0; i < volumes.size(); ++i) {
    const std::string& root = volumes[i].root;
    // Gives every root a closing slash so "/home" holds "/home/x" but not "/homework"; "/" stays
    // as it is.
    const std::string prefix = !root.empty() && root.back() == '/' ? root : root + '/';
    const bool holds = path == root || path.compare(0, prefix.size(), prefix) == 0;
    // Keeps the longest matching root: with "/" and "/home" listed and the current directory
    // /home/user, "/home" wins.
    if (holds && (best < 0 || root.size() > bestLength)) {
      best = static_cast<int>(i);
      bestLength = root.size();
    }
  }
  return best;
}
