// Reads a shell link back with lnkinfo, the outside reader of the .lnk format,
// so tests check our links against a peer rather than against our writer.
#pragma once

#include <cstdio>
#include <string>

// What lnkinfo reads back from a link file: its "Local path" and
// "Working directory" lines (UTF-8), empty when missing.
struct LinkReadBack {
  std::string localPath;
  std::string workingDirectory;
};

inline LinkReadBack ReadWithLnkinfo(const std::string& file) {
  LinkReadBack result;
  FILE* pipe = ::popen(("lnkinfo '" + file + "' 2>&1").c_str(), "r");
  if (!pipe) return result;
  char line[4096];
  while (std::fgets(line, sizeof line, pipe)) {
    std::string text(line);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    const auto colon = text.find(": ");
    if (colon == std::string::npos) continue;
    const std::string value = text.substr(colon + 2);
    if (text.find("Local path") != std::string::npos) result.localPath = value;
    if (text.find("Working directory") != std::string::npos) result.workingDirectory = value;
  }
  ::pclose(pipe);
  return result;
}
