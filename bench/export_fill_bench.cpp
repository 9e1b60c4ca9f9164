// The export window's activation over a vydane_fakt.cbi of 50,000 recorded
// documents (81 keys each, cp1250, CR LF): header, section list and grid fill
// as the user sees them on opening the window, beside the two INI engine
// loads the activation makes (the section list and the fill each open the
// file). The fill's own cost is the first figure less the second.
#include "Application.h"
#include "CachedIni.h"
#include "DataFiles.h"
#include "HtmlExport.h"
#include "IssuedInvoiceFields.h"
#include "StringList.h"
#include "export/Unit33.h"
#include "main/Startup.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

namespace {

constexpr int kDocuments = 50000;

struct ExportWindowOverLargeFile {
  ExportWindowOverLargeFile() {
    std::ofstream out(FilePath(), std::ios::binary);
    const auto& keys = datafiles::issued::KeysInWriteOrder();
    for (int doc = 1; doc <= kDocuments; ++doc) {
      out << '[' << 2005000000 + doc << "]\r\n";
      for (const std::string& key : keys) {
        out << key << '=';
        if (key == datafiles::issued::kOdberatelDruhFaktury) {
          out << (doc % 3 == 0 ? "Predfakt\xFAra" : "Fakt\xFAra");
        } else if (key == datafiles::issued::kSpoluZaFakt) {
          out << doc << (doc % 2 ? ",5" : "");
        } else if (key == datafiles::issued::kOdberatelMeno) {
          out << "Odberate\xBE \xE8. " << doc;
        } else {
          out << "hodnota " << doc % 97;
        }
        out << "\r\n";
      }
      out << "\r\n";
    }
    out.close();
    CreateApplicationWindows(folder.path() + QLatin1Char('/'));
  }
  ~ExportWindowOverLargeFile() { DestroyApplicationWindows(); }

  std::string FilePath() const { return folder.path().toStdString() + "/" + datafiles::kVydaneFakt; }

  QTemporaryDir folder;
};

// Created on first use and destroyed before the application object.
std::unique_ptr<ExportWindowOverLargeFile> fixture;

ExportWindowOverLargeFile& Fixture() {
  if (!fixture) fixture = std::make_unique<ExportWindowOverLargeFile>();
  return *fixture;
}

void BM_ExportWindowActivation(benchmark::State& state) {
  Fixture();
  for (auto _ : state) ExportRTF->RunActivation();
  state.counters["documents"] = kDocuments;
}
BENCHMARK(BM_ExportWindowActivation)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_TwoIniLoadsOfTheSameFile(benchmark::State& state) {
  const std::string path = Fixture().FilePath();
  for (auto _ : state) {
    for (int load = 0; load < 2; ++load) {
      TCachedIniFile file(path);
      benchmark::DoNotOptimize(file.Sections());
    }
  }
}
BENCHMARK(BM_TwoIniLoadsOfTheSameFile)->Unit(benchmark::kMillisecond)->Iterations(5);

// The list's texts alone, read from a file already loaded.
void BM_ExportListRowsOfALoadedFile(benchmark::State& state) {
  TCachedIniFile file(Fixture().FilePath());
  TStringList numbers;
  file.ReadSections(numbers);
  for (auto _ : state) benchmark::DoNotOptimize(htmlexport::ExportListRows(file, numbers));
}
BENCHMARK(BM_ExportListRowsOfALoadedFile)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  TApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fixture.reset();
  return 0;
}
