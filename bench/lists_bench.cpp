// The issued-document lists on 50,000 generated documents, offscreen: the
// list of all documents (TForm17), the short list (TForm16) and the customer
// search (TVyhFakt, a text one name in ten holds), each filled into a grid of
// the header row only, as at a window's first showing. Beside them the
// engine's load of the same file, which each fill makes once.
//
// BM_ClickToAllDocumentsShown is what the user waits for: a fresh process
// (this program started again, with a heap that has never held the file)
// with its windows created, timed from the click on "Všetky vydané" to the
// list window shown, filled and painted. Its figure is the child's own
// measurement, not the process start.
// The document count can be set with LISTS_BENCH_DOCUMENTS.
#include "Application.h"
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
#include "main/Unit1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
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

constexpr char kChildFlag[] = "--click-to-all-documents=";

void BM_ClickToAllDocumentsShown(benchmark::State& state) {
  for (auto _ : state) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kChildFlag) + dataFolder});
    if (!child.waitForFinished(-1) || child.exitCode() != 0) {
      state.SkipWithError("the child process failed");
      return;
    }
    state.SetIterationTime(QString::fromLatin1(child.readAllStandardOutput()).trimmed().toDouble());
  }
}

// The child: Tarvisk's windows on the data folder, then the click. The
// window is modal; a check queued before the click runs once the window's
// event loop turns, and waits for the fill to end (its totals are set last).
int ClickToAllDocumentsShown(int argc, char** argv, const QString& folder) {
  TApplication app(argc, argv);
  CreateApplicationWindows(folder);
  Form1->show();
  QCoreApplication::processEvents();
  QElapsedTimer clock;
  double seconds = -1;
  std::function<void()> check = [&] {
    if (!Form17->isVisible() || Form17->Label5->text().isEmpty()) {
      QTimer::singleShot(0, check);
      return;
    }
    Form17->repaint();
    seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    Form17->SetModalResult(mrCancel);
  };
  QTimer::singleShot(0, check);
  clock.start();
  Form1->Vetkyvydan2Click();
  DestroyApplicationWindows();
  std::printf("%.6f\n", seconds);
  return seconds < 0 ? 1 : 0;
}

BENCHMARK(BM_ClickToAllDocumentsShown)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllDocumentsList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShortList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Search)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  if (argc == 2 && std::strncmp(argv[1], kChildFlag, std::strlen(kChildFlag)) == 0)
    return ClickToAllDocumentsShown(argc, argv, QString::fromLocal8Bit(argv[1] + std::strlen(kChildFlag)));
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
