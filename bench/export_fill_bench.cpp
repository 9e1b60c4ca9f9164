// The export window ("Export pre email") over a vydane_fakt.cbi of 50,000
// generated documents (InvoiceFileGenerator.h), offscreen.
//
// BM_ClickToExportListShown is what the user waits for: a fresh process
// (FreshProcessClick.h) timed from the menu click to the window shown, its
// list filled and painted. BM_ExportWindowActivation is the activation alone
// in a process that has run it before: header, section list and grid fill,
// the file loaded and parsed anew each time, beside the engine's load of the
// file (which the activation makes once) and the list's texts of a file
// already loaded.
#include "Application.h"
#include "CachedIni.h"
#include "DataFiles.h"
#include "FileSystem.h"
#include "FreshProcessClick.h"
#include "HtmlExport.h"
#include "InvoiceFileGenerator.h"
#include "StringGrid.h"
#include "StringList.h"
#include "export/Unit33.h"
#include "main/Startup.h"
#include "main/Unit1.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace {

constexpr int kDocuments = 50000;

struct ExportWindowOverLargeFile {
  ExportWindowOverLargeFile() {
    FileSystem::Default().WriteFileAtomically(FilePath(), GenerateInvoiceFile(kDocuments));
  }

  QString Folder() const { return folder.path() + QLatin1Char('/'); }
  std::string FilePath() const { return Folder().toStdString() + datafiles::kVydaneFakt; }

  QTemporaryDir folder;
};

// Created on first use and destroyed before the application object.
std::unique_ptr<ExportWindowOverLargeFile> fixture;

ExportWindowOverLargeFile& Fixture() {
  if (!fixture) fixture = std::make_unique<ExportWindowOverLargeFile>();
  return *fixture;
}

// The menu's "Export pre email"; the list is filled once it holds every
// document (its row count is set by the fill alone).
const std::map<std::string, freshclick::Click> kClicks = {
    {"export",
     {{},
      [] { Form1->Exportpreemail1Click(); },
      [] { return ExportRTF; },
      [] { return ExportRTF->StringGrid1->RowCount() >= kDocuments + 1; }}},
};

void BM_ClickToExportListShown(benchmark::State& state) {
  freshclick::TimeFreshClicks(state, "export", Fixture().Folder());
  state.counters["documents"] = kDocuments;
}
BENCHMARK(BM_ClickToExportListShown)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_ExportWindowActivation(benchmark::State& state) {
  CreateApplicationWindows(Fixture().Folder());
  for (auto _ : state) ExportRTF->RunActivation();
  DestroyApplicationWindows();
  state.counters["documents"] = kDocuments;
}
BENCHMARK(BM_ExportWindowActivation)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_IniLoad(benchmark::State& state) {
  const std::string path = Fixture().FilePath();
  for (auto _ : state) {
    TCachedIniFile file(path);
    benchmark::DoNotOptimize(file.Sections());
  }
}
BENCHMARK(BM_IniLoad)->Unit(benchmark::kMillisecond)->Iterations(5);

// The list's texts alone, read from a file already loaded.
void BM_ExportListRowsOfALoadedFile(benchmark::State& state) {
  TCachedIniFile file(Fixture().FilePath());
  TStringList numbers;
  file.ReadSections(numbers);
  for (auto _ : state) {
    size_t bytes = 0;
    htmlexport::ForEachExportListRow(file, numbers, [&](std::span<const std::string_view, 4> row) {
      for (const std::string_view cell : row) bytes += cell.size();
    });
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_ExportListRowsOfALoadedFile)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  if (int exitCode = 0; freshclick::RunChildIfAsked(argc, argv, kClicks, exitCode)) return exitCode;
  TApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fixture.reset();
  return 0;
}
