// The issued-document lists on 50,000 generated documents, offscreen: the
// list of all documents (TForm17), the short list (TForm16) and the customer
// search (TVyhFakt, a text one name in ten holds), each filled into a grid of
// the header row only, as at a window's first showing. Beside them the
// engine's load of the same file, which each fill makes once.
//
// BM_ClickTo...Shown is what the user waits for: a fresh process (this
// program started again, FreshProcessClick.h) with its windows created, timed
// from the click on "Všetky vydané", on the editor's button of the short list
// or on "Hľadať" to the window shown, filled and painted.
// The document count can be set with LISTS_BENCH_DOCUMENTS.
#include "Application.h"
#include "CachedIni.h"
#include "DialogService.h"
#include "Edit.h"
#include "FileSystem.h"
#include "FreshProcessClick.h"
#include "InvoiceFileGenerator.h"
#include "StringGrid.h"
#include "lists/Unit16.h"
#include "lists/Unit17.h"
#include "lists/Unit26.h"
#include "lists/Unit27.h"
#include "main/Startup.h"
#include "main/Unit1.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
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
  TVyhFakt results(nullptr, QStringLiteral("7, s.r.o."));
  for (auto _ : state) results.FillGrid();
}

int Documents(const TStringGrid& grid) { return grid.RowCount(); }

// The clicks timed in a fresh process; each waits for its list to hold
// every document (a row count set only by the fill) or the search's results.
const std::map<std::string, freshclick::Click> kClicks = {
    // "Všetky vydané": its totals are set last.
    {"all-documents",
     {{},
      [] { Form1->Vetkyvydan2Click(); },
      [] { return Form17; },
      [] { return !Form17->Label5->text().isEmpty(); }}},
    // The editor's button that shows the short list beside the number.
    {"short-list",
     {{},
      [] { Form16->ShowModal(); },
      [] { return Form16; },
      [] { return Documents(*Form16->StringGrid1) >= kDocuments + 1; }}},
    // "Hľadať" in "Vyhľadať vydanú" with a text one name in ten holds.
    {"search",
     {[] {
        Form1->Vyhadavydan1Click();
        VyhladajFakturu->Edit1->setText(QStringLiteral("7, s.r.o."));
      },
      [] { VyhladajFakturu->Button2->click(); }, []() -> TFormBase* { return VyhFakt; },
      [] { return !VyhFakt->StringGrid1->Cells(0, 19).isEmpty(); }}},
};

void BM_ClickToAllDocumentsShown(benchmark::State& state) {
  freshclick::TimeFreshClicks(state, "all-documents", dataFolder);
}
void BM_ClickToShortListShown(benchmark::State& state) {
  freshclick::TimeFreshClicks(state, "short-list", dataFolder);
}
void BM_ClickToSearchResultsShown(benchmark::State& state) {
  freshclick::TimeFreshClicks(state, "search", dataFolder);
}

BENCHMARK(BM_ClickToAllDocumentsShown)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClickToShortListShown)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClickToSearchResultsShown)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllDocumentsList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShortList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Search)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  if (int exitCode = 0; freshclick::RunChildIfAsked(argc, argv, kClicks, exitCode)) return exitCode;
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
