// The error box: shows one of five fixed messages, chosen by ErrorBoxCode
// each time a caller shows the window, and sets the code back to 0.
//
// Callers set ErrorBoxCode and then show the box through Form7->ShowModal()
// or Form7->Show(). The message is chosen when a caller shows the window
// (also when it is open already), not when the user merely switches back to
// it, so an open box keeps its text. Form7 is created at start-up and lives for the whole run.
// GUI thread only.
#pragma once

#include "FormBase.h"

class QLabel;
class QPushButton;

class TForm7 : public TFormBase {
  Q_OBJECT

 public:
  explicit TForm7(QWidget* owner = nullptr);

  // Showing by a caller chooses the message (see above); these hide the
  // base class's showing functions, so call them on a TForm7.
  int ShowModal();
  void Show();

  QLabel* Label1;
  QLabel* Image1;
  QPushButton* Button1;

  void Button1Click();

 protected:
  void FormActivate() override;
  void FormPaint(QPainter& canvas) override;

 private:
  bool messagePending_ = false;
};

extern TForm7* Form7;

// Selects the message of the error window; whoever sets it shows TForm7 right
// after, and TForm7 sets it back to 0.
extern int ErrorBoxCode;
