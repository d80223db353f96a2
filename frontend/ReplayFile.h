#pragma once
// One played stage kept as a replay: who played it and when, which world-map
// cell it was, the scores reached and the input of every frame. The payload
// lives in a QdvContainer file "Replay\QDV_Replay" + number + ".rpy".
//
// Reading: ReplayFile(1), Load, read the fields, then GetInputs.
// Writing: ReplayFile(0), set every field and SetInputs, Save.
#include <cstdint>
#include <string>

#include "engine/ByteBuffer.h"
#include "engine/DataFile.h"

class ReplayFile {
 public:
  static constexpr std::uint8_t kWrite = 0;
  static constexpr std::uint8_t kRead = 1;

  explicit ReplayFile(std::uint8_t mode);
  ReplayFile(const ReplayFile&) = delete;
  ReplayFile& operator=(const ReplayFile&) = delete;
  virtual ~ReplayFile() = default;

  // Reads the head of the payload (everything but the input) into the
  // fields. False for a record made for writing and for every bad file.
  bool Load(const std::string& path);
  // The recorded input (two bytes a frame), read from the loaded file on the
  // first call; the result shares the record's buffer. Empty without a
  // successful Load.
  ByteBuffer GetInputs();
  // Writes the whole payload (records made for writing only). True when the
  // file is on disk; false when it could not be written, in which case an
  // older file of that name is untouched.
  bool Save(const std::string& path);

  std::string GetName() const { return playerName; }
  void SetInputs(const ByteBuffer& recorded) { inputs_ = recorded; }

  std::string playerName;
  std::uint16_t year = 0;
  std::uint8_t month = 0;
  std::uint8_t day = 0;
  std::uint32_t area = 0;
  std::uint32_t column = 0;
  std::uint32_t row = 0;
  std::uint32_t score = 0;
  std::uint32_t specialScore = 0;

 private:
  const std::uint8_t mode_;
  ByteBuffer inputs_;
  DataFile stream_;
  bool loaded_ = false;
  bool inputsLoaded_ = false;
};

// "Replay\QDV_Replay" + number (at least four digits) + ".rpy".
std::string ReplayFilePath(int number);
// The first number whose replay file does not exist in the folder "Replay",
// so that a damaged replay, or one being written, is never replaced.
int NextReplayNumber();
