#include "FileListColumns.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLocale>

namespace {

// The columns of Qt's file model.
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

// A file dialog is polished after its widgets exist and before it shows;
// a native dialog has no widgets and is never polished.
class FileDialogWatcher : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Polish) {
      auto* dialog = qobject_cast<QFileDialog*>(watched);
      if (dialog && !dialog->proxyModel()) dialog->setProxyModel(new FileListColumns(dialog));
    }
    return false;
  }
};

}  // namespace

QVariant FileListColumns::data(const QModelIndex& index, int role) const {
  const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
  if (role != Qt::DisplayRole || !files || (index.column() != kSizeColumn && index.column() != kDateColumn))
    return QIdentityProxyModel::data(index, role);
  const QFileInfo info = files->fileInfo(mapToSource(index));
  if (index.column() == kDateColumn) return QLocale().toString(info.lastModified(), QLocale::ShortFormat);
  // A folder has no size, as in Qt's model.
  return info.isDir() ? QString() : QLocale().formattedDataSize(info.size());
}

void GiveFileDialogsLocalColumns() {
  QCoreApplication* application = QCoreApplication::instance();
  application->installEventFilter(new FileDialogWatcher(application));
}
