// The INI engine on a generated issued-invoice file (81 keys per document, in
// the order a recording writes them, cp1250, CR LF): loading, the list
// windows' two reads per section in file order, one document's 81 keys, and
// one change written back, each beside plain buffered I/O of the same bytes.
// Run with sizes 1,000 and 10,000 documents: per-section times stay flat.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "CachedIni.h"
#include "InvoiceFileGenerator.h"

namespace {

// The generated file for a size, written once per run.
const std::string& InvoiceFile(int documents) {
  static std::map<int, std::string> paths;
  auto& path = paths[documents];
  if (path.empty()) {
    path = (std::filesystem::temp_directory_path() / ("ini_bench_" + std::to_string(::getpid()) + "_" +
                                                      std::to_string(documents) + "_vydane_fakt.cbi"))
               .string();
    FileSystem::Default().WriteFileAtomically(path, GenerateInvoiceFile(documents));
  }
  return path;
}

void SetBytes(benchmark::State& state, const std::string& path) {
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(path)));
  state.counters["MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
}

// (a) Loading, against reading the same bytes with a 28672-byte buffer.
void BM_Load(benchmark::State& state) {
  const std::string& path = InvoiceFile(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    TCachedIniFile ini(path);
    benchmark::DoNotOptimize(ini.Sections().Count());
  }
  SetBytes(state, path);
}

void BM_PlainBufferedRead(benchmark::State& state) {
  const std::string& path = InvoiceFile(static_cast<int>(state.range(0)));
  std::vector<char> chunk(28672);
  for (auto _ : state) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    std::setvbuf(f, nullptr, _IOFBF, 28672);
    std::string bytes;
    size_t n;
    while ((n = std::fread(chunk.data(), 1, chunk.size(), f)) > 0) bytes.append(chunk.data(), n);
    std::fclose(f);
    benchmark::DoNotOptimize(bytes.data());
  }
  SetBytes(state, path);
}

// (b) A list window: the section names, then two keys of every section in file order.
void BM_ListTwoKeysPerSection(benchmark::State& state) {
  TCachedIniFile ini(InvoiceFile(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    TStringList names;
    ini.ReadSections(names);
    for (int i = 0; i < names.Count(); ++i) {
      benchmark::DoNotOptimize(ini.ReadString(names[i], "OdberatelMeno", "?"));
      benchmark::DoNotOptimize(ini.ReadString(names[i], "SpoluZaFakt", "?"));
    }
  }
  state.counters["per_section"] =
      benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// (c) One document's 81 keys, a run of calls on one section.
void BM_ReadOneDocument(benchmark::State& state) {
  const int documents = static_cast<int>(state.range(0));
  TCachedIniFile ini(InvoiceFile(documents));
  const auto keys = InvoiceKeys();
  const std::string section = std::to_string(2024000 + documents / 2);
  for (auto _ : state) {
    for (const auto& key : keys) benchmark::DoNotOptimize(ini.ReadString(section, key, "?"));
  }
}

// Finding one document from the start: the walk is linear in the sections.
void BM_FindDocumentFromStart(benchmark::State& state) {
  const int documents = static_cast<int>(state.range(0));
  TCachedIniFile ini(InvoiceFile(documents));
  const std::string section = std::to_string(2024000 + documents / 2);
  for (auto _ : state) {
    ini.SectionCursor = 0;
    benchmark::DoNotOptimize(ini.ReadString(section, "SpoluZaFakt", "?"));
  }
}

// (d) One changed value, written at the release, against writing the same bytes.
void BM_ChangeAndRelease(benchmark::State& state) {
  const std::string& path = InvoiceFile(static_cast<int>(state.range(0)));
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      auto* ini = new TCachedIniFile(path);
      ini->WriteString("2024001", "Zaokruhlenie", std::to_string(++round));
      state.ResumeTiming();
      delete ini;  // the release writes the file
    }
  }
  SetBytes(state, path);
}

void PlainWrite(benchmark::State& state, bool sync) {
  const std::string& path = InvoiceFile(static_cast<int>(state.range(0)));
  const std::string bytes = FileSystem::Default().ReadFile(path);
  const std::string target = path + ".plain";
  for (auto _ : state) {
    std::FILE* f = std::fopen(target.c_str(), "wb");
    std::setvbuf(f, nullptr, _IOFBF, 28672);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fflush(f);
    if (sync) ::fsync(::fileno(f));
    std::fclose(f);
  }
  std::filesystem::remove(target);
  SetBytes(state, path);
}

void BM_PlainBufferedWrite(benchmark::State& state) { PlainWrite(state, false); }
void BM_PlainBufferedWriteSync(benchmark::State& state) { PlainWrite(state, true); }

void Sizes(benchmark::internal::Benchmark* b) { b->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond); }
void SmallSizes(benchmark::internal::Benchmark* b) {
  b->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_Load)->Apply(Sizes);
BENCHMARK(BM_PlainBufferedRead)->Apply(Sizes);
BENCHMARK(BM_ListTwoKeysPerSection)->Apply(Sizes);
BENCHMARK(BM_ReadOneDocument)->Apply(SmallSizes);
BENCHMARK(BM_FindDocumentFromStart)->Apply(SmallSizes);
BENCHMARK(BM_ChangeAndRelease)->Apply(Sizes);
BENCHMARK(BM_PlainBufferedWrite)->Apply(Sizes);
BENCHMARK(BM_PlainBufferedWriteSync)->Apply(Sizes);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (int documents : {1000, 10000}) std::filesystem::remove(InvoiceFile(documents));
  return 0;
}
