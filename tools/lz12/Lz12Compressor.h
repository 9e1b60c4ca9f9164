// The compressor for setup's LZ12 blocks, a build-time tool: the packer and
// the tests make their blocks with it; setup itself only decodes them.
//
// A block holds at most kLz12MaxBlockData bytes of data, so that even its
// stored form (flag byte + data) fits the installer's 32768-byte input buffer
// and its output fits the 32783-byte output area. The compressor parses each
// block optimally for size (literal 9 bits, copy 17 bits, run 33 bits, the
// control bits included) and falls back to the stored form when compressing
// does not pay. Functions are pure and may run on any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

inline constexpr std::size_t kLz12MaxBlockData = 32767;

enum class Lz12BlockForm {
  kSmallest,    // compressed, or stored when that is not larger
  kCompressed,  // always the compressed form (tests use it on data that does not compress)
};

// One block for data (at most kLz12MaxBlockData bytes; more throws std::invalid_argument).
std::vector<std::uint8_t> Lz12CompressBlock(std::span<const std::uint8_t> data,
                                            Lz12BlockForm form = Lz12BlockForm::kSmallest);

// Splits data into pieces of blockData bytes (the last one shorter) and
// compresses each into a block. Empty data gives no block.
std::vector<std::vector<std::uint8_t>> Lz12CompressBlocks(std::span<const std::uint8_t> data,
                                                          std::size_t blockData = kLz12MaxBlockData);
