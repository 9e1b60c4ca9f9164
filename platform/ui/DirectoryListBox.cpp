/*
 * Lists one volume's directories: SetDirectory turns a path into a host path through the list's
 * naming, reads its subdirectories, and rebuilds the rows as the chain from the root down to the
 * opened directory followed by its children. Each row keeps its full path in its item data, so a
 * double click or Enter opens that row by calling SetDirectory again. Change is emitted only when
 * the opened directory differs from before.
 */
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
  // Depth is shown as leading blanks: depth 2 gives four blanks before the caption.
  auto* item = new QListWidgetItem(icon, QString(depth * kIndentStep, QLatin1Char(' ')) + caption);
  // The path stored here, not the indented caption, is what OpenMarked opens.
  item->setData(kPathRole, path);
  return item;
}

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

TDirectoryListBox::TDirectoryListBox(QWidget* parent, const QString& name,
                                     std::unique_ptr<DirectoryNaming> naming)
    : QListWidget(parent), naming_(naming ? std::move(naming) : std::make_unique<HostDirectoryNaming>()) {
  setObjectName(name);
  // A current directory that cannot be read (or is gone) leaves the list
  // at the host's root.
  try {
    // SetDirectory throws EInOutError when the directory cannot be read.
    SetDirectory(FromUtf8(naming_->FromHost(QDir::currentPath().toStdString())));
  } catch (const EInOutError&) {
    SetDirectory(FromUtf8(naming_->FromHost("/")));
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
  // With no row marked, nothing happens.
  if (QListWidgetItem* marked = currentItem()) SetDirectory(marked->data(kPathRole).toString());
}

void TDirectoryListBox::SetDirectory(const QString& path) {
  const std::string named = naming_->ToHost(path.toStdString());
  // An empty host spelling, from a path the naming cannot map, is treated as unreadable just
  // below.
  const QString host = named.empty() ? QString() : QDir::cleanPath(QDir(FromUtf8(named)).absolutePath());
  QDir dir(host);
  // The check comes before clear(), so a failing path leaves the old rows and directory_
  // untouched.
  if (host.isEmpty() || !dir.exists() || !dir.isReadable())
    throw EInOutError("Cannot read directory " + PathText(QFile::encodeName(path).toStdString()));
  const QStringList children =
      dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);
  const QString clean = FromUtf8(naming_->FromHost(host.toStdString()));
  const QString root = FromUtf8(naming_->Root(clean.toStdString()));
  const QChar separator = QLatin1Char(naming_->Separator());

  const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
  const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
  clear();
  addItem(Entry(open, root, 0, root));
  QString walked = root;
  int depth = 0;
  // With a root of "/" and clean "/usr/share": rows "/" (depth 0), "usr" with path "/usr" (depth
  // 1), "share" with path "/usr/share" (depth 2); no separator is added after the root, which
  // already ends in one.
  for (const QString& part : clean.mid(root.size()).split(separator, Qt::SkipEmptyParts)) {
    walked += (depth == 0 ? QString() : QString(separator)) + part;
    addItem(Entry(open, part, ++depth, walked));
  }
  // The opened directory is the last row of the chain, so its depth is its row.
  setCurrentRow(depth);
  // A root such as "/" or "C:\" already ends in the separator and is not given a second one.
  const QString prefix = clean.endsWith(separator) ? clean : clean + separator;
  for (const QString& child : children) addItem(Entry(closed, child, depth + 1, prefix + child));
  const bool changed = directory_ != clean;
  directory_ = clean;
  // Update, reading the same directory again, emits nothing.
  if (changed) emit Change();
}
