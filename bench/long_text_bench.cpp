// Windows over a data folder holding one text of 5 MB: the list of all issued
// documents, the editor and the export window over 50,000 generated documents
// whose first customer name is 5 MB long, and the address-book windows over
// 1,000 companies the first of which has a 5 MB name; and one edit showing
// that name, set by the program and typed in.
// Each benchmark runs on the plain folder (argument 0) and on the one with
// the long text (argument 1); the difference is the long text's cost. A
// window is opened as the user meets it: activated (filled) and painted; the
// editor and the entry window the way the user reaches them, by a pick in
// their list, which reads the record from the file on disk.
#include "DialogService.h"
#include "Edit.h"
#include "FileSystem.h"
#include "FormBase.h"
#include "InvoiceFileGenerator.h"
#include "QtText.h"
#include "StringGrid.h"
#include "addressbook/HladajAdresu.h"
#include "addressbook/HladajFirmu.h"
#include "addressbook/Unit5.h"
#include "addressbook/Unit9.h"
#include "addressbook/VyberOdberatel.h"
#include "export/Unit33.h"
#include "lists/IssuedInvoiceLoader.h"
#include "lists/Unit17.h"
#include "main/Startup.h"
#include "shared/IssuedInvoiceHandOver.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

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

// Lets a modal window that has just been shown take its activation.
void Settle() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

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

// A double click on the first document of the list: its record read from
// the file, the editor filled from it and painted.
void BM_OpenEditorOnTheFirstDocument(benchmark::State& state) {
  folders->Use(static_cast<int>(state.range(0)));
  Form17->ReloadList();
  Form17->StringGrid1->SetRow(1);
  for (auto _ : state) {
    DialogService::Instance().setNextModalDriver(
        [](TFormBase& editor) { benchmark::DoNotOptimize(editor.grab()); });
    Form17->StringGrid1DblClick();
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

// The first company opened from the address list and saved unchanged
// ("Upraviť"): the entry window shows its confirmation.
void BM_EditFirstCompanyFromTheList(benchmark::State& state) {
  folders->Use(static_cast<int>(state.range(0)));
  Open(*Form9);
  Form9->StringGrid1->SetRow(1);
  for (auto _ : state) {
    DialogService::Instance().setNextModalDriver([](TFormBase& entry) {
      Settle();
      benchmark::DoNotOptimize(entry.grab());
      Form5->Button1->click();
      benchmark::DoNotOptimize(entry.grab());
    });
    Form9->StringGrid1DblClick();
  }
}

// Another company opened right after the first.
void BM_OpenSecondCompanyAfterTheFirst(benchmark::State& state) {
  folders->Use(static_cast<int>(state.range(0)));
  Open(*Form9);
  for (auto _ : state) {
    state.PauseTiming();
    Form9->StringGrid1->SetRow(1);
    DialogService::Instance().setNextModalDriver([](TFormBase& entry) {
      Settle();
      Form5->Button1->click();
      benchmark::DoNotOptimize(entry.grab());
    });
    Form9->StringGrid1DblClick();
    Form9->StringGrid1->SetRow(2);
    state.ResumeTiming();
    DialogService::Instance().setNextModalDriver([](TFormBase& entry) {
      Settle();
      benchmark::DoNotOptimize(entry.grab());
    });
    Form9->StringGrid1DblClick();
  }
}

// The search for the long name's first word: the results and the company
// picked from them.
void BM_SearchAndOpenTheCompany(benchmark::State& state) {
  folders->Use(static_cast<int>(state.range(0)));
  HladajFirmu->Edit1->SetProgramText(QStringLiteral("Stavebn\u00E1"));
  for (auto _ : state) {
    DialogService::Instance().setNextModalDriver([](TFormBase& results) {
      Settle();
      benchmark::DoNotOptimize(results.grab());
      DialogService::Instance().setNextModalDriver([](TFormBase& entry) {
        Settle();
        benchmark::DoNotOptimize(entry.grab());
      });
      static_cast<THladajAdresu&>(results).StringGrid1DblClick();
    });
    HladajFirmu->Button1Click();
  }
}

BENCHMARK(BM_OpenAllDocumentsList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ClickInTheList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OpenEditorOnTheFirstDocument)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OpenExportWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OpenAddressList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OpenCustomerPicker)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_EditFirstCompanyFromTheList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OpenSecondCompanyAfterTheFirst)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SearchAndOpenTheCompany)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// An edit as wide as the editor's name edit showing a stored text: the
// program sets it and the edit paints (argument 0: a short name; 1: the 5 MB
// one, of which the edit holds the most its line edit takes).
void BM_EditShowsTheText(benchmark::State& state) {
  const QString text = state.range(0) == 1 ? ToQString(LongName()) : QStringLiteral("Firma 1, s.r.o.");
  TEdit edit(nullptr, QStringLiteral("Edit2"));
  edit.resize(265, 21);
  for (auto _ : state) {
    edit.SetProgramText(text);
    benchmark::DoNotOptimize(edit.grab());
  }
}

// One key typed at the end of what that edit holds, and the paint after it.
void BM_TypeAKeyInTheEdit(benchmark::State& state) {
  const QString text = state.range(0) == 1 ? ToQString(LongName()) : QStringLiteral("Firma 1, s.r.o.");
  TEdit edit(nullptr, QStringLiteral("Edit2"));
  edit.resize(265, 21);
  edit.SetProgramText(text);
  edit.end(false);
  for (auto _ : state) {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QCoreApplication::sendEvent(&edit, &key);
    benchmark::DoNotOptimize(edit.grab());
  }
}

BENCHMARK(BM_EditShowsTheText)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_TypeAKeyInTheEdit)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // The allocator as the program has it (no mallopt, unlike lists_bench):
  // each copy of a long text lands in fresh memory, whose page faults the
  // user waits for too.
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
