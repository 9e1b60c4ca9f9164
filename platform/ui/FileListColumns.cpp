#include "FileListColumns.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLocale>
#include <QTreeView>

namespace {

// The columns of Qt's file model.
constexpr int kNameColumn = 0;
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

// The size, type and date columns take the width of what they show: Qt's
// widths fit English ("Folder"), not "Dokument HTML" or a Slovak date.
void FitColumnsToTheirTexts(QFileDialog& dialog) {
  auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  if (!list) return;
  for (int column = kSizeColumn; column <= kDateColumn; ++column)
    list->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  // The names take the room left, so the date stays in view.
  list->header()->setSectionResizeMode(kNameColumn, QHeaderView::Stretch);
}

// A file dialog is polished after its widgets exist and before it shows;
// a native dialog has no widgets and is never polished. The dialog puts
// back the columns' widths it keeps while it is made visible, so they are
// set when it shows.
class FileDialogWatcher : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Polish && event->type() != QEvent::Show) return false;
    auto* dialog = qobject_cast<QFileDialog*>(watched);
    if (dialog && event->type() == QEvent::Polish && !dialog->proxyModel())
      dialog->setProxyModel(new FileListColumns(dialog));
    if (dialog && event->type() == QEvent::Show) FitColumnsToTheirTexts(*dialog);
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
