// TShellLink: the shell-link object setup makes its shortcuts with, standing in
// for the shell's IShellLinkA / IPersistFile pair. It holds a target path and a
// working directory (Windows path texts in cp1250, as setup has them) and saves
// them as a .lnk file in the public binary shell-link format: a header, a
// link-info block with the target as local base path (in cp1250 and in UTF-16)
// and the working directory as a UTF-16 string. Nothing else of the format is
// written; Windows and tools such as lnkinfo read such a link back.
//
// Save writes the whole file through FileSystem::WriteFileAtomically and, as
// the shell's Save, reports failure by its result, never by an exception.
// One object per user; any thread.
#pragma once

#include <string>

class TShellLink {
 public:
  void SetPath(const std::string& path) { path_ = path; }
  void SetWorkingDirectory(const std::string& directory) { workingDirectory_ = directory; }

  // The link file's bytes for the current path and working directory.
  std::string Bytes() const;

  // Writes the link to fileName (a host path); false when it could not be written.
  bool Save(const std::string& fileName) const;

 private:
  std::string path_;
  std::string workingDirectory_;
};
