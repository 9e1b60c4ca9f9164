// Decoding a 50 MB payload packed as a PlugArc stream of the built-in bzip2
// module, read in pieces of 4096 bytes as setup unpacks it, next to the bzip2
// tool decoding the same bzip2 data (`bzip2 -dc file > /dev/null`). The
// payload is what setup packages hold: programs and libraries (files under
// /usr/bin and /usr/lib, taken in name order until 50 MB) with text between.
// The "ratio" counter is the stream's time over the tool's; the goal is at
// most 1.10.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "PlugArcStream.h"

namespace {

constexpr size_t kPayloadSize = 50u << 20;

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string MakePayload() {
  std::vector<std::filesystem::path> files;
  for (const char* folder : {"/usr/bin", "/usr/lib/x86_64-linux-gnu", "/usr/share/common-licenses"}) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
      if (entry.is_regular_file(error) && !entry.is_symlink(error)) files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end());
  std::string payload;
  for (size_t i = 0; payload.size() < kPayloadSize && !files.empty(); i = (i + 1) % files.size()) {
    payload += ReadFile(files[i]);
  }
  payload.resize(kPayloadSize, 'x');
  return payload;
}

// The payload compressed by the bzip2 tool, kept in a file for the tool to decode.
struct Packed {
  std::string path;
  std::string bzip2;
  Packed() {
    path = (std::filesystem::temp_directory_path() / ("plugarc_bench_" + std::to_string(getpid()))).string();
    const std::string payload = MakePayload();
    std::ofstream(path, std::ios::binary).write(payload.data(), static_cast<std::streamsize>(payload.size()));
    if (std::system(("bzip2 -9 -f '" + path + "'").c_str()) != 0) std::abort();
    path += ".bz2";
    bzip2 = ReadFile(path);
  }
  ~Packed() { std::remove(path.c_str()); }
};

const Packed& ThePacked() {
  static const Packed packed;
  return packed;
}

double DecodeWithStream(const std::string& plugArc) {
  TMemoryStream source(plugArc);
  const auto start = std::chrono::steady_clock::now();
  TPlugArcDecompressStream stream(&source);
  char piece[4096];
  size_t total = 0;
  for (int32_t got; (got = stream.Read(piece, sizeof piece)) > 0;) total += static_cast<size_t>(got);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (total != kPayloadSize) std::abort();
  return seconds;
}

double DecodeWithTool(const std::string& path) {
  const std::string command = "bzip2 -dc '" + path + "' > /dev/null";
  const auto start = std::chrono::steady_clock::now();
  if (std::system(command.c_str()) != 0) std::abort();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_PlugArcStreamVersusBzip2Tool(benchmark::State& state) {
  const Packed& packed = ThePacked();
  const std::string plugArc = "BZIP0001" + packed.bzip2;
  double streamSeconds = 0;
  double toolSeconds = 0;
  for (auto _ : state) {
    const double stream = DecodeWithStream(plugArc);
    const double tool = DecodeWithTool(packed.path);
    state.SetIterationTime(stream);
    streamSeconds += stream;
    toolSeconds += tool;
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kPayloadSize));
  state.counters["stream_s"] = streamSeconds / static_cast<double>(state.iterations());
  state.counters["bzip2_tool_s"] = toolSeconds / static_cast<double>(state.iterations());
  state.counters["ratio"] = streamSeconds / toolSeconds;
  state.counters["packed_MB"] = static_cast<double>(packed.bzip2.size()) / (1 << 20);
}
BENCHMARK(BM_PlugArcStreamVersusBzip2Tool)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
