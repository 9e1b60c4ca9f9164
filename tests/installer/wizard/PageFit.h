// What a user sees of a wizard page: controls that stick out of their panel
// and labels or buttons too narrow for their text; and a grab of the window
// to PNG in the build's setup-pages folder (SETUP_PAGES_DIR) for a look by eye.
#pragma once

#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

namespace wizardtest {

// The controls of page that stick out of it, and the labels or buttons too
// narrow for their text.
inline QStringList Misplaced(QWidget* page) {
  QStringList found;
  for (QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!child->isVisibleTo(page)) continue;
    if (!page->rect().contains(child->geometry())) found << child->objectName() + " sticks out";
    const QFontMetrics metrics(child->font());
    if (auto* label = qobject_cast<QLabel*>(child); label && label->pixmap().isNull()) {
      if (metrics.horizontalAdvance(label->text()) > label->width()) found << label->objectName() + " is cut";
      if (label->geometry().right() > page->width()) found << label->objectName() + " runs past the panel";
    }
    if (auto* button = qobject_cast<QPushButton*>(child)) {
      if (metrics.horizontalAdvance(button->text()) + 8 > button->width())
        found << button->objectName() + " is cut";
    }
  }
  return found;
}

inline void Grab(QWidget& form, const QString& name) {
  const QString folder = QStringLiteral(SETUP_PAGES_DIR);
  QDir().mkpath(folder);
  form.grab().save(folder + "/" + name + ".png");
}

}  // namespace wizardtest
