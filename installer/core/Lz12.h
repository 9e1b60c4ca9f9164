// LZ12: the block decoder of setup's packing mode "1". A payload is stored as
// a sequence of blocks; each block is either stored (flag byte 0x80, then the
// data) or compressed: a flag byte, then items steered by 16-bit control
// words. An item is a literal byte, a copy of 3 to 18 earlier output bytes
// from up to 4095 bytes back, or a run of 16 to 4111 copies of one byte.
//
// Lz12Decompress is a pure function: it keeps no state, allocates nothing and
// may run on any thread. The caller owns both buffers; the destination must
// hold kLz12DestinationSize bytes. A block that would read past its own end,
// copy from before the start of the output or write past the destination is
// rejected as a whole with ELz12CorruptBlock. The output equals that of
// moving every byte one at a time; to get there faster, items move in steps of
// up to 18 bytes, so bytes of the area past the returned count may be written
// too (never past the area).
//
// The module also owns Lz12HashTable, allocated at start-up (Lz12Startup) and
// released at shut-down (Lz12Shutdown), for the compressor side of the format.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>

// Largest block the installer reads (its input buffer).
inline constexpr std::size_t kLz12MaxBlockSize = 32768;
// The output area every caller provides: 32768 bytes plus 15 bytes of slack.
inline constexpr std::size_t kLz12DestinationSize = 32783;
// Flag byte of a stored block; any other first byte marks a compressed block.
inline constexpr std::uint8_t kLz12StoredFlag = 0x80;
// Entries of the module's hash table.
inline constexpr std::size_t kLz12HashTableEntries = 4096;

// The module's own error: its start-up failed.
class ELz12Compressor : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A block that breaks the format: an item or control word past the source
// length, a copy reaching before the start of the output, or output beyond the
// destination. The message names the fault and the offset in the block.
class ELz12CorruptBlock : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Decodes the block of sourceLength bytes at source into destination and
// returns the number of bytes of output. Blocks shorter than 2 bytes give 0.
// Throws ELz12CorruptBlock for a corrupt block; no count is returned then and
// the destination's content is unspecified.
std::uint16_t Lz12Decompress(const std::uint8_t* source, std::uint8_t* destination,
                             std::uint16_t sourceLength);

// The hash table, null while the module is not started.
extern std::uint16_t* Lz12HashTable;

// Allocates the hash table (once; a second call keeps the first table).
// Throws ELz12Compressor "LZ12 : no memory for HASH table" when allocation
// fails. allocate must return memory that std::free releases; tests pass one
// that fails.
void Lz12Startup(void* (*allocate)(std::size_t) = nullptr);

// Releases the hash table when it was allocated.
void Lz12Shutdown();
