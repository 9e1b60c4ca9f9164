/* The binary interface between setup and a compression plug-in library: the
 * record a module describes itself with and the procedures of one decoding
 * run. A plug-in exports by name GetPlugArcModuleInfo, SetOptions, Compress,
 * CompressMem and Decompress; setup calls only GetPlugArcModuleInfo (once, at
 * registration) and Decompress (on a worker thread, once per stream). The
 * record is static data of the library and stays its property.
 *
 * The field order is fixed. Pointers have the host's size, so on a 64-bit
 * host the record is 48 bytes (a library made for the 32-bit, 32-byte record
 * cannot be loaded into a 64-bit process anyway). Plain C, so a plug-in can be
 * written in C or C++. */
#pragma once

#include <stdint.h>

/* The plug-in procedures use the calling convention of the Windows API, which
 * only differs from the platform's own on 32-bit x86. */
#if defined(__i386__)
#define PLUGARC_CALL __attribute__((stdcall))
#else
#define PLUGARC_CALL
#endif

#define PLUGARC_INTERFACE_ID "AA6F3C60-37D7-11D4-B4BF-D80DBEC04C01"
#define PLUGARC_SIGNATURE_SIZE 8

#ifdef __cplusplus
extern "C" {
#endif

typedef struct TPlugArcModuleInfo {
  const char* InterfaceId; /* PLUGARC_INTERFACE_ID for every valid module */
  const char* ShortName;
  const char* Description; /* may span lines */
  const char* OptionList;  /* zero-terminated names one after another, ended by an empty one */
  int32_t FirstInteger;    /* the module's own; setup does not read these two */
  int32_t SecondInteger;
  char Signature[PLUGARC_SIGNATURE_SIZE]; /* the 8 bytes that begin every stream of the module */
} TPlugArcModuleInfo;

/* Reads up to size bytes of the compressed data (just after the signature);
 * returns the count, 0 at its end. */
typedef int32_t(PLUGARC_CALL* PlugArcReadProc)(void* userData, void* buffer, int32_t size);
/* Hands size decoded bytes to the reader; returns size, or -1 when the reader
 * has gone (the module then stops and returns). */
typedef int32_t(PLUGARC_CALL* PlugArcWriteProc)(void* userData, const void* buffer, int32_t size);

typedef const TPlugArcModuleInfo*(PLUGARC_CALL* PlugArcGetModuleInfoProc)(void);
typedef void(PLUGARC_CALL* PlugArcDecompressProc)(void* userData, PlugArcReadProc read,
                                                  PlugArcWriteProc write);

#ifdef __cplusplus
}
#endif
