#pragma once
// Reading and writing the comment stored behind a replay file's container.
#include <string>

class ReplayComment {
 public:
  // Reads the comment of the file at path. A file that cannot be opened
  // leaves the path and the comment empty.
  void Read(const std::string& path);
  // The path given to Read when the file could be opened, else empty.
  const std::string& GetPath() const { return path_; }
  std::string GetText() const { return text_; }

 private:
  std::string path_;
  std::string text_;
};

// Puts comment behind the container of the replay at path, in place of any
// older comment. Nothing is written, and the answer is false, unless the file
// begins with a container that opens and the comment is not too long to be
// read back. The new file is written beside the old
// one and then takes its place, so a crash leaves one or the other whole.
bool WriteReplayComment(const std::string& path, const std::string& comment);
