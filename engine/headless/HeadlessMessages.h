#pragma once
// The headless engine's message boxes: each one shown is recorded, and
// answered with the next queued answer (by default OK, or No to a
// Yes/No/Cancel question: play in a window).
#include <deque>
#include <string>
#include <vector>

#include "engine/MessageBox.h"

struct ShownMessage {
  std::string text;
  std::string caption;
  MessageButtons buttons;
};

class HeadlessMessages {
 public:
  static std::vector<ShownMessage>& Shown() { return shown_; }
  static void QueueAnswer(MessageAnswer answer) { answers_.push_back(answer); }
  // Forgets what was shown and the answers not yet given.
  static void Reset();

 private:
  friend MessageAnswer ShowMessageBox(const std::string&, const std::string&, MessageButtons);
  static std::vector<ShownMessage> shown_;
  static std::deque<MessageAnswer> answers_;
};
