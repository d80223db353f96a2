#pragma once
// One recorded frame of input: a little-endian u16 whose bit i is logical
// button i held. A recording is frames back to back, with no header.
#include <cstddef>
#include <cstdint>
#include <vector>

using PadFrame = std::uint16_t;

constexpr int kPadButtonCount = 12;
constexpr std::uint32_t kPadFrameBytes = 2;

PadFrame PackPadFrame(const bool (&held)[kPadButtonCount]);
void UnpackPadFrame(PadFrame frame, bool (&held)[kPadButtonCount]);

void AppendPadFrame(std::vector<std::uint8_t>& recording, PadFrame frame);
// The frame at byte offset at; false when fewer than 2 bytes remain there.
bool ReadPadFrame(const std::uint8_t* bytes, std::size_t size, std::size_t at, PadFrame& frame);
