// Opens a backup for viewing in place of the live data: a complete backup
// directory becomes the main window's data folder, the profile and print
// font are reloaded, and the main window shows the open-backup state (tool
// button 6 with the backup's comment, "Zatvoriť zálohu" on, "Otvoriť
// zálohu" off). Created at start-up, shown modally, lives for the whole
// run. GUI thread only.
#pragma once

#include "FormBase.h"

class QGroupBox;
class QPushButton;
class TDirectoryListBox;
class TDriveComboBox;

class TForm39 : public TFormBase {
  Q_OBJECT

 public:
  explicit TForm39(QWidget* owner = nullptr);

  QGroupBox* GroupBox1;
  TDirectoryListBox* DirectoryListBox1;
  TDriveComboBox* DriveComboBox1;
  QPushButton* Button1;  // "Zatvoriť"
  QPushButton* Button2;  // "Otvoriť zálohu"

  void OpenBackup();
  void Button1Click() { Close(); }
  void Button2Click() { OpenBackup(); }

 protected:
  void FormPaint(QPainter& canvas) override;
};

// Created at start-up, lives until the program ends.
extern TForm39* Form39;
