// Creates a backup of the data files in a chosen directory: the six data
// files of the current data folder copied byte for byte (a missing one as an
// empty file) and zaldat.dat with the comment. Each file that fails gets its
// own message and the run goes on. Also creates a subdirectory to back up
// into. Created at start-up, shown modally, lives for the whole run; its
// directory choice keeps its place between showings. GUI thread only.
#pragma once

#include "FormBase.h"

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class TDirectoryListBox;
class TDriveComboBox;
class TEdit;

class TForm38 : public TFormBase {
  Q_OBJECT

 public:
  explicit TForm38(QWidget* owner = nullptr);

  QGroupBox* GroupBox1;
  TDirectoryListBox* DirectoryListBox1;
  TDriveComboBox* DriveComboBox1;
  TEdit* Edit2;          // name of a subdirectory
  QPushButton* Button3;  // "Vytvoriť podadresár  a nastaviť"
  TEdit* Edit1;          // the comment, 200 characters
  QFrame* Panel1;        // progress: "Zálohuje sa:" and Label3
  QLabel* Label3;        // the file being copied
  QPushButton* Button1;  // "Zatvoriť"
  QPushButton* Button2;  // "Vytvoriť zálohu"

  void Button3Click();
  void CreateBackup();
  void Button1Click() { Close(); }
  void Button2Click() { CreateBackup(); }

 protected:
  void FormShow() override;
  void FormPaint(QPainter& canvas) override;
};

// Created at start-up, lives until the program ends.
extern TForm38* Form38;
