// The INI engine on a generated issued-invoice file (81 keys per document, in
// the order a recording writes them, cp1250, CR LF) at 10,000 and 50,000
// documents, measured as a user waits for it: a fresh object per iteration
// that loads the file and reads two keys of every section in file order (a
// list window opening), the second such pass on a loaded object, sections
// looked up in random order, and one changed value saved at the release.
// Beside them, in the same run, the reference rows: the whole file read into
// a fresh buffer and scanned line by line, the same scan over an mmap of the
// file, and the one-value change written as the mapped slices (temporary
// file, sync, rename).
//
// Peak memory is the getrusage peak of a fresh process that runs one
// workload once (this program run again with --peak=WORKLOAD), as a ratio to
// the file size; those rows run first, while this process is still small.
#include "CachedIni.h"
#include "DataFiles.h"
#include "InvoiceFileGenerator.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

const char* const kFirstKey = datafiles::issued::kOdberatelMeno;
const char* const kSecondKey = datafiles::issued::kSpoluZaFakt;

std::string SectionName(int documents) { return std::to_string(2024000 + documents / 2); }

// The generated file for a size, written once per run document by document,
// so this process stays small for the peak-memory children.
const std::string& InvoiceFile(int documents) {
  static std::map<int, std::string> paths;
  auto& path = paths[documents];
  if (path.empty()) {
    path = (std::filesystem::temp_directory_path() / ("ini_bench_" + std::to_string(::getpid()) + "_" +
                                                      std::to_string(documents) + "_vydane_fakt.cbi"))
               .string();
    std::FILE* f = std::fopen(path.c_str(), "wb");
    const auto keys = InvoiceKeys();
    for (int doc = 1; doc <= documents; ++doc) {
      std::string text = "[" + std::to_string(2024000 + doc) + "]\r\n";
      for (const auto& key : keys) text += key + "=" + ValueFor(key, doc) + "\r\n";
      text += "\r\n";
      std::fwrite(text.data(), 1, text.size(), f);
    }
    std::fclose(f);
  }
  return path;
}

int64_t FileSize(const std::string& path) { return static_cast<int64_t>(std::filesystem::file_size(path)); }

// ---- the workloads, each one whole user action ----

// The engine: load, then the two keys of every section in file order.
void ReadAllSections(TCachedIniFile& ini) {
  TStringList names;
  ini.ReadSections(names);
  for (int i = 0; i < names.Count(); ++i) {
    benchmark::DoNotOptimize(ini.ReadString(names[i], kFirstKey, "?"));
    benchmark::DoNotOptimize(ini.ReadString(names[i], kSecondKey, "?"));
  }
}

void EngineRead(const std::string& path) {
  TCachedIniFile ini(path);
  ReadAllSections(ini);
}

// The reference reading: every line of text looked at, the two keys' values
// taken out.
size_t ScanLines(std::string_view text) {
  size_t found = 0;
  const size_t first = std::strlen(kFirstKey), second = std::strlen(kSecondKey);
  size_t pos = 0;
  while (pos < text.size()) {
    const void* cr = std::memchr(text.data() + pos, '\r', text.size() - pos);
    const size_t end = cr ? static_cast<size_t>(static_cast<const char*>(cr) - text.data()) : text.size();
    const std::string_view line = text.substr(pos, end - pos);
    if ((line.size() > first && line[first] == '=' && line.compare(0, first, kFirstKey) == 0) ||
        (line.size() > second && line[second] == '=' && line.compare(0, second, kSecondKey) == 0))
      found += line.size();
    pos = end + 2;
  }
  return found;
}

// Into fresh memory each time, as a new process's buffer would be: the
// allocator would hand a benchmark loop the pages it already touched.
void PlainRead(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  const auto size = static_cast<size_t>(FileSize(path));
  auto* buffer =
      static_cast<char*>(::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
  size_t done = 0;
  while (done < size) {
    const ssize_t n = ::read(fd, buffer + done, size - done);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  ::close(fd);
  benchmark::DoNotOptimize(ScanLines(std::string_view(buffer, done)));
  ::munmap(buffer, size);
}

struct Mapping {
  explicit Mapping(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    size = static_cast<size_t>(FileSize(path));
    data = static_cast<const char*>(::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0));
    ::close(fd);
  }
  ~Mapping() { ::munmap(const_cast<char*>(data), size); }
  std::string_view Text() const { return {data, size}; }
  const char* data;
  size_t size;
};

void MappedRead(const std::string& path) {
  const Mapping map(path);
  benchmark::DoNotOptimize(ScanLines(map.Text()));
}

// A value of constant length that differs from round to round.
std::string RoundingText(int round) { return "Zaokr\xFAhlenie: -0,0" + std::to_string(round % 10); }

void EngineSave(const std::string& path, int documents, int round) {
  TCachedIniFile ini(path);
  ini.WriteString(SectionName(documents), datafiles::issued::kZaokruhlenie, RoundingText(round));
}  // the release writes the file

// The reference save: the mapped file's bytes before and after the changed
// line written from the mapping, temporary file, sync, rename, folder sync.
void MappedSave(const std::string& path, int documents, int round) {
  const std::string temp = path + ".mapped.tmp";
  {
    const Mapping map(path);
    const std::string_view text = map.Text();
    const size_t section = text.find("[" + SectionName(documents) + "]\r\n");
    const std::string key = std::string(datafiles::issued::kZaokruhlenie) + "=";
    const size_t from = text.find("\r\n" + key, section) + 2;
    const size_t to = text.find("\r\n", from);
    const std::string line = key + RoundingText(round);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    for (const std::string_view piece : {text.substr(0, from), std::string_view(line), text.substr(to)}) {
      for (size_t done = 0; done < piece.size();) {
        const ssize_t n = ::write(fd, piece.data() + done, piece.size() - done);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
      }
    }
    ::fsync(fd);
    ::close(fd);
  }
  std::filesystem::rename(temp, path);
  const int dir = ::open(std::filesystem::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY);
  ::fsync(dir);
  ::close(dir);
}

// ---- peak memory: one workload in a fresh process ----

std::string g_self;  // this program's path, for the children

// Runs one workload as the child does; false for an unknown name.
bool RunWorkload(const std::string& workload, const std::string& path, int documents) {
  if (workload == "engine_read")
    EngineRead(path);
  else if (workload == "plain_read")
    PlainRead(path);
  else if (workload == "mapped_read")
    MappedRead(path);
  else if (workload == "engine_save")
    EngineSave(path, documents, 1);
  else if (workload == "mapped_save")
    MappedSave(path, documents, 1);
  else
    return false;
  return true;
}

// The peak resident size in bytes of a fresh process running the workload once.
double ChildPeakBytes(const std::string& workload, const std::string& path, int documents) {
  const std::string peak = "--peak=" + workload, file = "--file=" + path,
                    docs = "--documents=" + std::to_string(documents);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::execl(g_self.c_str(), g_self.c_str(), peak.c_str(), file.c_str(), docs.c_str(), nullptr);
    ::_exit(127);
  }
  int status = 0;
  struct rusage usage {};
  ::wait4(pid, &status, 0, &usage);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return static_cast<double>(usage.ru_maxrss) * 1024.0;
}

void PeakMemory(benchmark::State& state, const char* workload) {
  const int documents = static_cast<int>(state.range(0));
  const std::string& path = InvoiceFile(documents);
  double peak = 0;
  for (auto _ : state) peak = ChildPeakBytes(workload, path, documents);
  state.counters["peak_x_file"] = peak / static_cast<double>(FileSize(path));
  state.counters["MB"] = static_cast<double>(FileSize(path)) / 1e6;
}

// ---- the timed rows ----

void BM_EngineLoadAndFirstPass(benchmark::State& state) {
  const std::string& path = InvoiceFile(static_cast<int>(state.range(0)));
  for (auto _ : state) EngineRead(path);
}

void BM_PlainReadAndLineScan(benchmark::State& state) {
  const std::string& path = InvoiceFile(static_cast<int>(state.range(0)));
  for (auto _ : state) PlainRead(path);
}

void BM_MappedReadAndLineScan(benchmark::State& state) {
  const std::string& path = InvoiceFile(static_cast<int>(state.range(0)));
  for (auto _ : state) MappedRead(path);
}

void BM_EngineSecondPass(benchmark::State& state) {
  TCachedIniFile ini(InvoiceFile(static_cast<int>(state.range(0))));
  ReadAllSections(ini);
  for (auto _ : state) ReadAllSections(ini);
}

// 1,000 sections in a fixed random order, one key each, on a loaded object.
void BM_EngineRandomSectionLookups(benchmark::State& state) {
  const int documents = static_cast<int>(state.range(0));
  TCachedIniFile ini(InvoiceFile(documents));
  std::mt19937 random(18);
  std::vector<std::string> names;
  for (int i = 0; i < 1000; ++i) names.push_back(std::to_string(2024001 + random() % documents));
  for (auto _ : state) {
    for (const auto& name : names) benchmark::DoNotOptimize(ini.ReadString(name, kSecondKey, "?"));
  }
}

// One document's 81 keys, a run of calls on one section.
void BM_EngineReadOneDocument(benchmark::State& state) {
  const int documents = static_cast<int>(state.range(0));
  TCachedIniFile ini(InvoiceFile(documents));
  const auto keys = InvoiceKeys();
  for (auto _ : state) {
    for (const auto& key : keys) benchmark::DoNotOptimize(ini.ReadString(SectionName(documents), key, "?"));
  }
}

void BM_EngineChangeAndSave(benchmark::State& state) {
  const int documents = static_cast<int>(state.range(0));
  const std::string& path = InvoiceFile(documents);
  int round = 0;
  for (auto _ : state) EngineSave(path, documents, ++round);
}

void BM_MappedChangeAndSave(benchmark::State& state) {
  const int documents = static_cast<int>(state.range(0));
  const std::string& path = InvoiceFile(documents);
  int round = 0;
  for (auto _ : state) MappedSave(path, documents, ++round);
}

void Sizes(benchmark::internal::Benchmark* b) { b->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond); }
void PeakSizes(benchmark::internal::Benchmark* b) {
  b->Arg(10000)->Arg(50000)->Iterations(1)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(PeakMemory, engine_read, "engine_read")->Apply(PeakSizes);
BENCHMARK_CAPTURE(PeakMemory, plain_read, "plain_read")->Apply(PeakSizes);
BENCHMARK_CAPTURE(PeakMemory, mapped_read, "mapped_read")->Apply(PeakSizes);
BENCHMARK_CAPTURE(PeakMemory, engine_save, "engine_save")->Apply(PeakSizes);
BENCHMARK_CAPTURE(PeakMemory, mapped_save, "mapped_save")->Apply(PeakSizes);
BENCHMARK(BM_EngineLoadAndFirstPass)->Apply(Sizes);
BENCHMARK(BM_PlainReadAndLineScan)->Apply(Sizes);
BENCHMARK(BM_MappedReadAndLineScan)->Apply(Sizes);
BENCHMARK(BM_EngineSecondPass)->Apply(Sizes);
BENCHMARK(BM_EngineRandomSectionLookups)->Apply(Sizes);
BENCHMARK(BM_EngineReadOneDocument)->Arg(10000)->Arg(50000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineChangeAndSave)->Apply(Sizes);
BENCHMARK(BM_MappedChangeAndSave)->Apply(Sizes);

// "--name=value" of argv, or "".
std::string Option(int argc, char** argv, const std::string& name) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--" + name + "=", 0) == 0) return arg.substr(name.size() + 3);
  }
  return "";
}

}  // namespace

int main(int argc, char** argv) {
  const std::string workload = Option(argc, argv, "peak");
  if (!workload.empty())
    return RunWorkload(workload, Option(argc, argv, "file"), std::stoi(Option(argc, argv, "documents"))) ? 0
                                                                                                         : 2;
  // A fixed threshold keeps every large block in fresh pages of its own, as
  // in a new process; left to adapt, the allocator would hand each iteration
  // the pages the previous one touched.
  ::mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  g_self = std::filesystem::read_symlink("/proc/self/exe").string();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (int documents : {10000, 50000}) std::filesystem::remove(InvoiceFile(documents));
  return 0;
}
