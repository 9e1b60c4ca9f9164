// setup's one window, TForm1: every wizard page is a panel on it, shown,
// hidden and centred as the installation goes on (language list, question,
// reading the script, work overview, licence, directory, directory picker,
// too little space, disk gauges). The package work (trailer, temporary files,
// script, unpacking) is windowless in installer/core; the window calls it
// with its progress bar and the message pump, and owns the controls.
//
// The installer ends by closing this window (EndInstaller); nothing further
// of the current action runs once Ended() is true. Creating the window runs
// FormCreate; when that ends the installer, the window is never shown.
// GUI thread only.
#pragma once

#include "FormBase.h"
#include "SetupState.h"

#include <QPoint>
#include <QString>

#include <functional>
#include <map>
#include <string>

class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class TDirectoryListBox;
class TDriveComboBox;
class TEdit;
class TGauge;
struct UnpackEvents;

class TForm1 : public TFormBase, public SetupState {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* owner = nullptr);
  ~TForm1() override;

  // True once the installer has been asked to end.
  bool Ended() const { return ended_; }
  // Closes the window (at once when shown, else it is never shown).
  void EndInstaller();
  // Lets pending window messages through.
  void ProcessMessages();
  // A box with the application title as caption and an OK button.
  void ShowText(const std::string& cp1250Text);
  // Places a page at (W/2 - a, H/2 - b) of the window's current size, each
  // half truncated toward zero.
  void PlacePage(QWidget* page, int a, int b);
  // The failure handlers' common end: temporary files deleted, the
  // language's failure text, the installer ended.
  void FailAndEnd();

  // ---- start-up and the package (install_unpaker.cpp) ----
  void FormCreate();
  void FormShow() override;
  void CheckTrailer();
  std::string GetTempDir();
  void ExtractInstallScript();
  void CopyPackedBlock();
  void UnpackFromExecutable();
  void UnpackFromDataFile();
  void DecompressProgress(int percent);
  void ReadInstallScript();
  void DeleteTempFiles();

  // ---- languages and the first pages (install_languages.cpp) ----
  void ResetWizard();
  void ReadLanguages();
  void ApplyChosenLanguage();
  void SetSlovakTexts();
  void SetCzechTexts();
  void SetEnglishTexts();
  void Button16Click();
  void ListBox1KeyPress(int key);
  void Button3Click();
  void Button4Click();
  void Button12Click();
  void Button13Click();
  void Button2Click();
  void Panel12Click();
  void BitBtn1Click();

  // ---- directories and disk space (install_directory.cpp) ----
  void ShowDirectoryPage();
  void ShowDirectoryPicker();
  void CreatePickedDirectory();
  void StartDefaultInstall();
  void CheckSpaceForPickedDir();
  void CheckSpaceForDefaultDir();
  void ShowDiskGauges();
  void Button5Click();
  void Button6Click();
  void Button7Click();
  void Button8Click();
  void Button9Click();
  void Button10Click();
  void Button11Click();
  void Button14Click();
  void Button15Click();
  void DriveComboBox1Change();

  // ---- the install engine (install_engine.cpp) ----
  void LoadLicenceText();
  std::string GetWindowsDir();
  void InstallToPickedDir();
  void InstallToDefaultDir();

  // ---- controls (objectName = member name) ----
  QLabel* Image1 = nullptr;
  QLabel* Label3;
  QLabel* Label19;
  QLabel* Label11;

  QFrame* Panel10;  // language list
  QLabel* Label30;
  QListWidget* ListBox1;
  QPushButton* Button16;
  QFrame* Panel12;

  QFrame* Panel3;  // question
  QGroupBox* GroupBox3;
  QLabel* Image5;
  QLabel* Label6;
  QLabel* Label7;
  QPushButton* Button3;
  QPushButton* Button4;

  QFrame* Panel9;  // reading the script
  QLabel* Image7;
  QLabel* Label17;
  QLabel* Label16;
  QLabel* Label18;

  QFrame* Panel1;  // work overview
  QGroupBox* GroupBox1;
  QLabel* Label1;
  QLabel* Label29;
  QLabel* Label31;
  QLabel* Label2;
  QLabel* Label20;
  QProgressBar* ProgressBar1;
  QPushButton* BitBtn1;

  QFrame* Panel7;  // licence
  QLabel* Label13;
  QLabel* Label28;
  QPlainTextEdit* Memo1;
  QPushButton* Button12;
  QPushButton* Button13;

  QFrame* Panel4;  // directory
  QGroupBox* GroupBox4;
  QLabel* Label8;
  QLabel* Label9;
  QPushButton* Button5;
  QPushButton* Button6;
  QPushButton* Button11;

  QFrame* Panel5;  // directory picker
  QGroupBox* GroupBox5;
  TDirectoryListBox* DirectoryListBox1 = nullptr;
  TDriveComboBox* DriveComboBox1 = nullptr;
  TEdit* Edit1;
  QPushButton* Button10;
  QPushButton* Button7;
  QPushButton* Button8;
  QPushButton* Button15;
  QPushButton* Button9;

  QFrame* Panel8;  // too little space
  QGroupBox* GroupBox7;
  QLabel* Image4;
  QLabel* Label14;
  QLabel* Label15;
  QPushButton* Button14;

  QFrame* Panel6;  // disk gauges
  QGroupBox* GroupBox6;
  TGauge* Gauge1;
  TGauge* Gauge2;
  QLabel* Image2;
  QLabel* Image3;

  QFrame* Panel2;  // never shown
  QGroupBox* GroupBox2;
  QPushButton* Button1;
  QPushButton* Button2;

  // Set by BitBtn1; nothing reads it.
  bool BitBtn1Pressed = false;

 protected:
  // Closing from the title bar deletes the temporary files as the ending
  // buttons do; while a handler works (an unpack, an install), the close
  // waits for it to return.
  bool FormCloseQuery() override;
  // Enter in ListBox1 and a mouse press on Panel12 reach their handlers; a
  // page shown or hidden moves the focus (WatchPages).
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The window takes its final size once the window system tells its frame:
  // the background, the pages and the credit line follow it.
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildControls();
  void ConnectHandlers();
  // Our own pictures for Image1 to Image5 and Image7 (WizardPictures.cpp).
  void DrawPictures();
  // The temporary folder, or its English-only failure text and the end.
  bool ChooseTempDirOrEnd();
  // One of the two unpack routines of installer/core with the work panel.
  void RunUnpack(void (*unpack)(SetupState&, const UnpackEvents&));
  // Stored mode at "Áno": the packed block's copy (first layout) and the
  // check of the data file's size; a failure ends with the failure text.
  void PrepareStoredData();

  // Shows the credit line and the question page once a language is applied.
  void ShowCreditAndQuestion();
  void DeleteTempFilesAndEnd();
  // Runs a handler; a title-bar close asked meanwhile is carried out after it.
  // A handler lets window messages through while it works (unpacking,
  // installing): a key or click that would start a handler meanwhile runs
  // nothing, so no step starts again from inside itself.
  void RunBusy(const std::function<void()>& handler);

  // The focus follows the pages (WizardFocus.cpp): a page that shows takes it
  // on its first control, and when the page holding it hides, it goes to the
  // first control of the page still shown, else to no control at all, so
  // Enter and Space act only on what the user sees.
  void WatchPages();
  void PageShown(QWidget* page);
  void PageHidden(QWidget* page);

  bool ended_ = false;
  int busy_ = 0;
  bool closeAsked_ = false;
  bool shown_ = false;  // the start-up pages run at the first showing only
  // The offsets (a, b) each page was last placed with (PlacePage).
  std::map<QWidget*, QPoint> pageOffsets_;
};

extern TForm1* Form1;
