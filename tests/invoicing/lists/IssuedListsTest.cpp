// The short list TForm16 and the list of all issued documents TForm17:
// letters, amount columns, row sums and totals, empty rows, deletion, the
// help box, damaged files and a backup folder; how often each list of
// issued documents (with the search and the export list) reads the file.
#include "CountingReads.h"
#include "Cp1250.h"
#include "DataFiles.h"
#include "ListsFixture.h"
#include "StringGrid.h"
#include "editor/Unit3.h"
#include "export/Unit33.h"
#include "lists/Unit16.h"
#include "lists/Unit17.h"
#include "lists/Unit27.h"
#include "main/Unit1.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using Row = std::vector<QString>;

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

class IssuedListsTest : public ListsFixture {
 protected:
  // Shows TForm16 as the editor's "…" button does and returns its rows.
  std::vector<Row> ShortList() {
    std::vector<Row> rows;
    WhileShown([] { Form16->ShowModal(); },
               [&] {
                 for (int row = 0; row < Form16->StringGrid1->RowCount(); ++row)
                   rows.push_back(RowTexts(*Form16->StringGrid1, row));
               });
    return rows;
  }

  void WriteKindsAndTotals() {
    WriteIssued({
        Section("2005001", {"OdberatelDruhFaktury=Faktúra", "DatumVystavenia=3.1.2005", "OdberatelMeno=Alfa",
                            "SpoluZaFakt=1190", "BezDPH=1000", "DPH=190", "DatumPlatnosti=17.1.2005",
                            "DatumZdanPln=3.1.2005"}),
        Section("2005002", {"OdberatelDruhFaktury=Faktúra", "OdberatelMeno=Beta", "SpoluZaFakt=1190",
                            "BezDPH=1000", "DPH=190"}),
        Section("2005003", {"OdberatelDruhFaktury=Daňový doklad", "OdberatelMeno=Gama", "SpoluZaFakt=12,5",
                            "BezDPH=10,5", "DPH=2"}),
        Section("P001", {"OdberatelDruhFaktury=Predfaktúra", "OdberatelMeno=Delta", "SpoluZaFakt=595",
                         "BezDPH=500", "DPH=95"}),
    });
  }
};

TEST_F(IssuedListsTest, EmptyFolderShowsTenEmptyRowsAndZeroTotals) {
  const std::vector<Row> rows = ShortList();
  ASSERT_EQ(rows.size(), 11u);
  EXPECT_EQ(rows[0], (Row{"Druh", "Vyst.", U("Číslo"), "Meno odb.", "Suma"}));
  for (size_t row = 1; row < rows.size(); ++row) EXPECT_EQ(rows[row], Row(5)) << row;
  WithList([] {
    const TStringGrid& grid = *Form17->StringGrid1;
    EXPECT_EQ(grid.RowCount(), 11);
    EXPECT_EQ(RowTexts(grid, 0), (Row{"Druh", U("Číslo"), "Vyst.", U("Splatnosť."), "Zdan. pln.",
                                      U("Meno odberateľa"), "Bez DPH", "DPH", "S DPH", "S DPH [fakt]"}));
    for (int row = 1; row < 11; ++row) EXPECT_TRUE(RowIsEmpty(grid, row)) << row;
    EXPECT_EQ(Form17->Label5->text(), "0,- Sk");
    EXPECT_EQ(Form17->Label6->text(), "0,- Sk");
  });
}

TEST_F(IssuedListsTest, LettersColumnsAndTotals) {
  WriteKindsAndTotals();
  const std::vector<Row> rows = ShortList();
  ASSERT_EQ(rows.size(), 14u);  // header, four documents, nine empty rows
  EXPECT_EQ(rows[1], (Row{"F", "3.1.2005", "2005001", "Alfa", "1190,-"}));
  EXPECT_EQ(rows[3], (Row{"F", "?", "2005003", "Gama", "12,5"}));
  EXPECT_EQ(rows[4], (Row{"P", "?", "P001", "Delta", "595,-"}));
  WithList([] {
    const TStringGrid& grid = *Form17->StringGrid1;
    EXPECT_EQ(grid.RowCount(), 14);
    EXPECT_EQ(RowTexts(grid, 1), (Row{"F", "2005001", "3.1.2005", "17.1.2005", "3.1.2005", "Alfa", "1000",
                                      "190", "1190", "1190,-"}));
    EXPECT_EQ(RowTexts(grid, 3), (Row{"D", "2005003", "?", "?", "?", "Gama", "10,5", "2", "12,5", "12,5"}));
    EXPECT_EQ(grid.Cells(0, 4), "P");
    EXPECT_EQ(Form17->Label5->text(), "2392,5 Sk s DPH");
    EXPECT_EQ(Form17->Label6->text(), "595,- Sk s DPH");
  });
}

// Each list of issued documents reads the file once per fill: its numbers
// and its rows come from one load (a second load of a file of 50,000
// documents doubled the wait for the list).
TEST_F(IssuedListsTest, EveryListReadsTheFileOnceToFill) {
  WriteKindsAndTotals();
  const std::string path = DataFile(datafiles::kVydaneFakt);
  struct Case {
    const char* list;
    std::function<const TStringGrid&()> fill;
    Row firstRow;
  };
  TVyhFakt search(nullptr, QStringLiteral("a"));
  const Case cases[] = {
      {"short list",
       []() -> const TStringGrid& {
         Form16->ReloadList();
         return *Form16->StringGrid1;
       },
       Row{"F", "3.1.2005", "2005001", "Alfa", "1190,-"}},
      {"all documents",
       []() -> const TStringGrid& {
         Form17->ReloadList();
         return *Form17->StringGrid1;
       },
       Row{"F", "2005001", "3.1.2005", "17.1.2005", "3.1.2005", "Alfa", "1000", "190", "1190", "1190,-"}},
      {"search",
       [&search]() -> const TStringGrid& {
         search.FillGrid();
         return *search.StringGrid1;
       },
       Row{"2005001", "Alfa", ""}},
      {"export",
       []() -> const TStringGrid& {
         ExportRTF->RunActivation();
         return *ExportRTF->StringGrid1;
       },
       Row{"F", "2005001", "Alfa", "1190,-"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    CountingReads reads;
    const ScopedFileSystem counting(reads);
    const TStringGrid& grid = c.fill();
    EXPECT_EQ(reads.Reads(path), 1);
    EXPECT_EQ(RowTexts(grid, 1), c.firstRow);
  }
}

TEST_F(IssuedListsTest, ADocumentWithoutKindIsFInTheShortListAndDInTheFullOne) {
  WriteIssued({Section("7", {"OdberatelMeno=Bez druhu"})});
  EXPECT_EQ(ShortList()[1], (Row{"F", "?", "7", "Bez druhu", "?,-"}));
  WithList([] {
    EXPECT_EQ(Form17->StringGrid1->Cells(0, 1), "D");
    EXPECT_EQ(Form17->StringGrid1->Cells(9, 1), "?,-");
  });
}

// A total that is no number names the file in the first label; a later
// document of either group writes its running total again.
TEST_F(IssuedListsTest, ATotalThatIsNoNumberShowsTheErrorText) {
  const QString error = U("Chyba v súčtoch v súbore vydane_fakt.cbi!");
  struct Case {
    const char* name;
    std::vector<std::vector<std::string>> sections;
    QString invoices, proForma;
  } cases[] = {
      {"bad last",
       {Section("1", {"OdberatelDruhFaktury=Faktúra", "SpoluZaFakt=100", "BezDPH=0", "DPH=0"}),
        Section("2", {"OdberatelDruhFaktury=Predfaktúra", "SpoluZaFakt=5", "BezDPH=0", "DPH=0"}),
        Section("3", {"OdberatelDruhFaktury=Faktúra", "SpoluZaFakt=x", "BezDPH=0", "DPH=0"})},
       error,
       "0,- Sk"},
      {"bad then good",
       {Section("1", {"OdberatelDruhFaktury=Faktúra", "SpoluZaFakt=x", "BezDPH=0", "DPH=0"}),
        Section("2", {"OdberatelDruhFaktury=Faktúra", "SpoluZaFakt=100", "BezDPH=0", "DPH=0"})},
       "100,- Sk s DPH",
       "0,- Sk"},
  };
  for (const Case& c : cases) {
    WriteIssued(c.sections);
    WithList([&] {
      EXPECT_EQ(Form17->Label5->text(), c.invoices) << c.name;
      EXPECT_EQ(Form17->Label6->text(), c.proForma) << c.name;
    });
  }
  EXPECT_TRUE(DialogService::Instance().Messages().isEmpty());
}

// A BezDPH or DPH that is no number no longer stops the fill: every document
// is listed, the row keeps column 8 empty, the message shows once per fill
// and the totals hold every document.
TEST_F(IssuedListsTest, ABezDphThatIsNoNumberListsEveryDocument) {
  WriteIssued({
      Section("1", {"OdberatelDruhFaktury=Faktúra", "SpoluZaFakt=100", "BezDPH=abc", "DPH=19"}),
      Section("2", {"OdberatelDruhFaktury=Faktúra", "SpoluZaFakt=200", "BezDPH=150", "DPH=50"}),
      Section("3", {"OdberatelDruhFaktury=Predfaktúra", "SpoluZaFakt=30", "BezDPH=30"}),
  });
  WithList([] {
    const TStringGrid& grid = *Form17->StringGrid1;
    EXPECT_EQ(grid.RowCount(), 13);
    EXPECT_EQ(RowTexts(grid, 1), (Row{"F", "1", "?", "?", "?", "?", "abc", "19", "", "100,-"}));
    EXPECT_EQ(grid.Cells(8, 2), "200");
    EXPECT_EQ(RowTexts(grid, 3), (Row{"P", "3", "?", "?", "?", "?", "30", "?", "", "30,-"}));
    EXPECT_EQ(Form17->Label5->text(), "300,- Sk s DPH");
    EXPECT_EQ(Form17->Label6->text(), "30,- Sk s DPH");
  });
  EXPECT_EQ(DialogService::Instance().Messages(), QStringList{"'abc' is not a valid floating point value."});
}

// Binary bytes before the first section and between the keys are no
// document and no key: the documents around them are listed with their
// values, and a total of binary bytes is a total that is no number.
TEST_F(IssuedListsTest, BinaryBytesAroundTheKeysLeaveTheDocumentsListed) {
  // A line of every byte value but the line ends, "[" and the end-of-text
  // Ctrl-Z, which would make it a section header or end the file.
  std::string noise;
  for (int i = 0; i < 4096; ++i) {
    const char byte = static_cast<char>((i * 7919 + i / 13) % 256);
    noise += std::string("\r\n[\x1a").find(byte) == std::string::npos ? byte : '.';
  }
  WriteBytes(DataFile(datafiles::kVydaneFakt),
             noise + "\r\n[1]\r\n" + cp1250::FromUtf8("OdberatelDruhFaktury=Faktúra") +
                 "\r\nOdberatelMeno=Alfa\r\n" + noise +
                 "\r\nSpoluZaFakt=100\r\nBezDPH=84\r\nDPH=16\r\n[2]\r\n" +
                 cp1250::FromUtf8("OdberatelDruhFaktury=Faktúra") + "\r\nSpoluZaFakt=\x01\xff\r\n");
  WithList([] {
    const TStringGrid& grid = *Form17->StringGrid1;
    EXPECT_EQ(RowTexts(grid, 1), (Row{"F", "1", "?", "?", "?", "Alfa", "84", "16", "100", "100,-"}));
    EXPECT_EQ(grid.Cells(1, 2), "2");
    EXPECT_TRUE(RowIsEmpty(grid, 3));
    EXPECT_EQ(Form17->Label5->text(), U("Chyba v súčtoch v súbore vydane_fakt.cbi!"));
  });
  const std::vector<Row> rows = ShortList();
  ASSERT_GE(rows.size(), 3u);
  EXPECT_EQ(rows[1], (Row{"F", "?", "1", "Alfa", "100,-"}));
  EXPECT_EQ(rows[2][2], "2");
}

TEST_F(IssuedListsTest, DeletedDocumentLeavesEmptyRowsBelowInTheShortList) {
  WriteIssued({Section("1", {"OdberatelMeno=A"}), Section("2", {"OdberatelMeno=B"}),
               Section("3", {"OdberatelMeno=C"})});
  EXPECT_EQ(ShortList().size(), 13u);
  WithList([] {
    Form17->StringGrid1->SetRow(2);
    Form17->SpeedButton3->click();
    EXPECT_TRUE(Form17->Panel1->isVisible());
    EXPECT_EQ(Form17->Label7->text(), "2");
    Form17->Button2->click();
    EXPECT_FALSE(Form17->Panel1->isVisible());
    EXPECT_EQ(Form17->StringGrid1->Cells(1, 2), "3");
    EXPECT_TRUE(RowIsEmpty(*Form17->StringGrid1, 3));
  });
  const std::vector<Row> rows = ShortList();
  ASSERT_EQ(rows.size(), 12u);
  EXPECT_EQ(rows[1][2], "1");
  EXPECT_EQ(rows[2][2], "3");
  for (size_t row = 3; row < rows.size(); ++row) EXPECT_EQ(rows[row], Row(5)) << row;
  EXPECT_EQ(SectionNames(DataFile(datafiles::kVydaneFakt)), (std::vector<std::string>{"1", "3"}));
}

TEST_F(IssuedListsTest, NoErasesNothingAndThePanelIsHiddenAtTheNextShowing) {
  WriteIssued({Section("1", {"OdberatelMeno=A"})});
  const std::string before = ReadBytes(DataFile(datafiles::kVydaneFakt));
  WithList([] {
    Form17->SpeedButton3->click();
    Form17->Button3->click();
    EXPECT_FALSE(Form17->Panel1->isVisible());
    Form17->SpeedButton3->click();  // left open when the window closes
  });
  WithList([] {
    EXPECT_FALSE(Form17->Panel1->isVisible());
    EXPECT_TRUE(Form17->Label7->text().isEmpty());
  });
  EXPECT_EQ(ReadBytes(DataFile(datafiles::kVydaneFakt)), before);
}

// "Zmazať faktúru" on one row, then another row opened in the editor and
// closed, then "Ańo": the row asked about is erased.
TEST_F(IssuedListsTest, YesAfterEditingAnotherRowErasesTheFirst) {
  WriteIssued({Section("A1", {"OdberatelMeno=A"}), Section("B2", {"OdberatelMeno=B"})});
  WithList([] {
    Form17->StringGrid1->SetRow(1);
    Form17->SpeedButton3->click();
    Form17->StringGrid1->SetRow(2);
    Form17->StringGrid1DblClick();  // the editor opens and is closed
    EXPECT_EQ(CountShown(DialogService::Kind::Modal, "Form3"), 1);
    Form17->Button2->click();
  });
  EXPECT_EQ(SectionNames(DataFile(datafiles::kVydaneFakt)), std::vector<std::string>{"B2"});
}

TEST_F(IssuedListsTest, EmptyRowsOpenNothingAndShowNoDeletePanel) {
  WriteIssued({Section("1", {"OdberatelMeno=A"})});
  WithList([] {
    Form17->StringGrid1->SetRow(5);
    Form17->StringGrid1DblClick();
    Form17->StringGrid1KeyPress(QChar(13));
    Form17->SpeedButton3->click();
    EXPECT_FALSE(Form17->Panel1->isVisible());
  });
  EXPECT_EQ(CountShown(DialogService::Kind::Modal, "Form3"), 0);
  EXPECT_FALSE(ListInvoiceEditPending);
  // A following "Vystaviť novú" opens the editor for a new document.
  QString caption;
  WhileShown([] { Form1->Vystavi1Click(); }, [&] { caption = Form3->Button1->text(); });
  EXPECT_NE(caption, U("Upraviť"));
}

TEST_F(IssuedListsTest, HelpBoxHasTwoLinesWithCrLf) {
  WithList([] { Form17->SpeedButton2->click(); });
  EXPECT_EQ(DialogService::Instance().Messages(),
            QStringList{U("Editácia položky - dvojklik myškou,\r\nalebo stl. kl. ENTER")});
}

TEST_F(IssuedListsTest, BarButtonsHaveTheirTooltipsAndPrintOpensTheListReport) {
  WithList([] {
    EXPECT_EQ(Form17->SpeedButton5->toolTip(), U("Zatvoriť okno"));
    EXPECT_EQ(Form17->SpeedButton4->toolTip(), U("Tlačiť"));
    EXPECT_EQ(Form17->SpeedButton2->toolTip(), "Pomoc");
    EXPECT_EQ(Form17->SpeedButton3->toolTip(), U("Zmazať faktúru"));
    Form17->SpeedButton4->click();
    EXPECT_EQ(CountShown(DialogService::Kind::Preview, "Form34"), 1);
    Form17->SpeedButton5->click();
    EXPECT_FALSE(Form17->isVisible());
  });
}

TEST_F(IssuedListsTest, ABackupFolderIsListedAndDeletedFrom) {
  WriteIssued({Section("HOME", {"OdberatelMeno=Doma"})});
  QTemporaryDir backup;
  const std::string backupFile = backup.path().toStdString() + "/" + datafiles::kVydaneFakt;
  WriteBytes(backupFile, "[B1]\r\nOdberatelMeno=Zaloha\r\n[B2]\r\nOdberatelMeno=Druha\r\n");
  Form1->DataFolder = backup.path() + "/";
  EXPECT_EQ(ShortList()[1][2], "B1");
  WithList([] {
    EXPECT_EQ(Form17->StringGrid1->Cells(5, 1), "Zaloha");
    Form17->SpeedButton3->click();
    Form17->Button2->click();
  });
  EXPECT_EQ(SectionNames(backupFile), std::vector<std::string>{"B2"});
  EXPECT_EQ(ReadBytes(DataFile(datafiles::kVydaneFakt)), "[HOME]\r\nOdberatelMeno=Doma\r\n");
}

}  // namespace
