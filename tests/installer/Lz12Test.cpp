// The LZ12 decoder on hand-made blocks: every item kind and its limits, the
// control words, and corrupt blocks of each kind. Each block is also run
// through the plain reference decoder, which the fuzz target trusts.
#include "Lz12.h"
#include "Lz12Blocks.h"
#include "Lz12Reference.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace lz12test;

// One hand-made block and the exact bytes that both decoders must produce for it.
struct BlockCase {
  const char* name;
  Bytes block;
  std::string expected;
};

// Sixteen literals use up every bit of a control word whose bits are all zero.
Bytes SixteenLiterals() { return Text("abcdefghijklmnop"); }

// Seven largest runs: 28777 bytes of 'a'.
Bytes SevenLargestRuns() {
  // Each largest run adds 4111 bytes, so the seven total 28777 and leave 4006 bytes of the
  // 32783-byte area, which one RunItem(4006) then fills exactly.
  Bytes items;
  for (int i = 0; i < 7; ++i) items = items + RunItem(4111, 'a');
  return items;
}

std::vector<BlockCase> WellFormedBlocks() {
  // Control bits are read from the high bit down: 0xFF00 marks eight runs or copies and then eight
  // literals, and 0x6000 marks a literal, a run and a copy.
  const std::string sevenRuns = Repeat(7 * 4111, 'a');
  // Short blocks yield nothing: fewer than two bytes, or a non-0x80 flag with fewer than three,
  // leaves no item to decode. Any flag other than 0x80 selects the compressed form.
  return {
      {"empty block", {}, ""},
      {"one byte, stored flag", B({0x80}), ""},
      {"one byte, compressed flag", B({0x00}), ""},
      {"stored, two bytes", B({0x80, 'Z'}), "Z"},
      {"stored data that looks like items", B({0x80, 0x00, 0x80, 0x00, 0x00, 0x00, 0x05, 'q'}),
       std::string("\0\x80\0\0\0\x05q", 7)},
      {"flag and half a control word", B({0x00, 0xFF}), ""},
      {"control word without items", B({0x00, 0xFF, 0xFF}), ""},
      {"flag 0x00, literals", B({0x00, 0x00, 0x00}) + Text("abc"), "abc"},
      {"flag 0x40 selects the compressed form", B({0x40, 0x00, 0x00}) + Text("abc"), "abc"},
      {"flag 0x81 selects the compressed form", B({0x81, 0x00, 0x00}) + Text("a"), "a"},
      {"control bits after the last item are unused", B({0x00, 0x1F, 0xFF}) + Text("abc"), "abc"},
      {"copy without overlap", B({0x00, 0x08, 0x00}) + Text("abcd") + CopyItem(4, 3), "abcdabc"},
      {"copy with offset equal to count", B({0x00, 0x10, 0x00}) + Text("abc") + CopyItem(3, 3), "abcabc"},
      {"copy with offset 1 and count 18 repeats the last byte", B({0x00, 0x40, 0x00, 'x'}) + CopyItem(1, 18),
       Repeat(19, 'x')},
      {"copy with offset below count repeats the last bytes",
       B({0x00, 0x10, 0x00}) + Text("abc") + CopyItem(3, 7), "abcabcabca"},
      {"copy of 18 from 2 back", B({0x00, 0x20, 0x00}) + Text("ab") + CopyItem(2, 18),
       "ab"
       "ababababababababab"},
      {"copy of 18 from 10 back", B({0x00, 0x00, 0x20}) + Text("0123456789") + CopyItem(10, 18),
       "0123456789"
       "0123456789"
       "01234567"},
      {"copy of 18 from 16 back",
       B({0x00, 0x00, 0x00}) + SixteenLiterals() + B({0x80, 0x00}) + CopyItem(16, 18),
       "abcdefghijklmnop"
       "abcdefghijklmnop"
       "ab"},
      {"copy of 18 from 17 back",
       B({0x00, 0x00, 0x00}) + SixteenLiterals() + B({0x40, 0x00}) + Text("q") + CopyItem(17, 18),
       "abcdefghijklmnopq"
       "abcdefghijklmnopqa"},
      {"copy of 5 from 20 back",
       B({0x00, 0x00, 0x00}) + SixteenLiterals() + B({0x08, 0x00}) + Text("qrst") + CopyItem(20, 5),
       "abcdefghijklmnopqrst"
       "abcde"},
      {"copy from 4095 bytes back", B({0x00, 0x60, 0x00, 'A'}) + RunItem(4094, 'B') + CopyItem(4095, 3),
       "A" + Repeat(4094, 'B') + "ABB"},
      {"smallest run", B({0x00, 0x80, 0x00}) + RunItem(16, 'r'), Repeat(16, 'r')},
      {"largest run", B({0x00, 0x80, 0x00, 0x00, 0x0F, 0xFF, 'R'}), Repeat(4111, 'R')},
      {"run after literals writes its own byte", B({0x00, 0x20, 0x00}) + Text("ab") + RunItem(16, 'c'),
       "ab" + Repeat(16, 'c')},
      {"exactly 16 items need no further control word", B({0x00, 0x00, 0x00}) + SixteenLiterals(),
       "abcdefghijklmnop"},
      {"second control word steers the 17th item",
       B({0x00, 0x00, 0x00}) + SixteenLiterals() + B({0x80, 0x00}) + RunItem(16, 'z'),
       "abcdefghijklmnop" + Repeat(16, 'z')},
      {"last group of fewer than 16 items",
       B({0x00, 0x00, 0x00}) + SixteenLiterals() + B({0x20, 0x00}) + Text("qr") + CopyItem(2, 3),
       "abcdefghijklmnopqrqrq"},
      {"output filling the whole area", B({0x00, 0xFF, 0x00}) + SevenLargestRuns() + RunItem(4006, 'b'),
       sevenRuns + Repeat(4006, 'b')},
      {"copy ending at the end of the area",
       B({0x00, 0xFF, 0x80}) + SevenLargestRuns() + RunItem(4003, 'b') + CopyItem(1, 3),
       sevenRuns + Repeat(4006, 'b')},
  };
}

TEST(Lz12DecompressTest, WellFormedBlocksDecodeToTheirBytes) {
  for (const BlockCase& c : WellFormedBlocks()) {
    SCOPED_TRACE(c.name);
    // Decode returns only the written count out of a kLz12DestinationSize area, so this comparison
    // also checks that count.
    EXPECT_EQ(Decode(c.block), c.expected);
    // The reference's default capacity of 32783 bytes equals the output area, so the cases that
    // fill the area must pass there too.
    const auto reference = Lz12ReferenceDecode(c.block.data(), c.block.size());
    ASSERT_TRUE(reference.has_value());
    EXPECT_EQ(std::string(reference->begin(), reference->end()), c.expected);
  }
}

// A stored block of kLz12MaxBlockSize bytes is the flag followed by 32767 bytes taken as they are.
// The i*7 pattern makes any shifted or dropped byte visible.
TEST(Lz12DecompressTest, LargestStoredBlockYieldsAllButItsFlag) {
  Bytes block(kLz12MaxBlockSize);
  block[0] = kLz12StoredFlag;
  for (std::size_t i = 1; i < block.size(); ++i) block[i] = static_cast<std::uint8_t>(i * 7);
  const std::string output = Decode(block);
  ASSERT_EQ(output.size(), 32767u);
  EXPECT_EQ(output, std::string(block.begin() + 1, block.end()));
}

// Items move in wide steps where the area has room; blocks whose output ends
// at the area's last byte must take exact steps there and touch nothing past it.
TEST(Lz12DecompressTest, StaysWithinTheOutputArea) {
  const std::string sevenRuns = Repeat(7 * 4111, 'a');
  const std::vector<BlockCase> cases = {
      {"16 literals ending at the end of the area",
       B({0x00, 0xFF, 0x00}) + SevenLargestRuns() + RunItem(3990, 'b') + Text("abcdefgh") + B({0x00, 0x00}) +
           Text("ijklmnop"),
       sevenRuns + Repeat(3990, 'b') + "abcdefghijklmnop"},
      {"copy of 18 bytes from 16 back ending at the end of the area",
       B({0x00, 0xFF, 0x00}) + SevenLargestRuns() + RunItem(3972, 'b') + Text("01234567") + B({0x00, 0x80}) +
           Text("89ABCDEF") + CopyItem(16, 18),
       sevenRuns + Repeat(3972, 'b') + "0123456789ABCDEF" + "0123456789ABCDEF01"},
      {"short copy ending at the end of the area",
       B({0x00, 0xFF, 0x00}) + SevenLargestRuns() + RunItem(3990, 'b') + Text("abcdefgh") + B({0x04, 0x00}) +
           Text("ijklm") + CopyItem(4, 3),
       sevenRuns + Repeat(3990, 'b') + "abcdefghijklm" + "jkl"},
  };
  // The area is followed by 64 guard bytes of 0xEE, and any write past kLz12DestinationSize
  // changes one of them.
  constexpr std::size_t kGuard = 64;
  for (const BlockCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::uint8_t> output(kLz12DestinationSize + kGuard, 0xEE);
    const std::uint16_t written =
        Lz12Decompress(c.block.data(), output.data(), static_cast<std::uint16_t>(c.block.size()));
    // Each case ends exactly on byte 32783, for example 28777 + 3990 + 16 literals, or 28777 +
    // 3972 + 16 + 18, so the written count must equal the area size.
    ASSERT_EQ(written, kLz12DestinationSize);
    EXPECT_EQ(std::string(output.begin(), output.begin() + written), c.expected);
    // Every guard byte is checked, not only the first, so a wide step that skips ahead is caught
    // too.
    for (std::size_t i = kLz12DestinationSize; i < output.size(); ++i)
      ASSERT_EQ(output[i], 0xEE) << "byte " << i;
  }
}

struct CorruptCase {
  const char* name;
  Bytes block;
};

// Each block here has a fault that the reference decoder also reports, so neither decoder may
// return output for it.
std::vector<CorruptCase> CorruptBlocks() {
  // 32785 bytes hold 32784 bytes of stored data, one more than the 32783-byte area.
  Bytes oversizedStored(32785, 'd');
  oversizedStored[0] = kLz12StoredFlag;
  // A copy fails when its offset exceeds the bytes output so far: offset 1 with no output, or
  // offset 4 after three bytes. The area cases start from 28777 run bytes, so 28777 + 4004 + a
  // 3-byte copy reaches 32784.
  return {
      {"copy at the start of the output", B({0x00, 0x80, 0x00}) + CopyItem(1, 3)},
      {"copy reaching one byte before the start", B({0x00, 0x10, 0x00}) + Text("abc") + CopyItem(4, 3)},
      {"copy cut off by the end of the block", B({0x00, 0x10, 0x00}) + Text("abc") + B({0x00})},
      {"run cut off by the end of the block", B({0x00, 0x80, 0x00, 0x00, 0x00, 0x00})},
      {"control word cut off by the end of the block", B({0x00, 0x00, 0x00}) + SixteenLiterals() + B({0x00})},
      {"control word without the item it announces",
       B({0x00, 0x00, 0x00}) + SixteenLiterals() + B({0x00, 0x00})},
      {"literal beyond the output area",
       B({0x00, 0xFF, 0x00}) + SevenLargestRuns() + RunItem(4006, 'b') + Text("x")},
      {"run beyond the output area",
       B({0x00, 0xFF, 0x80}) + SevenLargestRuns() + RunItem(4006, 'b') + RunItem(16, 'x')},
      {"copy beyond the output area",
       B({0x00, 0xFF, 0x80}) + SevenLargestRuns() + RunItem(4004, 'b') + CopyItem(1, 3)},
      {"stored data larger than the output area", oversizedStored},
  };
}

TEST(Lz12DecompressTest, CorruptBlocksAreRejectedWhole) {
  for (const CorruptCase& c : CorruptBlocks()) {
    SCOPED_TRACE(c.name);
    // Rejection is an ELz12CorruptBlock exception, never partial output.
    EXPECT_THROW(Decode(c.block), ELz12CorruptBlock);
    // The reference must reject the same blocks, so the fuzz target's comparison also holds on
    // corrupt input.
    EXPECT_FALSE(Lz12ReferenceDecode(c.block.data(), c.block.size()).has_value());
  }
}

TEST(Lz12DecompressTest, CorruptBlockErrorIsAStandardExceptionNamingTheFault) {
  // Three leading bytes and three literals put the copy item at block byte 6. Its offset of 4
  // reaches before the three output bytes, and the message names that byte.
  const Bytes block = B({0x00, 0x10, 0x00}) + Text("abc") + CopyItem(4, 3);
  try {
    Decode(block);
    FAIL() << "the block was accepted";
  } catch (const std::exception& e) {
    EXPECT_NE(dynamic_cast<const ELz12CorruptBlock*>(&e), nullptr);
    EXPECT_EQ(std::string(e.what()),
              "LZ12 block corrupt: copy from before the start of the output at byte 6");
  }
}

// Startup sets the global Lz12HashTable, and Shutdown sets it back to null.
TEST(Lz12ModuleTest, StartupAllocatesTheHashTableAndShutdownReleasesIt) {
  Lz12Startup();
  ASSERT_NE(Lz12HashTable, nullptr);
  // Writing the last of the kLz12HashTableEntries entries shows that the allocation covers the
  // whole table.
  Lz12HashTable[kLz12HashTableEntries - 1] = 0xBEEF;  // the whole table is addressable
  uint16_t* const first = Lz12HashTable;
  // A second Startup keeps the same table pointer.
  Lz12Startup();
  EXPECT_EQ(Lz12HashTable, first);
  Lz12Shutdown();
  EXPECT_EQ(Lz12HashTable, nullptr);
  // A Shutdown with no table left must not fail.
  Lz12Shutdown();
}

TEST(Lz12ModuleTest, StartupWithoutMemoryFailsWithItsMessage) {
  try {
    // An allocator that returns nullptr makes Startup throw ELz12Compressor with this message and
    // leave the table null.
    Lz12Startup([](std::size_t) -> void* { return nullptr; });
    FAIL() << "start-up succeeded";
  } catch (const ELz12Compressor& e) {
    EXPECT_STREQ(e.what(), "LZ12 : no memory for HASH table");
  }
  EXPECT_EQ(Lz12HashTable, nullptr);
}

}  // namespace
