// TForm1's controls: the panels of the wizard pages with their content, at
// their design sizes. Their places on the window are set when a page is shown.
#include "Application.h"
#include "Controls.h"
#include "DirectoryListBox.h"
#include "DriveComboBox.h"
#include "Edit.h"
#include "Gauge.h"
#include "QtText.h"
#include "WindowsDrives.h"
#include "WindowsFiles.h"
#include "install_unpaker.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

namespace {

// The widget is created with parent as its last constructor argument, so the Qt parent owns it and
// deletes it with the form. The object name lets it be looked up by name.
template <class T, class... Args>
T* Make(QWidget* parent, const char* name, Args&&... args) {
  T* widget = new T(std::forward<Args>(args)..., parent);
  widget->setObjectName(QLatin1String(name));
  return widget;
}

// Every panel starts hidden at its design size. A page appears only when its own routine shows it
// and places it with PlacePage.
QFrame* MakePanel(QWidget* parent, const char* name, int width, int height) {
  auto* panel = Make<QFrame>(parent, name);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setAutoFillBackground(true);
  panel->resize(width, height);
  panel->hide();
  return panel;
}

// Pictures are stretched to their rectangle, so the 562 by 520 background fills whatever rectangle
// Image1 is given.
QLabel* MakePicture(QWidget* parent, const char* name, const QRect& place) {
  auto* picture = Make<QLabel>(parent, name);
  picture->setGeometry(place);
  picture->setScaledContents(true);
  return picture;
}

// Sets size, weight and text colour together. The colour goes into the palette's WindowText role,
// which a label uses for its text.
void SetFont(QWidget* widget, int pixelHeight, bool bold, const QColor& colour) {
  QFont font = widget->font();
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  widget->setFont(font);
  QPalette colours = widget->palette();
  colours.setColor(QPalette::WindowText, colour);
  widget->setPalette(colours);
}

}  // namespace

void TForm1::BuildControls() {
  // Image1 is made first, so every later sibling is stacked above it. It takes the form's current
  // rectangle, and resizeEvent keeps it matched.
  Image1 = MakePicture(this, "Image1", rect());
  Label3 = MakeLabel(this, "Label3", {}, 24, 24);
  SetFont(Label3, 33, true, Qt::white);
  Label19 = MakeLabel(this, "Label19", {}, 24, 64);
  SetFont(Label19, 16, true, Qt::yellow);
  Label11 = MakeLabel(this, "Label11", {}, 30, 440);
  SetFont(Label11, 15, false, Qt::white);

  Panel10 = MakePanel(this, "Panel10", 177, 177);
  Label30 = MakeLabel(Panel10, "Label30", QStringLiteral("Language:"), 12, 8);
  ListBox1 = Make<QListWidget>(Panel10, "ListBox1");
  ListBox1->setGeometry(12, 26, 153, 106);
  Button16 = MakeButton(Panel10, "Button16", QStringLiteral("Ok"), {51, 141, 75, 25});
  // A 10 by 10 panel inside the language panel, hidden like every panel; ConnectHandlers puts the
  // form's event filter on it.
  Panel12 = MakePanel(Panel10, "Panel12", 10, 10);

  Panel3 = MakePanel(this, "Panel3", 449, 130);
  GroupBox3 = MakeGroupBox(Panel3, "GroupBox3", {}, {8, 4, 433, 118});
  Image5 = MakePicture(Panel3, "Image5", {20, 26, 48, 48});
  Label6 = MakeLabel(Panel3, "Label6", {}, 82, 28);
  Label7 = MakeLabel(Panel3, "Label7", {}, 122, 50);
  SetFont(Label7, 17, false, Qt::blue);
  Button3 = MakeButton(Panel3, "Button3", QStringLiteral("Áno"), {138, 86, 75, 25});
  Button4 = MakeButton(Panel3, "Button4", QStringLiteral("Nie"), {236, 86, 75, 25});

  Panel9 = MakePanel(this, "Panel9", 400, 41);
  Image7 = MakePicture(Panel9, "Image7", {6, 4, 32, 32});
  Label17 = MakeLabel(Panel9, "Label17", {}, 46, 4);
  Label16 = MakeLabel(Panel9, "Label16", {}, 46, 21);
  Label18 = MakeLabel(Panel9, "Label18", {}, 350, 21);

  Panel1 = MakePanel(this, "Panel1", 361, 113);
  GroupBox1 = MakeGroupBox(Panel1, "GroupBox1", {}, {8, 4, 345, 101});
  Label1 = MakeLabel(Panel1, "Label1", {}, 20, 24);
  Label29 = MakeLabel(Panel1, "Label29", {}, 20, 24);
  Label31 = MakeLabel(Panel1, "Label31", {}, 20, 24);
  Label2 = MakeLabel(Panel1, "Label2", {}, 20, 44);
  Label20 = MakeLabel(Panel1, "Label20", {}, 280, 24);
  // Label20 stays hidden until the engine's ShowEntryCounter shows it on the work panel.
  Label20->hide();
  ProgressBar1 = Make<QProgressBar>(Panel1, "ProgressBar1");
  ProgressBar1->setGeometry(20, 70, 321, 17);
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(0);
  ProgressBar1->setTextVisible(false);
  BitBtn1 = MakeButton(Panel1, "BitBtn1", QStringLiteral("Zrušiť"), {270, 40, 75, 25});
  // The cancel button is built hidden, and nothing here shows it.
  BitBtn1->hide();

  Panel7 = MakePanel(this, "Panel7", 450, 313);
  Label13 = MakeLabel(Panel7, "Label13", {}, 10, 10);
  SetBold(*Label13);
  Label28 = MakeLabel(Panel7, "Label28", {}, 130, 10);
  // Keeps the label's current pixel size and changes only weight and colour.
  SetFont(Label28, Label28->fontInfo().pixelSize(), true, Qt::blue);
  Memo1 = Make<QPlainTextEdit>(Panel7, "Memo1");
  Memo1->setGeometry(10, 30, 430, 240);
  Memo1->setReadOnly(true);
  // The licence keeps its lines as written. Both scroll bars are always present, so long and wide
  // text can be reached.
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Button12 = MakeButton(Panel7, "Button12", QStringLiteral("Súhlasím"), {130, 278, 89, 25});
  Button13 = MakeButton(Panel7, "Button13", QStringLiteral("Nesúhlasím"), {231, 278, 89, 25});

  Panel4 = MakePanel(this, "Panel4", 433, 120);
  GroupBox4 = MakeGroupBox(Panel4, "GroupBox4", {}, {8, 4, 417, 108});
  Label8 = MakeLabel(Panel4, "Label8", {}, 20, 24);
  Label9 = MakeLabel(Panel4, "Label9", {}, 20, 44);
  SetFont(Label9, Label9->fontInfo().pixelSize(), true, Qt::black);
  Button5 = MakeButton(Panel4, "Button5", QStringLiteral("Súhlasím s umiestnením"), {20, 76, 145, 25});
  Button6 = MakeButton(Panel4, "Button6", QStringLiteral("Zmeniť umiestnenie"), {173, 76, 125, 25});
  Button11 = MakeButton(Panel4, "Button11", QStringLiteral("Ukončiť inštaláciu"), {306, 76, 109, 25});

  Panel5 = MakePanel(this, "Panel5", 401, 201);
  GroupBox5 = MakeGroupBox(Panel5, "GroupBox5", {}, {8, 4, 385, 189});
  // Over the drive map: its letters, and Windows paths from the drive root.
  DirectoryListBox1 = new TDirectoryListBox(Panel5, QStringLiteral("DirectoryListBox1"),
                                            std::make_unique<WindowsDirectoryNaming>());
  DirectoryListBox1->setGeometry(20, 24, 254, 102);
  DriveComboBox1 =
      new TDriveComboBox(Panel5, QStringLiteral("DriveComboBox1"), std::make_unique<WindowsDriveVolumes>());
  DriveComboBox1->setGeometry(20, 132, 254, 21);
  Edit1 = new TEdit(Panel5, QStringLiteral("Edit1"));
  Edit1->setGeometry(20, 160, 160, 21);
  // Edit1 and Button10 appear only after Button8Click, which also disables Button7 until
  // CreatePickedDirectory gets through.
  Edit1->hide();
  Button10 = MakeButton(Panel5, "Button10", QStringLiteral("Vytvor a nastav"), {188, 158, 105, 25});
  Button10->hide();
  Button7 = MakeButton(Panel5, "Button7", QStringLiteral("Pokračovať"), {282, 24, 99, 25});
  Button8 = MakeButton(Panel5, "Button8", QStringLiteral("Nový adresár"), {282, 56, 99, 25});
  Button15 = MakeButton(Panel5, "Button15", QStringLiteral("Vrátiť späť"), {282, 88, 99, 25});
  // The caption string is kept exactly as it stands.
  Button9 = MakeButton(Panel5, "Button9", QStringLiteral("Ukočiť inštaláciu"), {282, 120, 99, 25});

  Panel8 = MakePanel(this, "Panel8", 313, 113);
  GroupBox7 = MakeGroupBox(Panel8, "GroupBox7", {}, {8, 4, 297, 101});
  Image4 = MakePicture(Panel8, "Image4", {20, 22, 32, 32});
  Label14 = MakeLabel(Panel8, "Label14", {}, 60, 22);
  Label15 = MakeLabel(Panel8, "Label15", {}, 60, 42);
  Button14 = MakeButton(Panel8, "Button14", QStringLiteral("Ok"), {119, 72, 75, 25});

  // Built in its wide form with both gauges. ShowSpaceNotice narrows it to 58 so only the disk
  // gauge shows, and ShowDiskGauges widens it back to 100.
  Panel6 = MakePanel(this, "Panel6", 100, 177);
  GroupBox6 = MakeGroupBox(Panel6, "GroupBox6", {}, {5, 4, 89, 168});
  Gauge1 = new TGauge(Panel6, QStringLiteral("Gauge1"));
  Gauge1->setGeometry(14, 16, 30, 110);
  Gauge1->SetForeColor(Qt::blue);
  Gauge2 = new TGauge(Panel6, QStringLiteral("Gauge2"));
  Gauge2->setGeometry(56, 16, 30, 110);
  Gauge2->SetForeColor(Qt::green);
  Image2 = MakePicture(Panel6, "Image2", {14, 134, 30, 30});
  Image3 = MakePicture(Panel6, "Image3", {56, 134, 30, 30});

  Panel2 = MakePanel(this, "Panel2", 300, 100);
  GroupBox2 = MakeGroupBox(Panel2, "GroupBox2", {}, {8, 4, 284, 88});
  Button1 = MakeButton(Panel2, "Button1", QStringLiteral("Vytvoriť"), {60, 56, 75, 25});
  Button2 = MakeButton(Panel2, "Button2", QStringLiteral("Zrušiť"), {160, 56, 75, 25});
  // DrawPictures sets the pixmaps of Image1, Image2, Image3, Image4, Image5 and Image7, so it must
  // run after all of them exist.
  DrawPictures();
}

// Every button runs its handler under the default error handler, so a
// failing conversion shows the platform's message and keeps the page; a
// title-bar close asked while it works waits until it returns.
void TForm1::ConnectHandlers() {
  // Pairs each button with the member function its click runs.
  const std::pair<QPushButton*, void (TForm1::*)()> handlers[] = {
      {Button2, &TForm1::Button2Click},   {Button3, &TForm1::Button3Click},
      {Button4, &TForm1::Button4Click},   {Button5, &TForm1::Button5Click},
      {Button6, &TForm1::Button6Click},   {Button7, &TForm1::Button7Click},
      {Button8, &TForm1::Button8Click},   {Button9, &TForm1::Button9Click},
      {Button10, &TForm1::Button10Click}, {Button11, &TForm1::Button11Click},
      {Button12, &TForm1::Button12Click}, {Button13, &TForm1::Button13Click},
      {Button14, &TForm1::Button14Click}, {Button15, &TForm1::Button15Click},
      {Button16, &TForm1::Button16Click}, {BitBtn1, &TForm1::BitBtn1Click},
  };
  // The member pointer is copied into the capture, so each connection keeps its own handler after
  // the loop ends.
  for (const auto& [button, handler] : handlers)
    QObject::connect(button, &QPushButton::clicked, this,
                     [this, handler = handler] { RunBusy([this, handler] { (this->*handler)(); }); });
  // The form's eventFilter receives the language list's events and those of the small panel inside
  // it.
  ListBox1->installEventFilter(this);
  Panel12->installEventFilter(this);
  // WatchPages puts the filter on the pages whose showing and hiding move the focus through
  // PageShown and PageHidden.
  WatchPages();
  // A drive change also runs under RunBusy. DriveComboBox1Change itself catches a drive that is
  // not ready.
  QObject::connect(DriveComboBox1, &TDriveComboBox::Change, this,
                   [this] { RunBusy([this] { DriveComboBox1Change(); }); });
  // setup's list keeps its directory current, so the install and the space
  // checks work on the directory the user sees.
  QObject::connect(DirectoryListBox1, &TDirectoryListBox::Change, this,
                   [this] { win::SetCurrentDirectory(ToCp1250(DirectoryListBox1->Directory())); });
}

// The offsets are about half the page's size, so the page's centre lands on the window's centre.
// For example, in a 600 wide window Panel4 (433 wide, a = 216) starts at x = 84 and ends at 517,
// with its centre at 300.5.
void TForm1::PlacePage(QWidget* page, int a, int b) {
  page->move(width() / 2 - a, height() / 2 - b);
  // Recording the offsets lets resizeEvent centre the page again later; a page placed twice keeps
  // only its latest offsets.
  pageOffsets_[page] = QPoint(a, b);
}

void TForm1::resizeEvent(QResizeEvent* event) {
  TFormBase::resizeEvent(event);
  if (!Image1) return;  // not built yet
  Image1->setGeometry(rect());
  // Every page placed so far is centred again, including hidden ones, so a page shown later
  // already sits in the right place.
  for (const auto& [page, offset] : pageOffsets_) PlacePage(page, offset.x(), offset.y());
  // Label11 stays 80 px above the bottom edge. Panel6 stays 270 px above it, the same place that
  // PrepareWindow and ShowSpaceNotice move it to.
  Label11->move(30, height() - 80);
  Panel6->move(30, height() - 270);
}
