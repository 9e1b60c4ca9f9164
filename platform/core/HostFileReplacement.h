// The host side of FileSystem's directory creation, same-file test and
// replacement of several files together, kept apart from the single-file
// write path. Only HostFileSystem calls these. Any thread.
#pragma once

#include "FileSystem.h"

#include <string>
#include <vector>

namespace hostfiles {

bool MakeDirectory(const std::string& path);
bool SameFile(const std::string& a, const std::string& b);
void ReplaceFilesTogether(const std::vector<FileSystem::FileReplacement>& files);

}  // namespace hostfiles
