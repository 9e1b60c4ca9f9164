// The company search "Vyhladanie firmy": takes the search text and shows the
// companies whose name holds it in the search results THladajAdresu, which
// it creates for one modal showing, hands the text and frees after it.
//
// Created at start-up, lives for the whole run (the typed text stays);
// shown modally from the menu. GUI thread only.
#pragma once

#include "FormBase.h"

class QGroupBox;
class QLabel;
class QPushButton;
class TEdit;

class THladajFirmu : public TFormBase {
  Q_OBJECT

 public:
  explicit THladajFirmu(QWidget* owner = nullptr);

  QGroupBox* GroupBox1;
  QLabel* Label1;
  TEdit* Edit1;          // the search text, no length limit
  QPushButton* Button1;  // "Hľadať"
  QPushButton* Button2;  // "Zrušiť"

  void Button1Click();
  void Button2Click() { Close(); }

 protected:
  void FormPaint(QPainter& canvas) override;
};

// Created at start-up, lives until the program ends.
extern THladajFirmu* HladajFirmu;
