// DirectoryNaming: how a directory list spells the directories it shows and
// hands out. Tarvisk's lists use host paths as they stand (HostDirectoryNaming);
// setup's list speaks Windows paths through the drive map ("C:\Program Files",
// WindowsDirectoryNaming in WindowsDrives.h). Path texts are UTF-8; the list
// owns its naming. No Qt; GUI thread.
#pragma once

#include <string>

class DirectoryNaming {
 public:
  virtual ~DirectoryNaming() = default;
  // The host directory a path text names (a relative text against the
  // process's current directory); empty when it names none.
  virtual std::string ToHost(const std::string& path) const = 0;
  // The path text of an absolute, clean host directory.
  virtual std::string FromHost(const std::string& hostPath) const = 0;
  // The root part of a path text FromHost gave: "/" or "C:\".
  virtual std::string Root(const std::string& path) const = 0;
  // What separates the names below the root.
  virtual char Separator() const = 0;
};

// Host paths as they stand.
class HostDirectoryNaming final : public DirectoryNaming {
 public:
  std::string ToHost(const std::string& path) const override { return path; }
  std::string FromHost(const std::string& hostPath) const override { return hostPath; }
  std::string Root(const std::string&) const override { return "/"; }
  char Separator() const override { return '/'; }
};
