// The arithmetic of setup's two free-space checks before an install: how many
// bytes the install asks for, whether the drive holds them, and the used
// share of the drive the notice's gauge shows. The demand is a 64-bit count,
// so a large Task18 cannot wrap into a small or negative demand. No Qt.
#pragma once

#include <cstdint>
#include <string>

// Task18 x 1,000,000 when Task18 is not 0 (plus the payload's size when
// addPayload), else the payload's size. Throws EConvertError (StrToInt's
// message) when Task18 is no whole number.
int64_t SpaceDemand(const std::string& task18, int64_t payloadSize, bool addPayload);

// Free bytes cover the demand.
bool SpaceSuffices(uint64_t freeBytes, int64_t demand);

// round(100 - free / total x 100), halves to even; a drive whose size is
// unknown (0) counts as full.
int UsedSharePercent(uint64_t freeBytes, uint64_t totalBytes);
