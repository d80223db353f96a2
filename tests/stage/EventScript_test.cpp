// Event scripts: statements taken apart, scripts read from small CP932 files
// with CR LF line ends, their waits frame by frame, and what the portraits and
// the message window draw on the recording device.
#include "stage/EventScript.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "tests/stage/ScriptedPad.h"
#include "tests/support/EngineFixture.h"

namespace {

// ---- Statements ----------------------------------------------------------

struct StatementCase {
  const char* statement;
  EventOp op;
  bool right;
  std::string text;
  bool mirror;
  int frames;
};

TEST(EventStatement, TakesEveryFormApart) {
  const StatementCase cases[] = {
      {"StartRightPic", EventOp::kStartPicture, true, "", false, -1},
      {"StartLeftPic", EventOp::kStartPicture, false, "", false, -1},
      {"ActiveLeftPic", EventOp::kActivatePicture, false, "", false, -1},
      {"InactiveRightPic", EventOp::kDeactivatePicture, true, "", false, -1},
      {"End", EventOp::kEnd, false, "", false, -1},
      {"Wait", EventOp::kWait, false, "", false, -1},
      {"Wait(30)", EventOp::kWait, false, "", false, 30},
      {"Wait(0)", EventOp::kWait, false, "", false, -1},
      {"Wait(3x0)", EventOp::kWait, false, "", false, 30},
      {"Wait(99999999999999)", EventOp::kWait, false, "", false, INT_MAX},
      {"Wait(12", EventOp::kWait, false, "", false, 12},
      {"SetRightPic(\"a.png\")", EventOp::kSetPicture, true, "a.png", false, -1},
      {"SetLeftPic(\"a.png\",true)", EventOp::kSetPicture, false, "a.png", true, -1},
      {"SetLeftPic(\"a.png\",True)", EventOp::kSetPicture, false, "a.png", false, -1},
      {"SetLeftPic(\"a.png\",true", EventOp::kSetPicture, false, "a.png", true, -1},
      {"SetLeftPic(\"a.png", EventOp::kSetPicture, false, "a.png", false, -1},
      {"SetRightPic(\"sub\\a.png\")", EventOp::kSetPicture, true, "sub\\a.png", false, -1},
      {"SetFont(\"Face\")", EventOp::kSetFont, false, "Face", false, -1},
      {"SetFont(", EventOp::kSetFont, false, "", false, -1},
      // Text: up to the next quote or the end; \n a line break, other pairs
      // kept; a trail byte 0x5C ("ソ" is 0x83 0x5C) is no backslash.
      {"\"abc\"def", EventOp::kText, false, "abc", false, -1},
      {"\"no closing quote", EventOp::kText, false, "no closing quote", false, -1},
      {"\"one\\ntwo\"", EventOp::kText, false, "one\ntwo", false, -1},
      {"\"a\\tb\\\"", EventOp::kText, false, "a\\tb\\", false, -1},
      {"\"\x83\x5Cn\"", EventOp::kText, false, "\x83\x5Cn", false, -1},
      {"\"", EventOp::kText, false, "", false, -1},
      // Ignored: names match exactly, and picture names stay in their folder.
      {"", EventOp::kIgnored, false, "", false, -1},
      {"startrightpic", EventOp::kIgnored, false, "", false, -1},
      {"StartRightPic()", EventOp::kIgnored, false, "", false, -1},
      {"Ending", EventOp::kIgnored, false, "", false, -1},
      {"Bogus(1)", EventOp::kIgnored, false, "", false, -1},
      {"SetRightPic(\"..\\..\\x.png\")", EventOp::kIgnored, false, "..\\..\\x.png", false, -1},
      {"SetRightPic(\"C:x.png\")", EventOp::kIgnored, false, "C:x.png", false, -1},
      {"SetLeftPic(\"\\x.png\")", EventOp::kIgnored, false, "\\x.png", false, -1},
      {"SetLeftPic(\"/x.png\")", EventOp::kIgnored, false, "/x.png", false, -1},
      {"SetLeftPic(\"\")", EventOp::kIgnored, false, "", false, -1},
      {"SetLeftPic(", EventOp::kIgnored, false, "", false, -1},
  };
  for (const StatementCase& c : cases) {
    const EventStatement s = ParseEventStatement(c.statement);
    EXPECT_EQ(s.op, c.op) << c.statement;
    if (s.op == EventOp::kIgnored) continue;
    EXPECT_EQ(s.right, c.right) << c.statement;
    EXPECT_EQ(s.text, c.text) << c.statement;
    EXPECT_EQ(s.mirror, c.mirror) << c.statement;
    EXPECT_EQ(s.frames, c.frames) << c.statement;
  }
}

TEST(EventStatement, ReadsColoursByPosition) {
  EventStatement s = ParseEventStatement("SetColor(#ff102030,#A0B0C0,#00ff00)");
  ASSERT_EQ(s.op, EventOp::kSetColor);
  EXPECT_EQ(s.colours[0], 0xFF102030u);
  EXPECT_EQ(s.colours[1], 0x00A0B0C0u);
  EXPECT_EQ(s.colours[2], 0x0000FF00u);
  // Missing commas and bracket: the arguments run to the end.
  s = ParseEventStatement("SetColor(#12x34");
  EXPECT_EQ(s.colours[0], 0x1234u);
  EXPECT_EQ(s.colours[1], 0u);
  EXPECT_EQ(s.colours[2], 0u);

  EXPECT_EQ(ParseHexColor("123456"), 0u);  // no '#'
  EXPECT_EQ(ParseHexColor("#1g2"), 0x12u);
  EXPECT_EQ(ParseHexColor("#123456789"), 0x23456789u);  // the last eight digits
  EXPECT_EQ(ParseDecimal("-12"), 12);
  EXPECT_EQ(ParseDecimal("2147483647"), INT_MAX);
  EXPECT_EQ(ParseDecimal("2147483648"), INT_MAX);
}

// ---- Scripts on the headless engine --------------------------------------

class EventScriptTest : public EngineTest {
 protected:
  EventScriptTest() {
    StartEngine();
    for (const char* name : {"R.png", "L.png"}) folder.Write(std::string("Img/Event/") + name, PngHeader(256, 512));
    pad.Reset(new ScriptedPad);
  }

  // A script over the file text (CP932, line ends as written), with the pad.
  EventScript& Load(const std::string& text, bool withInput = true) {
    script.Release();  // its file stays open, which Windows would not let us write
    folder.Write("Data/Event/Test.dat", text);
    script.Reset(new EventScript);
    script->Load("Data\\Event\\Test.dat");
    if (withInput) script->SetInput(Handle<Controller>(pad));
    return *script;
  }
  // One frame with the buttons held.
  void Run(PadFrame held = 0) {
    pad->Hold(held);
    pad->Update();
    script->Run();
  }
  void Runs(int count, PadFrame held = 0) {
    for (int i = 0; i < count; ++i) Run(held);
  }
  std::uint32_t TexelOf(int x, int y) {
    TexelLock lock;
    EXPECT_TRUE(Device().LockTexture(*script->window->text.GetTexture()->Get(), lock));
    std::uint32_t texel;
    std::memcpy(&texel, lock.bits + y * lock.pitch + x * 4, 4);
    return texel;
  }

  Handle<ScriptedPad> pad;
  Handle<EventScript> script;
};

struct FileCase {
  const char* name;
  const char* file;
  std::function<void(EventScript&)> check;
};

// Headless glyphs: 25 high, 25 wide for double bytes and 12 for single
// bytes, each advancing 2 more; lines 27 apart.
TEST_F(EventScriptTest, RunsTheStatementsOfAFileUpToAWait) {
  const FileCase cases[] = {
      {"portraits", "StartRightPic;\r\nStartLeftPic;\r\nInactiveRightPic;\r\nWait;\r\nStartLeftPic;\r\n",
       [](EventScript& s) {
         EXPECT_EQ(s.rightPicture->shown, 1);
         EXPECT_EQ(s.rightPicture->slideRamp, 1);
         EXPECT_EQ(s.rightPicture->active, 0);
         EXPECT_EQ(s.rightPicture->activeRamp, 15);
         EXPECT_EQ(s.leftPicture->active, 1);
         EXPECT_EQ(s.leftPicture->alpha, 255);
         EXPECT_EQ(s.wait, -1);
       }},
      {"mirrored", "SetRightPic(\"R.png\", true);\r\nWait;\r\n",
       [](EventScript& s) {
         EXPECT_EQ(s.rightPicture->quad.texRect.left, 1.0f);
         EXPECT_EQ(s.rightPicture->quad.texRect.right, 0.0f);
         EXPECT_TRUE(s.rightPicture->picture.GetTexture());
         EXPECT_FALSE(s.leftPicture->picture.GetTexture());
       }},
      {"mirrored twice", "SetLeftPic(\"L.png\",true);\r\nSetLeftPic(\"R.png\",true);\r\nWait;\r\n",
       [](EventScript& s) { EXPECT_EQ(s.leftPicture->quad.texRect.left, 0.0f); }},
      {"mirror kept", "SetLeftPic(\"L.png\",true);\r\nSetLeftPic(\"R.png\");\r\nWait;\r\n",
       [](EventScript& s) { EXPECT_EQ(s.leftPicture->quad.texRect.left, 1.0f); }},
      {"no closing quote", "\"あいう;\r\nWait;\r\n",
       [](EventScript& s) {
         EXPECT_EQ(s.window->text.UsedWidth(), 3 * 27);
         EXPECT_EQ(s.window->text.UsedHeight(), 27);
       }},
      {"line break", "\"ab\\ncd\";Wait;",
       [](EventScript& s) {
         EXPECT_EQ(s.window->text.UsedWidth(), 2 * 14);
         EXPECT_EQ(s.window->text.UsedHeight(), 27 + 27);
       }},
      {"other backslash pair", "\"a\\tb\";Wait;",
       [](EventScript& s) { EXPECT_EQ(s.window->text.UsedWidth(), 4 * 14); }},
      {"blanks inside quotes", "\"a b\t c\";Wait;",
       [](EventScript& s) { EXPECT_EQ(s.window->text.UsedWidth(), 3 * 14); }},
      {"comments", "// StartRightPic;\r\nStartLeftPic; /* StartRightPic; */\r\nWait;\r\n",
       [](EventScript& s) {
         EXPECT_EQ(s.leftPicture->shown, 1);
         EXPECT_EQ(s.rightPicture->shown, 0);
       }},
      {"unknown statements",
       "startrightpic;\r\nStartRightPic();\r\nBogus(1);\r\nSetRightPic(\"..\\R.png\");\r\nWait;\r\n",
       [](EventScript& s) {
         EXPECT_EQ(s.rightPicture->shown, 0);
         EXPECT_FALSE(s.rightPicture->picture.GetTexture());
         EXPECT_EQ(s.wait, -1);
         EXPECT_EQ(s.ended, 0);
       }},
  };
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.name);
    Load(c.file);
    Run();
    c.check(*script);
  }
}

TEST_F(EventScriptTest, SetColorForcesAnOpaqueOutline) {
  // Six-digit outline: its alpha byte is forced to 0xFF, so the glyph's
  // outline ring is drawn (the corner of the first glyph's box, at alpha 251).
  Load("SetColor(#FF0000,#FF0000,#00FF00);\"a\";Wait;");
  Run();
  EXPECT_EQ(TexelOf(1, 6), 0xFB00FF00u);
}

TEST_F(EventScriptTest, TimedWaitsCountTheFrameThatReadThem) {
  Load("Wait(30);\r\nStartRightPic;\r\nWait;\r\n", false);
  Runs(30);
  EXPECT_EQ(script->rightPicture->shown, 0);
  Run();  // the 31st
  EXPECT_EQ(script->rightPicture->shown, 1);
  // Without a controller a plain wait never ends.
  Runs(200);
  EXPECT_EQ(script->wait, -1);
  EXPECT_EQ(script->ended, 0);
}

TEST_F(EventScriptTest, ButtonsPassWaits) {
  const PadFrame ok = Buttons({EventScript::kPassButton});
  const PadFrame skip = Buttons({EventScript::kSkipButton});
  Load("Wait(0);StartRightPic;Wait(500);StartLeftPic;Wait;End;");
  Runs(100);
  EXPECT_EQ(script->rightPicture->shown, 0);
  // A press passes one wait, however long it is held.
  Runs(40, ok);
  EXPECT_EQ(script->rightPicture->shown, 1);
  EXPECT_EQ(script->leftPicture->shown, 0);
  Run();
  Run(ok);  // the timed wait too
  Run();
  EXPECT_EQ(script->leftPicture->shown, 1);
  EXPECT_EQ(script->ended, 0);
  // Button 7 held passes a wait a frame.
  Run(skip);
  EXPECT_EQ(script->ended, 0);
  Run(skip);
  EXPECT_EQ(script->ended, 1);
}

TEST_F(EventScriptTest, DiesOnceEndedAndBothPicturesHaveSlidOut) {
  Load("StartRightPic;Wait(3);End;StartLeftPic;");
  Runs(3);
  EXPECT_EQ(script->rightPicture->slideRamp, 3);
  Run();  // End while sliding in: back out from where it stands
  EXPECT_EQ(script->ended, 1);
  EXPECT_EQ(script->rightPicture->slideRamp, 2);
  EXPECT_EQ(script->leftPicture->shown, 0);  // nothing after End is read
  Run();
  EXPECT_FALSE(script->IsDead());
  Run();
  EXPECT_TRUE(script->IsDead());
}

TEST_F(EventScriptTest, TheEndOfTheFileEndsTheScriptAfterItsLastStatement) {
  // The last statement lacks its ';' on purpose: the reader drops a file's
  // last byte, so it reads "StartLeftPic" and then reports the end.
  Load("\"last\";StartLeftPic;");
  Run();
  EXPECT_EQ(script->ended, 1);
  EXPECT_EQ(script->leftPicture->shown, 0);
  EXPECT_GT(script->window->text.UsedWidth(), 0);
  EXPECT_TRUE(script->IsDead());

  script.Reset(new EventScript);
  script->Load("Data\\Event\\Missing.dat");
  script->Run();
  EXPECT_EQ(script->ended, 1);
  EXPECT_TRUE(script->IsDead());
}

// ---- Drawing --------------------------------------------------------------

// The corner of a quad in view units (y up).
struct Corner {
  float x;
  float y;
};
Corner TopLeft(HeadlessRenderDevice& device, const DrawCall& call) {
  const Vertex& v = device.VerticesOf(call)[0];
  return {v.x, 480.0f - v.y};
}

TEST_F(EventScriptTest, PortraitsSlideAndSinkByTheirRamps) {
  Load("SetRightPic(\"R.png\");SetLeftPic(\"L.png\");StartRightPic;StartLeftPic;InactiveLeftPic;Wait;\r\n");
  Runs(5);
  Device().BeginScene();
  script->Draw();
  ASSERT_EQ(Device().Draws().size(), 3u);  // right, left, window frame (no text yet)
  const DrawCall& right = Device().Draws()[0];
  const DrawCall& left = Device().Draws()[1];
  EXPECT_EQ(HeadlessRenderDevice::TextureOf(right), "Img\\Event\\R.png");
  EXPECT_EQ(HeadlessRenderDevice::TextureOf(left), "Img\\Event\\L.png");
  // Slide ramp 5: 128 pixels out toward the lower corner. The left one is
  // inactive for 5 frames: ramp 11, so 5 x 30 / 16 = 9 toward its edge,
  // 5 x 50 / 16 = 15 down, alpha 11 x 128 / 16 + 127 = 215.
  EXPECT_FLOAT_EQ(TopLeft(Device(), right).x, 384.0f + 128.0f);
  EXPECT_FLOAT_EQ(TopLeft(Device(), right).y, 512.0f - 128.0f);
  EXPECT_EQ(Device().VerticesOf(right)[0].colour, 0xFFFFFFFFu);
  EXPECT_FLOAT_EQ(TopLeft(Device(), left).x, 0.0f - 128.0f - 9.0f);
  EXPECT_FLOAT_EQ(TopLeft(Device(), left).y, 512.0f - 128.0f - 15.0f);
  EXPECT_EQ(Device().VerticesOf(left)[0].colour, 0xD7FFFFFFu);
  EXPECT_EQ(left.colourMode, 0);
  EXPECT_EQ(left.blendMode, 0);

  Runs(20);  // fully in, the left one fully inactive: half alpha
  Device().BeginScene();
  script->Draw();
  EXPECT_FLOAT_EQ(TopLeft(Device(), Device().Draws()[0]).x, 384.0f);
  EXPECT_FLOAT_EQ(TopLeft(Device(), Device().Draws()[1]).x, -30.0f);
  EXPECT_FLOAT_EQ(TopLeft(Device(), Device().Draws()[1]).y, 512.0f - 50.0f);
  EXPECT_EQ(Device().VerticesOf(Device().Draws()[1])[0].colour, 0x7FFFFFFFu);
}

TEST_F(EventScriptTest, TheWindowFadesInAndLaysTextOutFromItsTopLeft) {
  Load("\"あいう\\nab\";Wait;");
  Runs(5);
  Device().BeginScene();
  script->Draw();
  ASSERT_EQ(Device().Draws().size(), 4u);
  const DrawCall& frame = Device().Draws()[2];
  const DrawCall& text = Device().Draws()[3];
  EXPECT_EQ(HeadlessRenderDevice::TextureOf(frame), "");
  EXPECT_FLOAT_EQ(TopLeft(Device(), frame).x, 30.0f);
  EXPECT_FLOAT_EQ(TopLeft(Device(), frame).y, 90.0f);
  EXPECT_FLOAT_EQ(Device().VerticesOf(frame)[3].x, 610.0f);
  EXPECT_FLOAT_EQ(Device().VerticesOf(frame)[3].y, 480.0f - 30.0f);
  EXPECT_EQ(Device().VerticesOf(frame)[0].colour, 0xC0303030u);
  // Two lines: 3 double-byte glyphs wide, two lines high.
  EXPECT_EQ(HeadlessRenderDevice::TextureOf(text), "<text>");
  EXPECT_FLOAT_EQ(TopLeft(Device(), text).x, 30.0f);
  EXPECT_FLOAT_EQ(TopLeft(Device(), text).y, 90.0f);
  EXPECT_FLOAT_EQ(Device().VerticesOf(text)[3].x, 30.0f + 81.0f);
  EXPECT_FLOAT_EQ(Device().VerticesOf(text)[3].y, 480.0f - (90.0f - 54.0f));
  EXPECT_EQ(Device().VerticesOf(text)[0].colour, (5u * 255 / 20) << 24 | 0xFFFFFFu);

  Runs(30);  // stays at full alpha after 20 frames
  Device().BeginScene();
  script->Draw();
  EXPECT_EQ(Device().VerticesOf(Device().Draws()[3])[0].colour, 0xFFFFFFFFu);
}

}  // namespace
