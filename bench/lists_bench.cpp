// The issued-document lists on 50,000 generated documents, offscreen: the
// list of all documents (TForm17), the short list (TForm16) and the customer
// search (TVyhFakt, a text one name in ten holds), each filled into a grid of
// the header row only, as at a window's first showing. Beside them the
// engine's load of the same file: every fill loads it twice (the section
// names, then the values), so a fill's own cost is its time minus two loads.
// The document count can be set with LISTS_BENCH_DOCUMENTS.
#include <benchmark/benchmark.h>

#include "CachedIni.h"
#include "DialogService.h"
#include "FileSystem.h"
#include "InvoiceFileGenerator.h"
#include "StringGrid.h"
#include "lists/Unit16.h"
#include "lists/Unit17.h"
#include "lists/Unit26.h"
#include "lists/Unit27.h"
#include "main/Startup.h"

#include <QApplication>
#include <QTemporaryDir>

#include <malloc.h>

#include <cstdlib>
#include <memory>

namespace {

const int kDocuments =
    std::getenv("LISTS_BENCH_DOCUMENTS") ? std::atoi(std::getenv("LISTS_BENCH_DOCUMENTS")) : 50000;
QString dataFolder;

std::string IssuedFile() { return dataFolder.toStdString() + "vydane_fakt.cbi"; }

void BM_EngineLoad(benchmark::State& state) {
  for (auto _ : state) {
    TCachedIniFile ini(IssuedFile());
    benchmark::DoNotOptimize(ini.Sections().Count());
  }
}

// Fills a window's grid from the header row only.
template <class Fill>
void FillFromEmpty(benchmark::State& state, TStringGrid& grid, Fill fill) {
  for (auto _ : state) {
    state.PauseTiming();
    grid.SetRowCount(1);
    state.ResumeTiming();
    fill();
  }
  state.counters["rows"] = grid.RowCount();
}

void BM_AllDocumentsList(benchmark::State& state) {
  FillFromEmpty(state, *Form17->StringGrid1, [] { Form17->ReloadList(); });
}

void BM_ShortList(benchmark::State& state) {
  FillFromEmpty(state, *Form16->StringGrid1, [] { Form16->ReloadList(); });
}

void BM_Search(benchmark::State& state) {
  VyhladajFakturu->SearchText = QStringLiteral("7, s.r.o.");
  TVyhFakt results;
  for (auto _ : state) results.FillGrid();
}

BENCHMARK(BM_EngineLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllDocumentsList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShortList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Search)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // The file is larger than glibc's largest mmap threshold, so every load
  // would map fresh pages and pay a page fault per 4 KiB, which on a virtual
  // machine costs more than the load itself. Keep big blocks on the heap so
  // the figures show the program's work.
  mallopt(M_MMAP_THRESHOLD, 1 << 30);
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  QTemporaryDir folder;
  dataFolder = folder.path() + QLatin1Char('/');
  ScopedDialogTestMode dialogs;
  FileSystem::Default().WriteFileAtomically(IssuedFile(), GenerateInvoiceFile(kDocuments));
  CreateApplicationWindows(dataFolder);
  benchmark::RunSpecifiedBenchmarks();
  DestroyApplicationWindows();
  benchmark::Shutdown();
  return 0;
}
