#pragma once
// The two zlib operations that archives and data files use.
#include <cstddef>
#include <cstdint>
#include <vector>

// compress2 at level 9. False (out empty) when the result would not fit in
// limit bytes or zlib fails.
bool CompressLevel9(const std::uint8_t* bytes, std::size_t count, std::size_t limit, std::vector<std::uint8_t>& out);

// False when no zlib stream of streamSize bytes can inflate to plainSize
// bytes (deflate never packs more than about 1032 bytes into one).
bool CanInflateTo(std::uint64_t streamSize, std::uint64_t plainSize);

// Inflates a zlib stream into exactly plainSize bytes at out; false unless the
// stream is whole and gives exactly that many.
bool InflateExactly(const std::uint8_t* stream, std::size_t count, std::uint8_t* out, std::size_t plainSize);
