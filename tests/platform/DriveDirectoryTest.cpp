// The drive box, the directory list and the host's volume table.
#include "DirectoryListBox.h"
#include "DriveComboBox.h"
#include "FileSystem.h"
#include "Volumes.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The pseudo file systems and the overlay mounted below /proc are expected to be dropped. The
// duplicate /home line is expected to appear once, and the line with too few fields is expected to
// be ignored. The \040 escape is expected to become a space. The table lists /media/usb before
// /home, but the expected order puts / first and /home before it.
TEST(VolumesTest, MountTableGivesRootFirstAndNoPseudoFileSystems) {
  const char* table =
      "sysfs /sys sysfs rw 0 0\n"
      "proc /proc proc rw 0 0\n"
      "/dev/sdb1 /media/usb\\040stick vfat rw 0 0\n"
      "tmpfs /run tmpfs rw 0 0\n"
      "/dev/sda2 /home ext4 rw 0 0\n"
      "/dev/sda1 / ext4 rw 0 0\n"
      "overlay /proc/kcore overlay rw 0 0\n"
      "/dev/sda2 /home ext4 rw 0 0\n"
      "cgroup2 /sys/fs/cgroup cgroup2 rw 0 0\n"
      "broken-line\n";
  const std::vector<Volume> volumes = VolumesOfMountTable(table);
  std::vector<std::string> roots;
  for (const Volume& v : volumes) roots.push_back(v.root);
  EXPECT_EQ(roots, (std::vector<std::string>{"/", "/home", "/media/usb stick"}));
  // The caption of a decoded mount point is that point as written, space included.
  EXPECT_EQ(volumes[2].caption, "/media/usb stick");
}

// Reads the real host's table, so it checks only what every host has; the size check keeps front()
// from running on an empty list.
TEST(VolumesTest, HostListsTheRootFirst) {
  const std::vector<Volume> volumes = HostVolumeSource().Volumes();
  ASSERT_FALSE(volumes.empty());
  EXPECT_EQ(volumes.front().root, "/");
}

// Lists the folders under a temporary directory as two volumes.
class FixedVolumes : public VolumeSource {
 public:
  explicit FixedVolumes(std::vector<Volume> volumes) : volumes_(std::move(volumes)) {}
  // Returns a copy of the same list on every call, so the box finds the same volumes each time it
  // asks.
  std::vector<Volume> Volumes() override { return volumes_; }

 private:
  std::vector<Volume> volumes_;
};

class DirectoryListTest : public ::testing::Test {
 protected:
  // root_ is compared by string with the list's Directory(), so it is taken in canonical form with
  // links resolved.
  void SetUp() override {
    ASSERT_TRUE(temp_.isValid());
    root_ = QDir(temp_.path()).canonicalPath();
    // ".hidden" is created but never expected in the list. A/inner is what the list shows after A
    // is opened.
    for (const char* sub : {"b", "A", ".hidden", "A/inner"}) QDir(root_).mkpath(QString::fromLatin1(sub));
  }
  // Entries are indented by depth, so they are trimmed before comparing.
  static QStringList Captions(const TDirectoryListBox& list) {
    QStringList captions;
    for (int i = 0; i < list.count(); ++i) captions << list.item(i)->text().trimmed();
    return captions;
  }
  QTemporaryDir temp_;
  QString root_;
};

TEST_F(DirectoryListTest, ShowsThePathDownAndTheVisibleSubdirectories) {
  TDirectoryListBox list(nullptr, QStringLiteral("DirectoryListBox1"));
  EXPECT_EQ(list.objectName(), QStringLiteral("DirectoryListBox1"));
  EXPECT_EQ(list.Directory(), QDir::currentPath());
  list.SetDirectory(root_);
  EXPECT_EQ(list.Directory(), root_);
  const QStringList captions = Captions(list);
  // With root_ at /tmp/x, parts is 2 and the list is "/", "tmp", "x", "A", "b", which is 1 + 2 + 2
  // entries.
  const int parts = static_cast<int>(root_.split('/', Qt::SkipEmptyParts).size());
  ASSERT_EQ(captions.size(), 1 + parts + 2);
  EXPECT_EQ(captions.front(), QStringLiteral("/"));
  EXPECT_EQ(captions.mid(1 + parts), (QStringList{"A", "b"}));
  // Deeper entries are indented further.
  EXPECT_GT(list.item(1 + parts)->text().indexOf('A'),
            list.item(parts)->text().indexOf(root_.section('/', -1)));
  // Row parts is the entry of root_ itself, the last element of the path.
  EXPECT_EQ(list.currentRow(), parts);
}

TEST_F(DirectoryListTest, DoubleClickOrEnterOpensAClickOnlyMarks) {
  TDirectoryListBox list(nullptr, QStringLiteral("DirectoryListBox1"));
  list.SetDirectory(root_);
  list.show();
  QSignalSpy changes(&list, &TDirectoryListBox::Change);
  // The two visible subfolders come last, A before b, so count - 2 is A.
  const int a = list.count() - 2;
  const QPoint centre = list.visualItemRect(list.item(a)).center();
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, centre);
  EXPECT_EQ(list.currentRow(), a);
  EXPECT_EQ(list.Directory(), root_);
  QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, centre);
  EXPECT_EQ(list.Directory(), root_ + "/A");
  EXPECT_EQ(Captions(list).back(), QStringLiteral("inner"));
  // Enter on the parent's entry goes back up.
  list.setCurrentRow(list.count() - 3);
  QTest::keyClick(&list, Qt::Key_Return);
  EXPECT_EQ(list.Directory(), root_);
  // The single click changed nothing, so only the double-click and the Enter count.
  EXPECT_EQ(changes.count(), 2);
}

TEST_F(DirectoryListTest, AnUnreadableDirectoryThrowsAndKeepsTheList) {
  TDirectoryListBox list(nullptr, QStringLiteral("DirectoryListBox1"));
  list.SetDirectory(root_);
  const QStringList before = Captions(list);
  // The path does not exist; the list must keep both its directory and its entries.
  EXPECT_THROW(list.SetDirectory(root_ + "/missing"), EInOutError);
  EXPECT_EQ(list.Directory(), root_);
  EXPECT_EQ(Captions(list), before);
}

TEST_F(DirectoryListTest, DriveBoxListsItsSourceAndReportsAPick) {
  // The Volume root is a std::string, so the path goes through the local file-name encoding.
  const std::string root = QFile::encodeName(root_).toStdString();
  TDriveComboBox box(nullptr, QStringLiteral("DriveComboBox1"),
                     std::make_unique<FixedVolumes>(std::vector<Volume>{{"c:", "/"}, {"d: [data]", root}}));
  ASSERT_EQ(box.count(), 2);
  EXPECT_EQ(box.itemText(1), QStringLiteral("d: [data]"));
  QSignalSpy picks(&box, &TDriveComboBox::Change);
  box.show();
  box.setCurrentIndex(1);
  EXPECT_EQ(picks.count(), 0);  // only the user's pick counts
  // The signal the combo box sends for a user's pick is emitted by hand; only this one reaches
  // Change.
  emit box.activated(1);
  EXPECT_EQ(picks.count(), 1);
  EXPECT_EQ(box.Drive(), root_);
  // Shown again, it keeps its volume.
  box.hide();
  box.show();
  EXPECT_EQ(box.Drive(), root_);
}

}  // namespace
