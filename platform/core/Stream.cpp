/*
 * Builds TStream's size query and exact-count reads and writes on top of the virtual Read, Write
 * and Seek. TMemoryStream implements those three over a growable byte buffer with one position
 * that both reads and writes move.
 */
#include "Stream.h"

#include <algorithm>
#include <cstring>

int64_t TStream::Size() {
  const int64_t here = Seek(0, TSeekOrigin::soCurrent);
  const int64_t end = Seek(0, TSeekOrigin::soEnd);
  // Puts the position back, so a caller's next read or write continues where it was.
  Seek(here, TSeekOrigin::soBeginning);
  return end;
}

void TStream::ReadBuffer(void* buffer, int32_t count) {
  auto* out = static_cast<char*>(buffer);
  int32_t done = 0;
  while (done < count) {
    const int32_t n = Read(out + done, count - done);
    // A short read is retried; a read giving zero or less before count bytes throws, so ReadBuffer
    // never returns with a partial buffer.
    if (n <= 0) throw EStreamError("Stream read error");
    done += n;
  }
}

void TStream::WriteBuffer(const void* buffer, int32_t count) {
  if (count > 0 && Write(buffer, count) != count) throw EStreamError("Stream write error");
}

int32_t TMemoryStream::Read(void* buffer, int32_t count) {
  if (count <= 0 || position_ >= static_cast<int64_t>(bytes_.size())) return 0;
  const auto n =
      static_cast<int32_t>(std::min<int64_t>(count, static_cast<int64_t>(bytes_.size()) - position_));
  std::memcpy(buffer, bytes_.data() + position_, static_cast<size_t>(n));
  position_ += n;
  return n;
}

int32_t TMemoryStream::Write(const void* buffer, int32_t count) {
  if (count <= 0) return 0;
  const auto end = static_cast<size_t>(position_) + static_cast<size_t>(count);
  // Writing past the end grows the buffer to fit, also after a Seek beyond the end.
  if (end > bytes_.size()) bytes_.resize(end);
  std::memcpy(bytes_.data() + position_, buffer, static_cast<size_t>(count));
  position_ += count;
  return count;
}

int64_t TMemoryStream::Seek(int64_t offset, TSeekOrigin origin) {
  int64_t base = 0;
  if (origin == TSeekOrigin::soCurrent) base = position_;
  if (origin == TSeekOrigin::soEnd) base = static_cast<int64_t>(bytes_.size());
  // A seek before the start stops at 0, e.g. Seek(-5, soBeginning) gives 0; seeking past the end
  // is allowed.
  position_ = std::max<int64_t>(0, base + offset);
  return position_;
}
