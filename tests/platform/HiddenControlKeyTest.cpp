// A control hidden in its window takes no key, though it kept the focus: a
// panel hidden by its own button leaves that button focused when nothing
// else can take the focus, and Space or Enter must not press it again.
#include "DialogService.h"
#include "FormBase.h"

#include <QFrame>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(HiddenControlKeyTest, AButtonHiddenWithItsPanelTakesNoKey) {
  ScopedDialogTestMode testMode;
  TFormBase form;
  form.SetClientSize(300, 200);
  auto* panel = new QFrame(&form);
  panel->setGeometry(10, 10, 200, 100);
  auto* button = new QPushButton(QStringLiteral("Áno"), panel);
  button->setGeometry(10, 10, 75, 25);
  int presses = 0;
  QObject::connect(button, &QPushButton::clicked, [&] {
    ++presses;
    panel->hide();
  });
  form.Show();
  button->setFocus();
  QTest::keyClick(button, Qt::Key_Space);
  ASSERT_EQ(presses, 1);
  ASSERT_FALSE(button->isVisibleTo(&form));
  for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
    QTest::keyClick(form.focusWidget() ? form.focusWidget() : &form, key);
    EXPECT_EQ(presses, 1) << key;
  }
  // Shown again, it takes its keys as before.
  panel->show();
  button->setFocus();
  QTest::keyClick(button, Qt::Key_Space);
  EXPECT_EQ(presses, 2);
  form.Close();
}

}  // namespace
