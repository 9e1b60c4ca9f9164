// A decompression bomb for setup's tests, made at test time with the packer
// (libbz2's compressor in mode "2", the LZ12 compressor in mode "1"): a
// licence and one file of zero bytes that pack into a few kilobytes, while
// the script declares the unpacked data to hold only kDeclaredSize bytes.
#pragma once

#include "Packer.h"

#include <cstddef>
#include <string>

namespace bombtest {

inline constexpr int kDeclaredSize = 100;

// script: a packer script listing exactly one payload file.
inline Package BombPackage(char mode, const std::string& script, std::size_t zeroBytes) {
  PackerInput input;
  input.script = script;
  input.licence = "Licence\r\n";
  input.files = {std::string(zeroBytes, '\0')};
  input.mode = mode;
  Package package = Pack(input);
  const std::string realEnd = "AdrKon0=" + std::to_string(input.licence.size() + zeroBytes);
  const size_t at = package.script.find(realEnd);
  if (at != std::string::npos)
    package.script.replace(at, realEnd.size(), "AdrKon0=" + std::to_string(kDeclaredSize));
  return package;
}

}  // namespace bombtest
