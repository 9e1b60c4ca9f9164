// The bank windows, headless and from the menus: setting the three accounts
// (the keys written, the held values shown at the window's own paints), a
// write failure, picking an account into the invoice editor and the bank
// table.
#include "AppWindowsFixture.h"
#include "Cp1250.h"
#include "DialogService.h"
#include "Edit.h"
#include "IniFile.h"
#include "StringGrid.h"
#include "WindowDriving.h"
#include "bank/Unit21.h"
#include "bank/Unit22.h"
#include "bank/Unit42.h"
#include "editor/Unit3.h"
#include "main/Unit1.h"

#include <QCoreApplication>
#include <QExposeEvent>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;

const QString kIban = QStringLiteral("SK31 1200 0000 1987 4263 7541");  // 29 characters

// The window system asks the window to paint itself (uncovered, restored).
void Uncover(QWidget& window) {
  QExposeEvent expose(QRegion(0, 0, window.width(), window.height()));
  QCoreApplication::sendEvent(window.windowHandle(), &expose);
}

class BankTest : public AppWindowsFixture {
 protected:
  void HoldAccounts(const std::string& ucty) {
    WriteBytes(DataFile("ucty.cbi"), ucty);
    Form1->LoadProfile();
  }
  static QStringList Edits(const TFaktUcty& w) {
    return {w.Edit1->text(), w.Edit2->text(), w.Edit3->text(),
            w.Edit4->text(), w.Edit5->text(), w.Edit6->text()};
  }
};

const std::string kHeld =
    "[ucet]\r\nbanka1=VÚB\r\nucet1=1234/0200\r\nbanka2=SLSP\r\nucet2=5678/0900\r\nbanka3=\r\nucet3=\r\n";

TEST_F(BankTest, TheFirstSaveCreatesTheSixKeysAndTheHeldAccountsFollow) {
  bool ran = false;
  WhenShown([&](TFormBase& form) {
    ran = true;
    ASSERT_EQ(&form, FaktUcty);
    TFaktUcty& w = *FaktUcty;
    Type(w.Edit1, QStringLiteral("Tatra banka"));
    Type(w.Edit2, kIban);
    QTest::mouseClick(w.Button2, Qt::LeftButton);
    EXPECT_EQ(DialogService::Instance().Messages(), QStringList{"Účty boli nastavené..."});
    EXPECT_TRUE(w.isVisible());
  });
  Form1->Vetkyty1->trigger();
  ASSERT_TRUE(ran);
  EXPECT_EQ(ReadBytes(DataFile("ucty.cbi")), "[ucet]\r\nbanka1=Tatra banka\r\nucet1=" + kIban.toStdString() +
                                                 "\r\nbanka2=\r\nucet2=\r\nbanka3=\r\nucet3=\r\n");
  EXPECT_EQ(Form1->banka1, QStringLiteral("Tatra banka"));
  EXPECT_EQ(Form1->ucet1, kIban);
  EXPECT_EQ(Form1->banka2, QString());
}

TEST_F(BankTest, TypedAccountsSurviveThePressAndGiveWayToTheHeldOnesAtTheWindowsOwnPaint) {
  HoldAccounts(cp1250::FromUtf8(kHeld));
  WhenShown([&](TFormBase&) {
    TFaktUcty& w = *FaktUcty;
    EXPECT_EQ(Edits(w), (QStringList{"VÚB", "1234/0200", "SLSP", "5678/0900", "", ""}));
    Type(w.Edit3, QStringLiteral("Poštová banka"));
    Type(w.Edit4, QStringLiteral("1111/6500"));
    // Pressing the button repaints the form under it: no refill.
    QTest::mousePress(w.Button2, Qt::LeftButton);
    w.repaint();
    Settle();
    EXPECT_EQ(w.Edit3->text(), QStringLiteral("Poštová banka"));
    QTest::mouseRelease(w.Button2, Qt::LeftButton);
    EXPECT_EQ(Form1->banka2, QStringLiteral("Poštová banka"));

    // Typed and not saved: the window's own paint puts the held values back.
    Type(w.Edit5, QStringLiteral("Neuložená banka"));
    w.Edit5->repaint();
    EXPECT_EQ(w.Edit5->text(), QStringLiteral("Neuložená banka"));
    Uncover(w);
    EXPECT_EQ(Edits(w), (QStringList{"VÚB", "1234/0200", "Poštová banka", "1111/6500", "", ""}));
    Type(w.Edit6, QStringLiteral("9999"));
    w.Button1->click();
  });
  Form1->Vetkyty1->trigger();
  EXPECT_EQ(TIniFile(DataFile("ucty.cbi")).ReadString("Ucet", "banka2", ""),
            cp1250::FromUtf8("Poštová banka"));
  EXPECT_EQ(TIniFile(DataFile("ucty.cbi")).ReadString("Ucet", "ucet3", "none"), "none");

  // Hidden and shown again: the held accounts.
  WhenShown([&](TFormBase&) {
    EXPECT_EQ(Edits(*FaktUcty), (QStringList{"VÚB", "1234/0200", "Poštová banka", "1111/6500", "", ""}));
  });
  Form1->Vetkyty1->trigger();
}

TEST_F(BankTest, AReadOnlyAccountFileIsReportedAndNothingChanges) {
  HoldAccounts(cp1250::FromUtf8(kHeld));
  const std::string path = DataFile("ucty.cbi");
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  WhenShown([&](TFormBase&) {
    Type(FaktUcty->Edit1, QStringLiteral("Tatra banka"));
    FaktUcty->Button2->click();
    EXPECT_EQ(FaktUcty->Edit1->text(), QStringLiteral("Tatra banka"));
  });
  Form1->Vetkyty1->trigger();
  fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(DialogService::Instance().Messages(),
            QStringList{QString::fromStdString("Unable to write to " + path + ".")});
  EXPECT_EQ(ReadBytes(path), cp1250::FromUtf8(kHeld));
  EXPECT_EQ(Form1->banka1, QStringLiteral("VÚB"));
}

TEST_F(BankTest, AnAccountPickedByAnyCharacterKeyGoesWholeIntoTheEditor) {
  HoldAccounts(cp1250::FromUtf8("[ucet]\r\nbanka1=VÚB\r\nucet1=" + kIban.toStdString() + "\r\n"));
  WhenShown([&](TFormBase&) {
    TForm3& editor = *Form3;
    WhenShown([&](TFormBase& form) {
      ASSERT_EQ(&form, UctyPrehlad);
      TStringGrid& grid = *UctyPrehlad->StringGrid1;
      EXPECT_EQ(grid.RowCount(), 4);
      EXPECT_EQ(grid.Cells(0, 0), QStringLiteral("Banka"));
      EXPECT_EQ(grid.Cells(1, 0), QStringLiteral("Číslo účtu"));
      EXPECT_EQ(grid.Cells(1, 1), kIban);
      grid.SetRow(1);
      QTest::keyClick(&grid, Qt::Key_Q);
      EXPECT_FALSE(form.isVisible());
    });
    editor.SpeedButton3->click();
    EXPECT_EQ(editor.Edit18->text(), QStringLiteral("VÚB"));
    EXPECT_EQ(editor.Edit20->text(), kIban);

    // Esc leaves the account as it is.
    WhenShown([&](TFormBase& form) {
      UctyPrehlad->StringGrid1->SetRow(2);
      UctyPrehlad->StringGrid1->setFocus();
      QTest::keyClick(UctyPrehlad->StringGrid1, Qt::Key_Escape);
      EXPECT_FALSE(form.isVisible());
    });
    editor.SpeedButton3->click();
    EXPECT_EQ(editor.Edit20->text(), kIban);

    // An empty account empties both edits.
    WhenShown([&](TFormBase&) {
      UctyPrehlad->StringGrid1->SetRow(3);
      QTest::keyClick(UctyPrehlad->StringGrid1, Qt::Key_Return);
    });
    editor.SpeedButton3->click();
    EXPECT_EQ(editor.Edit18->text(), QString());
    EXPECT_EQ(editor.Edit20->text(), QString());
  });
  Form1->Vystavi1->trigger();
}

// The bank table as the user reads it in its window: a bank looked up by its
// name gives its codes (blanks kept, missing codes empty), the header names
// the columns, the last two banks stand out of code order and the rows past
// the last bank stay empty. The main window writes the table at each of its
// showings, so a cell changed meanwhile is back at the next one.
TEST_F(BankTest, ABankLookedUpInTheShownTableGivesItsCodesAtEachShowingOfTheMainWindow) {
  const struct {
    const char* name;
    const char* letters;
    const char* code;
    const char* swift;
    const char* bic;
  } banks[] = {
      {"Všeobecná úverová banka, a.s.", "SUBA", "0200", "SUBA", "SK"},
      {"Tatra banka, a.s.", "TATR", "1100", "TATR", "SK"},
      {"Slovenská záručná a rozvojová  banka, a.s.", "SLZB", "3000", "SLZB", "SK"},
      {"OTP Banka Slovensko, a.s. ", "INRB", "5200", "INRB", "SK"},
      {"Prvá stavebná sporiteľňa, a.s.", "PSSP", "5900", "", ""},
      {"ING Bank N.V.,  pobočka Bratislava", "INGBSA", "7300", "INGB", "SK"},
      {"EXIMBANKA SR", "EXSR", "8160", "", ""},
  };
  const auto rowOf = [](const TStringGrid& grid, const char* name) {
    for (int row = 1; row < grid.RowCount(); ++row)
      if (grid.Cells(0, row) == QString::fromUtf8(name)) return row;
    return -1;
  };
  // Shows the table from the menu, runs look on its grid and closes it.
  const auto lookUp = [](const std::function<void(const TStringGrid&)>& look) {
    bool shown = false;
    WhenShown([&](TFormBase& form) {
      shown = true;
      ASSERT_EQ(&form, Form42);
      look(*Form42->StringGrid1);
      Form42->Button1->click();
      EXPECT_FALSE(form.isVisible());
    });
    Form1->Banky1->trigger();
    EXPECT_TRUE(shown);
  };

  Form1->Show();
  Settle();
  lookUp([&](const TStringGrid& grid) {
    for (const auto& bank : banks) {
      SCOPED_TRACE(bank.name);
      const int row = rowOf(grid, bank.name);
      ASSERT_GT(row, 0);
      EXPECT_EQ(grid.Cells(1, row), QString::fromUtf8(bank.letters));
      EXPECT_EQ(grid.Cells(2, row), QString::fromUtf8(bank.code));
      EXPECT_EQ(grid.Cells(3, row), QString::fromUtf8(bank.swift));
      EXPECT_EQ(grid.Cells(4, row), QString::fromUtf8(bank.bic));
    }
    const char* const header[] = {"Meno banky", "Znakový kód", "Kód banky", "Swift kód", "BIC"};
    for (int col = 0; col < 5; ++col) EXPECT_EQ(grid.Cells(col, 0), QString::fromUtf8(header[col]));
    EXPECT_EQ(rowOf(grid, "ČSOB stavebná sporiteľňa, a.s."), 22);
    EXPECT_EQ(rowOf(grid, "EXIMBANKA SR"), 23);
    ASSERT_EQ(grid.RowCount(), 30);
    for (int row = 24; row < 30; ++row)
      for (int col = 0; col < grid.ColCount(); ++col) EXPECT_EQ(grid.Cells(col, row), QString()) << row;
  });

  Form42->StringGrid1->SetCells(2, rowOf(*Form42->StringGrid1, "Tatra banka, a.s."), QStringLiteral("9999"));
  Form1->hide();
  Form1->Show();
  Settle();
  lookUp(
      [&](const TStringGrid& grid) { EXPECT_EQ(grid.Cells(2, rowOf(grid, "Tatra banka, a.s.")), "1100"); });
  Form1->Close();
}

}  // namespace
