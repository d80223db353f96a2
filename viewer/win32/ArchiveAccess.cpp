/*
 * Runs archive operations over the archiver slots. Each public function goes through the slots in
 * the order ArchiverSlotsFor gives for the path and stops at the first one that succeeds. It makes
 * a fresh ArchiverDll for each slot, and that object is destroyed at the end of the iteration.
 * Extracted members reach callers as RowSource values built by MemberSource.
 */
#include "viewer/win32/ArchiveAccess.h"

#include <vector>

#include "viewer/ArchiverTable.h"
#include "viewer/util/win32/Process.h"
#include "viewer/win32/ArchiverDll.h"
#include "viewer/win32/ViewerWindow.h"

namespace {

// The archiver of a slot, loaded and bound; false when it is not installed
// or lacks an entry point it needs.
bool LoadSlot(int slot, ArchiverDll& dll) {
  dll.InitFromRow(*ArchiverSlotRow(slot));
  return dll.Load();
}

// times[] comes in creation, access, write order; data and size refer to bytes, so the source is
// usable only while that buffer lives.
RowSource MemberSource(const char* archivePath, const ArchiverEntry& entry, const RefBuffer& bytes) {
  RowSource source;
  source.path = entry.name;
  source.archivePath = archivePath;
  source.member = true;
  source.creationTime = entry.times[0];
  source.accessTime = entry.times[1];
  source.writeTime = entry.times[2];
  source.data = bytes.Data();
  source.size = bytes.Size();
  return source;
}

}  // namespace

bool OpenArchiveFile(const char* path, const ArchiveMemberSink& offer) {
  for (int slot : ArchiverSlotsFor(path)) {
    ArchiverDll dll;
    std::vector<ArchiverEntry> entries;
    if (!LoadSlot(slot, dll) || !dll.ListMembers(gMainWindow, path, entries)) {
      // An archiver that cannot take the file ends the busy title.
      ViewerWindow::SetBusyTitle(false);
      continue;
    }
    for (const ArchiverEntry& entry : entries) {
      RefBuffer bytes;
      // A member that fails to extract is skipped. bytes is a new buffer for each member, so each
      // offered source has its own data.
      if (dll.ExtractMember(gMainWindow, path, entry, bytes)) offer(MemberSource(path, entry, bytes));
    }
    // True once an archiver has listed members, even if none of them extracted; the later slots
    // are not tried.
    return true;
  }
  return false;
}

bool ExtractRowMember(const char* archivePath, const char* memberName, RefBuffer& bytes, RowSource* source) {
  for (int slot : ArchiverSlotsFor(archivePath)) {
    ArchiverDll dll;
    ArchiverEntry entry;
    // A slot that does not load, or has no member of exactly that name, passes to the next slot.
    if (!LoadSlot(slot, dll) || !dll.ExtractByName(gMainWindow, archivePath, memberName, bytes, &entry)) continue;
    if (source) *source = MemberSource(archivePath, entry, bytes);
    return true;
  }
  return false;
}

bool ArchiveFilePatterns(std::string& patterns) {
  patterns.clear();
  bool loaded = false;
  for (int slot = 0; slot < kArchiverSlotCount; ++slot) {
    ArchiverDll dll;
    if (!LoadSlot(slot, dll)) continue;
    loaded = true;
    // Patterns of the loaded slots are joined with ';', with none before the first: slots giving
    // "*.lzh" and "*.zip" make "*.lzh;*.zip".
    patterns += (patterns.empty() ? "" : ";") + ArchiverPatterns(*ArchiverSlotRow(slot));
  }
  return loaded;
}

void AppendArchiverVersions(std::string& text) {
  text += "\r\nインストールされている統合アーカイバDLLのバージョン\r\n";
  for (int slot = 0; slot < kArchiverSlotCount; ++slot) {
    ArchiverDll dll;
    std::string version;
    bool loaded = LoadSlot(slot, dll);
    if (loaded) version = dll.VersionText();
    // A slot that fails to load still gets its line, with a null version passed to
    // ArchiverVersionLine.
    text += ArchiverVersionLine(ArchiverSlotRow(slot)->dllName, loaded ? &version : nullptr) + "\r\n";
  }
}
