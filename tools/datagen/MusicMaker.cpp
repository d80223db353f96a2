#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "tools/datagen/Makers.h"

namespace {

// Frequency of note n of a pentatonic scale above 220 Hz.
double NoteFrequency(int n) {
  static const int kSteps[5] = {0, 2, 4, 7, 9};
  int octave = n / 5;
  return 220.0 * std::pow(2.0, (12 * octave + kSteps[n % 5]) / 12.0);
}

class Encoder {
 public:
  Encoder(FILE* file, long serial) : file_(file) {
    vorbis_info_init(&info_);
    if (vorbis_encode_init_vbr(&info_, 2, 44100, 0.1f) != 0)
      throw std::runtime_error("vorbis encoder refused its settings");
    vorbis_comment_init(&comment_);
    vorbis_analysis_init(&dsp_, &info_);
    vorbis_block_init(&dsp_, &block_);
    ogg_stream_init(&stream_, static_cast<int>(serial));
    ogg_packet header, commentPacket, codebook;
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
  template <typename Fill>
  void Write(int frames, Fill fill) {
    if (frames > 0) {
      float** buffer = vorbis_analysis_buffer(&dsp_, frames);
      for (int i = 0; i < frames; ++i) fill(i, buffer[0][i], buffer[1][i]);
    }
    vorbis_analysis_wrote(&dsp_, frames);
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
    if (std::fwrite(page.header, 1, page.header_len, file_) != static_cast<size_t>(page.header_len) ||
        std::fwrite(page.body, 1, page.body_len, file_) != static_cast<size_t>(page.body_len))
      throw std::runtime_error("cannot write music");
  }

  FILE* file_;
  vorbis_info info_;
  vorbis_comment comment_;
  vorbis_dsp_state dsp_;
  vorbis_block block_;
  ogg_stream_state stream_;
};

}  // namespace

void MakeMusic(const AssetLine& line, const std::string& outPath, MakerContext&) {
  const int seconds = line.IntParam("seconds", 4);
  if (seconds <= 0 || seconds > 60) throw std::runtime_error(line.table + ": seconds out of range");
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(outPath.c_str(), "wb"), std::fclose);
  if (!file) throw std::runtime_error("cannot write " + outPath);

  const std::uint32_t hash = PathHash(line.path);
  const int total = 44100 * seconds;
  const int noteLength = 44100 / 4;
  const double pi = 3.14159265358979323846;
  Encoder encoder(file.get(), static_cast<long>(hash & 0x7FFFFFFF));
  const int chunk = 4096;
  for (int start = 0; start < total; start += chunk) {
    int frames = std::min(chunk, total - start);
    encoder.Write(frames, [&](int i, float& left, float& right) {
      int t = start + i;
      int note = static_cast<int>((hash >> ((t / noteLength) % 8 * 4)) & 0xF) % 10;
      double phase = 2 * pi * NoteFrequency(note) * t / 44100.0;
      double envelope = 1.0 - static_cast<double>(t % noteLength) / noteLength;
      float sample = static_cast<float>(0.25 * envelope * std::sin(phase));
      left = sample;
      right = sample;
    });
  }
  encoder.Write(0, [](int, float&, float&) {});
}
