/*
 * Interprets an event script one frame at a time: Run executes statements until a wait or the end,
 * counts the wait down, lets buttons clear it, steps both portraits and fades the window in.
 * Ending hides both portraits, and the task dies only after their slide ramps reach 0, so they
 * slide out first. Without Load, Run ends and kills the task at once, and Draw does nothing.
 */
#include "stage/EventScript.h"

namespace {

constexpr std::uint32_t kScriptUpdateOrder = 16;
constexpr std::uint32_t kScriptDrawOrder = 1;

}  // namespace

EventScript::EventScript() : Task(kScriptUpdateOrder, kScriptDrawOrder) {}

void EventScript::Load(const std::string& path) {
  file.Reset(new FileReader);
  file->Open(path);
  rightPicture.Reset(new EventPicture(EventPicture::kRight));
  leftPicture.Reset(new EventPicture(EventPicture::kLeft));
  window.Reset(new MessageWindow);
  window->SetDefaults();
  window->visible = 1;
}

std::uint8_t EventScript::Run() {
  if (!window) {  // never loaded: nothing to show
    ended = 1;
    dead = 1;
    return ended;
  }
  while (wait == 0 && ended == 0) {
    std::string statement;
    const bool last = file->ReadString(statement, ';', false) != 0;
    // The last statement runs before the end: ending first would let a
    // file that ends on a picture's slide-in keep it shown, and the script
    // could never die.
    Execute(ParseEventStatement(statement));
    if (last) End();
  }
  // A timed wait is counted down here in the same run that set it, so Wait(1) resumes on the next
  // run; -1 stays until a button clears it.
  if (wait != -1) wait -= 1;
  if (input && (input->IsPressed(kPassButton) || input->IsDown(kSkipButton))) wait = 0;
  rightPicture->Update();
  leftPicture->Update();
  window->FadeIn();
  if (ended != 0 && rightPicture->slideRamp == 0 && leftPicture->slideRamp == 0) dead = 1;
  return ended;
}

void EventScript::Execute(const EventStatement& statement) {
  EventPicture& picture = statement.right ? *rightPicture : *leftPicture;
  switch (statement.op) {
    case EventOp::kStartPicture: picture.shown = 1; break;
    case EventOp::kActivatePicture: picture.active = 1; break;
    case EventOp::kDeactivatePicture: picture.active = 0; break;
    case EventOp::kText: window->SetText(statement.text); break;
    case EventOp::kWait: wait = statement.frames; break;
    case EventOp::kEnd: End(); break;
    case EventOp::kSetPicture: picture.SetImage("Img\\Event\\" + statement.text, statement.mirror); break;
    case EventOp::kSetFont: window->SetFont(statement.text); break;
    case EventOp::kSetColor:
      // The outline colour's top byte is forced to 0xFF, while the other two colours pass as
      // written.
      window->SetColors(statement.colours[0], statement.colours[1], statement.colours[2] | 0xFF000000u);
      break;
    case EventOp::kIgnored: break;
  }
}

void EventScript::End() {
  ended = 1;
  rightPicture->shown = 0;
  leftPicture->shown = 0;
}

void EventScript::Draw() {
  if (!window) return;
  rightPicture->DrawRight();
  leftPicture->DrawLeft();
  window->Draw();
}
