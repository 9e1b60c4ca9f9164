#include "IniFileText.h"

#include "Cp1250.h"
#include "FileSystem.h"
#include "HostFileReplacement.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <functional>
#include <mutex>

namespace {

bool IsHeader(std::string_view line) { return line.size() >= 2 && line.front() == '[' && line.back() == ']'; }

// What tells one state of a file from another without reading it.
struct Stamp {
  dev_t device;
  ino_t inode;
  off_t size;
  int64_t modified;  // nanoseconds since the epoch
  int64_t changed;
  bool operator==(const Stamp&) const = default;
};

constexpr int64_t kSecond = 1000000000;

int64_t Nanoseconds(const timespec& t) { return static_cast<int64_t>(t.tv_sec) * kSecond + t.tv_nsec; }

// False when there is no regular file at path (what FileExists answers).
bool StampOf(const std::string& path, Stamp& stamp) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  stamp = {st.st_dev, st.st_ino, st.st_size, Nanoseconds(st.st_mtim), Nanoseconds(st.st_ctim)};
  return true;
}

int64_t Now() {
  timespec t{};
  ::clock_gettime(CLOCK_REALTIME, &t);
  return Nanoseconds(t);
}

// Whether a change after now can no longer give the file this stamp again.
// The kernel stamps a change with a clock that lags by up to one tick (a few
// milliseconds), and some file systems keep whole seconds only: a change in
// the same tick or second, of the same size, would keep the stamp. A stamp
// that old is past that risk; a younger one is checked against the bytes.
bool Settled(const Stamp& stamp, int64_t now) {
  const bool wholeSeconds = stamp.modified % kSecond == 0 && stamp.changed % kSecond == 0;
  const int64_t margin = wholeSeconds ? 2 * kSecond : kSecond / 20;
  return stamp.modified < now - margin && stamp.changed < now - margin;
}

struct KeptText {
  Stamp stamp;
  bool settled;
  std::shared_ptr<const IniFileText> text;
  uint64_t lastUse;
};

// The data folder's few files and a backup's; more are dropped by last use.
constexpr size_t kKeptFiles = 8;

class Cache {
 public:
  std::shared_ptr<const IniFileText> Load(const std::string& path) {
    FileSystem& fs = FileSystem::Host();
    const int64_t now = Now();
    Stamp before{};
    const std::lock_guard lock(mutex_);
    if (!StampOf(path, before)) {
      kept_.erase(path);
      return nullptr;
    }
    auto found = kept_.find(path);
    if (found != kept_.end() && found->second.settled && found->second.stamp == before) {
      found->second.lastUse = ++uses_;
      return found->second.text;
    }
    std::unique_ptr<FileBytes> bytes = fs.ReadFileBytes(path);
    std::shared_ptr<const IniFileText> text;
    if (found != kept_.end() && found->second.text->Bytes() == bytes->view()) {
      text = found->second.text;  // same bytes: the parse still holds
    } else {
      text = std::make_shared<IniFileText>(std::move(bytes));
    }
    // A file changed while it was read is not kept: its stamp may not match
    // the bytes read.
    Stamp after{};
    if (StampOf(path, after) && after == before) {
      Keep(path, before, Settled(before, now), text);
    } else {
      kept_.erase(path);
    }
    return text;
  }

  void Store(const std::string& path, std::shared_ptr<const IniFileText> text) {
    const std::lock_guard lock(mutex_);
    Stamp stamp{};
    if (StampOf(path, stamp)) {
      Keep(path, stamp, false, std::move(text));
    } else {
      kept_.erase(path);
    }
  }

 private:
  void Keep(const std::string& path, const Stamp& stamp, bool settled,
            std::shared_ptr<const IniFileText> text) {
    kept_[path] = {stamp, settled, std::move(text), ++uses_};
    if (kept_.size() <= kKeptFiles) return;
    auto oldest = kept_.begin();
    for (auto it = kept_.begin(); it != kept_.end(); ++it)
      if (it->second.lastUse < oldest->second.lastUse) oldest = it;
    kept_.erase(oldest);
  }

  std::mutex mutex_;
  std::unordered_map<std::string, KeptText> kept_;
  uint64_t uses_ = 0;
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

bool UsesHostFiles() { return &FileSystem::Default() == &FileSystem::Host(); }

}  // namespace

IniFileText::IniFileText(std::string bytes) : IniFileText(FileBytes::FromString(std::move(bytes))) {}

IniFileText::IniFileText(std::unique_ptr<FileBytes> bytes)
    : storage_(std::move(bytes)), bytes_(storage_->view()) {
  textEnd_ = bytes_.find('\x1a');
  if (textEnd_ == std::string_view::npos) textEnd_ = bytes_.size();
  // The line and section tables get their final size at once: grown step by
  // step, a large address book's tables were copied again and again into
  // fresh memory, which cost more than cutting the text into lines.
  const std::string_view text = std::string_view(bytes_).substr(0, textEnd_);
  lines_.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '\r')) + 1);
  size_t start = 0;
  while (start < textEnd_) {
    const size_t cr = bytes_.find('\r', start);
    if (cr == std::string_view::npos || cr >= textEnd_) {
      lines_.push_back({start, textEnd_ - start, 0});
      break;
    }
    const bool crlf = cr + 1 < textEnd_ && bytes_[cr + 1] == '\n';
    lines_.push_back({start, cr - start, crlf ? 2u : 1u});
    start = cr + (crlf ? 2 : 1);
  }
  size_t headers = 0;
  for (size_t i = 0; i < lines_.size(); ++i) headers += IsHeader(LineText(i)) ? 1 : 0;
  sections_.reserve(headers);
  names_.reserve(headers);
  // A section runs to the next header, whatever its name; a later section of
  // a known name is not found.
  Section* open = nullptr;
  for (size_t i = 0; i < lines_.size(); ++i) {
    const std::string_view line = LineText(i);
    if (!IsHeader(line)) continue;
    if (open) open->end = i;
    open = nullptr;
    const std::string_view name = line.substr(1, line.size() - 2);
    const auto [it, added] = sections_.try_emplace(std::string(name), Section{i, lines_.size()});
    if (!added) continue;
    open = &it->second;
    names_.emplace_back(name);
  }
}

// Names that differ past their first bytes share a hash; equal names are
// told apart by SameName, which reads them whole once.
size_t IniFileText::NameHash::operator()(std::string_view name) const {
  constexpr size_t kHashedBytes = 64;
  size_t hash = std::hash<size_t>()(name.size());
  for (size_t i = 0; i < name.size() && i < kHashedBytes; ++i)
    hash = hash * 31 + cp1250::ToLower(static_cast<unsigned char>(name[i]));
  return hash;
}

bool IniFileText::SameName::operator()(std::string_view a, std::string_view b) const {
  return cp1250::SameText(a, b);
}

const IniFileText::Section* IniFileText::FindSection(std::string_view name) const {
  const auto found = sections_.find(name);
  return found == sections_.end() ? nullptr : &found->second;
}

std::shared_ptr<const IniFileText> LoadIniFileText(const std::string& path) {
  if (UsesHostFiles()) return TheCache().Load(path);
  FileSystem& fs = FileSystem::Default();
  if (!fs.FileExists(path)) return nullptr;
  return std::make_shared<IniFileText>(fs.ReadFileBytes(path));
}

std::shared_ptr<const IniFileText> LoadIniFileTextToChange(const std::string& path) {
  // A read of a host file finishes such a set itself, but a kept text is
  // given without a read. Finishing the set replaces the file, so its stamp
  // no longer matches the kept one and the file is read again.
  if (UsesHostFiles()) hostfiles::FinishInterruptedReplacementsBeforeReading(path);
  return LoadIniFileText(path);
}

void StoreIniFileText(const std::string& path, std::shared_ptr<const IniFileText> text) {
  if (UsesHostFiles()) TheCache().Store(path, std::move(text));
}
