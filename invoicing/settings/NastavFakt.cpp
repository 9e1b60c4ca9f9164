/*
 * Builds and runs the invoice-text settings window. The constructor lays out the two text edits,
 * the numbering check box, the three kind buttons and a hidden accepted panel. FormShow and
 * FormClose load the check box and buttons from the shared record, and FormShow and FormActivate
 * reload the edits. ApplySettings writes everything to nastav_sys.cbi before copying it into the
 * shared record and showing the panel, and Button3Click hides the panel and re-enables the
 * controls ApplySettings disabled.
 */
#include "settings/NastavFakt.h"

#include "Application.h"
#include "ControlFactory.h"
#include "DataFiles.h"
#include "Edit.h"
#include "IniFile.h"
#include "QtText.h"
#include "SettingsFields.h"
#include "WindowFont.h"
#include "shared/SharedRecord.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <iterator>

TNastavFakt* NastavFakt = nullptr;

namespace ns = datafiles::nastavsys;

namespace {

// The edit of each invoice text; row i shows row i of ns::kInvoiceTexts.
constexpr TEdit* TNastavFakt::*kTextEdits[] = {&TNastavFakt::Edit1, &TNastavFakt::Edit2};
// Row i gives the section, key, maximum length and shared-record member of text i; every loop
// pairs it with kTextEdits[i], and the assertion stops the build if the two tables differ in
// length.
constexpr const auto& kTextFields = ns::kInvoiceTexts<SharedRecord>;
static_assert(std::size(kTextEdits) == kTextFields.size());

}  // namespace

TNastavFakt::TNastavFakt(QWidget* owner) : TFormBase(owner) {
  setObjectName(QStringLiteral("NastavFakt"));
  setFont(ClassicWindowFont());
  SetCaption(QStringLiteral("Nastavenie textov faktúr"));
  SetClientSize(499, 415);

  GroupBox1 = new QGroupBox(this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(8, 8, 483, 116);
  NewLabel(QStringLiteral("Nastavenie textu faktúry - pred hlavným textom faktúry"), GroupBox1,
           QRect(12, 14, 459, 16));
  Edit1 = new TEdit(GroupBox1, QStringLiteral("Edit1"));
  Edit1->setGeometry(12, 32, 459, 21);
  // The edit accepts no more characters than the field table's maxLength for this text.
  Edit1->SetMaxLength(kTextFields[0].maxLength);
  NewLabel(QStringLiteral("Nastavenie textu faktúry - za  hlavným textom faktúry"), GroupBox1,
           QRect(12, 64, 459, 16));
  Edit2 = new TEdit(GroupBox1, QStringLiteral("Edit2"));
  Edit2->setGeometry(12, 82, 459, 21);
  Edit2->SetMaxLength(kTextFields[1].maxLength);

  CheckBox1 = new QCheckBox(QStringLiteral("povoliť automatické číslovanie faktúr"), this);
  CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
  CheckBox1->setGeometry(16, 136, 300, 17);
  NewLabel(QStringLiteral("Automatické číslovanie fáktúr bude fungovať len ak bude 'číslo faktúry ' číselná "
                          "hodnota "),
           this, QRect(34, 156, 457, 16));

  GroupBox3 = new QGroupBox(QStringLiteral("Pri otvorení okna pre novú faktúru nastaviť ako prvú"), this);
  GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
  GroupBox3->setGeometry(8, 184, 320, 100);
  const char* kindNames[] = {"RadioButton1", "RadioButton2", "RadioButton3"};
  const QString kindTexts[] = {QStringLiteral("predfaktúru"), QStringLiteral("faktúru"),
                               QStringLiteral("daňový doklad")};
  QRadioButton** kinds[] = {&RadioButton1, &RadioButton2, &RadioButton3};
  // The buttons stack 24 apart at y 24, 48 and 72; the loop assigns RadioButton1 to RadioButton3
  // through the pointers in kinds.
  for (int i = 0; i < 3; ++i) {
    *kinds[i] = new QRadioButton(kindTexts[i], GroupBox3);
    (*kinds[i])->setObjectName(QString::fromLatin1(kindNames[i]));
    (*kinds[i])->setGeometry(16, 24 + i * 24, 200, 17);
  }

  auto* strip = new QFrame(this);
  strip->setFrameStyle(QFrame::Panel | QFrame::Raised);
  strip->setGeometry(8, 296, 483, 34);
  QLabel* note = NewLabel(QStringLiteral("Nastavenia budú akceptované až po odkliknutí tlačítka 'Nastav'."),
                          strip, QRect(4, 9, 475, 16));
  note->setAlignment(Qt::AlignCenter);
  MakeRedBold(note);

  Button1 = NewButton("Button1", QStringLiteral("Zrušiť"), this, QRect(8, 376, 110, 27));
  Button2 = NewButton("Button2", QStringLiteral("Nastav "), this, QRect(381, 376, 110, 27));
  connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
  connect(Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));

  // Panel1 covers the middle of the window and stays hidden until ApplySettings succeeds; its
  // Button3 is the one button SetEditingEnabled never disables.
  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel1->setAutoFillBackground(true);
  Panel1->setGeometry(110, 140, 280, 120);
  auto* accepted = new QGroupBox(Panel1);
  accepted->setGeometry(8, 6, 264, 66);
  QLabel* acceptedText =
      NewLabel(QStringLiteral("Nastavenia boli akceptované..."), accepted, QRect(8, 24, 248, 16));
  acceptedText->setAlignment(Qt::AlignCenter);
  acceptedText->setFont(note->font());
  Button3 = NewButton("Button3", QStringLiteral("Zatvoriť"), Panel1, QRect(100, 82, 80, 27));
  connect(Button3, &QPushButton::clicked, this, Guarded([this] { Button3Click(); }));
  Panel1->hide();
  AddQuestionPanel(Panel1, Button3);

  // Without title-bar buttons the window closes through Zrušiť, which calls Close.
  SetBorderStyle(TBorderStyle::SingleNoButtons);
  CenterOnScreen();
}

void TNastavFakt::ShowSharedChoice() {
  CheckBox1->setChecked(Shared().Cislovanie == QLatin1String(ns::kNumberingOn));
  // No kind, an unknown one and "N" preselect the pro-forma.
  const QString& kind = Shared().FirstBox;
  // Any value not tested below, the tax-document kind included, keeps RadioButton3.
  QRadioButton* chosen = RadioButton3;
  if (kind.isEmpty() || kind == QLatin1String("N") || kind == QLatin1String(datafiles::kind::kProForma))
    chosen = RadioButton1;
  else if (kind == QLatin1String(datafiles::kind::kInvoice))
    chosen = RadioButton2;
  chosen->setChecked(true);
}

// Runs at each showing and each activation, so text typed but not applied is replaced by the
// record's text when the window becomes active again.
void TNastavFakt::RefillTexts() {
  for (size_t i = 0; i < kTextFields.size(); ++i)
    (this->*kTextEdits[i])->SetText(Shared().*kTextFields[i].value);
}

// Button3 and Panel1 are not in the list, so the panel stays usable while everything else is
// disabled.
void TNastavFakt::SetEditingEnabled(bool enabled) {
  for (QWidget* control : std::initializer_list<QWidget*>{Edit1, Edit2, CheckBox1, Button1, Button2,
                                                          RadioButton1, RadioButton2, RadioButton3})
    control->setEnabled(enabled);
}

void TNastavFakt::FormShow() {
  Panel1->hide();
  ShowSharedChoice();
  RefillTexts();
  // Read after ShowSharedChoice set the box, so the file and record are rewritten from the record
  // itself: a Cislovanie other than kNumberingOn writes kNumberingOff and empties the record's
  // field.
  const bool numbering = CheckBox1->isChecked();
  TIniFile(Shared().DataFilePath(datafiles::kNastavSys))
      .WriteString(ns::kCislovanie, ns::kCislo, numbering ? ns::kNumberingOn : ns::kNumberingOff);
  Shared().Cislovanie = numbering ? QString::fromLatin1(ns::kNumberingOn) : QString();
}

void TNastavFakt::ApplySettings() {
  // Controls stay disabled while writing and, on success, until Button3 re-enables them.
  SetEditingEnabled(false);
  try {
    TIniFile ini(Shared().DataFilePath(datafiles::kNastavSys));
    for (size_t i = 0; i < kTextFields.size(); ++i)
      ini.WriteString(kTextFields[i].section, kTextFields[i].key, ToCp1250((this->*kTextEdits[i])->Text()));
    ini.WriteString(ns::kCislovanie, ns::kCislo,
                    CheckBox1->isChecked() ? ns::kNumberingOn : ns::kNumberingOff);
    // With no button checked the kind is written nowhere and FirstBox keeps its value.
    const char* kind = RadioButton1->isChecked()   ? datafiles::kind::kProForma
                       : RadioButton2->isChecked() ? datafiles::kind::kInvoice
                       : RadioButton3->isChecked() ? datafiles::kind::kTaxDocument
                                                   : nullptr;
    if (kind) {
      ini.WriteString(ns::kFirst, ns::kFirstBox, kind);
      Shared().FirstBox = QString::fromLatin1(kind);
    }
  } catch (const std::exception& error) {
    // The window has no title-bar buttons: leaving its controls disabled
    // would leave no way to close it.
    ShowException(error);
    SetEditingEnabled(true);
    return;
  }
  // The record changes only after every write has returned, so a throwing write leaves the main
  // window's fields as they were.
  for (size_t i = 0; i < kTextFields.size(); ++i)
    Shared().*kTextFields[i].value = (this->*kTextEdits[i])->Text();
  // The record holds kNumberingOn or an empty string, as FormShow sets it, never kNumberingOff.
  Shared().Cislovanie = CheckBox1->isChecked() ? QString::fromLatin1(ns::kNumberingOn) : QString();
  Panel1->show();
  Panel1->raise();
}

void TNastavFakt::Button3Click() {
  Panel1->hide();
  SetEditingEnabled(true);
}

void TNastavFakt::FormPaint(QPainter& canvas) {
  PaintFormBackground(canvas);
  SetBackgroundBrush(*GroupBox1);
  SetBackgroundBrush(*GroupBox3);
}

// Whatever state closing finds, the next showing starts with the panel hidden and every control
// enabled.
void TNastavFakt::FormClose() {
  Panel1->hide();
  SetEditingEnabled(true);
  ShowSharedChoice();
}
