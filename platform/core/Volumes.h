// The volumes a drive box lists, behind a small interface: Tarvisk lists the
// host's mounted volumes (HostVolumeSource), setup's wizard gives its own
// source over its drive map (WindowsDriveVolumes). A volume is a caption to
// show and the directory a directory list moves to when the volume is picked
// (the host keeps no current directory per drive, so that is its root), in
// the list's naming: a host path, or "C:" for setup. No Qt; any thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct Volume {
  std::string caption;  // what the drive box shows
  std::string root;     // the volume's root directory
};

class VolumeSource {
 public:
  virtual ~VolumeSource() = default;
  // The volumes in the order to show them.
  virtual std::vector<Volume> Volumes() = 0;
  // The index of the volume holding the process's current directory, or -1.
  // By default the listed host root that is the current directory or its
  // deepest parent.
  virtual int CurrentVolume(const std::vector<Volume>& volumes);
};

// The host's mounted volumes from /proc/self/mounts: "/" first, then the
// other mount points in name order; the kernel's pseudo and memory file
// systems, mounts inside /proc, /sys and /dev, and files mounted over files
// are left out.
class HostVolumeSource final : public VolumeSource {
 public:
  std::vector<Volume> Volumes() override;
};

// The volumes of a mount table text (the /proc/self/mounts format, octal
// escapes decoded), before the check that each mount point is a directory.
std::vector<Volume> VolumesOfMountTable(std::string_view table);
