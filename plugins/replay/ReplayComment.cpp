/*
 * Reads a replay's comment through ReadCommentTrailer with a seek-and-read callback. Writes a
 * comment by rebuilding the file as its header and stored container followed by a fresh trailer.
 */
#include "plugins/replay/ReplayComment.h"

#include <cstdint>
#include <vector>

#include "engine/HostFiles.h"
#include "engine/QdvContainer.h"
#include "plugins/replay/ReplayCommentTrailer.h"

void ReplayComment::Read(const std::string& path) {
  path_.clear();
  text_.clear();
  HostFile file;
  if (!file.OpenRead(path)) return;
  path_ = path;
  // A failed seek reads 0 bytes, which the trailer reader takes as no comment.
  text_ = ReadCommentTrailer(file.Size(), [&file](std::uint64_t offset, void* out, std::size_t count) {
    return file.Seek(offset) ? file.Read(out, count) : 0;
  });
}

bool WriteReplayComment(const std::string& path, const std::string& comment) {
  if (comment.size() > kMaxReplayCommentLength) return false;
  std::vector<std::uint8_t> bytes(kQdvHeaderSize);
  {
    HostFile file;
    QdvHeader header;
    // The 64-bit sum keeps a huge stored length from wrapping past the file size.
    if (!file.OpenRead(path) || file.Read(bytes.data(), bytes.size()) != bytes.size() ||
        !ReadQdvHeader(bytes.data(), bytes.size(), header) ||
        kQdvHeaderSize + static_cast<std::uint64_t>(header.storedLength) > file.Size())
      return false;
    // Only the header and the container are kept, so any old trailer is dropped before the new one
    // is appended.
    bytes.resize(kQdvHeaderSize + header.storedLength);
    if (file.Read(bytes.data() + kQdvHeaderSize, header.storedLength) != header.storedLength) return false;
  }
  std::vector<std::uint8_t> payload;
  if (!DecodeQdvContainer(bytes.data(), bytes.size(), payload)) return false;
  const std::vector<std::uint8_t> trailer = EncodeCommentTrailer(comment);
  bytes.insert(bytes.end(), trailer.begin(), trailer.end());
  return WriteHostFileAtomically(path, bytes.data(), bytes.size());
}
