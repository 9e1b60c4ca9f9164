// Compresses arbitrary data with the LZ12 compressor of tools/ and decodes the
// block again: it must fit setup's input buffer and give back the data. The
// first byte chooses the smallest form or the compressed form.
#include "Lz12.h"
#include "Lz12Compressor.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1 || size - 1 > kLz12MaxBlockData) return 0;
  const Lz12BlockForm form = (data[0] & 1) ? Lz12BlockForm::kCompressed : Lz12BlockForm::kSmallest;
  const std::span<const std::uint8_t> payload(data + 1, size - 1);
  const std::vector<std::uint8_t> block = Lz12CompressBlock(payload, form);
  if (form == Lz12BlockForm::kSmallest && block.size() > payload.size() + 1) std::abort();
  if (block.size() > 0xFFFF) std::abort();
  const std::unique_ptr<std::uint8_t[]> destination(new std::uint8_t[kLz12DestinationSize]);
  const std::uint16_t written =
      Lz12Decompress(block.data(), destination.get(), static_cast<std::uint16_t>(block.size()));
  if (written != payload.size()) std::abort();
  if (written != 0 && std::memcmp(destination.get(), payload.data(), written) != 0) std::abort();
  return 0;
}
