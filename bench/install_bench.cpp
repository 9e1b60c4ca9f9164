// setup's whole install of a 100 MB payload (programs and libraries with text
// between, in files of 1 MB, some in directories of their own), headless, in
// each packing mode. Every run starts with no dirty pages (sync) and measures:
//   decode_s      decoding alone: mode "0" copies the packed block, mode "1"
//                 decodes its LZ12 blocks, mode "2" its PlugArc stream, each
//                 into the unpacked data file as setup does;
//   install_s     the whole install: the same decoding, then the install on
//                 setup's window (offscreen, message pumping included), which
//                 copies, links, writes its log and deletes the temporary files;
//   copy_step_s   install_s without its decoding;
//   plain_copy_s  after the same decoding, a plain copy of the payload's files
//                 in 32720-byte chunks, the data file deleted and one small
//                 file written safely, as the log is.
// "ratio" is install_s / decode_s; "copy_over_plain" is copy_step_s over
// plain_copy_s, whose goal is at most 1.2.
#include "DialogService.h"
#include "DriveMap.h"
#include "FileSystem.h"
#include "Lz12.h"
#include "Lz12Compressor.h"
#include "PlugArc.h"
#include "PlugArcStream.h"
#include "Stream.h"
#include "WindowsFiles.h"
#include "install_unpaker.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr size_t kPayloadSize = 100u << 20;
constexpr size_t kFileSize = 1u << 20;
constexpr int32_t kChunk = 32720;

std::string ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteWhole(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Programs and libraries in name order, every fourth megabyte text instead.
std::string MakePayload() {
  std::vector<fs::path> binaries;
  std::error_code error;
  for (const char* folder : {"/usr/bin", "/usr/lib/x86_64-linux-gnu"}) {
    for (const auto& entry : fs::directory_iterator(folder, error)) {
      if (entry.is_regular_file(error) && !entry.is_symlink(error)) binaries.push_back(entry.path());
    }
  }
  std::sort(binaries.begin(), binaries.end());
  std::string binary;
  for (size_t i = 0; binary.size() < kPayloadSize && i < binaries.size(); ++i)
    binary += ReadWhole(binaries[i]);
  std::string text;
  for (const auto& entry : fs::directory_iterator("/usr/share/common-licenses", error)) {
    if (entry.is_regular_file(error)) text += ReadWhole(entry.path());
  }
  text += "Fakt\xFAra, predfakt\xFAra a da\xF2ov\xFD doklad.\r\n";
  std::string payload;
  size_t used = 0;
  for (size_t i = 0; i < kPayloadSize / kFileSize; ++i) {
    std::string piece;
    if (i % 4 == 3 || binary.size() < kFileSize) {
      while (piece.size() < kFileSize) piece += text;
    } else {
      if (used + kFileSize > binary.size()) used = 0;
      piece = binary.substr(used, kFileSize);
      used += kFileSize;
    }
    piece.resize(kFileSize);
    payload += piece;
  }
  return payload;
}

const std::string kLicence(1000, 'L');

// The payload and its packed forms, each made once when first needed.
struct Packages {
  std::string data;  // the unpacked data file: licence and payload
  std::string lz12;
  std::vector<int32_t> blockSizes;
  std::string plugArc;

  Packages() : data(kLicence + MakePayload()) {}

  const std::string& Packed(const std::string& mode) {
    if (mode == "1" && lz12.empty()) {
      for (const auto& block :
           Lz12CompressBlocks(std::span(reinterpret_cast<const uint8_t*>(data.data()), data.size()))) {
        lz12.append(reinterpret_cast<const char*>(block.data()), block.size());
        blockSizes.push_back(static_cast<int32_t>(block.size()));
      }
    }
    if (mode == "2" && plugArc.empty()) {
      const fs::path raw = fs::temp_directory_path() / ("install_bench_" + std::to_string(::getpid()));
      WriteWhole(raw, data);
      if (std::system(("bzip2 -9 -f '" + raw.string() + "'").c_str()) != 0) std::abort();
      plugArc = "BZIP0001" + ReadWhole(raw.string() + ".bz2");
      fs::remove(raw.string() + ".bz2");
    }
    return mode == "1" ? lz12 : mode == "2" ? plugArc : data;
  }
};

Packages& ThePackages() {
  static Packages packages;
  return packages;
}

// A temporary folder as drive C: with setup beside its install.dat, the
// temporary folder C:\temp and the packed block in C:\work.
class BenchDrive {
 public:
  BenchDrive() {
    root_ = fs::temp_directory_path() / ("install_bench_drive_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    for (const char* folder : {"setup", "temp", "work", "menu", "desk"})
      fs::create_directories(root_ / folder);
    WriteWhole(root_ / "setup" / "setup.exe", "image");
    WriteWhole(root_ / "setup" / "install.dat", std::string(400, ';'));
    DriveMap map;
    map.drives = {{'C', root_.string()}};
    map.tempFolder = (root_ / "temp").string();
    map.executable = (root_ / "setup" / "setup.exe").string();
    scoped_.emplace(map);
    if (::chdir((root_ / "work").c_str()) != 0) std::abort();
  }
  ~BenchDrive() {
    scoped_.reset();
    fs::remove_all(root_);
  }
  fs::path Host(const std::string& relative) const { return root_ / relative; }

 private:
  fs::path root_;
  std::optional<ScopedDriveMap> scoped_;
};

double Seconds(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Decoding as setup does it, into the unpacked data file; returns its name.
std::string Decode(const std::string& mode) {
  const Packages& p = ThePackages();
  if (mode == "0") {
    auto in = win::OpenFile("C:\\work\\packed", FileSystem::StreamMode::ReadShared);
    auto out = win::OpenFile("C:\\temp\\data.cab.datt", FileSystem::StreamMode::Create);
    std::vector<char> buffer(kChunk);
    for (int32_t n; (n = in->Read(buffer.data(), kChunk)) > 0;) out->WriteBuffer(buffer.data(), n);
    return "C:\\temp\\data.cab.datt";
  }
  auto in = win::OpenFile("C:\\work\\packed", FileSystem::StreamMode::ReadShared);
  auto out = win::OpenFile("C:\\temp\\data.cab.dat", FileSystem::StreamMode::Create);
  if (mode == "1") {
    std::vector<uint8_t> source(32768);
    std::vector<uint8_t> output(32783);
    for (const int32_t size : p.blockSizes) {
      in->ReadBuffer(source.data(), size);
      const uint16_t n = Lz12Decompress(source.data(), output.data(), static_cast<uint16_t>(size));
      out->WriteBuffer(output.data(), n);
    }
  } else {
    TPlugArcDecompressStream stream(in.get());
    char piece[4096];
    for (int32_t n; (n = stream.Read(piece, sizeof piece)) > 0;) out->WriteBuffer(piece, n);
  }
  return "C:\\temp\\data.cab.dat";
}

// What the wizard has set when the user starts the install: the first layout
// with setup in C:\setup, the temporary folder and the English texts.
void SetInstallStart(SetupState& state, PackMode mode) {
  state.Mode = mode;
  state.SecondLayout = false;
  state.TempDir = "C:\\temp\\";
  state.StartDir = "C:\\work";
  state.LangCode = "3";
  state.MsgDone = "Setup completed successfully";
}

// Ends the benchmark run when the install did not end with its message.
void RequireInstallCompleted() {
  if (DialogService::Instance().Messages().value(0) != "Setup completed successfully") std::abort();
  DialogService::Instance().Reset();
}

void FillScript(SetupState& state, const std::string& mode) {
  SetInstallStart(state, PackModeOfText(mode));
  state.Meno = "data.cab";
  state.MenoTitul = "Tarvisk";
  state.Task4 = true;
  state.ZaznamProg.clear();
  int32_t next = static_cast<int32_t>(kLicence.size()) + 1;
  for (size_t i = 0; i * kFileSize < kPayloadSize; ++i) {
    TZaznamProg entry;
    entry.Index = static_cast<int32_t>(i);
    entry.Name = "file" + std::to_string(i) + (i % 4 == 3 ? ".txt" : ".bin");
    entry.Dir = i % 10 == 0 ? "" : "part" + std::to_string(i / 10) + "\\";
    entry.AdrZac = next;
    entry.AdrKon = next + static_cast<int32_t>(kFileSize) - 1;
    next = entry.AdrKon + 1;
    state.ZaznamProg.push_back(entry);
  }
  state.Pocet = std::to_string(state.ZaznamProg.size());
  state.EntryCount = static_cast<int32_t>(state.ZaznamProg.size());
  state.TotalSize = state.ZaznamProg.back().AdrKon;
  state.EntryDir = "C:\\Tarvisk\\";
}

// The payload's files copied out of the unpacked data file with plain reads
// and writes of 32720 bytes.
void PlainCopy(const std::string& dataFile, const fs::path& target) {
  const int in = ::open(DriveMap::Current().ToHost(dataFile).c_str(), O_RDONLY);
  if (in < 0 || ::lseek(in, static_cast<off_t>(kLicence.size()), SEEK_SET) < 0) std::abort();
  std::vector<char> buffer(kChunk);
  for (size_t i = 0; i * kFileSize < kPayloadSize; ++i) {
    if (i % 10 == 1) fs::create_directories(target / ("part" + std::to_string(i / 10)));
    const fs::path file =
        target / (i % 10 == 0 ? "" : "part" + std::to_string(i / 10)) / ("file" + std::to_string(i));
    const int out = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0) std::abort();
    for (size_t left = kFileSize; left > 0;) {
      const auto n = ::read(in, buffer.data(), std::min<size_t>(left, kChunk));
      if (n <= 0 || ::write(out, buffer.data(), static_cast<size_t>(n)) != n) std::abort();
      left -= static_cast<size_t>(n);
    }
    ::close(out);
  }
  ::close(in);
}

void BM_WholeInstall(benchmark::State& state, const std::string& mode) {
  Packages& p = ThePackages();
  BenchDrive drive;
  ScopedDialogTestMode dialogs;
  WriteWhole(drive.Host("work/packed"), p.Packed(mode));
  const auto fresh = [&] {
    for (const char* folder : {"Tarvisk", "plain"}) {
      fs::remove_all(drive.Host(folder));
      fs::create_directories(drive.Host(folder));
    }
    for (const char* file : {"temp/data.cab.dat", "temp/data.cab.datt"}) fs::remove(drive.Host(file));
    // Each run starts with no dirty pages, so none pays for another's writes.
    ::sync();
  };
  double decode = 0, install = 0, copyStep = 0, plain = 0;
  for (auto _ : state) {
    fresh();
    auto start = std::chrono::steady_clock::now();
    Decode(mode);
    decode += Seconds(start);

    // The whole install: decoding, then setup's window copies, links, logs
    // and deletes its temporary files.
    // The window is up before the user starts it.
    fresh();
    std::optional<TForm1> form(std::in_place);
    form->show();
    form->ProcessMessages();
    // After the first showing, which takes the layout and the languages from
    // the install.dat beside setup.
    FillScript(*form, mode);
    start = std::chrono::steady_clock::now();
    Decode(mode);
    const auto decoded = std::chrono::steady_clock::now();
    form->InstallToDefaultDir();
    const double installRun = Seconds(start);
    RequireInstallCompleted();
    form.reset();
    install += installRun;
    copyStep += Seconds(decoded);
    state.SetIterationTime(installRun);

    // The same decoding, then a plain copy of the files, the data file deleted
    // and one small file written safely (synced), as the log is.
    fresh();
    const std::string dataFile = Decode(mode);
    start = std::chrono::steady_clock::now();
    PlainCopy(dataFile, drive.Host("plain"));
    fs::remove(DriveMap::Current().ToHost(dataFile));
    FileSystem::Default().WriteFileAtomically((drive.Host("plain") / "uninstall.log").string(), "[SUM]\r\n");
    plain += Seconds(start);
  }
  const auto runs = static_cast<double>(state.iterations());
  state.counters["decode_s"] = decode / runs;
  state.counters["install_s"] = install / runs;
  state.counters["ratio"] = install / decode;
  state.counters["copy_step_s"] = copyStep / runs;
  state.counters["plain_copy_s"] = plain / runs;
  state.counters["copy_over_plain"] = copyStep / plain;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kPayloadSize));
}

// An install script of entries files (and the three keys of each in one
// section), as a package of that many small files has.
std::string InstallScript(int entries) {
  std::string text = "[InstalSub]\r\nMeno=data.cab\r\nMenoTitul=Tarvisk\r\nNText=Fakturacia\r\nPocet=" +
                     std::to_string(entries) +
                     "\r\nWSP=0\r\nWRP=0\r\nTMP=0\r\nDefDir=C:\\Tarvisk\\\r\n"
                     "Task4=1\r\nLic=licencia\r\n\r\n[SuboryProjekt]\r\n";
  int32_t next = static_cast<int32_t>(kLicence.size()) + 1;
  for (int n = 0; n < entries; ++n) {
    const std::string k = std::to_string(n);
    const int32_t size = 1024 + (n * 7919) % 7168;
    text += k + "=part" + std::to_string(n / 100) + "\\file" + k + ".dat\r\nAdrZac" + k + "=" +
            std::to_string(next) + "\r\nAdrKon" + k + "=" + std::to_string(next + size - 1) + "\r\n";
    next += size;
  }
  return text;
}

// setup reading its install script beside it, on its shown window: the
// labels name every entry and the pump runs after each.
void BM_ReadInstallScript(benchmark::State& state) {
  BenchDrive drive;
  ScopedDialogTestMode dialogs;
  WriteWhole(drive.Host("setup/install.dat"), InstallScript(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    state.PauseTiming();
    std::optional<TForm1> form(std::in_place);
    form->show();
    form->ProcessMessages();
    state.ResumeTiming();
    form->ReadInstallScript();
    state.PauseTiming();
    if (form->EntryCount != state.range(0)) std::abort();
    form.reset();
    state.ResumeTiming();
  }
}

// The whole install of 10,000 small files (1 to 8 KB, a hundred to a
// directory) from a stored package, against "cp -r" of the installed tree.
// Each run installs into a directory of its own and nothing is deleted until
// the end: ext4 passes over the inodes of files deleted in the last minute
// when it makes new ones, which would charge whichever side ran first.
void BM_InstallSmallFiles(benchmark::State& state) {
  constexpr int kEntries = 10000;
  BenchDrive drive;
  ScopedDialogTestMode dialogs;
  WriteWhole(drive.Host("setup/install.dat"), InstallScript(kEntries));
  double install = 0, copy = 0;
  int run = 0;
  for (auto _ : state) {
    const std::string folder = "Tarvisk" + std::to_string(++run);
    fs::create_directories(drive.Host(folder));
    std::optional<TForm1> form(std::in_place);
    form->show();
    form->ProcessMessages();
    form->ReadInstallScript();
    SetInstallStart(*form, PackMode::kStored);
    form->EntryDir = "C:\\" + folder + "\\";
    WriteWhole(drive.Host("temp/data.cab.datt"),
               kLicence + std::string(static_cast<size_t>(form->TotalSize) - kLicence.size(), 'x'));
    ::sync();
    auto start = std::chrono::steady_clock::now();
    form->InstallToDefaultDir();
    const double installRun = Seconds(start);
    RequireInstallCompleted();
    form.reset();
    install += installRun;
    state.SetIterationTime(installRun);

    ::sync();
    start = std::chrono::steady_clock::now();
    const std::string command = "cp -r '" + drive.Host(folder).string() + "' '" +
                                drive.Host("copy" + std::to_string(run)).string() + "'";
    if (std::system(command.c_str()) != 0) std::abort();
    copy += Seconds(start);
    ::sync();
  }
  const auto runs = static_cast<double>(state.iterations());
  state.counters["install_s"] = install / runs;
  state.counters["cp_r_s"] = copy / runs;
  state.counters["install_over_cp_r"] = install / copy;
}

BENCHMARK(BM_ReadInstallScript)->Arg(10000)->Arg(100000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InstallSmallFiles)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WholeInstall, stored, std::string("0"))
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WholeInstall, lz12, std::string("1"))
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WholeInstall, plugarc, std::string("2"))
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  Lz12Startup();
  // Mode "2" decodes through the registered modules, as setup does.
  PlugArc::ScopedStartupModules modules;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Lz12Shutdown();
  return 0;
}
