// Recording an issued document: the bytes of vydane_fakt.cbi and
// nastav_sys.cbi after a recording, and the confirmation and notice windows.
#include "AppWindowsFixture.h"

#include "CachedIni.h"
#include "Cp1250.h"
#include "Currency.h"
#include "DataFiles.h"
#include "DialogService.h"
#include "Edit.h"
#include "FileSystem.h"
#include "IniFile.h"
#include "InvoiceCalculation.h"
#include "QtText.h"
#include "StringList.h"
#include "editor/ItemGrid.h"
#include "editor/Unit3.h"
#include "lists/Unit17.h"
#include "main/Startup.h"
#include "main/Unit1.h"
#include "recording/IssuedInvoiceRecord.h"
#include "recording/Unit11.h"
#include "recording/Unit13.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

namespace {

const std::string kFixtures = TARVISK_RECORDING_FIXTURES;

std::string Cp(const char* utf8) { return cp1250::FromUtf8(utf8); }

InvoiceItem Item(const char* kod, const char* text, const char* price, const char* factor,
                 const char* quantity) {
  InvoiceItem item;
  item.Kod = Cp(kod);
  item.Text = Cp(text);
  item.CenaBezDPH = StrToCurr(price);
  item.DphFactor = StrToCurr(factor);
  item.Mnozstvo = StrToCurr(quantity);
  item.Zaklad = item.CenaBezDPH * item.Mnozstvo;
  return item;
}

// The document of the fixtures: two counting rows (10 % and 19 %), a third
// row with code and text only, seven empty rows.
IssuedInvoiceDocument SampleDocument() {
  IssuedInvoiceDocument d;
  d.Number = "2005001";
  const char* header[] = {"Faktúra",         "Bravik s.r.o.",
                          "Hlavná 12",       "04001",
                          "Košice",          "12345678",
                          "2020123456",      "SK2020123456",
                          "Tatra banka",     "2620123456/1100",
                          "Ďurčo & syn",     "Mierová 5",
                          "82105",           "Bratislava",
                          "87654321",        "2021987654",
                          "SK2021987654",    "VÚB",
                          "1234567/0200",    "0008  - platby za tovar",
                          "OBJ-7",           "DL 15",
                          "Prevodný príkaz", "12.1.2005",
                          "26.1.2005",       "12.1.2005"};
  for (size_t i = 0; i < d.Header.size(); ++i) d.Header[i] = Cp(header[i]);
  d.Items[0] = Item("A1", "Stolička kancelárska", "1250,5", "1,1", "2");
  d.Items[1] = Item("B2", "Montáž", "10,33", "1,19", "1,5");
  d.Items[2] = Item("C3", "Poznámka bez ceny", "0", "0", "0");
  d.TotalWithVat = StrToCurr("2769");
  d.TotalWithoutVat = StrToCurr("2516,49");
  d.VatAmount = StrToCurr("253");
  d.RoundingNote = Cp("[Súčet za celú faktúru s DPH zaokrúhlený smerom dole o 0,49 Sk]");
  return d;
}

std::string Fixture(const char* name) { return AppWindowsFixture::ReadBytes(kFixtures + "/" + name); }

std::vector<std::string> SectionNames(const std::string& path) {
  TCachedIniFile ini(path);
  TStringList names;
  ini.ReadSections(names);
  std::vector<std::string> result;
  for (int i = 0; i < names.Count(); ++i) result.push_back(names[i]);
  return result;
}

class RecordingTest : public AppWindowsFixture {
 protected:
  void SetUp() override {
    AppWindowsFixture::SetUp();
    Form3 = new TForm3(nullptr);
  }
  void TearDown() override {
    delete Form3;
    Form3 = nullptr;
    InvoiceItems = {};
    AppWindowsFixture::TearDown();
  }

  std::string Issued() const { return DataFile(datafiles::kVydaneFakt); }
  std::string Sys() const { return DataFile(datafiles::kNastavSys); }
  void Record(const IssuedInvoiceDocument& d) { RecordIssuedInvoice(d, Issued(), Sys()); }

  // Puts a document where the editor leaves it for recording: the main
  // window's CurrentInvoice, the item records and the open editor's totals.
  static void PutIntoWindows(const IssuedInvoiceDocument& d) {
    Form1->InvoiceNumber = ToQString(d.Number);
    QString* header[] = {
        &Form1->OdberatelDruhFaktury, &Form1->DodavatelMeno,  &Form1->DodavatelUlica, &Form1->DodavatelPSC,
        &Form1->DodavatelMesto,       &Form1->DodavatelICO,   &Form1->DodavatelDIC,   &Form1->DodavatelICDIC,
        &Form1->DodavatelBanka,       &Form1->DodavatelUcet,  &Form1->OdberatelMeno,  &Form1->OdberatelUlica,
        &Form1->OdberatelPSC,         &Form1->OdberatelMesto, &Form1->OdberatelICO,   &Form1->OdberatelDIC,
        &Form1->OdberatelICDIC,       &Form1->OdberatelBanka, &Form1->OdberatelUcet,  &Form1->KonstSymbol,
        &Form1->Objednavka,           &Form1->Dodacilist,     &Form1->FormaPlatby,    &Form1->DatumVystavenia,
        &Form1->DatumPlatnosti,       &Form1->DatumZdanPln};
    for (size_t i = 0; i < d.Header.size(); ++i) *header[i] = ToQString(d.Header[i]);
    InvoiceItems = d.Items;
    Form3->TotalWithVat = d.TotalWithVat;
    Form3->TotalWithoutVat = d.TotalWithoutVat;
    Form3->VatAmount = d.VatAmount;
    Form3->Label16->setText(ToQString(d.RoundingNote));
  }
};

TEST_F(RecordingTest, FirstRecordingIntoAnEmptyFolderWritesBothFilesByteForByte) {
  Record(SampleDocument());
  EXPECT_EQ(ReadBytes(Issued()), Fixture("first_vydane_fakt.cbi"));
  EXPECT_EQ(ReadBytes(Sys()), Fixture("first_nastav_sys.cbi"));
}

TEST_F(RecordingTest, TheWindowsRecordWhatTheEditorLeftInThem) {
  PutIntoWindows(SampleDocument());
  EXPECT_EQ(TForm13::CurrentDocument().Header, SampleDocument().Header);
  Form13->RecordInvoice();
  EXPECT_EQ(ReadBytes(Issued()), Fixture("first_vydane_fakt.cbi"));
  EXPECT_EQ(ReadBytes(Sys()), Fixture("first_nastav_sys.cbi"));
}

TEST_F(RecordingTest, RecordingKeepsTheSectionsTheSettingsWindowsWrote) {
  const std::string hlav = Cp("Faktúrujeme Vám tento tovar:");
  const std::string pat = Cp("Ďakujeme za včasnú úhradu.");
  // The same settings written by the settings windows' INI class, and by
  // hand with stray blank lines and no line end after the last line.
  const std::string handMade = "[Sys]\r\nHlavText=" + hlav + "\r\nPatText=" + pat +
                               "\r\n\r\n\r\n[Cislovanie]\r\ncislo=A\r\n[First]\r\n\r\nFirstBox=F";
  for (bool throughIniFile : {true, false}) {
    SCOPED_TRACE(throughIniFile ? "written through TIniFile" : "written by hand");
    std::filesystem::remove(Sys());
    if (throughIniFile) {
      TIniFile settings(Sys());
      settings.WriteString("Sys", "HlavText", hlav);
      settings.WriteString("Sys", "PatText", pat);
      settings.WriteString("Cislovanie", "cislo", "A");
      settings.WriteString("First", "FirstBox", "F");
    } else {
      WriteBytes(Sys(), handMade);
    }
    Record(SampleDocument());
    EXPECT_EQ(ReadBytes(Sys()), Fixture("texts_nastav_sys.cbi"));
    TIniFile settings(Sys());
    EXPECT_EQ(settings.ReadString("Sys", "HlavText", ""), hlav);
    EXPECT_EQ(settings.ReadString("Sys", "PatText", ""), pat);
    EXPECT_EQ(settings.ReadString("Cislovanie", "cislo", ""), "A");
    EXPECT_EQ(settings.ReadString("First", "FirstBox", ""), "F");
    EXPECT_EQ(settings.ReadString("Cislo_fakt", "cislo", ""), "2005001");
  }
}

// The whole road: the document typed into a new editor, "Zaeviduj..." and
// "Zaevidovať", lands in both files exactly as the fixture has it.
TEST(RecordingFromTheEditor, ATypedDocumentIsRecordedByteForByte) {
  QTemporaryDir folder;
  ScopedDialogTestMode dialogs;
  CreateApplicationWindows(folder.path() + QLatin1Char('/'));
  bool recorded = false;
  DialogService::Instance().setNextModalDriver([&](TFormBase&) {
    TForm3& e = *Form3;
    e.ComboBox1->setCurrentIndex(1);  // "Faktúra"
    const std::pair<TEdit*, const char*> texts[] = {{e.Edit1, "2005001"},       {e.Edit10, "Bravik s.r.o."},
                                                    {e.Edit14, "Hlavná 12"},    {e.Edit15, "04001"},
                                                    {e.Edit16, "Košice"},       {e.Edit17, "12345678"},
                                                    {e.Edit19, "2020123456"},   {e.Edit23, "SK2020123456"},
                                                    {e.Edit18, "Tatra banka"},  {e.Edit20, "2620123456/1100"},
                                                    {e.Edit2, "Ďurčo & syn"},   {e.Edit3, "Mierová 5"},
                                                    {e.Edit5, "82105"},         {e.Edit4, "Bratislava"},
                                                    {e.Edit6, "87654321"},      {e.Edit7, "2021987654"},
                                                    {e.Edit24, "SK2021987654"}, {e.Edit21, "VÚB"},
                                                    {e.Edit22, "1234567/0200"}, {e.Edit8, "OBJ-7"},
                                                    {e.Edit9, "DL 15"},         {e.Edit11, "12.1.2005"},
                                                    {e.Edit12, "26.1.2005"},    {e.Edit13, "12.1.2005"}};
    for (const auto& [edit, text] : texts) edit->setText(QString::fromUtf8(text));
    const char* rows[][5] = {{"A1", "Stolička kancelárska", "1250,5", "10", "2"},
                             {"B2", "Montáž", "10,33", "19", "1,5"},
                             {"C3", "Poznámka bez ceny", "", "", ""}};
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 5; ++c) e.StringGrid1->SetCells(c, r + 1, QString::fromUtf8(rows[r][c]));
    e.SpeedButton5->click();  // recalculate, as leaving a cell does
    DialogService::Instance().setNextModalDriver([&](TFormBase&) {
      Form13->Button1->click();
      recorded = true;
    });
    e.Button1->click();
  });
  Form1->Vystavi1Click();
  EXPECT_TRUE(recorded);
  const std::string data = folder.path().toStdString() + "/";
  EXPECT_EQ(AppWindowsFixture::ReadBytes(data + datafiles::kVydaneFakt), Fixture("first_vydane_fakt.cbi"));
  EXPECT_EQ(AppWindowsFixture::ReadBytes(data + datafiles::kNastavSys), Fixture("first_nastav_sys.cbi"));
  EXPECT_TRUE(Form11->isVisible());
  DestroyApplicationWindows();
  InvoiceItems = {};
}

// With automatic numbering the next document is proposed from the number
// recorded last, also when that was an older document recorded again.
TEST_F(RecordingTest, TheNextProposedNumberFollowsTheNumberRecordedLast) {
  WriteBytes(Sys(), "[Cislovanie]\r\ncislo=A\r\n");
  IssuedInvoiceDocument d = SampleDocument();
  for (const char* number : {"2005001", "2005002", "2005001"}) {
    d.Number = number;
    Record(d);
    Form1->LoadProfile();
    EXPECT_EQ(Form1->NextInvoiceNumber, QString::number(std::stoi(number) + 1)) << number;
  }
  EXPECT_EQ(SectionNames(Issued()), (std::vector<std::string>{"2005001", "2005002"}));
  EXPECT_EQ(TIniFile(Sys()).ReadString("Cislovanie", "cislo", ""), "A");
}

TEST_F(RecordingTest, TheSameDocumentRecordedTwiceLeavesBothFilesUntouched) {
  Record(SampleDocument());
  AgeFile(Issued());
  AgeFile(Sys());
  const std::string issuedBefore = ReadBytes(Issued()), sysBefore = ReadBytes(Sys());
  const int64_t issuedTime = ModificationTime(Issued()), sysTime = ModificationTime(Sys());

  Record(SampleDocument());
  EXPECT_EQ(ReadBytes(Issued()), issuedBefore);
  EXPECT_EQ(ReadBytes(Sys()), sysBefore);
  EXPECT_EQ(ModificationTime(Issued()), issuedTime);
  EXPECT_EQ(ModificationTime(Sys()), sysTime);
}

TEST_F(RecordingTest, ANumberInOtherLetterCaseRewritesTheStoredSectionInPlace) {
  IssuedInvoiceDocument proForma = SampleDocument();
  proForma.Number = "A12";
  proForma.Header[0] = Cp("Predfaktúra");
  Record(proForma);
  IssuedInvoiceDocument later = SampleDocument();
  later.Number = "b7";
  later.Items[1] = Item("X", "Iná položka", "3", "1,19", "7");
  Record(later);
  const std::string fileBefore = ReadBytes(Issued());
  const std::string laterSection = fileBefore.substr(fileBefore.find("[b7]"));

  IssuedInvoiceDocument invoice = SampleDocument();
  invoice.Number = "a12";
  invoice.Items[0] = Item("Z9", "Zmenená", "99,99", "1", "1");
  Record(invoice);

  EXPECT_EQ(SectionNames(Issued()), (std::vector<std::string>{"A12", "b7"}));
  const std::string file = ReadBytes(Issued());
  // The stored section, under its stored name, holds the new document whole;
  // the section after it keeps its bytes.
  std::string expected = "[A12]\r\n";
  const auto values = IssuedInvoiceValues(invoice);
  const auto& keys = datafiles::issued::KeysInWriteOrder();
  for (size_t i = 0; i < keys.size(); ++i) expected += keys[i] + "=" + values[i] + "\r\n";
  expected += "\r\n" + laterSection;
  EXPECT_EQ(file, expected);
  TCachedIniFile ini(Issued());
  EXPECT_EQ(ini.ReadString("A12", "OdberatelDruhFaktury", "?"), Cp("Faktúra"));
  EXPECT_EQ(ini.ReadString("A12", "Riadok1DPH", "?"), "0");  // rate 0 %: factor 1
  // The last number is the number recorded, as typed.
  EXPECT_EQ(TIniFile(Sys()).ReadString("Cislo_fakt", "cislo", ""), "a12");
}

TEST(IssuedInvoiceValues, ItemAmountsAreShortestTextsAndRowsThatDoNotCountStoreZero) {
  IssuedInvoiceDocument d;
  struct Case {
    InvoiceItem item;
    const char* price;
    const char* rate;
    const char* quantity;
  } cases[] = {
      {Item("A", "a", "1250,5", "1,19", "2"), "1250,5", "19", "2"},
      {Item("B", "b", "12,5000", "1,1", "0,25"), "12,5", "10", "0,25"},
      {Item("C", "c", "100", "1", "3"), "100", "0", "3"},           // rate 0 % counts, stores "0"
      {Item("D", "d", "-3,25", "1,2", "-1"), "-3,25", "20", "-1"},  // a cancellation row
      {Item("kód", "Len text", "0", "0", "0"), "0", "0", "0"},      // does not count
      {Item("", "", "0", "0", "0"), "0", "0", "0"},                 // empty row
  };
  for (size_t row = 0; row < std::size(cases); ++row) d.Items[row] = cases[row].item;
  const auto values = IssuedInvoiceValues(d);
  const auto& keys = datafiles::issued::KeysInWriteOrder();
  ASSERT_EQ(keys[0], "PocetRiadkov");
  EXPECT_EQ(values[0], "10");
  for (size_t row = 0; row < std::size(cases); ++row) {
    const size_t first = 27 + 5 * row;
    SCOPED_TRACE(keys[first]);
    EXPECT_EQ(keys[first],
              datafiles::issued::ItemKey(static_cast<int>(row) + 1, datafiles::issued::ItemField::Kod));
    EXPECT_EQ(values[first], cases[row].item.Kod);
    EXPECT_EQ(values[first + 1], cases[row].item.Text);
    EXPECT_EQ(values[first + 2], cases[row].price);
    EXPECT_EQ(values[first + 3], cases[row].rate);
    EXPECT_EQ(values[first + 4], cases[row].quantity);
  }
  EXPECT_EQ(values[77], "0");  // totals of an empty document
  EXPECT_EQ(values[80], "");   // no rounding note
}

TEST_F(RecordingTest, EvidenciaShowsTheNumberAndTheShortestTotalAtEveryActivation) {
  Form1->InvoiceNumber = QStringLiteral("2005001");
  Form3->TotalWithVat = StrToCurr("12,50");
  Form13->RunActivation();
  EXPECT_EQ(Form13->Label2->text(), QStringLiteral("2005001"));
  EXPECT_EQ(Form13->Label4->text(), QStringLiteral("[ v sume 12,5 Sk s DPH ]"));

  Form1->InvoiceNumber = QStringLiteral("2005002");
  Form3->TotalWithVat = StrToCurr("1250");
  Form13->RunActivation();
  EXPECT_EQ(Form13->Label2->text(), QStringLiteral("2005002"));
  EXPECT_EQ(Form13->Label4->text(), QStringLiteral("[ v sume 1250 Sk s DPH ]"));
}

TEST_F(RecordingTest, ZaevidovatRecordsClosesTheListAndShowsTheNotice) {
  IssuedInvoiceDocument d = SampleDocument();
  // Customer fields left at the editor's placeholders are stored as they stand.
  d.Header[10] = Cp("Meno odberateľa");
  d.Header[11] = Cp("Ulica");
  d.Header[12] = Cp("PSČ");
  PutIntoWindows(d);
  Form17->Show();
  ASSERT_TRUE(Form17->isVisible());
  Form13->Label5->setText(TForm13::OverwriteWarningText());

  DialogService::Instance().setNextModalDriver([](TFormBase&) { Form13->Button1->click(); });
  Form13->ShowModal();

  EXPECT_FALSE(Form13->isVisible());
  EXPECT_FALSE(Form17->isVisible());
  EXPECT_TRUE(Form11->isVisible());
  EXPECT_TRUE(Form13->Label5->text().isEmpty());
  TCachedIniFile issued(Issued());
  EXPECT_EQ(issued.ReadString("2005001", "OdberatelMeno", "?"), Cp("Meno odberateľa"));
  EXPECT_EQ(issued.ReadString("2005001", "OdberatelUlica", "?"), "Ulica");
  EXPECT_EQ(issued.ReadString("2005001", "OdberatelPSC", "?"), Cp("PSČ"));
  EXPECT_EQ(ReadBytes(Sys()), Fixture("first_nastav_sys.cbi"));
  EXPECT_TRUE(DialogService::Instance().Messages().isEmpty());

  // The notice's "Ok" clears the warning a later duplicate check may have set.
  Form13->Label5->setText(TForm13::OverwriteWarningText());
  Form11->Button1->click();
  EXPECT_FALSE(Form11->isVisible());
  EXPECT_TRUE(Form13->Label5->text().isEmpty());
}

// The editor opened over the list of all issued documents: recording ends
// the list together with the editor, so its next opening reads the file anew.
TEST_F(RecordingTest, RecordingFromTheListsEditorClosesTheList) {
  delete Form3;  // the editor is the one the list opens
  Form3 = nullptr;
  bool listOpenWhileRecording = false;
  DialogService::Instance().setNextModalDriver([&](TFormBase&) {    // Form17
    DialogService::Instance().setNextModalDriver([&](TFormBase&) {  // Form3
      PutIntoWindows(SampleDocument());
      DialogService::Instance().setNextModalDriver([&](TFormBase&) {  // Form13
        listOpenWhileRecording = Form17->isVisible();
        Form13->Button1->click();
      });
      Form13->ShowModal();
    });
    Form1->Vystavi1Click();
  });
  Form1->Vetkyvydan2Click();
  EXPECT_TRUE(listOpenWhileRecording);
  EXPECT_FALSE(Form17->isVisible());
  EXPECT_EQ(ReadBytes(Sys()), Fixture("first_nastav_sys.cbi"));
}

TEST_F(RecordingTest, ZrusitEvidenciuWritesNothing) {
  PutIntoWindows(SampleDocument());
  Form13->Label5->setText(TForm13::OverwriteWarningText());
  DialogService::Instance().setNextModalDriver([](TFormBase&) { Form13->Button2->click(); });
  Form13->ShowModal();
  EXPECT_FALSE(Form13->isVisible());
  EXPECT_FALSE(Form11->isVisible());
  EXPECT_TRUE(Form13->Label5->text().isEmpty());
  EXPECT_FALSE(std::filesystem::exists(Issued()));
  EXPECT_FALSE(std::filesystem::exists(Sys()));
}

// Fails every write of one file, as a locked or read-only file would.
class FailingWrites : public FileSystem {
 public:
  explicit FailingWrites(std::string path) : path_(std::move(path)) {}
  bool FileExists(const std::string& p) override { return Host().FileExists(p); }
  bool DirectoryExists(const std::string& p) override { return Host().DirectoryExists(p); }
  std::string ReadFile(const std::string& p) override { return Host().ReadFile(p); }
  void WriteFileAtomically(const std::string& p, const std::string& content) override {
    if (p == path_) throw EInOutError("Cannot create file " + p);
    Host().WriteFileAtomically(p, content);
  }
  int64_t ModificationTime(const std::string& p) override { return Host().ModificationTime(p); }
  bool DeleteFile(const std::string& p) override { return Host().DeleteFile(p); }

 private:
  std::string path_;
};

TEST_F(RecordingTest, AFailedWriteKeepsTheWindowOpenAndTheLastNumberAsItWas) {
  WriteBytes(Sys(), "[Cislo_fakt]\r\ncislo=41\r\n\r\n");
  PutIntoWindows(SampleDocument());
  FailingWrites failing(Issued());
  ScopedFileSystem scoped(failing);
  bool openAfterFailure = false, noticeShown = true;
  DialogService::Instance().setNextModalDriver([&](TFormBase&) {
    Form13->Button1->click();
    openAfterFailure = Form13->isVisible();
    noticeShown = Form11->isVisible();
  });
  Form13->ShowModal();
  EXPECT_TRUE(openAfterFailure);
  EXPECT_FALSE(noticeShown);
  ASSERT_EQ(DialogService::Instance().Messages().size(), 1);
  EXPECT_TRUE(DialogService::Instance().Messages()[0].contains(QStringLiteral("vydane_fakt.cbi")));
  EXPECT_EQ(ReadBytes(Sys()), "[Cislo_fakt]\r\ncislo=41\r\n\r\n");
  EXPECT_FALSE(std::filesystem::exists(Issued()));
}

// Every text of the two windows stays inside its fixed label: the longest
// number the editor takes, a six-digit total, both warning lines, the notice.
TEST_F(RecordingTest, TheTextsFitTheirLabels) {
  Form1->InvoiceNumber = QStringLiteral("20050012345678");
  Form3->TotalWithVat = StrToCurr("123456,5");
  Form13->RunActivation();
  Form13->Label5->setText(TForm13::OverwriteWarningText());
  const QLabel* labels[] = {Form13->Label1, Form13->Label2, Form13->Label3,
                            Form13->Label4, Form13->Label5, Form11->Label1};
  for (const QLabel* label : labels) {
    const QFontMetrics metrics(label->font());
    for (const QString& line : label->text().split(QLatin1Char('\n'))) {
      SCOPED_TRACE(line.toStdString());
      EXPECT_LE(metrics.horizontalAdvance(line), label->width());
    }
  }
}

TEST_F(RecordingTest, ReplacingADocumentOfAnotherKindIsWarnedAboutToo) {
  IssuedInvoiceDocument proForma = SampleDocument();
  proForma.Number = "7";
  proForma.Header[0] = Cp("Predfaktúra");
  Record(proForma);

  IssuedInvoiceDocument invoice = proForma;
  invoice.Header[0] = Cp("Faktúra");
  PutIntoWindows(invoice);
  Form1->InvoiceNumber = QStringLiteral("7");
  Form13->RunActivation();
  EXPECT_EQ(Form13->Label5->text(), TForm13::OverwriteWarningText());

  // The same kind is the editor's duplicate check; a new number warns of nothing.
  for (const char* kindAndNumber : {"Predfaktúra|7", "Faktúra|8"}) {
    const QStringList parts = QString::fromUtf8(kindAndNumber).split(QLatin1Char('|'));
    Form13->Label5->clear();
    Form1->OdberatelDruhFaktury = parts[0];
    Form1->InvoiceNumber = parts[1];
    Form13->RunActivation();
    EXPECT_TRUE(Form13->Label5->text().isEmpty()) << kindAndNumber;
  }
}

}  // namespace
