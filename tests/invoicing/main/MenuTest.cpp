// The main window's menu and tool bar: every item and button in its place
// with its caption, hint and picture, and each opens its window, modally or
// not, through the dialog service.
#include "FormBase.h"
#include "MainWindowFixture.h"
#include "addressbook/HladajAdresu.h"
#include "editor/Unit3.h"
#include "lists/Unit27.h"
#include "main/Unit1.h"
#include "received/Unit28.h"
#include "received/Unit31.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include <functional>

namespace {

using MenuTest = MainWindowFixture;

// Renders a menu as "title: name=text | name=text", with each separator as "-", so order, object
// names and captions compare as one string. For example, a menu "A" with X="x", a separator and
// Y="y" gives "A: X=x | - | Y=y".
QString Describe(QMenu* menu) {
  QStringList items;
  for (QAction* a : menu->actions()) {
    items << (a->isSeparator() ? QStringLiteral("-") : a->objectName() + "=" + a->text());
  }
  return menu->title() + ": " + items.join(" | ");
}

// Walks each top-level entry of the menu bar in order. A top-level entry must have no picture, and
// every non-separator item beneath it must have one.
TEST_F(MenuTest, MenuHoldsEveryItemInOrderWithPictures) {
  StartWith({});
  const QStringList expected = {
      QString::fromUtf8(
          "Faktúry: Vystavi1=Vystaviť novú | Vetkyvydan2=Všetky vydané | Vyhadavydan1=Vyhľadať vydanú | - | "
          "Prijanov2=Prijať novú došlú | Vetkyprijat1=Všetky prijaté | VyhadaprijatFA1=Vyhľadať prijatú  | "
          "- | Exportpreemail1=Export pre email | - | Vymazadatabzy1=Vymazať databázy | - | Koniec1=Koniec"),
      QString::fromUtf8("Bankové účty: Vetkyty1=Prehľad účtov | Banky1=Banky"),
      QString::fromUtf8("Adresár: Pridajnovadresu1=Nový záznam | Vetkyzaznamy1=Zobraziť všetko | "
                        "Vyhadajfirmu1=Vyhľadať firmu"),
      QString::fromUtf8("Zálohovanie: Vytvorizlohu1=Vytvoriť zálohu | Obnovizozlohy1=Otvoriť zálohu | "
                        "Zatvorizlohu1=Zatvoriť zálohu | - | Otvorirok1=Obnoviť zo zálohy"),
      QString::fromUtf8("Nastavenia: Faktry2=Faktúry | Tvojet1=Váš profil | Prostredie1=Tlačové prostredie"),
      QString::fromUtf8("Servis: Manul1=Manuál | Licencia2=Licencia"),
  };
  QStringList actual;
  for (QAction* top : Form1->MainMenu1->actions()) {
    // Stops the test before Describe dereferences a missing submenu.
    ASSERT_TRUE(top->menu());
    actual << Describe(top->menu());
    EXPECT_TRUE(top->icon().isNull()) << top->text().toStdString();
    for (QAction* a : top->menu()->actions()) {
      if (!a->isSeparator()) {
        EXPECT_FALSE(a->icon().isNull()) << a->objectName().toStdString();
      }
    }
  }
  // Comparing the whole list also catches an added or dropped top-level menu, not only a changed
  // item.
  EXPECT_EQ(actual, expected);
  // Pins this caption exactly, including its final space, which is hard to see inside the joined
  // string.
  EXPECT_EQ(Form1->VyhadaprijatFA1->text(), QString::fromUtf8("Vyhľadať prijatú "));
}

TEST_F(MenuTest, ToolBarHasSixButtonsInOrderWithHintsAndPictures) {
  StartWith({});
  ShowMainWindow();
  // The list is in the expected left-to-right order: ToolButton4 comes before ToolButton3.
  const QList<QToolButton*> buttons = {Form1->ToolButton1, Form1->ToolButton2, Form1->ToolButton4,
                                       Form1->ToolButton3, Form1->ToolButton5, Form1->ToolButton6};
  const QStringList hints = {QString::fromUtf8("Vystaviť faktúru"),
                             QString::fromUtf8("Všetky vystavené faktúry"),
                             "Nastavenia",
                             QString::fromUtf8("Vložiť adresu do adresára"),
                             QString::fromUtf8("Celý adresár"),
                             QString::fromUtf8("Otvorená záloha")};
  Form1->ToolButton6->setVisible(true);  // to measure its place
  for (int i = 0; i < buttons.size(); ++i) {
    EXPECT_EQ(buttons[i]->toolTip(), hints[i]);
    EXPECT_EQ(buttons[i]->size(), QSize(40, 38));
    EXPECT_EQ(buttons[i]->iconSize(), QSize(32, 32));
    // QIcon::pixmap does not scale an image up, so a 32x32 result needs an image at least that
    // large. A null icon gives an empty pixmap and fails here.
    EXPECT_EQ(buttons[i]->icon().pixmap(32, 32).size(), QSize(32, 32)) << i;
    if (i > 0) {
      // Each button must lie strictly to the right of the one listed before it.
      EXPECT_LT(buttons[i - 1]->x(), buttons[i]->x());
    }
  }
}

// How a command showed its window.
struct Opening {
  // How the window was opened, compared against the expected Modal or Show.
  DialogService::Kind kind;
  // Object name of the window that was opened.
  QString window;
};

// Reads only the newest entry of the dialog service's log. An empty log gives Message/"nothing",
// so the checks fail with a readable name instead of reading an empty container.
Opening LastOpening() {
  const auto& log = DialogService::Instance().Log();
  if (log.empty()) return {DialogService::Kind::Message, "nothing"};
  return {log.back().kind, log.back().name};
}

TEST_F(MenuTest, EveryCommandOpensItsWindowModallyOrNot) {
  using K = DialogService::Kind;
  // One row per command: how to fire it, how its window must open, and that window's object name.
  // Tool buttons repeat some menu commands and must open the same windows.
  struct Case {
    const char* command;
    std::function<void()> run;
    K kind;
    const char* window;
  } cases[] = {
      {"Vetkyvydan2", [] { Form1->Vetkyvydan2->trigger(); }, K::Modal, "Form17"},
      {"Vyhadavydan1", [] { Form1->Vyhadavydan1->trigger(); }, K::Show, "VyhladajFakturu"},
      {"Vetkyprijat1", [] { Form1->Vetkyprijat1->trigger(); }, K::Modal, "VsetkyPrijate"},
      {"VyhadaprijatFA1", [] { Form1->VyhadaprijatFA1->trigger(); }, K::Modal, "VyhlPrij"},
      {"Exportpreemail1", [] { Form1->Exportpreemail1->trigger(); }, K::Show, "ExportRTF"},
      {"Vymazadatabzy1", [] { Form1->Vymazadatabzy1->trigger(); }, K::Modal, "Form41"},
      {"Vetkyty1", [] { Form1->Vetkyty1->trigger(); }, K::Modal, "FaktUcty"},
      {"Banky1", [] { Form1->Banky1->trigger(); }, K::Modal, "Form42"},
      {"Pridajnovadresu1", [] { Form1->Pridajnovadresu1->trigger(); }, K::Modal, "Form5"},
      {"Vetkyzaznamy1", [] { Form1->Vetkyzaznamy1->trigger(); }, K::Modal, "Form9"},
      {"Vyhadajfirmu1", [] { Form1->Vyhadajfirmu1->trigger(); }, K::Modal, "HladajFirmu"},
      {"Vytvorizlohu1", [] { Form1->Vytvorizlohu1->trigger(); }, K::Modal, "Form38"},
      {"Obnovizozlohy1", [] { Form1->Obnovizozlohy1->trigger(); }, K::Modal, "Form39"},
      {"Otvorirok1", [] { Form1->Otvorirok1->trigger(); }, K::Modal, "Form40"},
      {"Faktry2", [] { Form1->Faktry2->trigger(); }, K::Modal, "NastavFakt"},
      {"Tvojet1", [] { Form1->Tvojet1->trigger(); }, K::Modal, "Form4"},
      {"Prostredie1", [] { Form1->Prostredie1->trigger(); }, K::Show, "Form37"},
      {"Manul1", [] { Form1->Manul1->trigger(); }, K::Modal, "Form19"},
      {"Licencia2", [] { Form1->Licencia2->trigger(); }, K::Modal, "Form10"},
      {"ToolButton2", [] { Form1->ToolButton2->click(); }, K::Modal, "Form17"},
      {"ToolButton4", [] { Form1->ToolButton4->click(); }, K::Modal, "Form4"},
      {"ToolButton3", [] { Form1->ToolButton3->click(); }, K::Modal, "Form5"},
      {"ToolButton5", [] { Form1->ToolButton5->click(); }, K::Modal, "Form9"},
  };
  StartWith({});
  ShowMainWindow();
  for (const Case& c : cases) {
    // Every case starts from a reset service, because LastOpening reads only the last log entry.
    DialogService::Instance().Reset();
    bool driven = false;
    if (c.kind == K::Modal) {
      // Acts for the user of a modal window. It records that it ran, checks the window's name and
      // modality while the main window stays visible, then ends the window with mrOk. Capturing c
      // by reference is fine because the driver runs during this iteration.
      DialogService::Instance().setNextModalDriver([&driven, &c](TFormBase& shown) {
        driven = true;
        EXPECT_EQ(shown.objectName(), c.window) << c.command;
        EXPECT_TRUE(shown.isModal()) << c.command;
        EXPECT_TRUE(Form1->isVisible());
        shown.SetModalResult(mrOk);
      });
    }
    c.run();
    Settle();
    const Opening opening = LastOpening();
    EXPECT_EQ(opening.kind, c.kind) << c.command;
    EXPECT_EQ(opening.window, c.window) << c.command;
    if (c.kind == K::Modal) {
      EXPECT_TRUE(driven) << c.command;
    } else {
      // A non-modal window may be a child of Form1 or a top-level widget, so both places are
      // searched. Among top-level widgets with that name, the last one found wins.
      TFormBase* shown = Form1->findChild<TFormBase*>(c.window);
      if (!shown) {
        for (QWidget* w : QApplication::topLevelWidgets()) {
          if (w->objectName() == c.window) shown = qobject_cast<TFormBase*>(w);
        }
      }
      ASSERT_TRUE(shown) << c.command;
      EXPECT_TRUE(shown->isVisible()) << c.command;
      EXPECT_FALSE(shown->isModal()) << c.command;
      // An enabled main window shows that the window just opened does not block it.
      EXPECT_TRUE(Form1->isEnabled()) << c.command;
      // Closed so the next case does not find a leftover window with the same name.
      shown->Close();
    }
  }
}

// Windows created on demand: the global pointer is null before the command, points at the shown
// window (parented to Form1) while it runs modally, and is null again after it closes.
TEST_F(MenuTest, OnDemandWindowsLiveExactlyWhileTheyAreShown) {
  struct Case {
    const char* command;
    std::function<void()> run;
    std::function<TFormBase*()> global;
    const char* window;
  } cases[] = {
      {"Vystavi1", [] { Form1->Vystavi1->trigger(); }, [] { return static_cast<TFormBase*>(Form3); },
       "Form3"},
      {"ToolButton1", [] { Form1->ToolButton1->click(); }, [] { return static_cast<TFormBase*>(Form3); },
       "Form3"},
      {"Prijanov2", [] { Form1->Prijanov2->trigger(); },
       [] { return static_cast<TFormBase*>(PrijNovejFakt); }, "PrijNovejFakt"},
  };
  StartWith({});
  ShowMainWindow();
  // These search windows must not be created at startup either, only on demand.
  EXPECT_EQ(HladajAdresu, nullptr);
  EXPECT_EQ(VyhFakt, nullptr);
  EXPECT_EQ(VyhPrijFakt, nullptr);
  for (const Case& c : cases) {
    EXPECT_EQ(c.global(), nullptr) << c.command;
    bool driven = false;
    // Every case here is modal. The driver closes the window instead of setting a modal result,
    // which exercises the close path that frees it.
    DialogService::Instance().setNextModalDriver([&](TFormBase& shown) {
      driven = true;
      EXPECT_EQ(c.global(), &shown) << c.command;
      EXPECT_EQ(shown.objectName(), c.window) << c.command;
      EXPECT_EQ(shown.parentWidget(), Form1) << c.command;  // owned by the main window
      shown.Close();
    });
    c.run();
    EXPECT_TRUE(driven) << c.command;
    EXPECT_EQ(c.global(), nullptr) << c.command;
    // Together with the null global, a missing child shows the window was destroyed, not just
    // hidden.
    EXPECT_EQ(Form1->findChild<TFormBase*>(c.window), nullptr) << c.command;  // freed
  }
}

TEST_F(MenuTest, KoniecClosesTheMainWindow) {
  StartWith({});
  ShowMainWindow();
  // Only the main window's visibility is checked, not whether the application quits.
  Form1->Koniec1->trigger();
  EXPECT_FALSE(Form1->isVisible());
}

}  // namespace
