#include "DirectoryListBox.h"

#include "Application.h"
#include "FileSystem.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QStyle>

namespace {

constexpr int kPathRole = Qt::UserRole;
constexpr int kIndentStep = 2;  // blanks per level of depth

QListWidgetItem* Entry(const QIcon& icon, const QString& caption, int depth, const QString& path) {
  auto* item = new QListWidgetItem(icon, QString(depth * kIndentStep, QLatin1Char(' ')) + caption);
  item->setData(kPathRole, path);
  return item;
}

}  // namespace

TDirectoryListBox::TDirectoryListBox(QWidget* parent, const QString& name) : QListWidget(parent) {
  setObjectName(name);
  // A current directory that cannot be read (or is gone) leaves the list
  // at the root.
  try {
    SetDirectory(QDir::currentPath());
  } catch (const EInOutError&) {
    SetDirectory(QStringLiteral("/"));
  }
  connect(this, &QListWidget::itemDoubleClicked, this, Guarded([this] { OpenMarked(); }));
}

void TDirectoryListBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    RunGuarded([this] { OpenMarked(); });
    return;
  }
  QListWidget::keyPressEvent(event);
}

void TDirectoryListBox::OpenMarked() {
  if (QListWidgetItem* marked = currentItem()) SetDirectory(marked->data(kPathRole).toString());
}

void TDirectoryListBox::SetDirectory(const QString& path) {
  const QString clean = QDir::cleanPath(QDir(path).absolutePath());
  QDir dir(clean);
  if (!dir.exists() || !dir.isReadable())
    throw EInOutError("Cannot read directory " + QFile::encodeName(clean).toStdString());
  const QStringList children =
      dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);

  const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
  const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
  clear();
  addItem(Entry(open, QStringLiteral("/"), 0, QStringLiteral("/")));
  QString walked;
  int depth = 0;
  for (const QString& part : clean.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
    walked += QLatin1Char('/') + part;
    addItem(Entry(open, part, ++depth, walked));
  }
  setCurrentRow(depth);
  const QString prefix = clean.endsWith('/') ? clean : clean + QLatin1Char('/');
  for (const QString& child : children) addItem(Entry(closed, child, depth + 1, prefix + child));
  const bool changed = directory_ != clean;
  directory_ = clean;
  if (changed) emit Change();
}
