// Recording by keys: Enter on "Zaeviduj..." and Enter in the recording
// confirmation never replace a recorded document other than the one opened
// for editing; they record that one under its own number.
#include "AppWindowsFixture.h"
#include "Cp1250.h"
#include "DataFiles.h"
#include "DialogService.h"
#include "Edit.h"
#include "InvoiceCalculation.h"
#include "StringGrid.h"
#include "WindowDriving.h"
#include "editor/ItemGrid.h"
#include "editor/Unit3.h"
#include "lists/Unit17.h"
#include "main/Unit1.h"
#include "recording/Unit11.h"
#include "recording/Unit13.h"
#include "shared/IssuedInvoiceHandOver.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

// The document opened for editing, then another customer's pro-forma under
// the number proposed next.
const std::string kOpened =
    "[2026001]\r\nPocetRiadkov=10\r\nOdberatelDruhFaktury=Fakt\xFAra\r\nOdberatelMeno=Alfa s.r.o.\r\n"
    "Riadok1Kod=A1\r\nRiadok1Text=Tovar\r\nRiadok1CenaBezDPH=100\r\nRiadok1DPH=19\r\nRiadok1Mnozstvo=1\r\n"
    "SpoluZaFakt=119\r\nBezDPH=100\r\nDPH=19\r\nZaokruhlenie=\r\n\r\n";
const std::string kOther =
    "[2026002]\r\nPocetRiadkov=10\r\nOdberatelDruhFaktury=Predfakt\xFAra\r\nOdberatelMeno=Beta a syn\r\n"
    "Riadok1Kod=B2\r\nRiadok1Text=Slu\x9E"
    "ba\r\nRiadok1CenaBezDPH=500\r\nRiadok1DPH=19\r\nRiadok1Mnozstvo=2\r\n"
    "SpoluZaFakt=1190\r\nBezDPH=1000\r\nDPH=190\r\nZaokruhlenie=\r\n\r\n";
// Automatic numbering, 2026001 recorded last (it was opened with "Upraviť").
const std::string kSys = "[Cislovanie]\r\ncislo=A\r\n\r\n[Cislo_fakt]\r\ncislo=2026001\r\n\r\n";

class RecordingKeysTest : public AppWindowsFixture {
 protected:
  void SetUp() override {
    AppWindowsFixture::SetUp();
    WriteBytes(Issued(), kOpened + kOther);
    WriteBytes(Sys(), kSys);
  }
  void TearDown() override {
    InvoiceItems = {};
    IssuedInvoiceEditPending = false;
    ListInvoiceEditPending = false;
    AppWindowsFixture::TearDown();
  }

  std::string Issued() const { return DataFile(datafiles::kVydaneFakt); }
  std::string Sys() const { return DataFile(datafiles::kNastavSys); }

  static void PressEnter(QWidget* target) {
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, Qt::Key_Return);
    Settle();
  }

  // Types the text into a cell of the item grid, as the user does there.
  static void TypeIntoCell(ItemGrid& grid, int col, int row, const QString& text) {
    grid.setFocus(Qt::TabFocusReason);
    grid.SetCurrentCell(col, row);
    grid.edit(grid.currentIndex());
    QLineEdit* editor = nullptr;
    for (QLineEdit* cell : grid.viewport()->findChildren<QLineEdit*>())
      if (cell->isVisible()) editor = cell;
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    TypeKeys(*editor, text);
  }

  // Enter on "Zaeviduj..." of the open editor, then Enter on whatever has
  // the focus when the recording window opens. Returns the name of that
  // control, and the warning the window showed.
  static std::string EnterTwiceFromTheEditor(QString& warning) {
    std::string focused = "not shown";
    WhenShown([&](TFormBase&) {
      QWidget* control = QApplication::focusWidget();
      focused = control ? control->objectName().toStdString() : std::string();
      warning = Form13->Label5->text();
      PressEnter(control);
    });
    Form3->Button1->setFocus(Qt::TabFocusReason);
    PressEnter(Form3->Button1);
    return focused;
  }
};

// "Vystaviť novú" proposes 2026002, another customer's pro-forma. Whether the
// editor's check (same kind) or the recording window (another kind) finds
// it, Enter and Enter again record nothing; so does the same Enter pressed
// once more after the first round.
TEST_F(RecordingKeysTest, EnterNeverReplacesAnotherDocumentFromANewEditor) {
  for (const bool otherKind : {false, true}) {
    SCOPED_TRACE(otherKind ? "another kind" : "the same kind");
    bool opened = false;
    WhenShown([&](TFormBase&) {
      opened = true;
      ASSERT_EQ(Form3->Edit1->text(), QStringLiteral("2026002"));
      ASSERT_EQ(Form3->ComboBox1->currentIndex(), 0);  // "Predfaktúra"
      if (otherKind) QTest::keyClick(Form3->ComboBox1, Qt::Key_Down);
      Form3->Edit2->setFocus(Qt::TabFocusReason);
      Type(Form3->Edit2, QString::fromUtf8("Gama, nový zákazník"));
      TypeIntoCell(*Form3->StringGrid1, 2, 1, QStringLiteral("10"));
      TypeIntoCell(*Form3->StringGrid1, 3, 1, QStringLiteral("19"));
      TypeIntoCell(*Form3->StringGrid1, 4, 1, QStringLiteral("3"));
      for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        DialogService::Instance().Reset();
        QString warning;
        EXPECT_EQ(EnterTwiceFromTheEditor(warning), "Button2");  // "Zrušiť evidenciu"
        EXPECT_EQ(warning, TForm13::OverwriteWarningText());
        EXPECT_FALSE(Form13->isVisible());
        EXPECT_FALSE(Form11->isVisible());
        EXPECT_EQ(DialogService::Instance().Messages().size(), otherKind ? 0 : 1);
        EXPECT_EQ(ReadBytes(Issued()), kOpened + kOther);
        EXPECT_EQ(ReadBytes(Sys()), kSys);
      }
    });
    Form1->Vystavi1Click();
    EXPECT_TRUE(opened);
  }
}

// 2026001 opened from "Všetky vydané" by Enter: "Upraviť" under its own
// number opens the recording window on "Zaevidovať" and Enter records it;
// typed over with the other document's number it opens on "Zrušiť
// evidenciu". The other document keeps its bytes.
TEST_F(RecordingKeysTest, EnterRecordsTheEditedDocumentUnderItsOwnNumberOnly) {
  const struct {
    const char* number;
    const char* focused;
    bool recorded;
  } cases[] = {{"2026001", "Button1", true}, {"2026002", "Button2", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    WriteBytes(Issued(), kOpened + kOther);
    WriteBytes(Sys(), kSys);
    std::string focused;
    QString warning;
    bool opened = false;
    WhenShown([&](TFormBase&) {  // the list
      ASSERT_EQ(QApplication::focusWidget(), Form17->StringGrid1);
      ASSERT_EQ(Form17->StringGrid1->Cells(1, Form17->StringGrid1->Row()), QStringLiteral("2026001"));
      WhenShown([&](TFormBase&) {  // the editor
        opened = true;
        ASSERT_EQ(Form3->Button1->text(), QString::fromUtf8("Upraviť"));
        Form3->Edit1->setFocus(Qt::TabFocusReason);
        Type(Form3->Edit1, QString::fromLatin1(c.number));
        Form3->Edit2->setFocus(Qt::TabFocusReason);
        Type(Form3->Edit2, QString::fromUtf8("Alfa Žilina"));
        focused = EnterTwiceFromTheEditor(warning);
        EXPECT_EQ(Form11->isVisible(), c.recorded);
      });
      PressEnter(Form17->StringGrid1);
    });
    Form1->Vetkyvydan2Click();
    ASSERT_TRUE(opened);
    EXPECT_EQ(focused, c.focused);
    EXPECT_EQ(warning, TForm13::OverwriteWarningText());
    const std::string file = ReadBytes(Issued());
    EXPECT_TRUE(file.ends_with(kOther)) << "the other customer's pro-forma was changed";
    if (c.recorded) {
      EXPECT_NE(file.find("OdberatelMeno=Alfa \x8Eilina\r\n"), std::string::npos);
      EXPECT_EQ(file.find("[2026001]"), 0u);
    } else {
      EXPECT_EQ(file, kOpened + kOther);
      EXPECT_EQ(ReadBytes(Sys()), kSys);
    }
    if (Form11->isVisible()) Form11->Close();
  }
}

}  // namespace
