// Reads a shell link back with lnkinfo, the outside reader of the .lnk
// format, so the tests check our links against a peer rather than our writer.
#pragma once

#include <cstdio>
#include <string>
#include <utility>

namespace linkinfo {

// lnkinfo's "Local path" and "Working directory" of a link (UTF-8); empty
// texts when lnkinfo cannot read it.
inline std::pair<std::string, std::string> TargetAndDirectory(const std::string& file) {
  std::pair<std::string, std::string> result;
  FILE* pipe = ::popen(("lnkinfo '" + file + "' 2>&1").c_str(), "r");
  if (!pipe) return result;
  char line[4096];
  while (std::fgets(line, sizeof line, pipe)) {
    std::string text(line);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    const auto colon = text.find(": ");
    if (colon == std::string::npos) continue;
    if (text.find("Local path") != std::string::npos) result.first = text.substr(colon + 2);
    if (text.find("Working directory") != std::string::npos) result.second = text.substr(colon + 2);
  }
  ::pclose(pipe);
  return result;
}

}  // namespace linkinfo
