#include "FamilyFontDialog.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Slovak letters in the sample: the reason to change the print font is a
// face that lacks them.
const QString kSampleText = QStringLiteral("AaBbÁáČčĽľŠšŽž");

QPushButton* AddButton(QDialogButtonBox& box, const char* name, const QString& caption,
                       QDialogButtonBox::ButtonRole role) {
  QPushButton* button = box.addButton(caption, role);
  button->setObjectName(QLatin1String(name));
  return button;
}

}  // namespace

QString FamilyFontDialog::PlainFamilyName(const QString& family) {
  // The font database names a family that several foundries make
  // "Name [Foundry]", once per foundry.
  if (!family.endsWith(QLatin1Char(']'))) return family;
  const qsizetype open = family.lastIndexOf(QStringLiteral(" ["));
  return open > 0 ? family.left(open) : family;
}

QStringList FamilyFontDialog::PlainFamilyNames(const QStringList& families) {
  QStringList plain;
  plain.reserve(families.size());
  for (const QString& family : families) plain.append(PlainFamilyName(family));
  plain.removeDuplicates();
  return plain;
}

FamilyFontDialog::FamilyFontDialog(const QString& startFamily, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FamilyFontDialog"));
  setWindowTitle(QStringLiteral("Písmo"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  auto* faceLabel = new QLabel(QStringLiteral("&Písmo:"), this);
  faceList_ = new QListWidget(this);
  faceList_->setObjectName(QStringLiteral("FaceList"));
  // One entry per family, by the name a font is asked for: the foundry
  // does not matter to printing, and a tagged name stored in the settings
  // would be no family name at all to another host.
  faceList_->addItems(PlainFamilyNames(QFontDatabase::families()));
  faceLabel->setBuddy(faceList_);

  auto* sampleBox = new QGroupBox(QStringLiteral("Ukážka"), this);
  sample_ = new QLabel(kSampleText, sampleBox);
  sample_->setObjectName(QStringLiteral("Sample"));
  sample_->setAlignment(Qt::AlignCenter);
  sample_->setMinimumHeight(48);
  auto* sampleLayout = new QVBoxLayout(sampleBox);
  sampleLayout->addWidget(sample_);

  auto* buttons = new QDialogButtonBox(Qt::Vertical, this);
  okButton_ = AddButton(*buttons, "OkButton", QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  // As on the platform's dialog, Enter in the list takes the selected face.
  okButton_->setDefault(true);
  AddButton(*buttons, "CancelButton", QStringLiteral("Zrušiť"), QDialogButtonBox::RejectRole);
  // The platform's dialog offers it; Tarvisk gives it nothing to do.
  AddButton(*buttons, "ApplyButton", QStringLiteral("Použiť"), QDialogButtonBox::ApplyRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QGridLayout(this);
  layout->addWidget(faceLabel, 0, 0);
  layout->addWidget(faceList_, 1, 0);
  layout->addWidget(buttons, 1, 1, Qt::AlignTop);
  layout->addWidget(sampleBox, 2, 0);
  layout->setRowStretch(1, 1);

  // The selection, not the current item: the list makes its first item
  // current (unselected) when it takes the focus, which chooses nothing.
  connect(faceList_, &QListWidget::itemSelectionChanged, this, [this] { FamilySelected(); });
  const QList<QListWidgetItem*> start =
      faceList_->findItems(PlainFamilyName(startFamily), Qt::MatchFixedString);
  if (!start.isEmpty()) faceList_->setCurrentItem(start.first());
  FamilySelected();
  faceList_->setFocus();
  resize(360, 300);
}

QString FamilyFontDialog::Family() const {
  const QList<QListWidgetItem*> selected = faceList_->selectedItems();
  return selected.isEmpty() ? QString() : selected.first()->text();
}

void FamilyFontDialog::FamilySelected() {
  const QString family = Family();
  okButton_->setEnabled(!family.isEmpty());
  QFont sampleFont = sample_->font();
  if (!family.isEmpty()) sampleFont.setFamily(family);
  sampleFont.setPointSize(12);
  sample_->setFont(sampleFont);
  if (!family.isEmpty()) faceList_->scrollToItem(faceList_->selectedItems().first());
}
