#include "bank/Unit21.h"

#include "Application.h"
#include "DataFiles.h"
#include "DialogService.h"
#include "Edit.h"
#include "IniFile.h"
#include "QtText.h"
#include "WindowFont.h"
#include "main/SharedRecord.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWindow>

#include <array>

TFaktUcty* FaktUcty = nullptr;

namespace {

// The main window's account fields in the order of the edits and keys.
std::array<QString*, 6> HeldAccounts() {
  SharedRecord& m = *Shared();
  return {&m.banka1, &m.ucet1, &m.banka2, &m.ucet2, &m.banka3, &m.ucet3};
}

}  // namespace

TFaktUcty::TFaktUcty(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("FaktUcty"));
  setFont(ClassicWindowFont());
  SetCaption(QStringLiteral("Nastavenie banových účtov"));
  SetClientSize(361, 347);

  GroupBox1 = new QGroupBox(this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(8, 8, 345, 288);
  const char* captions[] = {
      "Banka 1:", "Číslo účtu 1:", "Banka 2:", "Číslo účtu 2:", "Banka 3:", "Číslo účtu 3:"};
  TEdit** edits[] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6};
  for (int i = 0; i < 6; ++i) {
    const int top = 20 + i * 44 + (i / 2) * 4;
    auto* label = new QLabel(QString::fromUtf8(captions[i]), GroupBox1);
    label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
    label->move(16, top);
    label->adjustSize();
    auto* edit = new TEdit(GroupBox1, QStringLiteral("Edit%1").arg(i + 1));
    edit->setGeometry(16, top + 16, i % 2 == 0 ? 161 : 193, 21);
    *edits[i] = edit;
  }

  Button1 = new QPushButton(QStringLiteral("Zrušiť"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(64, 308, 100, 25);
  Button2 = new QPushButton(QStringLiteral("Pridaj účet"), this);
  Button2->setObjectName(QStringLiteral("Button2"));
  Button2->setGeometry(196, 308, 100, 25);
  connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
  connect(Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));

  SetBorderStyle(TBorderStyle::Single);
  CenterOnScreen();
}

void TFaktUcty::FormShow() {
  for (TEdit* edit : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6}) edit->clear();
  // The window's own paints come as exposures of its native window, which
  // exists from the first showing on (and is made anew when the frame style
  // changes).
  if (windowHandle() && windowHandle() != watchedWindow_) {
    watchedWindow_ = windowHandle();
    watchedWindow_->installEventFilter(this);
  }
}

bool TFaktUcty::eventFilter(QObject* watched, QEvent* event) {
  if (watched == watchedWindow_ && event->type() == QEvent::Expose && watchedWindow_->isExposed())
    RunGuarded([this] { ShowHeldAccounts(); });
  return TFormBase::eventFilter(watched, event);
}

void TFaktUcty::ShowHeldAccounts() {
  const auto held = HeldAccounts();
  TEdit* edits[] = {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6};
  for (size_t i = 0; i < held.size(); ++i) edits[i]->SetProgramText(*held[i]);
}

void TFaktUcty::FormPaint(QPainter& canvas) {
  PaintFormBackground(canvas);
  SetBackgroundBrush(*GroupBox1);
}

void TFaktUcty::SaveAccounts() {
  namespace u = datafiles::ucty;
  const TEdit* edits[] = {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6};
  {
    TIniFile ini(Shared()->DataFilePath(datafiles::kUcty));
    for (size_t i = 0; i < u::kKeys.size(); ++i)
      ini.WriteString(u::kUcet, u::kKeys[i], ToCp1250(edits[i]->text()));
  }
  const auto held = HeldAccounts();
  for (size_t i = 0; i < held.size(); ++i) *held[i] = edits[i]->text();
  ShowMessage(QStringLiteral("Účty boli nastavené..."));
}
