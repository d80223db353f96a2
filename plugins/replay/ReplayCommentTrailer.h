#pragma once
// The comment the viewer keeps behind a replay's QdvContainer, where the game
// never reads (little-endian):
//   17 + L  u32 N, the comment's length in bytes (L: the container's stored length)
//   21 + L  N bytes of CP932 text, no NUL; a NUL inside ends the comment
// A file that ends right after the container has no comment.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Longer comments are not trusted (they read as empty); the editor never
// writes one.
constexpr std::uint32_t kMaxReplayCommentLength = 1u << 20;

// Reads count bytes of the file at offset into out; answers how many it read.
using ReadFileAt = std::function<std::size_t(std::uint64_t offset, void* out, std::size_t count)>;

// The comment of a file of fileSize bytes. A file without a container head,
// a stored length past the file, a missing trailer or N = 0 give the empty
// comment; a trailer cut short gives the bytes that are there.
std::string ReadCommentTrailer(std::uint64_t fileSize, const ReadFileAt& readAt);

// The trailer bytes that hold comment.
std::vector<std::uint8_t> EncodeCommentTrailer(const std::string& comment);
