// The search of issued documents by customer name: the user types part of a
// name and "Hľadať" opens the results (TVyhFakt) over this window, which
// stays open with its text. Shown non-modally from the main menu; created at
// start-up, lives for the whole run. GUI thread only.
#pragma once

#include "FormBase.h"

#include <QString>

class QGroupBox;
class QLabel;
class QPushButton;
class TEdit;

class TVyhladajFakturu : public TFormBase {
  Q_OBJECT

 public:
  explicit TVyhladajFakturu(QWidget* owner = nullptr);

  QGroupBox* GroupBox1;
  QLabel* Label1;
  TEdit* Edit1;
  QPushButton* Button2;  // "Hľadať"
  QPushButton* Button1;  // "Zrušiť"

  // What Edit1 held when "Hľadať" was pressed, handed to the results window.
  QString SearchText;

  void Button2Click();
  void Button1Click() { Close(); }

 protected:
  void FormPaint(QPainter& canvas) override;
};

// Created at start-up, lives until the program ends.
extern TVyhladajFakturu* VyhladajFakturu;
