// The list of compression modules that PlugArc streams are decoded with.
// Index 0 is always the built-in bzip2 module; plug-in libraries follow in the
// order they were registered, and a module keeps its index while the program
// runs. When the program starts, the list is filled with the built-in module
// and the plug-ins "PlugRANK.dll", "PlugZIP.dll" and "PlugPPM.dll", looked for
// by these bare names through the dynamic loader's search order (absent ones
// are skipped silently); when it ends, the plug-ins are released.
//
// The list is changed only at start-up and shut-down (and by tests), on the
// main thread, while no plug-in stream is open.
#pragma once

#include "PlugArcModuleInterface.h"
#include "StringList.h"

#include <string>
#include <vector>

struct TPlugArcModule {
  std::string DllName;                         // empty for the built-in module
  void* Handle = nullptr;                      // the loaded library; null for the built-in module
  const TPlugArcModuleInfo* Info = nullptr;    // static data of the module's library
  TStringList Options;                         // the option names of Info->OptionList, in order
  void* SetOptions = nullptr;                  // required of a plug-in, never called
  void* Compress = nullptr;                    // required of a plug-in, never called
  void* CompressMem = nullptr;                 // required of a plug-in, never called
  PlugArcDecompressProc Decompress = nullptr;  // the decoder; null for the built-in module
};

namespace PlugArc {

// The registered modules, in index order.
const std::vector<TPlugArcModule>& Modules();

// Makes the list one entry long: the built-in bzip2 module (plug-ins that
// were registered are released).
void RegisterBuiltinModule();

// Loads the library (a bare name goes through the loader's search order) and
// registers it. Returns its index; the index of the module already registered
// with the same signature (the new library is then released); or -1 when the
// library is missing, lacks an export, gives no record or names another
// interface.
int RegisterModule(const std::string& dllName);

// The start-up registration: the built-in module, then the three plug-ins.
void RegisterStartupModules();

// Releases every plug-in library and option list and empties the list.
void UnloadModules();

// The start-up registration for the object's lifetime: setup's main, and the
// main of a test, tool or benchmark that decodes PlugArc streams, hold one
// while they run, so nothing loads libraries before main or after it.
class ScopedStartupModules {
 public:
  ScopedStartupModules() { RegisterStartupModules(); }
  ~ScopedStartupModules() { UnloadModules(); }
  ScopedStartupModules(const ScopedStartupModules&) = delete;
  ScopedStartupModules& operator=(const ScopedStartupModules&) = delete;
};

// Index of the first module whose signature equals the 8 bytes, or -1.
int FindModule(const char* signature);

}  // namespace PlugArc
