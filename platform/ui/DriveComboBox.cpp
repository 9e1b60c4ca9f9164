#include "DriveComboBox.h"

#include <QDir>
#include <QFile>

namespace {

QString FromHost(const std::string& path) { return QFile::decodeName(path.c_str()); }

// The root of the volume holding path: the longest root that is path or one
// of its parents.
int VolumeHolding(const std::vector<Volume>& volumes, const QString& path) {
  int best = -1;
  qsizetype bestLength = -1;
  for (size_t i = 0; i < volumes.size(); ++i) {
    const QString root = FromHost(volumes[i].root);
    const bool holds = path == root || path.startsWith(root.endsWith('/') ? root : root + QLatin1Char('/'));
    if (holds && root.size() > bestLength) {
      best = static_cast<int>(i);
      bestLength = root.size();
    }
  }
  return best;
}

}  // namespace

TDriveComboBox::TDriveComboBox(QWidget* parent, const QString& name, std::unique_ptr<VolumeSource> source)
    : QComboBox(parent), source_(source ? std::move(source) : std::make_unique<HostVolumeSource>()) {
  setObjectName(name);
  Refresh();
  const int current = VolumeHolding(volumes_, QDir::currentPath());
  if (current >= 0) setCurrentIndex(current);
  connect(this, &QComboBox::activated, this, [this](int) { emit Change(); });
}

QString TDriveComboBox::Drive() const {
  const int index = currentIndex();
  return index >= 0 && index < static_cast<int>(volumes_.size()) ? FromHost(volumes_[index].root) : QString();
}

void TDriveComboBox::SetDrive(const QString& drive) {
  for (size_t i = 0; i < volumes_.size(); ++i)
    if (FromHost(volumes_[i].root) == drive) setCurrentIndex(static_cast<int>(i));
}

void TDriveComboBox::Refresh() {
  const QString chosen = Drive();
  volumes_ = source_->Volumes();
  const QSignalBlocker quiet(this);
  clear();
  for (const Volume& v : volumes_) addItem(FromHost(v.caption));
  if (!chosen.isEmpty()) SetDrive(chosen);
}

void TDriveComboBox::showEvent(QShowEvent* event) {
  Refresh();
  QComboBox::showEvent(event);
}
