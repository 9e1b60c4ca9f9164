// The printed lists at their largest: the issued list over 10,000 grid rows
// generated and written as PDF, and the address book of 2,000 companies
// generated (every band reads its company from adresar.cbi). Headless Qt.
#include "Cp1250.h"
#include "QuickReport.h"
#include "ReportPages.h"
#include "StringGrid.h"
#include "lists/Unit17.h"
#include "main/Startup.h"
#include "main/Unit1.h"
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
  Form34->FillFromGrid(grid);  // as the list's "Tlačiť" does
  const QString pdf = dataFolder->filePath("issued.pdf");
  size_t pages = 0;
  for (auto _ : state) {
    QPdfWriter writer(pdf);
    SetUpA4FullPage(writer);
    const std::vector<ReportPage> generated = Form34->QuickRep1->Generate();
    PaintReportPages(generated, writer);
    pages = generated.size();
  }
  state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_IssuedListPdf)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AddressBookGeneration(benchmark::State& state) {
  const int companies = static_cast<int>(state.range(0));
  std::string text;
  for (int i = 1; i <= companies; ++i) {
    text += "[Firma č. " + std::to_string(i) + " s.r.o.]\r\n";
    for (const char* key :
         {"AdresaFirmy=Hlavná 12", "MestoFirmy=Žilina", "PSCFirmy=01001", "ICOFirmy=12345678",
          "DICFirmy=2020123456", "ICDICFirmy=SK2020123456", "BankaFirmy=VÚB", "UcetFirmy=1234567890/0200",
          "TelefonFirmy=041/5001234", "MobilFirmy=0905123456", "EmailFirmy=firma@firma.sk",
          "WwwFirmy=www.firma.sk", "KontaktFirmy=Ján Novák"})
      text += std::string(key) + "\r\n";
    text += "\r\n";
  }
  std::ofstream(Form1->DataFilePath("adresar.cbi"), std::ios::binary) << cp1250::FromUtf8(text);
  Form36->LoadAddressSections();
  size_t pages = 0;
  for (auto _ : state) pages = Form36->QuickRep1->Generate().size();
  state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_AddressBookGeneration)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(3);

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
