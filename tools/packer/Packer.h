// The packer: makes setup packages from an install script, the payload files
// and the licence text, for the shipped setup and for tests. It fills the
// script's Task8, the [SuboryProjekt] byte ranges, AdrZacLic / AdrKonLic and,
// in mode "1", [SUM] Pak and [PAK] NovPak<n>, and packs the unpacked data
// (licence, then every file back to back) stored ("0"), as LZ12 blocks ("1")
// or as a PlugArc stream of the built-in bzip2 module ("2"). The same input
// always gives the same bytes. A build tool: pure functions, any thread.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

class EPackerError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct PackerInput {
  std::string script;              // install script text (cp1250, CR LF)
  std::string licence;             // licence text
  std::vector<std::string> files;  // content of payload entry n, n = 0 .. Pocet + WSP + WRP - 1
  char mode = '1';                 // '0', '1' or '2'
};

struct Package {
  std::string script;       // the script with the packer's keys filled
  std::string packedBlock;  // the payload as stored
  std::string unpacked;     // licence + files: what setup unpacks
};

// Fills the script and packs the payload. Throws EPackerError when the
// script's entry count differs from the files given or the mode is unknown.
Package Pack(const PackerInput& input);

// The first layout: image, one byte, the packed block, one byte, the script
// and the 400-character trailer.
std::string FirstLayout(const std::string& image, const Package& package, char mode);

// The names of the payload files the script lists ([SuboryProjekt] 0 ..), as
// paths relative to the payload folder (backslashes kept).
std::vector<std::string> ListedFiles(const std::string& script);

// The script's Meno: the second layout's data file.
std::string DataFileName(const std::string& script);
