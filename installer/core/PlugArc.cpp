/*
 * Keeps the process-wide list of compression modules: the built-in bzip2 entry first, then plug-in
 * libraries opened with dlopen, each checked for its record, interface text and exports before it
 * is appended. Decoders find a module by the 8-byte signature that begins a stream, and the list
 * holds each library handle until UnloadModules closes it.
 */
#include "PlugArc.h"

#include "BZipStream.h"

#include <dlfcn.h>

#include <cstddef>
#include <cstring>

// The record is shared with plug-in libraries: four pointers, two 32-bit
// integers and the signature, in this order and without gaps.
static_assert(offsetof(TPlugArcModuleInfo, OptionList) == 3 * sizeof(void*));
static_assert(offsetof(TPlugArcModuleInfo, FirstInteger) == 4 * sizeof(void*));
static_assert(offsetof(TPlugArcModuleInfo, Signature) == 4 * sizeof(void*) + 8);
// The 16 bytes are the two 32-bit integers and the 8-byte signature, so a 64-bit host gives 4 * 8
// + 16 = 48 bytes with no padding at the end.
static_assert(sizeof(TPlugArcModuleInfo) == 4 * sizeof(void*) + 16);

namespace {

std::vector<TPlugArcModule>& ModuleList() {
  // A function-local static is constructed on its first call, not at program start.
  static std::vector<TPlugArcModule> modules;
  return modules;
}

void FillOptions(TStringList& options, const char* optionList) {
  if (optionList == nullptr) return;
  // Each step moves past a name and its terminator; the empty name after the last one ends the
  // walk.
  for (const char* name = optionList; *name != '\0'; name += std::strlen(name) + 1) options.Add(name);
}

}  // namespace

namespace PlugArc {

const std::vector<TPlugArcModule>& Modules() { return ModuleList(); }

void RegisterBuiltinModule() {
  UnloadModules();  // plug-ins dropped from the list are released, not leaked
  TPlugArcModule builtin;
  builtin.Info = GetBZipModuleInfo();
  FillOptions(builtin.Options, builtin.Info->OptionList);
  ModuleList().push_back(std::move(builtin));
}

int RegisterModule(const std::string& dllName) {
  // RTLD_NOW binds every symbol of the library at load time, so a library that cannot be fully
  // bound fails here and gives -1.
  void* handle = dlopen(dllName.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return -1;

  auto getInfo = reinterpret_cast<PlugArcGetModuleInfoProc>(dlsym(handle, "GetPlugArcModuleInfo"));
  const TPlugArcModuleInfo* info = getInfo != nullptr ? getInfo() : nullptr;
  if (info == nullptr) {
    dlclose(handle);
    return -1;
  }

  std::vector<TPlugArcModule>& modules = ModuleList();
  for (size_t i = 0; i < modules.size(); ++i) {
    // FindModule returns the first match, so a second library with the same signature would never
    // be chosen; it is closed and the earlier index returned.
    if (std::memcmp(modules[i].Info->Signature, info->Signature, PLUGARC_SIGNATURE_SIZE) == 0) {
      dlclose(handle);
      return static_cast<int>(i);
    }
  }

  TPlugArcModule module;
  module.SetOptions = dlsym(handle, "SetOptions");
  module.Compress = dlsym(handle, "Compress");
  module.CompressMem = dlsym(handle, "CompressMem");
  module.Decompress = reinterpret_cast<PlugArcDecompressProc>(dlsym(handle, "Decompress"));
  const bool validInterface =
      info->InterfaceId != nullptr && std::strcmp(info->InterfaceId, PLUGARC_INTERFACE_ID) == 0;
  if (!validInterface || module.SetOptions == nullptr || module.Compress == nullptr ||
      module.CompressMem == nullptr || module.Decompress == nullptr) {
    dlclose(handle);
    return -1;
  }
  module.DllName = dllName;
  module.Handle = handle;
  module.Info = info;
  FillOptions(module.Options, info->OptionList);
  modules.push_back(std::move(module));
  return static_cast<int>(modules.size()) - 1;
}

void RegisterStartupModules() {
  RegisterBuiltinModule();
  RegisterModule("PlugRANK.dll");
  RegisterModule("PlugZIP.dll");
  RegisterModule("PlugPPM.dll");
}

void UnloadModules() {
  std::vector<TPlugArcModule>& modules = ModuleList();
  for (TPlugArcModule& module : modules) {
    // The built-in entry has no handle and is not closed.
    if (module.Handle != nullptr) dlclose(module.Handle);
    module.Options.Clear();
  }
  modules.clear();
}

int FindModule(const char* signature) {
  const std::vector<TPlugArcModule>& modules = ModuleList();
  for (size_t i = 0; i < modules.size(); ++i) {
    if (std::memcmp(modules[i].Info->Signature, signature, PLUGARC_SIGNATURE_SIZE) == 0)
      return static_cast<int>(i);
  }
  return -1;
}

}  // namespace PlugArc
