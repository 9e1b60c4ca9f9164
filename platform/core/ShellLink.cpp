#include "ShellLink.h"

#include "Cp1250.h"
#include "FileSystem.h"

#include <cstdint>

namespace {

// Header flags of the format.
constexpr uint32_t kHasLinkInfo = 0x02;
constexpr uint32_t kHasWorkingDir = 0x10;
constexpr uint32_t kIsUnicode = 0x80;
// Link-info flag: a volume and a local base path follow.
constexpr uint32_t kVolumeIdAndLocalBasePath = 0x01;
constexpr uint32_t kDriveFixed = 3;
constexpr uint32_t kShowNormal = 1;
// A link-info header of this size carries the UTF-16 offsets too.
constexpr uint32_t kLinkInfoHeaderSize = 0x24;

void PutUint16(std::string& out, uint32_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>((value >> 8) & 0xFF);
}

void PutUint32(std::string& out, uint32_t value) {
  PutUint16(out, value & 0xFFFF);
  PutUint16(out, value >> 16);
}

// cp1250 text as UTF-16LE code units; every cp1250 character lies in the
// basic plane, so each byte gives one unit.
std::string Utf16(const std::string& text) {
  std::string out;
  for (const char c : text) PutUint16(out, cp1250::ToCodePoint(static_cast<unsigned char>(c)));
  return out;
}

std::string Header(uint32_t flags) {
  std::string out;
  PutUint32(out, 0x4C);
  // The class identifier of shell links, 00021401-0000-0000-C000-000000000046.
  out += std::string("\x01\x14\x02\x00\x00\x00\x00\x00\xC0\x00\x00\x00\x00\x00\x00\x46", 16);
  PutUint32(out, flags);
  PutUint32(out, 0);                        // file attributes
  out += std::string(24, '\0');             // creation, access and write times
  PutUint32(out, 0);                        // file size
  PutUint32(out, 0);                        // icon index
  PutUint32(out, kShowNormal);              // show command
  out += std::string(2 + 2 + 4 + 4, '\0');  // hot key and reserved fields
  return out;
}

// The volume (a fixed drive without label) and the target as local base path,
// with an empty common path suffix, both in cp1250 and in UTF-16.
std::string LinkInfo(const std::string& path) {
  std::string volume;
  PutUint32(volume, 0x11);  // volume block size: four fields and the empty label
  PutUint32(volume, kDriveFixed);
  PutUint32(volume, 0);     // serial number
  PutUint32(volume, 0x10);  // label offset
  volume += '\0';

  const std::string basePath = path + '\0';
  const std::string suffix(1, '\0');
  const std::string basePathUnicode = Utf16(path) + std::string(2, '\0');
  const std::string suffixUnicode(2, '\0');

  const uint32_t volumeOffset = kLinkInfoHeaderSize;
  const uint32_t basePathOffset = volumeOffset + static_cast<uint32_t>(volume.size());
  const uint32_t suffixOffset = basePathOffset + static_cast<uint32_t>(basePath.size());
  const uint32_t basePathUnicodeOffset = suffixOffset + static_cast<uint32_t>(suffix.size());
  const uint32_t suffixUnicodeOffset = basePathUnicodeOffset + static_cast<uint32_t>(basePathUnicode.size());
  const uint32_t size = suffixUnicodeOffset + static_cast<uint32_t>(suffixUnicode.size());

  std::string out;
  PutUint32(out, size);
  PutUint32(out, kLinkInfoHeaderSize);
  PutUint32(out, kVolumeIdAndLocalBasePath);
  PutUint32(out, volumeOffset);
  PutUint32(out, basePathOffset);
  PutUint32(out, 0);  // no network location
  PutUint32(out, suffixOffset);
  PutUint32(out, basePathUnicodeOffset);
  PutUint32(out, suffixUnicodeOffset);
  return out + volume + basePath + suffix + basePathUnicode + suffixUnicode;
}

}  // namespace

std::string TShellLink::Bytes() const {
  uint32_t flags = kIsUnicode;
  if (!path_.empty()) flags |= kHasLinkInfo;
  if (!workingDirectory_.empty()) flags |= kHasWorkingDir;
  std::string out = Header(flags);
  if (!path_.empty()) out += LinkInfo(path_);
  if (!workingDirectory_.empty()) {
    // The string's length field holds 16 bits; a Windows path is far shorter.
    const std::string directory = workingDirectory_.substr(0, 0xFFFF);
    PutUint16(out, static_cast<uint32_t>(directory.size()));
    out += Utf16(directory);
  }
  PutUint32(out, 0);  // no extra data blocks
  return out;
}

bool TShellLink::Save(const std::string& fileName) const {
  try {
    FileSystem::Default().WriteFileAtomically(fileName, Bytes());
    return true;
  } catch (const EInOutError&) {
    return false;
  }
}
