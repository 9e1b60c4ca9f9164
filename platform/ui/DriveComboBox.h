// TDriveComboBox: the drive box. It lists the volumes of a VolumeSource (the
// host's mounted volumes unless another source is given, as setup's wizard
// gives its drive map) and starts on the volume holding the process's
// current directory. Picking a volume emits Change; the window then moves
// its directory list there (the two are not linked otherwise). The list is
// read again at each showing, keeping the chosen volume when it is still
// there. The box owns its source. GUI thread only.
#pragma once

#include "Volumes.h"

#include <QComboBox>
#include <QString>

#include <memory>
#include <vector>

class TDriveComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit TDriveComboBox(QWidget* parent, const QString& name,
                          std::unique_ptr<VolumeSource> source = nullptr);

  // The root of the chosen volume (a host directory, or "C:\" for setup).
  QString Drive() const;
  // Chooses the volume whose root is drive, when listed; no Change.
  void SetDrive(const QString& drive);
  // Reads the volumes again, keeping the chosen one when it is still there.
  void Refresh();

 signals:
  // The user picked a volume (also the one already chosen).
  void Change();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::unique_ptr<VolumeSource> source_;
  std::vector<Volume> volumes_;
};
