// The customer picker (TVyberOdberatel) filled over address books of 3,000
// and 20,000 companies (thirteen keys each, cp1250, CR LF), offscreen: the
// section names and every company's ICOFirmy read through TIniFile, the grid
// filled.
//
// BM_CustomerPickerFilled: each run starts on a file the user's last save
// changed, so the run reads and parses it anew as the first opening after
// that save does (a file written again with the same bytes would let the
// run reuse the parse kept from the run before, and time little more than
// the grid). The pause before the run lets the new file age as it would
// between a save and the next opening.
// BM_ClickToCustomerPickerShown: the first opening in a Tarvisk just started
// (FreshProcessClick.h), timed from the click that shows the picker to the
// picker shown, filled and painted.
#include "DataFiles.h"
#include "DialogService.h"
#include "FileSystem.h"
#include "FreshProcessClick.h"
#include "StringGrid.h"
#include "addressbook/VyberOdberatel.h"
#include "main/Startup.h"
#include "main/Unit1.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <string>
#include <thread>

namespace {

QString dataFolder;

// The book as saved: a save numbered save gives every company another
// company number, so two saves differ in their bytes.
std::string AddressBook(int companies, int save) {
  std::string text;
  for (int i = 0; i < companies; ++i) {
    std::string name = "Firma " + std::to_string(100000 + i) + " s.r.o.";
    text += "[" + name + "]\r\n";
    for (const auto& key : datafiles::adresar::kKeys) {
      std::string value = key.name == std::string(datafiles::adresar::kICOFirmy)
                              ? std::to_string(30000000 + 2 * i + save % 2)
                              : "Hodnota \xE8. " + std::to_string(i);
      text += std::string(key.name) + "=" + value.substr(0, static_cast<size_t>(key.maxLength)) + "\r\n";
    }
    text += "\r\n";
  }
  return text;
}

std::string AddressBookPath() { return dataFolder.toStdString() + datafiles::kAdresar; }

void BM_CustomerPickerFilled(benchmark::State& state) {
  const int companies = static_cast<int>(state.range(0));
  const std::string saves[2] = {AddressBook(companies, 0), AddressBook(companies, 1)};
  int save = 0;
  for (auto _ : state) {
    state.PauseTiming();
    FileSystem::Default().WriteFileAtomically(AddressBookPath(), saves[++save % 2]);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    VyberOdberatel->StringGrid1->SetRowCount(1);
    state.ResumeTiming();
    VyberOdberatel->ReloadList();
  }
  state.counters["rows"] = VyberOdberatel->StringGrid1->RowCount();
}

BENCHMARK(BM_CustomerPickerFilled)->Arg(3000)->Arg(20000)->Unit(benchmark::kMillisecond);

// The editor's (or the received-invoice window's) button that shows the
// picker; filled once the grid has a row for every company.
int pickerCompanies = 0;
const std::map<std::string, freshclick::Click> kClicks = {
    {"picker",
     {{},
      [] { VyberOdberatel->ShowModal(); },
      [] { return VyberOdberatel; },
      [] { return VyberOdberatel->StringGrid1->RowCount() > pickerCompanies; }}},
};

void BM_ClickToCustomerPickerShown(benchmark::State& state) {
  const int companies = static_cast<int>(state.range(0));
  FileSystem::Default().WriteFileAtomically(AddressBookPath(), AddressBook(companies, 0));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  qputenv("ADDRESSBOOK_BENCH_COMPANIES", QByteArray::number(companies));
  freshclick::TimeFreshClicks(state, "picker", dataFolder);
}

BENCHMARK(BM_ClickToCustomerPickerShown)
    ->Arg(3000)
    ->Arg(20000)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  pickerCompanies = qEnvironmentVariableIntValue("ADDRESSBOOK_BENCH_COMPANIES");
  if (int exitCode = 0; freshclick::RunChildIfAsked(argc, argv, kClicks, exitCode)) return exitCode;
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  QTemporaryDir folder;
  dataFolder = folder.path() + QLatin1Char('/');
  ScopedDialogTestMode dialogs;
  CreateApplicationWindows(dataFolder);
  benchmark::RunSpecifiedBenchmarks();
  DestroyApplicationWindows();
  benchmark::Shutdown();
  return 0;
}
