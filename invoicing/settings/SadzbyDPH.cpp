/*
 * Runs the three-rate VAT window. The constructor builds one label and edit per row of kRates, and
 * ShowRates copies the shared record's non-empty rates into the edits at each activation.
 * SaveRates writes the edits to nastav_sys.cbi and then to the shared record. Zapísať saves and
 * closes; Zrušiť clears the edits and closes.
 */
#include "settings/SadzbyDPH.h"

#include "Application.h"
#include "ControlFactory.h"
#include "DataFiles.h"
#include "Edit.h"
#include "IniFile.h"
#include "QtText.h"
#include "SettingsFields.h"
#include "WindowFont.h"
#include "shared/SharedRecord.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <iterator>

TSadzbyDPH* SadzbyDPH = nullptr;

namespace {

namespace ns = datafiles::nastavsys;

// The edit of each rate; row i shows row i of ns::kVatRates.
struct RateRow {
  TEdit* TSadzbyDPH::*edit;
  const char* name;
};
// Row i names the member and object name of the edit paired with kRateFields[i]; the assertion
// keeps both tables the same length.
constexpr RateRow kRates[] = {
    {&TSadzbyDPH::Edit1, "Edit1"}, {&TSadzbyDPH::Edit2, "Edit2"}, {&TSadzbyDPH::Edit3, "Edit3"}};
constexpr const auto& kRateFields = ns::kVatRates<SharedRecord>;
static_assert(std::size(kRates) == kRateFields.size());

}  // namespace

TSadzbyDPH::TSadzbyDPH(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("SadzbyDPH"));
  setFont(ClassicWindowFont());
  SetCaption(QStringLiteral("Sadzby DPH"));
  SetClientSize(266, 226);

  GroupBox1 = new QGroupBox(this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(8, 8, 250, 160);
  // Rows sit 44 apart, so the labels fall at y 28, 72 and 116.
  for (int i = 0; i < 3; ++i) {
    auto* label = new QLabel(QStringLiteral("DPH %1:").arg(i + 1), GroupBox1);
    label->setGeometry(16, 28 + i * 44, 60, 16);
    auto* edit = new TEdit(GroupBox1, QString::fromLatin1(kRates[i].name));
    edit->setGeometry(80, 26 + i * 44, 150, 21);
    edit->SetMaxLength(kRateFields[static_cast<size_t>(i)].maxLength);
    // Fills Edit1 to Edit3 through the member pointers of kRates.
    this->*kRates[i].edit = edit;
  }

  Button2 = NewButton("Button2", QStringLiteral("Zrušiť"), this, QRect(8, 184, 100, 27));
  Button1 = NewButton("Button1", QStringLiteral("Zapísať"), this, QRect(158, 184, 100, 27));
  connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
  connect(Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));
  CenterOnScreen();
}

void TSadzbyDPH::ShowRates() {
  for (size_t i = 0; i < kRateFields.size(); ++i)
    if (!(Shared().*kRateFields[i].value).isEmpty())
      (this->*kRates[i].edit)->SetText(Shared().*kRateFields[i].value);
}

void TSadzbyDPH::SaveRates() {
  {
    TIniFile ini(Shared().DataFilePath(datafiles::kNastavSys));
    for (size_t i = 0; i < kRateFields.size(); ++i)
      ini.WriteString(kRateFields[i].section, kRateFields[i].key, ToCp1250((this->*kRates[i].edit)->Text()));
  }
  for (size_t i = 0; i < kRateFields.size(); ++i)
    Shared().*kRateFields[i].value = (this->*kRates[i].edit)->Text();
}

void TSadzbyDPH::Button1Click() {
  SaveRates();
  Close();
}

void TSadzbyDPH::Button2Click() {
  // Cleared edits are refilled at the next activation only for rates the record holds; an empty
  // rate stays blank.
  for (const RateRow& rate : kRates) (this->*rate.edit)->clear();
  Close();
}

void TSadzbyDPH::FormPaint(QPainter& canvas) {
  PaintFormBackground(canvas);
  SetBackgroundBrush(*GroupBox1);
}
