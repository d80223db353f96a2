/*
 * Encodes a short seeded tune with libvorbis and libogg. Encoder's constructor sets up stereo VBR
 * encoding at kOggTuneRate and pushes the three header packets out as pages before any audio. Each
 * Write then feeds frames, drains finished blocks into packets and the packets into pages. Every
 * page is appended to the byte vector that EncodeOggTune owns. EncodeOggTune fills the frames in
 * chunks of 4096 with a sine note chosen from the seed, then makes a final Write of 0 frames to
 * close the stream.
 */
#include "tools/datagen/OggTune.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// Frequency of note n of a pentatonic scale above 220 Hz.
double NoteFrequency(int n) {
  static const int kSteps[5] = {0, 2, 4, 7, 9};
  int octave = n / 5;
  // Each group of five notes is one octave up; n=7 gives octave 1 and step 4, so 16 semitones, 220
  // * 2^(16/12), about 554.4 Hz.
  return 220.0 * std::pow(2.0, (12 * octave + kSteps[n % 5]) / 12.0);
}

class Encoder {
 public:
  Encoder(std::vector<std::uint8_t>& out, long serial) : out_(out) {
    vorbis_info_init(&info_);
    // Quality 0.1 on libvorbis's VBR scale; the info is cleared here because a constructor that
    // throws never runs its destructor.
    if (vorbis_encode_init_vbr(&info_, 2, kOggTuneRate, 0.1f) != 0) {
      vorbis_info_clear(&info_);
      throw std::runtime_error("vorbis encoder refused its settings");
    }
    vorbis_comment_init(&comment_);
    vorbis_analysis_init(&dsp_, &info_);
    vorbis_block_init(&dsp_, &block_);
    ogg_stream_init(&stream_, static_cast<int>(serial));
    ogg_packet header, commentPacket, codebook;
    // The identification, comment and codebook packets must come first in the stream, and flushing
    // puts them on pages of their own ahead of any audio page.
    vorbis_analysis_headerout(&dsp_, &comment_, &header, &commentPacket, &codebook);
    ogg_stream_packetin(&stream_, &header);
    ogg_stream_packetin(&stream_, &commentPacket);
    ogg_stream_packetin(&stream_, &codebook);
    ogg_page page;
    while (ogg_stream_flush(&stream_, &page) != 0) WritePage(page);
  }
  ~Encoder() {
    ogg_stream_clear(&stream_);
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&dsp_);
    vorbis_comment_clear(&comment_);
    vorbis_info_clear(&info_);
  }

  // Hands over frames of stereo samples in -1..1; 0 frames ends the stream.
  template <typename Fill> void Write(int frames, Fill fill) {
    if (frames > 0) {
      float** buffer = vorbis_analysis_buffer(&dsp_, frames);
      for (int i = 0; i < frames; ++i) fill(i, buffer[0][i], buffer[1][i]);
    }
    // Telling vorbis that 0 frames were written marks the end of input, so the loop below drains
    // the remaining blocks and the last page gets the end-of-stream flag.
    vorbis_analysis_wrote(&dsp_, frames);
    // Each analysed block can give zero or more packets, and each packet can complete zero or more
    // pages, hence the nested drains.
    while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
      vorbis_analysis(&block_, nullptr);
      vorbis_bitrate_addblock(&block_);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1) {
        ogg_stream_packetin(&stream_, &packet);
        ogg_page page;
        while (ogg_stream_pageout(&stream_, &page) != 0) WritePage(page);
      }
    }
  }

 private:
  void WritePage(const ogg_page& page) {
    out_.insert(out_.end(), page.header, page.header + page.header_len);
    out_.insert(out_.end(), page.body, page.body + page.body_len);
  }

  std::vector<std::uint8_t>& out_;
  vorbis_info info_;
  vorbis_comment comment_;
  vorbis_dsp_state dsp_;
  vorbis_block block_;
  ogg_stream_state stream_;
};

}  // namespace

std::vector<std::uint8_t> EncodeOggTune(int frames, std::uint32_t seed) {
  std::vector<std::uint8_t> out;
  const int noteLength = kOggTuneRate / 4;
  const double pi = 3.14159265358979323846;
  // The serial is masked to 31 bits so it stays non-negative after the cast to int in the
  // constructor.
  Encoder encoder(out, static_cast<long>(seed & 0x7FFFFFFF));
  const int chunk = 4096;
  for (int start = 0; start < frames; start += chunk) {
    int count = std::min(chunk, frames - start);
    encoder.Write(count, [&](int i, float& left, float& right) {
      int t = start + i;
      // Each quarter second (11025 frames) takes the next 4-bit nibble of the seed, cycling
      // through all 8 nibbles every 2 seconds, and mod 10 picks one of two octaves of the scale;
      // at t=11025 the shift is 4, and a nibble of 13 gives note 3.
      int note = static_cast<int>((seed >> ((t / noteLength) % 8 * 4)) & 0xF) % 10;
      double phase = 2 * pi * NoteFrequency(note) * t / kOggTuneRate;
      // The envelope falls from 1 toward 0 inside each note and jumps back to 1 at the next, so
      // each note is a decaying pluck at 0.25 peak.
      double envelope = 1.0 - static_cast<double>(t % noteLength) / noteLength;
      float sample = static_cast<float>(0.25 * envelope * std::sin(phase));
      left = sample;
      right = sample;
    });
  }
  // The empty fill is never called; this call only ends the stream.
  encoder.Write(0, [](int, float&, float&) {});
  return out;
}
