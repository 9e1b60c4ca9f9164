// Windows over a data folder holding one text of 5 MB: the list of all issued
// documents, the editor and the export window over 50,000 generated documents
// whose first customer name is 5 MB long, and the address list and the
// customer picker over 1,000 companies the first of which has a 5 MB name.
// Each benchmark runs on the plain folder (argument 0) and on the one with
// the long text (argument 1); the difference is the long text's cost. A
// window is opened as the user meets it: activated (filled) and painted.
#include "DialogService.h"
#include "FileSystem.h"
#include "FormBase.h"
#include "InvoiceFileGenerator.h"
#include "StringGrid.h"
#include "addressbook/Unit9.h"
#include "addressbook/VyberOdberatel.h"
#include "export/Unit33.h"
#include "lists/IssuedInvoiceLoader.h"
#include "lists/Unit17.h"
#include "main/Startup.h"
#include "shared/IssuedInvoiceHandOver.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <array>
#include <memory>
#include <string>

namespace {

constexpr int kDocuments = 50000;
constexpr int kCompanies = 1000;
constexpr size_t kLongTextBytes = 5 * 1024 * 1024;

std::string LongName() {
  const std::string words = "Stavebn\xE1 a obchodn\xE1 spolo\xE8nos\xBB Ko\x9Aice, s.r.o. ";
  std::string name;
  while (name.size() < kLongTextBytes) name += words;
  name.resize(kLongTextBytes);
  return name;
}

// The issued documents, the first customer name replaced by the long one.
std::string IssuedFile(bool longName) {
  std::string text = GenerateInvoiceFile(kDocuments);
  if (!longName) return text;
  const std::string key = "\r\nOdberatelMeno=";
  const size_t value = text.find(key) + key.size();
  text.replace(value, text.find("\r\n", value) - value, LongName());
  return text;
}

std::string AddressBookFile(bool longName) {
  std::string text;
  for (int company = 1; company <= kCompanies; ++company) {
    const std::string n = std::to_string(company);
    text += "[" + (company == 1 && longName ? LongName() : "Firma " + n + ", s.r.o.") + "]\r\n";
    text += "AdresaFirmy=Hlavn\xE1 " + n + "\r\nMestoFirmy=\x8Eilina\r\nPSCFirmy=01001\r\n";
    text += "ICOFirmy=3612" + n + "\r\nDICFirmy=2020" + n + "\r\n\r\n";
  }
  return text;
}

// The two data folders, and the windows of the one in use.
class Folders {
 public:
  Folders() {
    for (int variant = 0; variant < 2; ++variant) {
      const std::string path = Path(variant).toStdString();
      FileSystem::Default().WriteFileAtomically(path + "vydane_fakt.cbi", IssuedFile(variant == 1));
      FileSystem::Default().WriteFileAtomically(path + "adresar.cbi", AddressBookFile(variant == 1));
    }
  }
  ~Folders() {
    if (current_ >= 0) DestroyApplicationWindows();
  }

  void Use(int variant) {
    if (variant == current_) return;
    if (current_ >= 0) DestroyApplicationWindows();
    CreateApplicationWindows(Path(variant));
    current_ = variant;
  }

 private:
  QString Path(int variant) const { return folders_[static_cast<size_t>(variant)].path() + QLatin1Char('/'); }

  std::array<QTemporaryDir, 2> folders_;
  int current_ = -1;
};

std::unique_ptr<Folders> folders;

void Open(TFormBase& form) {
  form.RunActivation();
  benchmark::DoNotOptimize(form.grab());
}

// The list fills at its showing, not at its activation.
void BM_OpenAllDocumentsList(benchmark::State& state) {
  folders->Use(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    Form17->ReloadList();
    benchmark::DoNotOptimize(Form17->grab());
  }
}

// A click on another row repaints the list.
void BM_ClickInTheList(benchmark::State& state) {
  folders->Use(static_cast<int>(state.range(0)));
  Form17->ReloadList();
  int row = 1;
  for (auto _ : state) {
    row = row == 1 ? 2 : 1;
    Form17->StringGrid1->SetRow(row);
    benchmark::DoNotOptimize(Form17->grab());
  }
}

void BM_OpenEditorOnTheFirstDocument(benchmark::State& state) {
  folders->Use(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    DialogService::Instance().setNextModalDriver(
        [](TFormBase& editor) { benchmark::DoNotOptimize(editor.grab()); });
    LoadIssuedInvoiceForEditing(QStringLiteral("2024001"), ListSelectedInvoice, ListInvoiceEditPending);
    OpenIssuedInvoiceEditor(nullptr);
  }
}

void BM_OpenExportWindow(benchmark::State& state) {
  folders->Use(static_cast<int>(state.range(0)));
  for (auto _ : state) Open(*ExportRTF);
}

void BM_OpenAddressList(benchmark::State& state) {
  folders->Use(static_cast<int>(state.range(0)));
  for (auto _ : state) Open(*Form9);
}

void BM_OpenCustomerPicker(benchmark::State& state) {
  folders->Use(static_cast<int>(state.range(0)));
  for (auto _ : state) Open(*VyberOdberatel);
}

BENCHMARK(BM_OpenAllDocumentsList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ClickInTheList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OpenEditorOnTheFirstDocument)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OpenExportWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OpenAddressList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OpenCustomerPicker)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // As in lists_bench: keep the big blocks of a 50,000-document file on the
  // heap, so the figures show the program's work and not page faults.
  mallopt(M_MMAP_THRESHOLD, 1 << 30);
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  ScopedDialogTestMode dialogs;
  folders = std::make_unique<Folders>();
  benchmark::RunSpecifiedBenchmarks();
  folders.reset();
  benchmark::Shutdown();
  return 0;
}
