#pragma once
// The Ogg Vorbis music files, decoded whole through vorbisfile with read,
// seek, close and tell callbacks over gMusicFile: a copy in memory of the
// file that the decoder reads, loaded through FileReader (archive entry or
// loose file) on the first read. The data source handed to the decoder is
// the file's path text. One file at a time, main thread only.
#include <cstddef>
#include <cstdint>
#include <string>

#include <ogg/os_types.h>

#include "engine/AudioDevice.h"
#include "engine/ByteBuffer.h"

struct MusicFile {
  std::string path;
  ByteBuffer bytes;
  std::uint64_t position = 0;
};
extern MusicFile gMusicFile;

std::size_t MusicFileRead(void* buffer, std::size_t size, std::size_t count, void* path);
int MusicFileSeek(void* path, ogg_int64_t offset, int origin);
int MusicFileClose(void* path);
long MusicFileTell(void* path);

// Decodes the whole track to 16-bit little-endian PCM, mono or stereo. Its
// length is the track's duration in whole sample frames, zero-filled where
// decoding ends early, and never below two seconds (a shorter track is
// padded with silence). False when the file is missing or is no track that
// can be played.
bool DecodeMusicFile(const std::string& path, PcmFormat& format, ByteBuffer& pcm);
