#include "viewer/RenameRules.h"

#include "viewer/Cp932Pairs.h"
#include "viewer/util/PathText.h"
#include "viewer/util/TextUtil.h"

namespace {

bool IsForbidden(unsigned char byte) {
  return byte < 0x20 || byte == 0x7F || byte == '\\' || byte == '/' || byte == ':';
}

bool IsPlainName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (std::size_t i = 0; i < name.size(); i += PairedCharLength(name, i)) {
    auto byte = static_cast<unsigned char>(name[i]);
    if (PairedCharLength(name, i) == 1 && IsForbidden(byte)) return false;
  }
  return true;
}

}  // namespace

NewNameCheck CheckNewFileName(const std::string& oldPath, const std::string& name, std::string& newPath) {
  if (!IsPlainName(name)) return NewNameCheck::kBadName;
  // The name takes the place of the file-name part, so that a path given
  // without a folder ("a.rpy", as a command line may name it) stays in the
  // folder it names rather than moving to the root.
  newPath = std::string(oldPath.c_str(), PathFileName(oldPath.c_str())) + name;
  if (newPath.size() >= kMaxPath) return NewNameCheck::kTooLong;
  if (SameTextIgnoringCase(newPath.c_str(), oldPath.c_str())) return NewNameCheck::kUnchanged;
  return NewNameCheck::kOk;
}
