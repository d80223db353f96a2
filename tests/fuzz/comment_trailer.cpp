// Replay files with any bytes behind the container, read as the replay
// plug-in reads their comment; and any comment written and read back.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/QdvContainer.h"
#include "plugins/replay/ReplayCommentTrailer.h"

namespace {
std::string CommentOf(const std::vector<std::uint8_t>& file) {
  return ReadCommentTrailer(file.size(), [&file](std::uint64_t offset, void* out, std::size_t count) -> std::size_t {
    if (offset >= file.size()) return 0;
    const std::size_t take = std::min<std::uint64_t>(count, file.size() - offset);
    std::memcpy(out, file.data() + offset, take);
    return take;
  });
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> asFile(data, data + size);
  if (CommentOf(asFile).size() > size) std::abort();

  // The same bytes as a comment behind an empty container.
  std::vector<std::uint8_t> file = EncodeQdvContainer(nullptr, 0);
  const std::string comment(reinterpret_cast<const char*>(data), size);
  const std::vector<std::uint8_t> trailer = EncodeCommentTrailer(comment);
  file.insert(file.end(), trailer.begin(), trailer.end());
  if (CommentOf(file) != comment.substr(0, comment.find('\0'))) std::abort();
  return 0;
}
