/*
 * Builds the trader profile window from a table of rows and moves the profile between its edits,
 * the current invoice header and nastav.cbi. The constructor runs one loop over the rows. Each
 * pass creates a label and an edit, limits the edit's length from the field table, stores the edit
 * in its member through a pointer to member, and chains the tab order. ShowProfile copies the
 * header values into the edits. SaveProfile writes the edits to [S1], then copies them into the
 * header, then confirms. Button1 saves and closes; Button2 closes without saving.
 */
#include "settings/Unit4.h"

#include "Application.h"
#include "ControlFactory.h"
#include "DataFiles.h"
#include "DialogService.h"
#include "Edit.h"
#include "IniFile.h"
#include "QtText.h"
#include "TraderProfileFields.h"
#include "WindowFont.h"
#include "shared/SharedRecord.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <iterator>

TForm4* Form4 = nullptr;

namespace {

namespace ns = datafiles::nastav;

// One row of the window: its edit and label. Row i shows the profile value
// of row i of ns::kProfileFields, whose order is that of the writes.
struct ProfileRow {
  // A pointer to member, so a single loop can fill Edit1 to Edit7.
  TEdit* TForm4::*edit;
  const char* name;
  const char* label;
};
// The table order is the display order and must match the order of ns::kProfileFields. Edit4 (PSČ)
// therefore comes before Edit3 (Mesto).
constexpr ProfileRow kRows[] = {
    {&TForm4::Edit1, "Edit1", "Meno firmy"}, {&TForm4::Edit2, "Edit2", "Ulica"},
    {&TForm4::Edit4, "Edit4", "PSČ"},        {&TForm4::Edit3, "Edit3", "Mesto"},
    {&TForm4::Edit5, "Edit5", "IČO"},        {&TForm4::Edit6, "Edit6", "DIČ"},
    {&TForm4::Edit7, "Edit7", "IČ DPH"},
};
// This catches a count mismatch between the two tables, but not a difference in their order.
static_assert(std::size(kRows) == ns::kProfileFieldCount);

}  // namespace

TForm4::TForm4(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("Form4"));
  setFont(ClassicWindowFont());
  SetCaption(QStringLiteral("Nastavenie Tvojho profilu"));
  SetClientSize(305, 323);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QApplication::palette("QMenu").color(QPalette::Window));
  setPalette(pal);

  GroupBox1 = new QGroupBox(this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(8, 4, 289, 270);

  QWidget* previous = nullptr;
  for (size_t i = 0; i < ns::kProfileFieldCount; ++i) {
    // Rows sit 36 pixels apart. For i = 6 the label top is 232 and the edit spans 246 to 267,
    // inside the group box's height of 270.
    const int top = 16 + static_cast<int>(i) * 36;
    auto* label = new QLabel(QString::fromUtf8(kRows[i].label), GroupBox1);
    label->setGeometry(12, top, 200, 13);
    auto* edit = new TEdit(GroupBox1, QString::fromLatin1(kRows[i].name));
    edit->setGeometry(12, top + 14, 265, 21);
    edit->SetMaxLength(ns::kProfileFields<QString>[i].maxLength);
    this->*kRows[i].edit = edit;
    // previous is null only on the first pass, so the chain runs from the first edit to the last.
    if (previous) setTabOrder(previous, edit);
    previous = edit;
  }

  Button2 = NewButton("Button2", QStringLiteral("Zrušiť"), this, QRect(8, 284, 110, 27));
  Button1 = NewButton("Button1", QStringLiteral("Zapísať nastavenie"), this, QRect(147, 284, 150, 27));
  // After the loop previous is the last edit, so Tab runs through the edits, then "Zrušiť", then
  // "Zapísať nastavenie".
  setTabOrder(previous, Button2);
  setTabOrder(Button2, Button1);
  connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
  connect(Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));

  SetBorderStyle(TBorderStyle::Single);
  CenterOnScreen();
}

void TForm4::ShowProfile() {
  for (size_t i = 0; i < ns::kProfileFieldCount; ++i)
    (this->*kRows[i].edit)->SetText(Shared().CurrentInvoice().*ns::kProfileFields<QString>[i].value);
}

void TForm4::SaveProfile() {
  {
    // The inner block ends the TIniFile's lifetime before the in-memory header is touched.
    TIniFile ini(Shared().DataFilePath(datafiles::kNastav));
    // A failed write throws here: the keys before it stay written, the
    // fields keep their values and no confirmation follows.
    for (size_t i = 0; i < ns::kProfileFieldCount; ++i)
      ini.WriteString(ns::kS1, ns::kProfileFields<QString>[i].key, ToCp1250((this->*kRows[i].edit)->Text()));
  }
  for (size_t i = 0; i < ns::kProfileFieldCount; ++i)
    Shared().CurrentInvoice().*ns::kProfileFields<QString>[i].value = (this->*kRows[i].edit)->Text();
  // The confirmation names the company from Edit1.
  ShowMessage(QStringLiteral("Nastavenie pre [") + Edit1->Text() + QStringLiteral("] bolo zapísané!"));
}

void TForm4::Button1Click() {
  SaveProfile();
  // If SaveProfile throws, Close is not reached and the window stays open.
  Close();
}

void TForm4::Button2Click() { Close(); }

void TForm4::FormPaint(QPainter& canvas) {
  // Both helpers do nothing while there is no background picture.
  PaintFormBackground(canvas);
  SetBackgroundBrush(*GroupBox1);
}
