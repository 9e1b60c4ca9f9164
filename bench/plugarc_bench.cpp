// Decoding a 50 MB payload packed as a PlugArc stream of the built-in bzip2
// module, read in pieces of 4096 bytes as setup unpacks it, next to the bzip2
// tool decoding the same bzip2 data (`bzip2 -dc file > /dev/null`). The
// payload is what setup packages hold: programs and libraries (files under
// /usr/bin and /usr/lib, taken in name order until 50 MB) with text between.
// The "ratio" counter is the stream's wall time over the tool's, "cpu_ratio"
// the same for processor time (steadier on a busy machine); the goal is at
// most 1.10.
#include "PlugArc.h"
#include "PlugArcStream.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>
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

struct Timing {
  double wall = 0;
  double cpu = 0;
};

double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double ChildrenCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

Timing DecodeWithStream(const std::string& plugArc) {
  TMemoryStream source(plugArc);
  const double cpuStart = ThreadCpuSeconds();
  const auto start = std::chrono::steady_clock::now();
  TPlugArcDecompressStream stream(&source);
  char piece[4096];
  size_t total = 0;
  for (int32_t got; (got = stream.Read(piece, sizeof piece)) > 0;) total += static_cast<size_t>(got);
  const Timing timing = {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                         ThreadCpuSeconds() - cpuStart};
  if (total != kPayloadSize) std::abort();
  return timing;
}

// The shell's start is in the figure too; it is about a millisecond.
Timing DecodeWithTool(const std::string& path) {
  const std::string command = "exec bzip2 -dc '" + path + "' > /dev/null";
  const double cpuStart = ChildrenCpuSeconds();
  const auto start = std::chrono::steady_clock::now();
  if (std::system(command.c_str()) != 0) std::abort();
  return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
          ChildrenCpuSeconds() - cpuStart};
}

void BM_PlugArcStreamVersusBzip2Tool(benchmark::State& state) {
  const Packed& packed = ThePacked();
  const std::string plugArc = "BZIP0001" + packed.bzip2;
  Timing stream;
  Timing tool;
  for (auto _ : state) {
    const Timing streamRun = DecodeWithStream(plugArc);
    const Timing toolRun = DecodeWithTool(packed.path);
    state.SetIterationTime(streamRun.wall);
    stream.wall += streamRun.wall;
    stream.cpu += streamRun.cpu;
    tool.wall += toolRun.wall;
    tool.cpu += toolRun.cpu;
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kPayloadSize));
  const auto runs = static_cast<double>(state.iterations());
  state.counters["stream_s"] = stream.wall / runs;
  state.counters["bzip2_tool_s"] = tool.wall / runs;
  state.counters["ratio"] = stream.wall / tool.wall;
  state.counters["cpu_ratio"] = stream.cpu / tool.cpu;
  state.counters["packed_MB"] = static_cast<double>(packed.bzip2.size()) / (1 << 20);
}
BENCHMARK(BM_PlugArcStreamVersusBzip2Tool)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  PlugArc::ScopedStartupModules modules;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
