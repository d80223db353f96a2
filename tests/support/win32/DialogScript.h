#pragma once
// Answers the modal dialogs and message boxes that a call opens on this
// thread, as a person would: a thread timer looks for a shown dialog with the
// next step's title and hands it to the step's action. Modal loops dispatch
// the timer, so the script runs while the call under test waits.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

class DialogScript {
 public:
  struct Step {
    std::string title;
    std::function<void(HWND dialog)> act;
  };

  explicit DialogScript(std::vector<Step> steps);
  DialogScript(const DialogScript&) = delete;
  DialogScript& operator=(const DialogScript&) = delete;
  ~DialogScript();

  // Every step has run.
  bool Done() const { return next_ >= steps_.size(); }

  // Actions.
  static void Press(HWND dialog, int id);
  static void SetItemText(HWND dialog, int id, const std::string& text);
  static std::string ItemText(HWND dialog, int id);
  // The text of a message box.
  static std::string BoxText(HWND box);

 private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
  void RunNextStep();

  std::vector<Step> steps_;
  std::size_t next_ = 0;
  UINT_PTR timer_ = 0;
};
