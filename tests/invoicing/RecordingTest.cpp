// Recording an issued document: the bytes of vydane_fakt.cbi and
// nastav_sys.cbi after a recording, and the confirmation and notice windows.
#include "AppWindowsFixture.h"
#include "CachedIni.h"
#include "Cp1250.h"
#include "Currency.h"
#include "DataFiles.h"
#include "DialogService.h"
#include "Edit.h"
#include "FailingWrites.h"
#include "FileSystem.h"
#include "IniFile.h"
#include "InvoiceCalculation.h"
#include "IssuedInvoiceRecord.h"
#include "QtText.h"
#include "SampleDocument.h"
#include "StringList.h"
#include "editor/ItemGrid.h"
#include "editor/Unit3.h"
#include "lists/Unit17.h"
#include "main/Startup.h"
#include "main/Unit1.h"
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

using namespace sample_document;

const std::string kFixtures = TARVISK_RECORDING_FIXTURES;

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
  // window's CurrentInvoice, the item records and the totals it hands to
  // the confirmation.
  static void PutIntoWindows(const IssuedInvoiceDocument& d) {
    Form1->InvoiceNumber = ToQString(d.Number);
    Form1->CurrentInvoice() = datafiles::issued::ConvertHeader<QString>(
        d.Header, [](const std::string& text) { return ToQString(text); });
    InvoiceItems = d.Items;
    Form13->DocumentTotals = {d.TotalWithVat, d.TotalWithoutVat, d.VatAmount, ToQString(d.RoundingNote)};
  }
};

TEST_F(RecordingTest, FirstRecordingIntoAnEmptyFolderWritesBothFilesByteForByte) {
  Record(SampleDocument());
  EXPECT_EQ(ReadBytes(Issued()), Fixture("first_vydane_fakt.cbi"));
  EXPECT_EQ(ReadBytes(Sys()), Fixture("first_nastav_sys.cbi"));
}

TEST_F(RecordingTest, TheWindowsRecordWhatTheEditorLeftInThem) {
  PutIntoWindows(SampleDocument());
  EXPECT_EQ(Form13->CurrentDocument().Header, SampleDocument().Header);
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

// A stray Ctrl-Z in vydane_fakt.cbi hides the documents after it, but
// recording another document keeps them in the file byte for byte.
TEST_F(RecordingTest, DocumentsAfterAStrayCtrlZStayInTheFile) {
  std::vector<std::string> alone;  // each document recorded into an empty file
  IssuedInvoiceDocument d = SampleDocument();
  for (const char* number : {"2005001", "2005002", "2005003"}) {
    std::filesystem::remove(Issued());
    d.Number = number;
    Record(d);
    alone.push_back(ReadBytes(Issued()));
  }
  const std::string hidden = "\x1A\r\n" + alone[1];
  WriteBytes(Issued(), alone[0] + hidden);

  PutIntoWindows(d);  // 2005003
  Form13->RecordInvoice();
  const std::string file = ReadBytes(Issued());
  EXPECT_TRUE(file.ends_with(hidden)) << "the documents after the Ctrl-Z are lost";
  EXPECT_TRUE(file == alone[0] + alone[2] + hidden);
  EXPECT_EQ(SectionNames(Issued()), (std::vector<std::string>{"2005001", "2005003"}));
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
  proForma.Header.OdberatelDruhFaktury = Cp("Predfaktúra");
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

TEST_F(RecordingTest, EvidenciaShowsTheNumberAndTheShortestTotalAtEveryActivation) {
  Form1->InvoiceNumber = QStringLiteral("2005001");
  Form13->DocumentTotals.TotalWithVat = StrToCurr("12,50");
  Form13->RunActivation();
  EXPECT_EQ(Form13->Label2->text(), QStringLiteral("2005001"));
  EXPECT_EQ(Form13->Label4->text(), QStringLiteral("[ v sume 12,5 Sk s DPH ]"));

  Form1->InvoiceNumber = QStringLiteral("2005002");
  Form13->DocumentTotals.TotalWithVat = StrToCurr("1250");
  Form13->RunActivation();
  EXPECT_EQ(Form13->Label2->text(), QStringLiteral("2005002"));
  EXPECT_EQ(Form13->Label4->text(), QStringLiteral("[ v sume 1250 Sk s DPH ]"));
}

TEST_F(RecordingTest, ZaevidovatRecordsClosesTheListAndShowsTheNotice) {
  IssuedInvoiceDocument d = SampleDocument();
  // Customer fields left at the editor's placeholders are stored as they stand.
  d.Header.OdberatelMeno = Cp("Meno odberateľa");
  d.Header.OdberatelUlica = Cp("Ulica");
  d.Header.OdberatelPSC = Cp("PSČ");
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

// A failed write of either file shows the error naming the file and keeps
// the confirmation open; the stored last number stays as it was, and a
// document whose own file was written stays recorded.
TEST_F(RecordingTest, AFailedWriteKeepsTheWindowOpenAndTheLastNumberAsItWas) {
  const std::string oldSys = "[Cislo_fakt]\r\ncislo=41\r\n\r\n";
  PutIntoWindows(SampleDocument());
  for (bool failSys : {false, true}) {
    SCOPED_TRACE(failSys ? "nastav_sys.cbi fails" : "vydane_fakt.cbi fails");
    std::filesystem::remove(Issued());
    WriteBytes(Sys(), oldSys);
    DialogService::Instance().Reset();
    FailingWrites failing(failSys ? Sys() : Issued());
    ScopedFileSystem scoped(failing);
    bool openAfterFailure = false, noticeShown = true;
    DialogService::Instance().setNextModalDriver([&](TFormBase&) {
      Form13->Button1->click();
      openAfterFailure = Form13->isVisible();
      noticeShown = Form11->isVisible();
      Form13->Close();
    });
    Form13->ShowModal();
    EXPECT_TRUE(openAfterFailure);
    EXPECT_FALSE(noticeShown);
    ASSERT_EQ(DialogService::Instance().Messages().size(), 1);
    EXPECT_TRUE(DialogService::Instance().Messages()[0].contains(
        QString::fromLatin1(failSys ? datafiles::kNastavSys : datafiles::kVydaneFakt)));
    EXPECT_EQ(ReadBytes(Sys()), oldSys);
    if (failSys) {
      EXPECT_EQ(ReadBytes(Issued()), Fixture("first_vydane_fakt.cbi"));
    } else {
      EXPECT_FALSE(std::filesystem::exists(Issued()));
    }
  }
}

// Every text of the two windows stays inside its fixed label: the longest
// number the editor takes, a six-digit total, both warning lines, the notice.
TEST_F(RecordingTest, TheTextsFitTheirLabels) {
  Form1->InvoiceNumber = QStringLiteral("20050012345678");
  Form13->DocumentTotals.TotalWithVat = StrToCurr("123456,5");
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

// The editor hands over what its duplicate check found; the window shows or
// clears the warning itself at each showing.
TEST_F(RecordingTest, TheHandedDuplicateCheckSetsTheWarningAtShowing) {
  PutIntoWindows(SampleDocument());
  for (bool found : {true, false}) {
    SCOPED_TRACE(found);
    Form13->Label5->setText(QStringLiteral("left from before"));
    Form13->DuplicateNumberFound = found;
    QString shown = QStringLiteral("not shown");
    DialogService::Instance().setNextModalDriver([&](TFormBase&) {
      shown = Form13->Label5->text();
      Form13->Button2->click();
    });
    Form13->ShowModal();
    EXPECT_EQ(shown, found ? TForm13::OverwriteWarningText() : QString());
  }
}

TEST_F(RecordingTest, ReplacingADocumentOfAnotherKindIsWarnedAboutToo) {
  IssuedInvoiceDocument proForma = SampleDocument();
  proForma.Number = "7";
  proForma.Header.OdberatelDruhFaktury = Cp("Predfaktúra");
  Record(proForma);

  IssuedInvoiceDocument invoice = proForma;
  invoice.Header.OdberatelDruhFaktury = Cp("Faktúra");
  PutIntoWindows(invoice);
  // The same kind is the editor's duplicate check; a new number warns of nothing.
  const struct {
    const char* kind;
    const char* number;
    bool warned;
  } cases[] = {{"Faktúra", "7", true}, {"Predfaktúra", "7", false}, {"Faktúra", "8", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " " + c.number);
    Form1->OdberatelDruhFaktury = QString::fromUtf8(c.kind);
    Form1->InvoiceNumber = QString::fromLatin1(c.number);
    Form13->DuplicateNumberFound = false;
    QString shown = QStringLiteral("not shown");
    DialogService::Instance().setNextModalDriver([&](TFormBase&) {
      shown = Form13->Label5->text();
      Form13->Button2->click();
    });
    Form13->ShowModal();
    EXPECT_EQ(shown, c.warned ? TForm13::OverwriteWarningText() : QString());
  }
}

}  // namespace
