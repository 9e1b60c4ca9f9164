/*
 * Fills a combo box with the volumes of its VolumeSource, rebuilding the list on each showing, and
 * keeps the chosen volume across rebuilds by matching its root text.
 */
#include "DriveComboBox.h"

#include <QFile>

namespace {

QString FromHost(const std::string& path) { return QFile::decodeName(path.c_str()); }

}  // namespace

TDriveComboBox::TDriveComboBox(QWidget* parent, const QString& name, std::unique_ptr<VolumeSource> source)
    : QComboBox(parent), source_(source ? std::move(source) : std::make_unique<HostVolumeSource>()) {
  setObjectName(name);
  Refresh();
  // A negative index means no current volume, and the box keeps the first entry.
  const int current = source_->CurrentVolume(volumes_);
  if (current >= 0) setCurrentIndex(current);
  // activated fires only on a choice by the user, so SetDrive and Refresh do not emit Change.
  connect(this, &QComboBox::activated, this, [this](int) { emit Change(); });
}

QString TDriveComboBox::Drive() const {
  const int index = currentIndex();
  return index >= 0 && index < static_cast<int>(volumes_.size()) ? FromHost(volumes_[index].root) : QString();
}

void TDriveComboBox::SetDrive(const QString& drive) {
  // A root that matches no volume leaves the choice as it was.
  for (size_t i = 0; i < volumes_.size(); ++i)
    if (FromHost(volumes_[i].root) == drive) setCurrentIndex(static_cast<int>(i));
}

void TDriveComboBox::Refresh() {
  const QString chosen = Drive();
  volumes_ = source_->Volumes();
  // No signals while the entries are removed and added again.
  const QSignalBlocker quiet(this);
  clear();
  for (const Volume& v : volumes_) addItem(FromHost(v.caption));
  // If the chosen volume is gone, the first volume stays chosen.
  if (!chosen.isEmpty()) SetDrive(chosen);
}

void TDriveComboBox::showEvent(QShowEvent* event) {
  Refresh();
  QComboBox::showEvent(event);
}
