// The error every file access of the platform throws, and the text that
// names a file in a message. Host paths are UTF-8, as the host names files;
// messages are cp1250 like every other text, so a path is converted once, by
// PathText, wherever a message names it: a folder named with Slovak letters
// then reads in the error box as it does in the folder list. No Qt; any
// thread.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// The input/output error of the platform: a file that cannot be opened, read,
// created or written. The message names the file.
class EInOutError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The cp1250 text of a host path for a message. A character cp1250 cannot
// hold, or a byte that is no UTF-8, shows as '?'.
std::string PathText(std::string_view hostPath);

// "<what> <path>: <the system's text of err>", the message of a failed call.
std::string FileErrorText(std::string_view what, std::string_view hostPath, int err);
