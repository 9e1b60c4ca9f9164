// The list of all issued documents: its controls and buttons. The fill, the
// opening of a document and the deletion are in Unit17Fill.cpp.
#include "lists/Unit17.h"

#include "Application.h"
#include "DialogService.h"
#include "QuickReport.h"
#include "StringGrid.h"
#include "ValueLabel.h"
#include "WindowFont.h"
#include "lists/IssuedDocumentsList.h"
#include "lists/ListWindowParts.h"
#include "reports/Unit34.h"
#include "shared/SharedRecord.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

TForm17* Form17 = nullptr;

// Lets windows that cannot include Unit17.h reach the list; it returns null until start-up has
// created the window.
TFormBase* IssuedDocumentsList() { return Form17; }

TForm17::TForm17(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("Form17"));
  setFont(ClassicWindowFont());
  SetCaption(QStringLiteral("Všetky vystavé faktúry"));
  SetClientSize(771, 249);
  // Ten widths make the ten columns that match the ten headers FormShow writes.
  StringGrid1 = MakeListGrid(this, {27, 88, 60, 60, 59, 173, 69, 69, 71, 64}, 20, QRect(0, 0, 769, 209));
  StringGrid1->SetCellColor(kListCellColour);
  Label3 = MakeListLabel(this, "Label3", QStringLiteral("Faktúry (F + D):"), QRect(8, 216, 80, 13));
  // Label5 and Label6 start empty; the fill writes the group totals into them.
  Label5 = MakeListLabel(this, "Label5", {}, QRect(88, 216, 300, 13));
  Label4 = MakeListLabel(this, "Label4", QStringLiteral("Predfaktúry (P):"), QRect(8, 232, 80, 13));
  Label6 = MakeListLabel(this, "Label6", {}, QRect(88, 232, 300, 13));
  BuildBar();
  BuildPanel();

  // The key signals carry an argument, so they go through RunGuarded in a lambda. The press of
  // Enter opens the selected document, while the release does nothing.
  connect(StringGrid1, &TStringGrid::KeyPressed, this,
          [this](QChar key) { RunGuarded([&] { StringGrid1KeyPress(key); }); });
  connect(StringGrid1, &TStringGrid::KeyReleased, this,
          [this](int key) { RunGuarded([&] { StringGrid1KeyUp(key); }); });
  connect(StringGrid1, &TStringGrid::DblClick, this, Guarded([this] { StringGrid1DblClick(); }));
  SetBorderStyle(TBorderStyle::Single);
}

void TForm17::BuildBar() {
  // One entry per bar button binds its field, name, picture, tooltip, left edge and click handler,
  // so one loop builds all four. The reference member lets the loop store each new button in its
  // field.
  struct Bar {
    QToolButton*& button;
    const char* name;
    ListBarPicture picture;
    const char* hint;
    int left;
    void (TForm17::*click)();
  } bar[] = {
      {SpeedButton5, "SpeedButton5", ListBarPicture::Close, "Zatvoriť okno", 616,
       &TForm17::SpeedButton5Click},
      {SpeedButton4, "SpeedButton4", ListBarPicture::Print, "Tlačiť", 656, &TForm17::SpeedButton4Click},
      {SpeedButton2, "SpeedButton2", ListBarPicture::Help, "Pomoc", 696, &TForm17::SpeedButton2Click},
      {SpeedButton3, "SpeedButton3", ListBarPicture::Delete, "Zmazať faktúru", 736,
       &TForm17::SpeedButton3Click},
  };
  for (const Bar& b : bar) {
    // All four sit at y 215, 40 pixels apart: the close button at 616 and the delete button at
    // 736.
    b.button = MakeListBarButton(this, b.name, b.picture, QString::fromUtf8(b.hint), QPoint(b.left, 215));
    // The member pointer is copied into the lambda, so each button still calls its own handler
    // once the local table is gone.
    connect(b.button, &QToolButton::clicked, this, Guarded([this, click = b.click] { (this->*click)(); }));
  }
}

void TForm17::BuildPanel() {
  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setAutoFillBackground(true);
  panel->setGeometry(248, 32, 257, 153);
  Panel1 = panel;
  Label1 = MakeListLabel(panel, "Label1", QStringLiteral("Chcete zmazať túto faktúru (predfaktúru):"),
                         QRect(8, 16, 241, 16));
  Label1->setAlignment(Qt::AlignCenter);
  Label8 = MakeListLabel(panel, "Label8", QStringLiteral("Číslo fa:"), QRect(24, 60, 56, 16));
  Label7 = MakeValueLabel(panel, "Label7", QRect(80, 52, 170, 30), Qt::AlignLeft | Qt::AlignVCenter);
  QFont large = Label7->font();
  large.setPointSize(14);
  large.setBold(true);
  Label7->setFont(large);
  QPalette blue = Label7->palette();
  blue.setColor(QPalette::WindowText, Qt::blue);
  Label7->setPalette(blue);
  Button3 = MakeListButton(panel, "Button3", QStringLiteral("Nie"), QRect(48, 120, 75, 25));
  Button2 = MakeListButton(panel, "Button2", QStringLiteral("Ańo"), QRect(128, 120, 75, 25));
  connect(Button3, &QPushButton::clicked, this, Guarded([this] { Button3Click(); }));
  connect(Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));
  Panel1->hide();
  // The panel stays hidden until AskDelete shows it with the number to delete.
  AddQuestionPanel(Panel1, Button3);
}

// Every showing first closes a question left open, empties the number shown, rewrites the headers
// and puts the bar back (close button at 616, the other three visible), and only then reloads.
void TForm17::FormShow() {
  Panel1->hide();
  Label7->clear();
  WriteHeaders(*StringGrid1, {"Druh", "Číslo", "Vyst.", "Splatnosť.", "Zdan. pln.", "Meno odberateľa",
                              "Bez DPH", "DPH", "S DPH", "S DPH [fakt]"});
  SpeedButton5->move(616, SpeedButton5->y());
  SpeedButton2->show();
  SpeedButton3->show();
  SpeedButton4->show();
  ReloadList();
}

void TForm17::Button2Click() {
  Panel1->hide();
  // The reload after the erase drops the deleted row. DeleteSelected does nothing when no number
  // was asked about.
  DeleteSelected();
  ReloadList();
}

void TForm17::Button3Click() { Panel1->hide(); }

void TForm17::SpeedButton4Click() {
  // Nothing happens when the report window does not exist. Otherwise the report is filled from the
  // grid as shown, using the shared print font.
  if (!Form34) return;
  Form34->FillFromGrid(*StringGrid1, Shared().PrintFont);
  Form34->QuickRep1->Preview();
}

void TForm17::SpeedButton2Click() {
  ShowMessage(QStringLiteral("Editácia položky - dvojklik myškou,\r\nalebo stl. kl. ENTER"));
}

void TForm17::FormPaint(QPainter& canvas) { PaintFormBackground(canvas); }
