#pragma once
// The one shape of the skeleton's file exports: test acceptance, bring a
// named file into memory, run the worker on memory, release the memory.
#include "plugins/shared/ExportLayer.h"
#include "plugins/shared/NamedFileBytes.h"
#include "viewer/util/RefBuffer.h"

// IsSupported for p not NULL: the accept worker on the bytes given, or on
// the first head-size bytes of the named file.
int AcceptFile(const void* p, DWORD n);
int AcceptNamedFile(NamedFileBytes& file);

// work is (bytes, size, name) -> PluginResult.
template <class Work> int RunOnFile(const void* p, DWORD n, Work work) noexcept {
  return GuardExport(kNoMemory, kReadError, [&]() -> int {
    // A member of size 0 may come as (NULL, 0): NULL is never a path.
    if (!p) return kNotSupported;
    if (n != 0) return AcceptFile(p, n) ? work(static_cast<const std::uint8_t*>(p), n, "") : kNotSupported;
    NamedFileBytes file(static_cast<const char*>(p));
    if (!AcceptNamedFile(file)) return kNotSupported;
    RefBuffer whole;
    if (!file.Read(whole, 0, true)) return kReadError;
    return work(whole.Data(), whole.Size(), file.Path());
  });
}
