/*
 * Edits and saves the three bank accounts. Six edits are built in a loop and reached through
 * kEdits, a table of member pointers that pairs edit i with field i of kAccountFields (an ini key
 * and a SharedRecord member). FormShow empties the edits and hooks the native window. The event
 * filter refills the edits from the shared record on each exposure. SaveAccounts writes the edits
 * to ucty.cbi, then copies them into the shared record.
 */
#include "bank/Unit21.h"

#include "Application.h"
#include "DataFiles.h"
#include "DialogService.h"
#include "Edit.h"
#include "IniFile.h"
#include "QtText.h"
#include "SettingsFields.h"
#include "WindowFont.h"
#include "shared/SharedRecord.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWindow>

#include <iterator>

TFaktUcty* FaktUcty = nullptr;

namespace {

namespace u = datafiles::ucty;

// The edit of each account value; row i shows row i of u::kAccountFields.
constexpr TEdit* TFaktUcty::*kEdits[] = {&TFaktUcty::Edit1, &TFaktUcty::Edit2, &TFaktUcty::Edit3,
                                         &TFaktUcty::Edit4, &TFaktUcty::Edit5, &TFaktUcty::Edit6};
constexpr const auto& kAccountFields = u::kAccountFields<SharedRecord>;
// Stops the build if the edit count and field count differ, since every loop below indexes both
// tables with the same i.
static_assert(std::size(kEdits) == kAccountFields.size());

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
  for (int i = 0; i < 6; ++i) {
    // Rows are 44 apart, plus 4 after each bank/account pair: i = 0 to 5 give tops 20, 64, 112,
    // 156, 204, 248.
    const int top = 20 + i * 44 + (i / 2) * 4;
    auto* label = new QLabel(QString::fromUtf8(captions[i]), GroupBox1);
    label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
    label->move(16, top);
    label->adjustSize();
    auto* edit = new TEdit(GroupBox1, QStringLiteral("Edit%1").arg(i + 1));
    // Even rows hold bank names, 161 wide; odd rows hold account numbers, 193 wide.
    edit->setGeometry(16, top + 16, i % 2 == 0 ? 161 : 193, 21);
    // Stores the new edit into the member that kEdits[i] names, which is how the six edit members
    // get set.
    this->*kEdits[i] = edit;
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
  for (TEdit* TFaktUcty::*edit : kEdits) (this->*edit)->clear();
  // The window's own paints come as exposures of its native window, which
  // exists from the first showing on (and is made anew when the frame style
  // changes).
  if (windowHandle() && windowHandle() != watchedWindow_) {
    watchedWindow_ = windowHandle();
    watchedWindow_->installEventFilter(this);
  }
}

bool TFaktUcty::eventFilter(QObject* watched, QEvent* event) {
  // Only exposures of the watched native window that leave it exposed refill the edits. Every
  // event still goes on to the base filter.
  if (watched == watchedWindow_ && event->type() == QEvent::Expose && watchedWindow_->isExposed())
    RunGuarded([this] { ShowHeldAccounts(); });
  return TFormBase::eventFilter(watched, event);
}

void TFaktUcty::ShowHeldAccounts() {
  for (size_t i = 0; i < kAccountFields.size(); ++i)
    (this->*kEdits[i])->SetProgramText(Shared().*kAccountFields[i].value);
}

void TFaktUcty::FormPaint(QPainter& canvas) {
  PaintFormBackground(canvas);
  SetBackgroundBrush(*GroupBox1);
}

void TFaktUcty::SaveAccounts() {
  {
    // The inner block ends the TIniFile's life before the shared record is touched. Texts are
    // stored in the file as cp1250.
    TIniFile ini(Shared().DataFilePath(datafiles::kUcty));
    for (size_t i = 0; i < kAccountFields.size(); ++i)
      ini.WriteString(u::kUcet, kAccountFields[i].key, ToCp1250((this->*kEdits[i])->text()));
  }
  // If a WriteString above throws, this copy and the message are skipped, so the shared record
  // keeps its old accounts.
  for (size_t i = 0; i < kAccountFields.size(); ++i)
    Shared().*kAccountFields[i].value = (this->*kEdits[i])->text();
  ShowMessage(QStringLiteral("Účty boli nastavené..."));
}
