// Copies a backup over the data files of the current data folder, after a
// confirmation panel that locks the directory choice. The six data files
// are replaced together: a failure (the error box names the file) leaves
// every current data file as it was, and the window stays open with the
// panel hidden and the choice unlocked. Created at start-up, shown modally,
// lives for the whole run.
// GUI thread only.
#pragma once

#include "FormBase.h"

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class TDirectoryListBox;
class TDriveComboBox;

class TForm40 : public TFormBase {
  Q_OBJECT

 public:
  explicit TForm40(QWidget* owner = nullptr);

  QGroupBox* GroupBox1;
  QLabel* Label1;  // the warning
  TDirectoryListBox* DirectoryListBox1;
  TDriveComboBox* DriveComboBox1;
  QFrame* Panel1;        // the confirmation
  QPushButton* Button3;  // "Obnoviť" on the panel
  QPushButton* Button4;  // "Zrušiť" on the panel
  QPushButton* Button1;  // "Obnoviť"
  QPushButton* Button2;  // "Zrušiť"

  void RestoreBackup();
  void Button1Click();
  void Button2Click() { Close(); }
  void Button3Click() { RestoreBackup(); }
  void Button4Click();

 protected:
  void FormShow() override;
  void FormPaint(QPainter& canvas) override;

 private:
  void SetChoiceEnabled(bool enabled);
};

// Created at start-up, lives until the program ends.
extern TForm40* Form40;
