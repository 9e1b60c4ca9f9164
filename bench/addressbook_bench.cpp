// The customer picker (TVyberOdberatel) filled over address books of 3,000
// and 20,000 companies (thirteen keys each, cp1250, CR LF), offscreen: the
// section names and every company's ICOFirmy read through TIniFile, the grid
// filled. Each run starts on a file replaced since the last one, so it reads
// and parses the file as an opening after a change of the address book does;
// the pause before the run lets the new file age as it would between a save
// and the next opening.
#include "DataFiles.h"
#include "DialogService.h"
#include "FileSystem.h"
#include "StringGrid.h"
#include "addressbook/VyberOdberatel.h"
#include "main/Startup.h"
#include "main/Unit1.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <thread>

namespace {

std::string AddressBook(int companies) {
  std::string text;
  for (int i = 0; i < companies; ++i) {
    std::string name = "Firma " + std::to_string(100000 + i) + " s.r.o.";
    text += "[" + name + "]\r\n";
    for (const auto& key : datafiles::adresar::kKeys) {
      std::string value = key.name == std::string(datafiles::adresar::kICOFirmy)
                              ? std::to_string(30000000 + i)
                              : "Hodnota \xE8. " + std::to_string(i);
      text += std::string(key.name) + "=" + value.substr(0, static_cast<size_t>(key.maxLength)) + "\r\n";
    }
    text += "\r\n";
  }
  return text;
}

void BM_CustomerPickerFilled(benchmark::State& state) {
  const std::string path = Form1->DataFilePath(datafiles::kAdresar);
  const std::string book = AddressBook(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    FileSystem::Default().WriteFileAtomically(path, book);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    VyberOdberatel->StringGrid1->SetRowCount(1);
    state.ResumeTiming();
    VyberOdberatel->ReloadList();
  }
  state.counters["rows"] = VyberOdberatel->StringGrid1->RowCount();
}

BENCHMARK(BM_CustomerPickerFilled)->Arg(3000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  QTemporaryDir folder;
  ScopedDialogTestMode dialogs;
  CreateApplicationWindows(folder.path() + QLatin1Char('/'));
  benchmark::RunSpecifiedBenchmarks();
  DestroyApplicationWindows();
  benchmark::Shutdown();
  return 0;
}
