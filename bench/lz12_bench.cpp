// Decode throughput of LZ12 blocks of 32 KB on typical setup payloads, next to
// memcpy of the same output into the same 32783-byte area. The payloads:
// text (the licence texts under /usr/share/common-licenses, setup's packages
// start with a licence), an executable (/usr/bin/cmake, else this program),
// and zeros. Blocks are made by the compressor of tools/ before timing.
#include "Lz12.h"
#include "Lz12Compressor.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

enum class Payload { kText, kExecutable, kZeros };

// Reads the whole file as raw bytes; a missing or unreadable file yields an empty vector, because
// the stream then gives no characters.
Bytes ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Bytes Load(Payload payload) {
  switch (payload) {
    case Payload::kText: {
      Bytes text;
      std::error_code error;
      // The error_code overload makes a missing folder end the loop with empty text instead of
      // throwing, and the files are joined in directory order.
      for (const auto& entry : std::filesystem::directory_iterator("/usr/share/common-licenses", error)) {
        if (!entry.is_regular_file()) continue;
        const Bytes file = ReadFile(entry.path());
        text.insert(text.end(), file.begin(), file.end());
      }
      return text;
    }
    case Payload::kExecutable: {
      Bytes exe = ReadFile("/usr/bin/cmake");
      // Falls back to this program's own image when cmake is missing or empty.
      return exe.empty() ? ReadFile("/proc/self/exe") : exe;
    }
    case Payload::kZeros:
      return Bytes(1 << 20, 0);
  }
  return {};
}

// Both vectors hold the same payload: packed as the compressor's blocks, unpacked cut at
// kLz12MaxBlockData so memcpy copies pieces of block size. The two sizes are totals over all
// blocks.
struct Blocks {
  std::vector<Bytes> packed;
  std::vector<Bytes> unpacked;
  std::size_t packedSize = 0;
  std::size_t unpackedSize = 0;
};

// Builds each payload once into a static map, so both benchmarks of a payload share it and loading
// and compressing stay outside the timed loops. The reference from cache[payload] stays valid
// because std::map nodes never move on insertion.
const Blocks& Prepared(Payload payload) {
  static std::map<Payload, Blocks> cache;
  auto found = cache.find(payload);
  if (found != cache.end()) return found->second;
  Blocks& blocks = cache[payload];
  const Bytes data = Load(payload);
  blocks.packed = Lz12CompressBlocks(data);
  for (std::size_t start = 0; start < data.size(); start += kLz12MaxBlockData) {
    // The last piece takes the remainder: with a limit of 32768, 70000 bytes give 32768, 32768 and
    // 4464.
    const std::size_t size = std::min(kLz12MaxBlockData, data.size() - start);
    blocks.unpacked.emplace_back(data.begin() + start, data.begin() + start + size);
  }
  for (const Bytes& b : blocks.packed) blocks.packedSize += b.size();
  blocks.unpackedSize = data.size();
  return blocks;
}

void BM_Lz12Decompress(benchmark::State& state, Payload payload) {
  const Blocks& blocks = Prepared(payload);
  // One output area, overwritten by every block.
  Bytes output(kLz12DestinationSize);
  for (auto _ : state) {
    for (const Bytes& block : blocks.packed) {
      benchmark::DoNotOptimize(
          Lz12Decompress(block.data(), output.data(), static_cast<std::uint16_t>(block.size())));
      benchmark::ClobberMemory();
    }
  }
  // Throughput counts uncompressed bytes, so the decoder and memcpy rates of one payload compare
  // directly.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * blocks.unpackedSize));
  state.counters["blocks"] = static_cast<double>(blocks.packed.size());
  state.counters["packed_ratio"] =
      static_cast<double>(blocks.packedSize) / static_cast<double>(blocks.unpackedSize);
}

void BM_Memcpy(benchmark::State& state, Payload payload) {
  const Blocks& blocks = Prepared(payload);
  Bytes output(kLz12DestinationSize);
  for (auto _ : state) {
    for (const Bytes& block : blocks.unpacked) {
      std::memcpy(output.data(), block.data(), block.size());
      benchmark::ClobberMemory();
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * blocks.unpackedSize));
}

BENCHMARK_CAPTURE(BM_Lz12Decompress, text, Payload::kText);
BENCHMARK_CAPTURE(BM_Memcpy, text, Payload::kText);
BENCHMARK_CAPTURE(BM_Lz12Decompress, executable, Payload::kExecutable);
BENCHMARK_CAPTURE(BM_Memcpy, executable, Payload::kExecutable);
BENCHMARK_CAPTURE(BM_Lz12Decompress, zeros, Payload::kZeros);
BENCHMARK_CAPTURE(BM_Memcpy, zeros, Payload::kZeros);

}  // namespace

BENCHMARK_MAIN();
