// The platform's dialogs as Tarvisk shows them after its start-up: the save
// dialog, the report preview with its page setup, print and printer
// properties dialogs, and the message box, each walked while it shows and
// read text by text against the Slovak a user sees.
#include "AppWindowsFixture.h"
#include "DialogService.h"

#include <QAbstractButton>
#include <QAbstractProxyModel>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPagedPaintDevice>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class PlatformDialogsTest : public AppWindowsFixture {
 protected:
  // The real dialogs show, not the test queues.
  void SetUp() override {
    // The base set-up runs first and only then is test mode switched off, so every dialog service
    // call in the test shows a real Qt dialog instead of taking an answer from a queue.
    AppWindowsFixture::SetUp();
    DialogService::Instance().SetTestMode(false);
  }
  void TearDown() override {
    // Test mode is switched back on before the base tear-down, so that tear-down and every later
    // test run with queued answers again.
    DialogService::Instance().SetTestMode(true);
    AppWindowsFixture::TearDown();
  }
};

// Runs steps inside the next modal dialog of the class named (queued before
// the call that shows it), then cancels whatever the steps left open.
void WhileModal(const char* className, std::function<void(QDialog&)> steps) {
  // A zero-delay single shot runs only once an event loop spins. For a modal dialog, that loop is
  // the dialog's own, so the call must be queued before the call that shows the dialog. The steps
  // are moved into the lambda, and the class name must outlive it, as string literals do.
  QTimer::singleShot(0, [className, steps = std::move(steps)] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // inherits() also accepts subclasses. A wrong or missing dialog records a failure, and the
    // wrong one is rejected so its modal loop returns and the test does not hang.
    if (!dialog || !dialog->inherits(className)) {
      ADD_FAILURE() << "expected a " << className
                    << ", shown: " << (dialog ? dialog->metaObject()->className() : "none");
      if (dialog) dialog->reject();
      return;
    }
    steps(*dialog);
    // Steps may already have closed the dialog themselves. Rejecting only a visible one ends the
    // modal loop exactly once.
    if (dialog->isVisible()) dialog->reject();
  });
}

// The text a control shows: a button's, a label's or a group's title.
QString Shown(const QDialog& dialog, const char* name) {
  const QString objectName = QString::fromLatin1(name);
  // The lookup goes button, then label, then group box, and the first child with that object name
  // wins.
  if (auto* button = dialog.findChild<QAbstractButton*>(objectName)) return button->text();
  if (auto* label = dialog.findChild<QLabel*>(objectName)) return label->text();
  if (auto* group = dialog.findChild<QGroupBox*>(objectName)) return group->title();
  // A missing control yields a marker that names it, so a failed comparison shows which control
  // was absent rather than an empty text.
  return QStringLiteral("<no control %1>").arg(objectName);
}

QStringList Items(const QDialog& dialog, const char* comboName) {
  QStringList items;
  // A combo that is not found gives an empty list, so a size or content check fails instead of
  // dereferencing null.
  if (auto* combo = dialog.findChild<QComboBox*>(QString::fromLatin1(comboName)))
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
  return items;
}

QStringList ButtonTexts(const QDialog& dialog) {
  QStringList texts;
  // Only visible push buttons count, in the order findChildren returns them, and the expected
  // lists below depend on that order. Buttons revealed later, such as after the print dialog's
  // options expand, appear once shown.
  for (const QPushButton* button : dialog.findChildren<QPushButton*>())
    if (button->isVisible()) texts << button->text();
  return texts;
}

QStringList TabTexts(const QDialog& dialog) {
  QStringList texts;
  // Only the first tab widget found is read.
  if (auto* tabs = dialog.findChild<QTabWidget*>())
    for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i);
  return texts;
}

// One expected text: a control's object name and the UTF-8 text it should show.
struct ControlText {
  const char* control;
  const char* text;
};

void ExpectTexts(const QDialog& dialog, std::initializer_list<ControlText> expected) {
  for (const ControlText& each : expected)
    EXPECT_EQ(Shown(dialog, each.control), QString::fromUtf8(each.text)) << each.control;
}

QString Utf8(const char* text) { return QString::fromUtf8(text); }

// The page layout part, in the page setup and in the printer properties.
void ExpectSlovakPageLayout(const QDialog& dialog) {
  // Page setup and printer properties share these object names, so one check serves both dialogs.
  ExpectTexts(dialog, {{"pagesPerSheetButtonGroup", "Rozloženie strán"},
                       {"label_2", "Strán na list:"},
                       {"label", "Poradie strán:"}});
  const QStringList orders = Items(dialog, "pagesPerSheetLayoutCombo");
  // In this void helper an ASSERT returns from the helper only. first() and last() are never read
  // from a list of the wrong size, and the calling walk goes on.
  ASSERT_EQ(orders.size(), 8);
  EXPECT_EQ(orders.first(), Utf8("Zľava doprava, zhora nadol"));
  EXPECT_EQ(orders.last(), Utf8("Zhora nadol, sprava doľava"));
  EXPECT_TRUE(Items(dialog, "pageSizeCombo").contains(Utf8("Obálka C5")));
  EXPECT_TRUE(Items(dialog, "pageSizeCombo").contains(Utf8("Vlastná")));
}

// The text the save dialog's list shows for a file or folder in a column
// (1 size, 2 type, 3 date), once the file model has read it.
QString ListCell(const QDialog& dialog, const QString& path, int column) {
  // "treeView" is the detail list inside Qt's widget-based file dialog.
  auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  auto* files = dialog.findChild<QFileSystemModel*>();
  if (!list || !files) return QStringLiteral("<no file list>");
  // The view may show the file model through a proxy. The source index is then mapped so the text
  // read is the one displayed.
  auto* shown = qobject_cast<QAbstractProxyModel*>(list->model());
  const auto cell = [&] {
    const QModelIndex index = files->index(path, column);
    return (shown ? shown->mapFromSource(index) : index).data().toString();
  };
  // The file system model fills its rows asynchronously. qWaitFor spins the event loop until the
  // cell has text or its timeout passes, and then returns a marker instead of an empty string.
  if (!QTest::qWaitFor([&] { return !cell().isEmpty(); })) return QStringLiteral("<not read>");
  return cell();
}

// A folder with a subfolder and a 2048-byte page last written on
// 5 January 2026 at 9:07.
class ListedFolder {
 public:
  // EXPECT is used because an ASSERT cannot stop a constructor. A failed step shows up later as
  // wrong list cells.
  ListedFolder() {
    EXPECT_TRUE(QDir(folder_.path()).mkdir(Utf8("Archív")));
    // encodeName gives the local 8-bit form of the accented file name for the byte writer.
    AppWindowsFixture::WriteBytes(QFile::encodeName(Page()).toStdString(), std::string(2048, 'x'));
    QFile page(Page());
    // The file is reopened read-write so setFileTime can set the modification time that column 3
    // shows.
    EXPECT_TRUE(page.open(QIODevice::ReadWrite));
    EXPECT_TRUE(
        page.setFileTime(QDateTime(QDate(2026, 1, 5), QTime(9, 7)), QFileDevice::FileModificationTime));
  }
  QString Path() const { return folder_.path(); }
  QString Page() const { return folder_.path() + Utf8("/stará.htm"); }

  void ExpectSlovakList(const QDialog& dialog) const {
    EXPECT_EQ(ListCell(dialog, folder_.path() + Utf8("/Archív"), 2), Utf8("Priečinok"));
    // 2048 bytes divided by 1024 gives 2, shown with a decimal comma and two places as "2,00 KiB".
    EXPECT_EQ(ListCell(dialog, Page(), 1), Utf8("2,00 KiB"));
    EXPECT_EQ(ListCell(dialog, Page(), 2), Utf8("Dokument HTML"));
    EXPECT_EQ(ListCell(dialog, Page(), 3), Utf8("5. 1. 2026 9:07"));
    // Every column shows its texts whole, the heading's and the rows', and
    // the last one ends inside the list.
    auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_TRUE(list);
    // Columns 1 to 3 (size, type, date) are checked, and the name column 0 is left out.
    for (int column = 1; column <= 3; ++column) {
      // The cast reaches sizeHintForColumn through the base class, where it is public. Virtual
      // dispatch still runs the tree view's own implementation.
      EXPECT_GE(list->columnWidth(column), static_cast<QAbstractItemView*>(list)->sizeHintForColumn(column))
          << column;
      EXPECT_GE(list->columnWidth(column), list->header()->sectionSizeHint(column)) << column;
    }
    // The right edge of column 3, in viewport coordinates, must not pass the viewport's width.
    EXPECT_LE(list->header()->sectionViewportPosition(3) + list->columnWidth(3), list->viewport()->width());
  }

 private:
  // The temporary folder and its contents are removed with the object, so each test lists a fresh
  // folder.
  QTemporaryDir folder_;
};

TEST_F(PlatformDialogsTest, SaveDialogSpeaksSlovakInItsButtonsAndItsFileList) {
  const ListedFolder folder;
  TSaveDialogOptions options;
  options.initialDir = folder.Path();
  options.fileName = Utf8("Faktúra");
  options.filter = QStringLiteral("htm (*.htm)");
  bool walked = false;
  WhileModal("QFileDialog", [&](QDialog& dialog) {
    walked = true;
    EXPECT_EQ(dialog.windowTitle(), Utf8("Uložiť ako"));
    EXPECT_EQ(ButtonTexts(dialog), (QStringList{Utf8("&Uložiť"), Utf8("Zrušiť")}));
    ExpectTexts(dialog, {{"lookInLabel", "Hľadať v:"},
                         {"fileNameLabel", "&Názov súboru:"},
                         {"fileTypeLabel", "Súbory typu:"}});
    folder.ExpectSlovakList(dialog);
  });
  QString chosen;
  // The walk rejects the dialog, so the save reports no file chosen.
  EXPECT_FALSE(DialogService::Instance().ExecuteSaveDialog(nullptr, options, chosen));
  // Without this check, a dialog that never showed would leave every expectation in the walk unrun
  // and the test passing.
  EXPECT_TRUE(walked);
}

// Qt opens file dialogs of its own too, as the print dialog's output file.
TEST_F(PlatformDialogsTest, FileDialogsQtOpensItselfListFilesInSlovak) {
  const ListedFolder folder;
  bool walked = false;
  WhileModal("QFileDialog", [&](QDialog& dialog) {
    walked = true;
    folder.ExpectSlovakList(dialog);
  });
  // DontUseNativeDialog forces the widget dialog that has the "treeView" list. The returned name
  // is ignored because the walk cancels.
  QFileDialog::getSaveFileName(nullptr, QString(), folder.Path(), QString(), nullptr,
                               QFileDialog::DontUseNativeDialog);
  EXPECT_TRUE(walked);
}

TEST_F(PlatformDialogsTest, MessageBoxButtonsAreSlovak) {
  bool walked = false;
  WhileModal("QMessageBox", [&](QDialog& box) {
    walked = true;
    // The expected order is Yes, No, Cancel, as ButtonTexts finds the visible buttons.
    EXPECT_EQ(ButtonTexts(box), (QStringList{Utf8("Án&o"), Utf8("&Nie"), Utf8("Zrušiť")}));
  });
  DialogService::Instance().MessageBox(Utf8("Chcete?"), Utf8("Otázka"), TMsgButtons::YesNoCancel);
  EXPECT_TRUE(walked);
}

// The preview, its page setup, its print dialog with the options shown and
// that dialog's printer properties: one walk, as a user clicks through it.
TEST_F(PlatformDialogsTest, PreviewPageSetupPrintAndPrinterPropertiesSpeakSlovak) {
  // Each walk appends its name, and the final comparison proves that all four dialogs showed, in
  // this order.
  QStringList walked;
  WhileModal("QPrintPreviewDialog", [&](QDialog& preview) {
    walked << QStringLiteral("preview");
    EXPECT_EQ(preview.windowTitle(), Utf8("Ukážka pred tlačou"));
    QAction* pageSetup = nullptr;
    QAction* print = nullptr;
    // The preview's actions are found by their displayed text, so a translation change makes the
    // asserts below fail.
    for (QAction* action : preview.findChildren<QAction*>()) {
      if (action->text() == Utf8("Nastavenie strany")) pageSetup = action;
      if (action->text() == Utf8("Tlač")) print = action;
    }
    // An ASSERT here returns from the lambda only, and WhileModal then rejects the still-visible
    // preview.
    ASSERT_NE(pageSetup, nullptr);
    ASSERT_NE(print, nullptr);

    WhileModal("QPageSetupDialog", [&](QDialog& dialog) {
      walked << QStringLiteral("page setup");
      EXPECT_EQ(dialog.windowTitle(), Utf8("Nastavenie stránky"));
      EXPECT_EQ(ButtonTexts(dialog), (QStringList{QStringLiteral("OK"), Utf8("Zrušiť")}));
      ExpectSlovakPageLayout(dialog);
    });
    // trigger() opens the page setup modally inside this callback. The walk queued just above runs
    // in that nested loop, and trigger() returns once the walk has rejected the dialog.
    pageSetup->trigger();

    WhileModal("QPrintDialog", [&](QDialog& dialog) {
      walked << QStringLiteral("print");
      QPushButton* more = nullptr;
      // The options toggle is found by its text. After the click, its label turns to "M&ožnosti
      // <<" and the extra controls checked next become visible.
      for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == Utf8("M&ožnosti >>")) more = button;
      ASSERT_NE(more, nullptr);
      more->click();
      EXPECT_EQ(ButtonTexts(dialog),
                (QStringList{Utf8("&Vlastnosti"), Utf8("&Tlačiť"), Utf8("Zrušiť"), Utf8("M&ožnosti <<")}));
      ExpectTexts(dialog, {{"pagesRadioButton", "Strany"},
                           {"pageSetLabel", "Sada strán:"},
                           {"duplex", "Obojstranná tlač"},
                           {"noDuplex", "Vypnutá"},
                           {"duplexLong", "Väzba na dlhej strane"},
                           {"duplexShort", "Väzba na krátkej strane"}});
      EXPECT_EQ(Items(dialog, "pageSetCombo"),
                (QStringList{Utf8("Všetky strany"), Utf8("Nepárne strany"), Utf8("Párne strany")}));

      WhileModal("QPrintPropertiesDialog", [&](QDialog& properties) {
        walked << QStringLiteral("properties");
        EXPECT_EQ(properties.windowTitle(), Utf8("Vlastnosti tlačiarne"));
        EXPECT_EQ(TabTexts(properties),
                  (QStringList{Utf8("Strana"), Utf8("Možnosti úlohy"), Utf8("Rozšírené")}));
        EXPECT_EQ(ButtonTexts(properties), (QStringList{QStringLiteral("OK"), Utf8("Zrušiť")}));
        ExpectSlovakPageLayout(properties);
        ExpectTexts(properties, {{"jobControlGroupBox", "Riadenie úlohy"},
                                 {"jobHoldLabel", "Naplánovaná tlač:"},
                                 {"jobBillingLabel", "Údaje pre vyúčtovanie:"},
                                 {"jobPriorityLabel", "Priorita úlohy:"},
                                 {"bannerPagesGroupBox", "Oddeľovacie strany"},
                                 {"startBannerLabel", "Na začiatku:"},
                                 {"endBannerLabel", "Na konci:"}});
        // value(0) gives an empty string when the combo is missing or empty, so the comparison
        // fails rather than crashing.
        EXPECT_EQ(Items(properties, "jobHoldComboBox").value(0), Utf8("Tlačiť ihneď"));
        EXPECT_EQ(Items(properties, "startBannerPageCombo").value(0), Utf8("Žiadna"));
      });
      // Clicking the button found by object name "properties" opens the printer properties
      // modally, and the walk queued just above runs inside it.
      dialog.findChild<QPushButton*>(QStringLiteral("properties"))->click();
    });
    // The print dialog opens modally from inside the preview's walk, and its own nested walks run
    // from there.
    print->trigger();
  });
  // The paint callback draws nothing. The preview returns once its walk rejects it.
  DialogService::Instance().ShowPrintPreview(nullptr, QStringLiteral("Report"), [](QPagedPaintDevice&) {});
  EXPECT_EQ(walked, (QStringList{QStringLiteral("preview"), QStringLiteral("page setup"),
                                 QStringLiteral("print"), QStringLiteral("properties")}));
}

}  // namespace
