// The file steps of backups: creating one backup copy, the completeness
// test of a backup directory, restoring the six data files together and
// emptying the two invoice files. Copies keep each file's bytes whole: what
// a stray Ctrl-Z hides from readers is data that saves keep, so backups and
// restores keep it too. Everything goes through FileSystem::Default(), so
// tests inject failures. The windows (invoicing/backup) show the messages
// and decide the order. Paths are host paths in cp1250-free bytes as the host
// takes them. No Qt; any thread, one operation at a time per folder.
#pragma once

#include <array>
#include <string>

namespace backupfiles {

// A file in a directory: directory + "/" + name, or directory + name when
// the directory already ends with "/" (the root).
std::string FileInDirectory(const std::string& directory, const std::string& name);

// The files of a backup set in the order the completeness check tests them.
extern const std::array<const char*, 7> kCompletenessOrder;
// The data files in the order a restore copies them (no zaldat.dat).
extern const std::array<const char*, 6> kRestoreOrder;

// All seven files of a backup set exist in the directory.
bool IsCompleteBackup(const std::string& directory);

// Copies one data file from the data folder into the backup directory; a
// missing source gives an empty file, anything but a regular file in its
// place (a folder, a FIFO) an error. Throws EInOutError on any failure,
// and when source and destination are one file (that file is never written
// over).
void BackUpFile(const std::string& dataFolder, const std::string& backupDirectory, const char* name);

// Copies the six data files of a complete backup over those of the data
// folder as one step: all copies are written as temporaries first and
// renamed only when all are written. Throws EInOutError naming the file that
// failed (a backup directory that is the data folder itself, or a backup
// file that is no regular file, among them);
// every data file then stays as it was.
void RestoreDataFiles(const std::string& backupDirectory, const std::string& dataFolder);

// Empties prijate_fakt.cbi, then vydane_fakt.cbi, of the folder (0 bytes).
// Throws EInOutError; a failure at the first leaves the second as it was.
void ClearInvoiceFiles(const std::string& folder);

}  // namespace backupfiles
