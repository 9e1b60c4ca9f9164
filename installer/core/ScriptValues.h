// The packing mode and the on/off values of setup's package, read once from
// their texts (the trailer's mode digit, the install script's Task8, Task4,
// Task10 and [LG] flags) so the rest of setup tests values, not texts. Pure
// functions; any thread.
#pragma once

#include <cstdint>
#include <string_view>

// How the payload is packed: "0" stored, "1" LZ12 blocks, "2" one PlugArc
// stream. kUnset is the mode before any of the three texts has named it
// (setup's start, a trailer digit that is none of them); no test for a
// particular mode holds for it.
enum class PackMode : uint8_t { kUnset, kStored, kLz12, kPlugArc };

// The mode named by exactly "0", "1" or "2"; kUnset for any other text, so
// "01", " 1", "3" and an empty text name no mode.
constexpr PackMode PackModeOfText(std::string_view text) {
  if (text == "0") return PackMode::kStored;
  if (text == "1") return PackMode::kLz12;
  if (text == "2") return PackMode::kPlugArc;
  return PackMode::kUnset;
}

// An on/off value of the script is on only when its text is exactly "1";
// "0", "01", " 1", "2" and an empty text are off.
constexpr bool ScriptFlagOn(std::string_view text) { return text == "1"; }
