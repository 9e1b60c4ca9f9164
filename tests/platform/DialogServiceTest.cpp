#include "DialogService.h"

#include "Application.h"
#include "Edit.h"
#include "FontDialog.h"
#include "FormBackground.h"
#include "FormBase.h"
#include "QtText.h"
#include "WindowDriving.h"

#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class DialogServiceTest : public ::testing::Test {
 protected:
  DialogService& dialogs_ = DialogService::Instance();
  ScopedDialogTestMode testMode_;
};

TEST_F(DialogServiceTest, MessageBoxesTakeQueuedAnswersElseTheirFirstButton) {
  TApplication::SetTitle("Bravik Tarvisk V. 1.3");
  dialogs_.setNextAnswer(mrNo);
  EXPECT_EQ(dialogs_.MessageBox("Zmazať?", "Pozor", TMsgButtons::YesNo), mrNo);
  EXPECT_EQ(dialogs_.MessageBox("Zmazať?", "Pozor", TMsgButtons::YesNo), mrYes);
  ShowMessage("Hotovo");
  ASSERT_EQ(dialogs_.Log().size(), 3u);
  EXPECT_EQ(dialogs_.Log()[2].name, "Bravik Tarvisk V. 1.3");
  EXPECT_EQ(dialogs_.Messages(), (QStringList{"Zmazať?", "Zmazať?", "Hotovo"}));
}

// A running program shows windows for hours; only a test keeps what was shown.
TEST(DialogServiceLog, IsKeptOnlyInTestMode) {
  DialogService& dialogs = DialogService::Instance();
  ASSERT_FALSE(dialogs.TestMode());
  dialogs.Reset();
  TFormBase form;
  form.setObjectName("Form");
  dialogs.Show(form);
  form.Close();
  EXPECT_TRUE(dialogs.Log().empty());
  {
    ScopedDialogTestMode testMode;
    dialogs.Show(form);
    form.Close();
    EXPECT_EQ(dialogs.Log().size(), 1u);
  }
}

TEST_F(DialogServiceTest, SaveDialogAnswersQueuedNameAddsExtensionAndCancels) {
  TSaveDialogOptions options;
  options.defaultExt = "htm";
  QString name = "unchanged";
  dialogs_.setNextFileName("/tmp/faktura");
  ASSERT_TRUE(dialogs_.ExecuteSaveDialog(nullptr, options, name));
  EXPECT_EQ(name, "/tmp/faktura.htm");
  dialogs_.setNextFileName("/tmp/faktura.html");
  ASSERT_TRUE(dialogs_.ExecuteSaveDialog(nullptr, options, name));
  EXPECT_EQ(name, "/tmp/faktura.html");
  name = "unchanged";
  EXPECT_FALSE(dialogs_.ExecuteSaveDialog(nullptr, options, name));  // nothing queued: Cancel
  EXPECT_EQ(name, "unchanged");
}

TEST_F(DialogServiceTest, FontDialogChangesOnlyTheFaceOfItsOwnFontObject) {
  TFontDialog dialog(nullptr, "FontDialog1");
  dialog.Font = QFont("MS Sans Serif");
  dialog.Font.setPointSize(8);
  const QFont* printFont = &dialog.Font;  // others hold the object itself
  QFont chosen("Arial");
  chosen.setPointSize(20);
  chosen.setBold(true);
  dialogs_.setNextFont(chosen);
  ASSERT_TRUE(dialog.Execute());
  EXPECT_EQ(printFont->family(), "Arial");
  EXPECT_EQ(printFont->pointSize(), 8);
  EXPECT_FALSE(printFont->bold());
  EXPECT_FALSE(dialog.Execute());  // Cancel leaves it
  EXPECT_EQ(printFont->family(), "Arial");
}

TEST(QtTextTest, SlovakLettersRoundTripAndForeignOnesBecomeQuestionMarks) {
  const QString slovak = QString::fromUtf8("Daňový doklad – Šťastný €");
  EXPECT_TRUE(CanEncodeCp1250(slovak));
  const std::string bytes = ToCp1250(slovak);
  EXPECT_EQ(bytes.size(), static_cast<size_t>(slovak.size()));
  EXPECT_EQ(ToQString(bytes), slovak);
  EXPECT_EQ(static_cast<unsigned char>(ToCp1250(QString::fromUtf8("č"))[0]), 0xE8);
  EXPECT_FALSE(CanEncodeCp1250(QString::fromUtf8("smørrebrød")));
  EXPECT_EQ(ToCp1250(QString::fromUtf8("ø😀")), "??");
}

TEST(EditTest, TypingAcceptsCp1250CharactersOnly) {
  TEdit edit(nullptr, "Edit1");
  TypeKeys(edit, QString::fromUtf8("Žilina"));
  TypeKeys(edit, QString::fromUtf8("ø"));
  TypeKeys(edit, QString::fromUtf8("ô"));
  EXPECT_EQ(edit.text(), QString::fromUtf8("Žilinaô"));
  edit.setCursorPosition(1);
  edit.insert(QString::fromUtf8("ø–€😀x"));  // a paste keeps what cp1250 holds
  EXPECT_EQ(edit.text(), QString::fromUtf8("Ž–€xilinaô"));
  EXPECT_EQ(edit.cursorPosition(), 4);
  edit.SetMaxLength(3);
  edit.clear();
  QTest::keyClicks(&edit, "12345");
  EXPECT_EQ(edit.text(), "123");
}

TEST(FormBackgroundTest, PictureIsTiledOver800By600AndTheBrushIsReset) {
  QPixmap tile(16, 16);
  tile.fill(QColor(200, 10, 10));
  QImage canvas(900, 700, QImage::Format_RGB32);
  canvas.fill(Qt::white);
  {
    QPainter painter(&canvas);
    PaintTiledBackground(painter, tile);
    EXPECT_EQ(painter.brush().style(), Qt::NoBrush);
  }
  EXPECT_EQ(canvas.pixelColor(0, 0), QColor(200, 10, 10));
  EXPECT_EQ(canvas.pixelColor(799, 599), QColor(200, 10, 10));
  EXPECT_EQ(canvas.pixelColor(800, 300), QColor(Qt::white));
  EXPECT_EQ(canvas.pixelColor(300, 600), QColor(Qt::white));
}

TEST(FormBackgroundTest, EmptyPictureLeavesCanvasAndGroupBoxAlone) {
  QImage canvas(50, 50, QImage::Format_RGB32);
  canvas.fill(Qt::white);
  {
    QPainter painter(&canvas);
    PaintTiledBackground(painter, QPixmap());
  }
  EXPECT_EQ(canvas.pixelColor(10, 10), QColor(Qt::white));
  QGroupBox box;
  ApplyBackgroundBrush(box, QPixmap());
  EXPECT_FALSE(box.autoFillBackground());
  QPixmap tile(8, 8);
  tile.fill(Qt::green);
  ApplyBackgroundBrush(box, tile);
  EXPECT_TRUE(box.autoFillBackground());
  EXPECT_EQ(box.palette().brush(QPalette::Window).texture().cacheKey(), tile.cacheKey());
}

}  // namespace
