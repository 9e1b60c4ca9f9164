// The print-font window: shows the print font's face name and lets the user
// pick another through the font dialog, whose font object is the print font
// itself (TForm1::PrintFont points at FontDialog1->Font). Only the face name
// is chosen and stored ([Tlac] Font in nastav.cbi of the current data
// folder). Shown non-modally; created at start-up, lives for the whole run.
// GUI thread only.
#pragma once

#include "FontDialog.h"
#include "FormBase.h"
#include "ValueLabel.h"

class QGroupBox;
class QLabel;
class QPushButton;

class TForm37 : public TFormBase {
  Q_OBJECT

 public:
  explicit TForm37(QWidget* owner = nullptr);

  // Its Font is the print font (TForm1::PrintFont points at it).
  TFontDialog* FontDialog1;
  QGroupBox* GroupBox1;
  QLabel* Image1;
  QLabel* Label3;        // information text, set when shown
  QLabel* Label1;        // "Aktuálne nastavený font pre tlač:"
  TValueLabel* Label2;   // the current face name
  QPushButton* Button1;  // "Zmeniť font"
  QPushButton* Button2;  // "Zatvor"

  void PickPrintFont();
  void Button1Click() { PickPrintFont(); }
  void Button2Click() { Close(); }

 protected:
  void FormShow() override;

 private:
  // Left := window width div 2 - caption width (Label2's font) div 2 - 10.
  void CentreLabel2();
};

// Created at start-up, lives until the program ends.
extern TForm37* Form37;
