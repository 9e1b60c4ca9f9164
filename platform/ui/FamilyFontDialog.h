// FamilyFontDialog: the font dialog the windows show, offering the face
// name only. Tarvisk stores nothing but a face name for printing, so the
// dialog has no size, style or colour to choose that would then be ignored.
// It lists the host's font families, each once by its plain name (no
// foundry), with a sample of the selected one;
// "OK" is enabled once a family is selected (the starting face, when the
// host has it, is selected at opening). "Použiť" is there as on the
// platform's dialog and does nothing; "OK" is the default button, as there.
// Controls carry object names
// (FaceList, Sample, OkButton, CancelButton, ApplyButton). The
// DialogService creates and runs it. GUI thread only.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

class FamilyFontDialog : public QDialog {
  Q_OBJECT

 public:
  explicit FamilyFontDialog(const QString& startFamily, QWidget* parent = nullptr);

  // The selected family, or an empty text while none is selected.
  QString Family() const;

  // A family name without the " [Foundry]" the font database adds when
  // several foundries make the family.
  static QString PlainFamilyName(const QString& family);
  // The families, each once by its plain name, in their order.
  static QStringList PlainFamilyNames(const QStringList& families);

 private:
  void FamilySelected();

  QListWidget* faceList_;
  QLabel* sample_;
  QPushButton* okButton_;
};
