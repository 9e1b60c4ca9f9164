/*
 * Works out how many bytes an install needs from Task18 and the payload size, tests that figure
 * against the drive's free bytes, and gives the drive's used share for the gauge.
 */
#include "DiskSpaceCheck.h"

#include "FormatSettings.h"

#include <cmath>

int64_t SpaceDemand(const std::string& task18, int64_t payloadSize, bool addPayload) {
  const int64_t millions = StrToInt(task18);
  if (millions == 0) return payloadSize;
  return millions * 1000000 + (addPayload ? payloadSize : 0);
}

bool SpaceSuffices(uint64_t freeBytes, int64_t demand) {
  // A zero or negative demand passes at once, so it is never cast to a huge unsigned value.
  return demand <= 0 || freeBytes >= static_cast<uint64_t>(demand);
}

int UsedSharePercent(uint64_t freeBytes, uint64_t totalBytes) {
  if (totalBytes == 0) return 100;
  const long double used = 100.0L - static_cast<long double>(freeBytes) / totalBytes * 100.0L;
  return static_cast<int>(std::nearbyint(used));
}
