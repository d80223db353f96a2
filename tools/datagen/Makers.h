#pragma once
// One maker per kind of asset line. Each writes the file of one line to the
// given disk path and throws std::runtime_error on failure.
#include <cstdint>
#include <string>

#include "tools/datagen/LabelFont.h"
#include "tools/maptool/AssetTable.h"

struct MakerContext {
  LabelFont& font;
  std::string sourceRoot;  // the repository, for lines that name source files
};

// A stable 32-bit hash of a path, so each asset gets its own colour or tune.
std::uint32_t PathHash(const std::string& path);

// "image <path> size=WxH [color=RRGGBB] [alpha=0..255] [label=0]
// [band=RRGGBB] [grid=N] [shape=oval|hole] [face=left] [skyline=H1,H2,...]":
// a flat picture with a border and its own file name written on it; band
// paints its left quarter, so that a mirrored picture shows; grid draws
// lighter lines every N pixels; an oval one is transparent outside the oval;
// a hole is only the colour at the edges, fading out toward a clear oval in
// the middle (no border or name); face=left marks the side a creature faces;
// skyline splits the picture into as many equal columns and keeps each only
// up to its height in pixels above the bottom edge.
void MakeImage(const AssetLine& line, const std::string& outPath, MakerContext& context);
// "glyphs <path> size=WxH grid=CxR [first=0x20]": a transparent glyph sheet
// of C x R equal cells filled column by column (each column holds R
// consecutive codes from first), white glyphs with a dark edge.
void MakeGlyphSheet(const AssetLine& line, const std::string& outPath, MakerContext& context);
// "sound <path> [ms=150] [tone=Hz] [rate=22050]": a decaying 16-bit PCM beep.
void MakeSound(const AssetLine& line, const std::string& outPath, MakerContext& context);
// "music <path> [seconds=4]": an Ogg Vorbis tune of a few notes, 44100 Hz stereo.
void MakeMusic(const AssetLine& line, const std::string& outPath, MakerContext& context);
// "copy <path> from=<file in the repository>": the file as it is.
void MakeCopy(const AssetLine& line, const std::string& outPath, MakerContext& context);
// "text <path> from=<UTF-8 file in the repository>": the file in CP932 with
// CR LF line ends (the event scripts).
void MakeText(const AssetLine& line, const std::string& outPath, MakerContext& context);
// "map <stage folder> from=<description in the repository> [scene=N]
// [music=N] [drop=N]": the stage's map files and time.tim, written by the
// map tool's code (tools/maptool); scene and music replace every map's, and
// objects of code drop are left out (one description serves many stages).
void MakeMap(const AssetLine& line, const std::string& outPath, MakerContext& context);
