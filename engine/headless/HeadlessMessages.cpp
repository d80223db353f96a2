/*
 * Records each message box and answers it from a queue that tests fill, with a default when the
 * queue is empty.
 */
#include "engine/headless/HeadlessMessages.h"

std::vector<ShownMessage> HeadlessMessages::shown_;
std::deque<MessageAnswer> HeadlessMessages::answers_;

void HeadlessMessages::Reset() {
  shown_.clear();
  answers_.clear();
}

MessageAnswer ShowMessageBox(const std::string& text, const std::string& caption, MessageButtons buttons) {
  HeadlessMessages::shown_.push_back({text, caption, buttons});
  // With nothing queued, an OK box answers OK and any other answers No.
  if (HeadlessMessages::answers_.empty())
    return buttons == MessageButtons::kOk ? MessageAnswer::kOk : MessageAnswer::kNo;
  MessageAnswer answer = HeadlessMessages::answers_.front();
  HeadlessMessages::answers_.pop_front();
  return answer;
}
