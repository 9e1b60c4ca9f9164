// The printed lists at their largest: the issued list over 10,000 grid rows
// generated and written as PDF, and the address book of 2,000 companies read
// from adresar.cbi and generated, as "Tlačiť zoznam" and the preview do. Then what a
// value of 5 MB (a damaged file) costs: the invoice preview with such a
// customer name and the printed address book with such a company name,
// each generated and written as PDF, on short values (argument 0) and on
// the long one (argument 1). Headless Qt.
#include "AddressBook.h"
#include "Cp1250.h"
#include "QuickReport.h"
#include "ReportPages.h"
#include "StringGrid.h"
#include "lists/Unit17.h"
#include "main/Startup.h"
#include "main/Unit1.h"
#include "print/Unit14.h"
#include "reports/Unit34.h"
#include "reports/Unit36.h"

#include <QApplication>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace {

QTemporaryDir* dataFolder = nullptr;

std::string LongName() {
  std::string name;
  while (name.size() < 5 * 1024 * 1024) name += "Stavebná a obchodná spoločnosť Košice, s.r.o. ";
  return name;
}

// adresar.cbi (UTF-8 here) of companies, the first named longName if given.
std::string AddressBookText(int companies, const std::string& longName = {}) {
  std::string text;
  for (int i = 1; i <= companies; ++i) {
    const std::string name =
        i == 1 && !longName.empty() ? longName : "Firma č. " + std::to_string(i) + " s.r.o.";
    text += "[" + name + "]\r\n";
    for (const char* key :
         {"AdresaFirmy=Hlavná 12", "MestoFirmy=Žilina", "PSCFirmy=01001", "ICOFirmy=12345678",
          "DICFirmy=2020123456", "ICDICFirmy=SK2020123456", "BankaFirmy=VÚB", "UcetFirmy=1234567890/0200",
          "TelefonFirmy=041/5001234", "MobilFirmy=0905123456", "EmailFirmy=firma@firma.sk",
          "WwwFirmy=www.firma.sk", "KontaktFirmy=Ján Novák"})
      text += std::string(key) + "\r\n";
    text += "\r\n";
  }
  return text;
}

void WriteAddressBook(const std::string& text) {
  std::ofstream(Form1->DataFilePath("adresar.cbi"), std::ios::binary) << cp1250::FromUtf8(text);
}

// What the address book's "Tlačiť zoznam" hands the report.
void FillAddressBookReport() {
  Form36->FillFromAddressBook(ReadAddressBook(Form1->DataFilePath("adresar.cbi")), Form1->PrintFont);
}

size_t WritePdf(TQuickRep& report, const QString& pdf) {
  QPdfWriter writer(pdf);
  SetUpA4FullPage(writer);
  const std::vector<ReportPage> generated = report.Generate();
  PaintReportPages(generated, writer);
  return generated.size();
}

void BM_IssuedListPdf(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  TStringGrid& grid = *Form17->StringGrid1;
  grid.SetColCount(10);
  grid.SetRowCount(rows + 1);
  for (int row = 1; row <= rows; ++row) {
    const QStringList cells = {"F",          QString::number(20260000 + row),
                               "14.12.2026", "",
                               "",           "Žltý kôň a.s. Banská Bystrica",
                               "1234,50",    "234,56",
                               "1469,06",    ""};
    for (int col = 0; col < 10; ++col) grid.SetCells(col, row, cells[col]);
  }
  Form34->FillFromGrid(grid, Form1->PrintFont);  // as the list's "Tlačiť" does
  const QString pdf = dataFolder->filePath("issued.pdf");
  size_t pages = 0;
  for (auto _ : state) pages = WritePdf(*Form34->QuickRep1, pdf);
  state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_IssuedListPdf)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AddressBookGeneration(benchmark::State& state) {
  WriteAddressBook(AddressBookText(static_cast<int>(state.range(0))));
  size_t pages = 0;
  for (auto _ : state) {
    FillAddressBookReport();
    pages = Form36->QuickRep1->Generate().size();
  }
  state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_AddressBookGeneration)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The invoice report as the preview shows it, the customer name as the fill
// leaves it in its label.
void BM_InvoicePreviewPdf(benchmark::State& state) {
  const QString name =
      state.range(0) ? QString::fromStdString(LongName()) : QStringLiteral("Firma č. 1 s.r.o.");
  Form14->QRLabel(14).SetCaption(name);
  const QString pdf = dataFolder->filePath("invoice.pdf");
  for (auto _ : state) benchmark::DoNotOptimize(WritePdf(*Form14->QuickRep1, pdf));
}
BENCHMARK(BM_InvoicePreviewPdf)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AddressBookPdf(benchmark::State& state) {
  WriteAddressBook(AddressBookText(100, state.range(0) ? LongName() : std::string()));
  FillAddressBookReport();
  const QString pdf = dataFolder->filePath("addressbook.pdf");
  size_t pages = 0;
  for (auto _ : state) pages = WritePdf(*Form36->QuickRep1, pdf);
  state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_AddressBookPdf)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir folder;
  dataFolder = &folder;
  CreateApplicationWindows(folder.path() + '/');
  Form1->LoadPrintFont();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  DestroyApplicationWindows();
  return 0;
}
