#pragma once
// Message boxes without an owner window, as the platform shows them (the
// headless engine records them and answers as the test says).
#include <string>

enum class MessageButtons { kOk, kYesNoCancel };
enum class MessageAnswer { kOk, kYes, kNo, kCancel };

// text and caption are CP932.
MessageAnswer ShowMessageBox(const std::string& text, const std::string& caption, MessageButtons buttons);
