// setup driven by the keyboard: after each page change the focus is on the
// page that shows, and Space or Enter pressed while a step works (reading the
// package, unpacking, installing) starts nothing again. Writes are slowed, so
// every step lets window messages through while the keys arrive; the files
// are then installed once, byte for byte, under one uninstall log.
#include "Edit.h"
#include "FileSystem.h"
#include "HostFilesDouble.h"
#include "QtText.h"
#include "ShellFolders.h"
#include "Stream.h"
#include "WizardTestSupport.h"

#include <QFrame>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <thread>

namespace {

using namespace wizardtest;

// A host file whose every write takes a while, as on a slow disk.
class SlowStream : public TStream {
 public:
  explicit SlowStream(std::unique_ptr<TStream> file) : file_(std::move(file)) {}
  int32_t Read(void* buffer, int32_t count) override { return file_->Read(buffer, count); }
  int32_t Write(const void* buffer, int32_t count) override {
    std::this_thread::sleep_for(std::chrono::milliseconds(8));
    return file_->Write(buffer, count);
  }
  int64_t Seek(int64_t offset, TSeekOrigin origin) override { return file_->Seek(offset, origin); }

 private:
  std::unique_ptr<TStream> file_;
};

// The host file system with slow streamed writes and, when asked, a drive
// with little free space.
class SlowFiles : public HostFilesDouble {
 public:
  std::unique_ptr<TStream> OpenStream(const std::string& path, StreamMode mode) override {
    return std::make_unique<SlowStream>(Host().OpenStream(path, mode));
  }
  bool DiskSpace(const std::string& path, uint64_t& freeBytes, uint64_t& totalBytes) override {
    if (!full) return Host().DiskSpace(path, freeBytes, totalBytes);
    freeBytes = 100;
    totalBytes = 1000;
    return true;
  }
  bool full = false;
};

// Where the window system delivers a key: the window's focused control, or
// the window itself when no control has the focus.
QWidget* KeyTarget(TForm1& form) { return form.focusWidget() ? form.focusWidget() : &form; }

// Space and Enter, pressed at every turn of the event loop while it lives.
class KeysMeanwhile {
 public:
  explicit KeysMeanwhile(TForm1& form) {
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [&form] {
      QTest::keyClick(KeyTarget(form), Qt::Key_Space);
      QTest::keyClick(KeyTarget(form), Qt::Key_Return);
    });
    timer_.start();
  }

 private:
  QTimer timer_;
};

// The user reaches the button (by Tab) and presses Space on it; Space and
// Enter follow while the step it starts works.
void PressWithKeysMeanwhile(TForm1& form, QPushButton* button) {
  button->setFocus();
  KeysMeanwhile keys(form);
  QTest::keyClick(button, Qt::Key_Space);
}

class KeysDuringStepsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* folder : {"menu", "desk"}) std::filesystem::create_directories(drive_.Host(folder));
    SetShellFoldersForTests({{"Programs", "C:\\menu"}, {"Desktop", "C:\\desk"}});
  }
  void TearDown() override {
    form_.reset();
    ResetShellFolders();
  }

  void StartOn(char mode, bool secondLayout, const std::string& lg = "[LG]\r\nSK=1\r\n") {
    input_ = Input(mode, Script("Lic=licencia\r\n", lg));
    PutPackage(drive_, Pack(input_), mode, secondLayout);
    Start(form_);
    ASSERT_FALSE(form_->Ended()) << Boxes().join("|").toStdString();
  }

  // The name of the focused control, or "" when no control has it.
  QString Focused() const { return form_->focusWidget() ? form_->focusWidget()->objectName() : QString(); }

  SetupTestDrive drive_;
  ScopedDialogTestMode dialogs_;
  SlowFiles files_;
  ScopedFileSystem scopedFiles_{files_};
  PackerInput input_;
  std::optional<TForm1> form_;
};

TEST_F(KeysDuringStepsTest, EachPageThatShowsTakesTheFocusOnItsFirstControl) {
  StartOn('0', true, "[LG]\r\nSK=1\r\nCZ=1\r\n");
  TForm1& form = *form_;
  EXPECT_EQ(Focused(), "ListBox1");
  form.ListBox1->setCurrentRow(0);
  QTest::keyClick(form.ListBox1, Qt::Key_Return);
  EXPECT_EQ(Focused(), "Button3") << "the question";

  struct Step {
    QPushButton* button;
    const char* focused;  // the control that has the focus afterwards
  };
  const Step steps[] = {
      {form.Button3, "Memo1"},              // "Áno": the licence
      {form.Button12, "Button5"},           // "Súhlasím": the directory page
      {form.Button6, "DirectoryListBox1"},  // "Zmeniť umiestnenie": the picker
      {form.Button8, "Button8"},            // "Nový adresár": the edit box shows, the page stays
      {form.Button15, "Button5"},           // "Vrátiť späť"
      {form.Button6, "DirectoryListBox1"},
      {form.Button15, "Button5"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.button->objectName().toStdString());
    step.button->setFocus();
    QTest::keyClick(step.button, Qt::Key_Space);
    EXPECT_EQ(Focused(), step.focused);
  }
  // Too little space: the notice takes the focus, and gives it back to the
  // page beneath when it closes.
  files_.full = true;
  form.Button5->setFocus();
  QTest::keyClick(form.Button5, Qt::Key_Space);
  ASSERT_TRUE(form.Panel8->isVisibleTo(&form));
  EXPECT_EQ(Focused(), "Button14");
  QTest::keyClick(form.Button14, Qt::Key_Return);
  EXPECT_FALSE(form.Panel8->isVisibleTo(&form));
  EXPECT_EQ(Focused(), "Button5");
  EXPECT_TRUE(Boxes().isEmpty()) << Boxes().join("|").toStdString();
  EXPECT_FALSE(form.Ended());
}

struct Flow {
  const char* name;
  char mode;
  bool secondLayout;
  bool picked;  // "Pokračovať" into a new directory made in the picker, else the default directory
};

void PrintTo(const Flow& flow, std::ostream* out) { *out << flow.name; }

class KeysDuringStepsFlowTest : public KeysDuringStepsTest, public ::testing::WithParamInterface<Flow> {};

TEST_P(KeysDuringStepsFlowTest, SpaceAndEnterDuringEveryStepInstallOnce) {
  const Flow flow = GetParam();
  StartOn(flow.mode, flow.secondLayout);
  TForm1& form = *form_;
  PressWithKeysMeanwhile(form, form.Button3);  // "Áno"
  ASSERT_TRUE(form.Panel7->isVisibleTo(&form)) << Boxes().join("|").toStdString();
  PressWithKeysMeanwhile(form, form.Button12);  // "Súhlasím"
  ASSERT_FALSE(form.Ended()) << Boxes().join("|").toStdString();
  std::string installed = "Tarvisk/";
  std::string newPath = "C:\\Tarvisk\\poz\\";
  if (flow.picked) {
    PressWithKeysMeanwhile(form, form.Button6);  // "Zmeniť umiestnenie"
    PressWithKeysMeanwhile(form, form.Button8);  // "Nový adresár"
    form.Edit1->SetText(QStringLiteral("Fakt"));
    PressWithKeysMeanwhile(form, form.Button10);  // "Vytvor a nastav"
    ASSERT_EQ(form.PickedNewDir, "C:\\work\\Fakt");
    PressWithKeysMeanwhile(form, form.Button7);  // "Pokračovať"
    installed = "work/Fakt/";
    newPath = "C:\\work\\Fakt\\poz\\";
  } else {
    PressWithKeysMeanwhile(form, form.Button5);  // "Súhlasím s umiestnením"
  }

  EXPECT_EQ(Boxes(), QStringList{QStringLiteral("Inštalácia bola úspešná!")});
  EXPECT_TRUE(form.Ended());
  EXPECT_TRUE(drive_.Get(installed + "Tarvisk.exe") == input_.files[0]);
  EXPECT_TRUE(drive_.Get(installed + "poz/form2.bmp") == input_.files[1]);
  EXPECT_EQ(drive_.Get(installed + "readme.txt"), input_.files[2]);
  const std::string log = drive_.Get(installed + "uninstall.log");
  EXPECT_NE(log.find("[NewPath]\r\nPath1=" + newPath + "\r\n"), std::string::npos) << log;
  EXPECT_EQ(log.find("[NewPath]"), log.rfind("[NewPath]")) << log;
  EXPECT_NE(log.find("[PathCount]\r\nCount=1\r\n"), std::string::npos) << log;
}

INSTANTIATE_TEST_SUITE_P(LayoutsAndDirectories, KeysDuringStepsFlowTest,
                         ::testing::Values(Flow{"StoredBesideSetupDefault", '0', true, false},
                                           Flow{"StoredInSetupPicked", '0', false, true},
                                           Flow{"LZ12InSetupDefault", '1', false, false},
                                           Flow{"PlugArcBesideSetupPicked", '2', true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Whatever reaches a button while an install works, even a click on the one
// that started it, starts no second install.
TEST_F(KeysDuringStepsTest, AClickDuringTheInstallStartsNothing) {
  StartOn('0', true);
  TForm1& form = *form_;
  form.Button3->click();
  form.Button12->click();
  ASSERT_TRUE(form.Panel4->isVisibleTo(&form));
  QTimer clicks;
  clicks.setInterval(0);
  QObject::connect(&clicks, &QTimer::timeout, &clicks, [&form] { form.Button5->click(); });
  clicks.start();
  form.Button5->click();
  clicks.stop();
  EXPECT_EQ(Boxes(), QStringList{QStringLiteral("Inštalácia bola úspešná!")});
  EXPECT_TRUE(drive_.Get("Tarvisk/Tarvisk.exe") == input_.files[0]);
  const std::string log = drive_.Get("Tarvisk/uninstall.log");
  EXPECT_NE(log.find("[PathCount]\r\nCount=1\r\n"), std::string::npos) << log;
}

}  // namespace
