#include "frontend/ReplayFile.h"

#include <cstdlib>
#include <set>
#include <vector>

#include "engine/HostFiles.h"
#include "engine/PathRules.h"
#include "engine/TextTokens.h"

namespace {
const char kReplayMagic[] = "QDVReplay";
// A first string longer than this is no replay, whatever it begins with.
constexpr std::uint32_t kMaxMagicLength = 20;
const char kReplayFolder[] = "Replay";

std::string ReplayFileName(int number) { return "QDV_Replay" + FormatZeroPadded(number, 4) + ".rpy"; }
}  // namespace

ReplayFile::ReplayFile(std::uint8_t mode) : mode_(mode) {}

bool ReplayFile::Load(const std::string& path) {
  if (mode_ != kRead || stream_.Open(path, true) != 0) return false;
  std::string magic;
  if (stream_.ReadString(magic) > kMaxMagicLength || magic != kReplayMagic) return false;
  loaded_ = true;
  // A payload that ends early leaves the fields it lacks at 0. Note the order
  // on disk: the scores come before the cell.
  stream_.ReadString(playerName);
  stream_.ReadU16(year);
  stream_.ReadU8(month);
  stream_.ReadU8(day);
  stream_.ReadU32(score);
  stream_.ReadU32(specialScore);
  stream_.ReadU32(area);
  stream_.ReadU32(column);
  stream_.ReadU32(row);
  return true;
}

ByteBuffer ReplayFile::GetInputs() {
  if (loaded_ && !inputsLoaded_) {
    inputsLoaded_ = true;
    std::uint32_t length = 0;
    stream_.ReadU32(length);
    // Only what the payload still holds: the stated length is not trusted.
    const std::uint32_t remaining = stream_.Size() > stream_.Position() ? stream_.Size() - stream_.Position() : 0;
    const std::uint32_t count = length < remaining ? length : remaining;
    if (count != 0) {
      auto* block = static_cast<std::uint8_t*>(std::malloc(count));
      if (block != nullptr) inputs_.Assign(block, stream_.ReadBytes(block, count));
    }
  }
  return inputs_;
}

bool ReplayFile::Save(const std::string& path) {
  if (mode_ != kWrite) return false;
  DataFile out(path, 0);
  out.WriteString(kReplayMagic);
  out.WriteString(playerName);
  out.WriteU16(year);
  out.WriteU8(month);
  out.WriteU8(day);
  out.WriteU32(score);
  out.WriteU32(specialScore);
  out.WriteU32(area);
  out.WriteU32(column);
  out.WriteU32(row);
  out.WriteU32(inputs_.Size());
  out.WriteBytes(inputs_.Data(), inputs_.Size());
  return out.Commit();
}

std::string ReplayFilePath(int number) { return std::string(kReplayFolder) + "\\" + ReplayFileName(number); }

int NextReplayNumber() {
  // Every name in the folder counts, whether or not it is a valid replay.
  std::vector<HostFolderEntry> entries;
  ListHostFolder(DiskPathOf(kReplayFolder), entries);
  std::set<std::string> taken;
  for (HostFolderEntry& entry : entries) {
    ToLowerAscii(entry.name);
    taken.insert(entry.name);
  }
  for (int number = 0;; ++number) {
    std::string name = ReplayFileName(number);
    ToLowerAscii(name);
    if (taken.count(name) == 0) return number;
  }
}
