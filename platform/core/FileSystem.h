// FileSystem: the one door through which the INI engine, the private-profile
// INI class, the backups and the installer touch files, in the manner of
// LevelDB's Env. Production code uses FileSystem::Default() (the host file
// system); a test swaps in its own implementation with ScopedFileSystem to
// inject failures (a full disk, an unwritable file) and check nothing is lost.
//
// Whole-file replacement is always atomic: WriteFileAtomically writes a
// temporary file in the target's folder, readable by its owner only until it
// is written and synced, renames it over the target and syncs the folder, so
// neither a crash nor a power cut leaves a half-written file, and no other
// user reads a file of restricted mode through its temporary. The single-file
// save and ReplaceFilesTogether are one routine (HostFileReplacement.h). A
// target that is a symbolic link is replaced at the file the link points to
// (the link stays; a dangling link gets its file). Permissions are kept,
// the owner where the process may give files away (root), and the group
// where the writer belongs to it; a file with several hard links is split
// from its other names, which keep the old content. Before a read or a write
// in a folder, a set of files a crash cut short there is finished; a write
// then removes the temporaries that killed writers of this machine and PID
// namespace left (others once they are an hour old). Errors are
// reported as EInOutError, whose message names the file (FileError.h).
#pragma once

#include "FileBytes.h"
#include "FileError.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TStream;

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  virtual bool FileExists(const std::string& path) = 0;
  virtual bool DirectoryExists(const std::string& path) = 0;

  // Whether anything is at path: a file, a folder or anything else (a FIFO),
  // or an entry that cannot be looked at. The default asks FileExists and
  // DirectoryExists.
  virtual bool PathExists(const std::string& path);

  // The whole content of the file. Throws EInOutError when it cannot be read,
  // and, on the host, when it is no regular file (a FIFO is never waited on).
  virtual std::string ReadFile(const std::string& path) = 0;

  // The same content as bytes a reader keeps (see FileBytes): the host reads
  // a large file straight into huge pages. The default wraps ReadFile.
  virtual std::unique_ptr<FileBytes> ReadFileBytes(const std::string& path);

  // Replaces (or creates) the file with content through a temporary file in
  // the same folder. Throws EInOutError; the old content is then untouched.
  virtual void WriteFileAtomically(const std::string& path, const std::string& content) = 0;

  // The same for content given as consecutive pieces, so a large file made of
  // parts of buffers held elsewhere is written without joining them first.
  // The default joins them and calls WriteFileAtomically.
  virtual void WriteFileAtomicallyInPieces(const std::string& path,
                                           const std::vector<std::string_view>& pieces);

  // Modification time in nanoseconds since the epoch, or -1 when missing.
  virtual int64_t ModificationTime(const std::string& path) = 0;

  virtual bool DeleteFile(const std::string& path) = 0;

  // ---- streamed files, directories and disk space (setup's file work) ----
  // The defaults work on the host, so a test's file system overrides only
  // what it wants to fail.

  enum class StreamMode {
    ReadShared,  // an existing file, for reading
    Write,       // an existing file, for writing from its start, not shortened
    Create,      // created, or emptied when it exists, for writing
  };
  // Opens a file as a stream with a position. Read and Write report the count
  // actually moved; an input or output error throws EInOutError naming the file.
  virtual std::unique_ptr<TStream> OpenStream(const std::string& path, StreamMode mode);

  // Creates one directory (its parent must exist); true when it was created.
  virtual bool CreateOneDirectory(const std::string& path);

  // Free bytes for this user and capacity of the volume holding path.
  virtual bool DiskSpace(const std::string& path, uint64_t& freeBytes, uint64_t& totalBytes);

  // ---- directories and several files at once (backups) ----

  // Creates one directory whose parent exists; no parents are made. False
  // when it exists already or cannot be created. The default creates none.
  virtual bool MakeDirectory(const std::string& path);

  // True when both paths name one existing file (same device and inode),
  // however they are spelled: another spelling or a link counts. The
  // default compares the texts.
  virtual bool SameFile(const std::string& a, const std::string& b);

  // Replaces several files as one step, each as WriteFileAtomically does:
  // every content goes to a temporary file beside its target first, and the
  // temporaries are renamed over their targets only when all are written and
  // every target can be replaced. On a failure before the renames every
  // temporary is removed, no target has changed and EInOutError names the
  // file that failed. The host takes files of one folder only. The default,
  // for file systems that cannot stage files, writes them one by one.
  struct FileReplacement {
    std::string path;
    std::string content;
  };
  virtual void ReplaceFilesTogether(const std::vector<FileReplacement>& files);

  // Finishes the replacements of several files that a crash cut short in
  // folder, so nothing reads a set of old and new files, and removes what
  // killed writers staged there. Throws EInOutError saying why one cannot
  // be finished; the files are then left as they are.
  // The default has nothing to finish.
  virtual void FinishInterruptedReplacements(const std::string& folder);

  // The host file system unless a test installed another.
  static FileSystem& Default();

  // The plain host implementation, for wrappers that fail selectively.
  static FileSystem& Host();

 private:
  friend class ScopedFileSystem;
  static FileSystem* override_;
};

// Installs a file system for the lifetime of the object (tests only).
class ScopedFileSystem {
 public:
  explicit ScopedFileSystem(FileSystem& fs) : previous_(FileSystem::override_) {
    FileSystem::override_ = &fs;
  }
  ~ScopedFileSystem() { FileSystem::override_ = previous_; }
  ScopedFileSystem(const ScopedFileSystem&) = delete;
  ScopedFileSystem& operator=(const ScopedFileSystem&) = delete;

 private:
  FileSystem* previous_;
};
