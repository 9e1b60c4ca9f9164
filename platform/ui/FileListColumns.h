// The size and date columns of Qt's file dialogs in the application's
// language. Qt's file model writes them in the system's locale, which on a
// machine set up without a Slovak one is English ("0 bytes", "15 Dec
// 2026"); FileListColumns writes them as the default locale (Slovak,
// PlatformLanguage.h) does. Owned by the dialog it is set on; GUI thread only.
#pragma once

#include <QIdentityProxyModel>

class FileListColumns : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

// Gives every Qt file dialog of the application the columns above as it is
// first shown: the program's save dialog and those Qt opens itself (the
// print dialog's output file). Once per application.
void GiveFileDialogsLocalColumns();
