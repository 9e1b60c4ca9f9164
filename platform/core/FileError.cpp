/*
 * Builds cp1250 message texts naming host paths, as "<what> <path>: <system error text>".
 */
#include "FileError.h"

#include "Cp1250.h"

#include <cstring>

std::string PathText(std::string_view hostPath) { return cp1250::FromUtf8(hostPath); }

std::string FileErrorText(std::string_view what, std::string_view hostPath, int err) {
  std::string text(what);
  text += ' ';
  text += PathText(hostPath);
  text += ": ";
  text += std::strerror(err);
  return text;
}
