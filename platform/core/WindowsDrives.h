// setup's drive box and directory list over the drive map: the drive letters
// as volumes, and Windows path texts for the directories. A letter whose host
// folder is missing is listed but not ready: a directory list cannot move
// there. Both read DriveMap::Current() at each call, so a test's map holds.
// No Qt; GUI thread.
#pragma once

#include "DirectoryNaming.h"
#include "Volumes.h"

#include <string>
#include <vector>

// The drive map's letters in letter order: caption "C:", root "C:\".
class WindowsDriveVolumes final : public VolumeSource {
 public:
  std::vector<Volume> Volumes() override;
  // The drive of the current directory.
  int CurrentVolume(const std::vector<Volume>& volumes) override;
};

// Windows paths (UTF-8 texts) through the drive map: "C:\" at a drive root,
// no closing backslash below it.
class WindowsDirectoryNaming final : public DirectoryNaming {
 public:
  std::string ToHost(const std::string& path) const override;
  std::string FromHost(const std::string& hostPath) const override;
  std::string Root(const std::string& path) const override;
  char Separator() const override { return '\\'; }
};

// The drive root of a Windows path ("C:\" of "c:\work"), or empty.
std::string DriveRootOf(const std::string& windowsPath);
