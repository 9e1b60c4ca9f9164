// Data of every kind through the LZ12 compressor of tools/ and setup's
// decoder: the blocks must decode to the data, fit setup's buffers, and fall
// back to the stored form where compressing does not pay. Damaged copies of
// real blocks must decode exactly as the reference decoder says: the same
// bytes, or a rejection.
#include "Lz12.h"
#include "Lz12Blocks.h"
#include "Lz12Compressor.h"
#include "Lz12Reference.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using lz12test::Bytes;

Bytes Text(std::size_t size) {
  static const char* const words[] = {"faktúra", "suma",  "DPH", "odberateľ", "dodávateľ", "Bratislava",
                                      "č.",      "12,50", "Sk",  "položka",   "množstvo",  "\r\n"};
  std::mt19937 random(7);
  std::string text;
  while (text.size() < size) {
    text += words[random() % std::size(words)];
    text += ' ';
  }
  text.resize(size);
  return Bytes(text.begin(), text.end());
}

Bytes Random(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  Bytes bytes(size);
  for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
  return bytes;
}

// Long stretches of one byte (longer than the largest run) between short texts.
Bytes LongRepeats() {
  Bytes bytes;
  for (std::size_t stretch : {15u, 16u, 17u, 4111u, 4112u, 4127u, 4128u, 8222u, 9000u, 40000u}) {
    bytes.insert(bytes.end(), stretch, static_cast<std::uint8_t>(stretch));
    for (char c : std::string("--")) bytes.push_back(static_cast<std::uint8_t>(c));
  }
  return bytes;
}

// Patterns with short periods: copies whose offset is below their count.
Bytes ShortPeriods() {
  Bytes bytes;
  for (std::size_t period = 1; period <= 24; ++period)
    for (std::size_t i = 0; i < 700; ++i) bytes.push_back(static_cast<std::uint8_t>('a' + i % period));
  return bytes;
}

// The test program itself: an executable, the typical payload of setup.
Bytes ThisExecutable() {
  std::ifstream in("/proc/self/exe", std::ios::binary);
  Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (bytes.size() > 300000) bytes.resize(300000);
  return bytes;
}

Bytes DecodeBlocks(const std::vector<Bytes>& blocks) {
  Bytes output;
  for (const Bytes& block : blocks) {
    EXPECT_LE(block.size(), kLz12MaxBlockSize);
    const std::string piece = lz12test::Decode(block);
    EXPECT_LE(piece.size(), kLz12MaxBlockData);
    output.insert(output.end(), piece.begin(), piece.end());
  }
  return output;
}

struct DataCase {
  const char* name;
  Bytes data;
};

TEST(Lz12RoundTripTest, BlocksDecodeToTheirData) {
  const std::vector<DataCase> cases = {
      {"text", Text(100000)},
      {"zeros", Bytes(100000, 0)},
      {"random bytes", Random(100000, 1)},
      {"repeats longer than the largest run", LongRepeats()},
      {"short periods", ShortPeriods()},
      {"executable", ThisExecutable()},
  };
  for (const DataCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.data.empty());
    const std::vector<Bytes> blocks = Lz12CompressBlocks(c.data);
    EXPECT_EQ(blocks.size(), (c.data.size() + kLz12MaxBlockData - 1) / kLz12MaxBlockData);
    EXPECT_EQ(DecodeBlocks(blocks), c.data);
  }
}

TEST(Lz12RoundTripTest, SizesAroundControlWordsAndBlockEnds) {
  const Bytes text = Text(kLz12MaxBlockData);
  const Bytes random = Random(kLz12MaxBlockData, 2);
  for (std::size_t size : {0u, 1u, 2u, 3u, 15u, 16u, 17u, 18u, 19u, 33u, 1000u, 32766u, 32767u}) {
    SCOPED_TRACE(size);
    for (const Bytes* source : {&text, &random}) {
      const Bytes data(source->begin(), source->begin() + size);
      for (Lz12BlockForm form : {Lz12BlockForm::kSmallest, Lz12BlockForm::kCompressed}) {
        const Bytes block = Lz12CompressBlock(data, form);
        EXPECT_EQ(lz12test::Decode(block), std::string(data.begin(), data.end()));
      }
    }
  }
}

TEST(Lz12RoundTripTest, StoredFormWhenCompressingDoesNotPay) {
  const Bytes random = Random(kLz12MaxBlockData, 3);
  const Bytes block = Lz12CompressBlock(random);
  ASSERT_EQ(block.size(), random.size() + 1);
  EXPECT_EQ(block[0], kLz12StoredFlag);
  EXPECT_GT(Lz12CompressBlock(random, Lz12BlockForm::kCompressed).size(), block.size());
}

TEST(Lz12RoundTripTest, CompressionPaysOnRepetitiveData) {
  const Bytes zeros = Lz12CompressBlock(Bytes(kLz12MaxBlockData, 0));
  EXPECT_NE(zeros[0], kLz12StoredFlag);
  EXPECT_LT(zeros.size(), 40u);  // eight runs and their control word
  const Bytes text = Text(kLz12MaxBlockData);
  EXPECT_LT(Lz12CompressBlock(text).size(), text.size() * 6 / 10);
}

TEST(Lz12RoundTripTest, BlockDataBeyondTheLimitIsRefused) {
  EXPECT_THROW(Lz12CompressBlock(Bytes(kLz12MaxBlockData + 1, 0)), std::invalid_argument);
  EXPECT_THROW(Lz12CompressBlocks(Bytes(10, 0), 0), std::invalid_argument);
}

// Bit flips, overwritten bytes and truncations of real blocks: the decoder
// must agree with the reference decoder on every one of them.
TEST(Lz12RoundTripTest, DamagedBlocksDecodeAsTheReferenceSays) {
  std::vector<Bytes> blocks;
  for (const Bytes& data : {Text(6000), LongRepeats(), ShortPeriods(), ThisExecutable()})
    for (const Bytes& block : Lz12CompressBlocks(data, 4000)) blocks.push_back(block);
  std::mt19937 random(11);
  int rejected = 0;
  for (int round = 0; round < 3000; ++round) {
    Bytes block = blocks[random() % blocks.size()];
    block[0] = 0;  // keep it compressed: stored blocks never fail
    switch (round % 3) {
      case 0:
        block[1 + random() % (block.size() - 1)] ^= static_cast<std::uint8_t>(1u << (random() % 8));
        break;
      case 1:
        block[1 + random() % (block.size() - 1)] = static_cast<std::uint8_t>(random());
        break;
      case 2:
        block.resize(random() % block.size());
        break;
    }
    const auto expected = Lz12ReferenceDecode(block.data(), block.size());
    if (!expected) {
      ++rejected;
      EXPECT_THROW(lz12test::Decode(block), ELz12CorruptBlock) << "round " << round;
    } else {
      EXPECT_EQ(lz12test::Decode(block), std::string(expected->begin(), expected->end()))
          << "round " << round;
    }
  }
  EXPECT_GT(rejected, 100);  // the damage does reach the checks
}

}  // namespace
