// The font of dialog templates built here field by field, in both forms.
#include "viewer/DialogFont.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// A class or title starting 0xFFFF is an ordinal (two words, no NUL).
struct Item {
  // The window class, written as two words when it starts 0xFFFF and as a NUL-ended text
  // otherwise.
  std::u16string className;
  std::u16string title;
  // Creation data, written after its byte count word with no padding of its own.
  Bytes data;
};

// Three items: an ordinal class with a text title, a named class with an empty title, and an
// ordinal class and title with four data bytes, so each item ends at a different offset and needs
// different padding.
const std::vector<Item> kItems = {
    {u"\xFFFF\x0080", u"OK", {}},
    {u"SysListView32", u"", {}},
    {u"\xFFFF\x0082", u"\xFFFF\x0007", {1, 2, 3, 4}},
};

// Appends little-endian words and dwords to bytes; Align pads relative to the start of bytes, so
// the template must begin at offset 0.
class TemplateWriter {
 public:
  void Word(std::uint32_t value) {
    bytes.push_back(static_cast<std::uint8_t>(value));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
  }
  void Dword(std::uint32_t value) {
    Word(value);
    Word(value >> 16);
  }
  // Empty text writes a single zero word; an ordinal such as u"\xFFFF\x0080" writes its two words
  // and no NUL.
  void Text(const std::u16string& text) {
    for (char16_t c : text) Word(c);
    if (text.empty() || text[0] != 0xFFFF) Word(0);
  }
  // Pads with zero bytes to the next multiple of 4, e.g. size 38 becomes (38 + 3) / 4 * 4 = 40;
  // size 40 stays.
  void Align() { bytes.resize((bytes.size() + 3) / 4 * 4); }

  Bytes bytes;
};

DialogFont Font(std::uint16_t pointSize, const std::u16string& face) {
  DialogFont font;
  font.pointSize = pointSize;
  font.weight = 700;
  font.italic = 1;
  font.charset = 128;
  font.face = face;
  return font;
}

// As a resource compiler lays a template out; without font, no DS_SETFONT.
Bytes Template(bool extended, const DialogFont* font, const std::vector<Item>& items) {
  TemplateWriter out;
  // The 0x40 bit is set only when a font block is written, so a template without a font carries
  // neither the flag nor the font fields.
  const std::uint32_t style = 0x80C80000u | (font ? 0x40 : 0);
  if (extended) {
    // Extended header: version word 1, signature 0xFFFF, help id, extended style, style; the plain
    // header is style then extended style.
    out.Word(1);
    out.Word(0xFFFF);
    out.Dword(0);  // help id
    out.Dword(0);  // extended style
    out.Dword(style);
  } else {
    out.Dword(style);
    out.Dword(0);
  }
  // Item count, then the dialog's x, y, width and height.
  out.Word(static_cast<std::uint32_t>(items.size()));
  for (int place : {0, 0, 259, 239}) out.Word(place);
  out.Word(0);  // no menu
  out.Word(0);  // the dialog class
  out.Text(u"設定");
  // Both forms write the point size and face; only the extended form puts weight, italic and
  // charset between them.
  if (font) {
    out.Word(font->pointSize);
    if (extended) {
      out.Word(font->weight);
      out.bytes.push_back(font->italic);
      out.bytes.push_back(font->charset);
    }
    out.Text(font->face);
  }
  // Control ids count up from 100, a dword in the extended form and a word in the plain one.
  std::uint32_t id = 100;
  for (const Item& item : items) {
    // Each item starts on a 4-byte boundary, but the last item's data is not padded, so the
    // template's length need not be a multiple of 4.
    out.Align();
    if (extended) out.Dword(0);  // help id
    out.Dword(0x50010000);
    out.Dword(0);
    for (int place : {7, 7, 50, 14}) out.Word(place);
    if (extended) {
      out.Dword(id++);
    } else {
      out.Word(id++);
    }
    out.Text(item.className);
    out.Text(item.title);
    out.Word(static_cast<std::uint32_t>(item.data.size()));
    out.bytes.insert(out.bytes.end(), item.data.begin(), item.data.end());
  }
  return out.bytes;
}

TEST(DialogFont, ReadsBothForms) {
  const DialogFont font = Font(9, u"ＭＳ Ｐゴシック");
  // The plain form holds only the size and the face.
  struct Case {
    bool extended;
    std::uint16_t weight;
    std::uint8_t italic;
    std::uint8_t charset;
  } cases[] = {{true, 700, 1, 128}, {false, 0, 0, 1}};
  for (const Case& c : cases) {
    Bytes bytes = Template(c.extended, &font, kItems);
    std::optional<DialogFont> read = ReadDialogFont(bytes.data(), bytes.size());
    ASSERT_TRUE(read) << c.extended;
    EXPECT_EQ(read->pointSize, 9) << c.extended;
    EXPECT_EQ(read->face, font.face) << c.extended;
    EXPECT_EQ(std::make_tuple(read->weight, read->italic, read->charset),
              std::make_tuple(c.weight, c.italic, c.charset))
        << c.extended;
  }
}

TEST(DialogFont, ReplacesTheFontWhereItFitsAndMovesTheItems) {
  struct Case {
    bool extended;
    const char16_t* oldFace;
    const char16_t* newFace;
    bool items;
    // items false builds a template that ends right after the font; replaced is whether
    // ReplaceDialogFont is expected to succeed.
    bool replaced;
  } cases[] = {
      // Shorter: the items move up, to a 4-byte boundary after padding or not.
      {false, u"MS Shell Dlg", u"ＭＳ Ｐゴシック", true, true},
      {false, u"MS Shell Dlg", u"ＭＳ ゴシック", true, true},
      {true, u"MS Shell Dlg", u"ＭＳ Ｐゴシック", true, true},
      {true, u"MS Shell Dlg", u"ＭＳ ゴシック", true, true},
      {false, u"MS Shell Dlg", u"ＭＳ ゴシック", false, true},
      // One character longer, in the old padding.
      {false, u"Verdana", u"ＭＳ Ｐゴシック", true, true},
      {true, u"Verdana", u"ＭＳ Ｐゴシック", true, true},
      // Longer than the old font and its padding.
      {false, u"Tahoma", u"ＭＳ Ｐゴシック", true, false},
      {true, u"Tahoma", u"ＭＳ Ｐゴシック", true, false},
      {false, u"Tahoma", u"ＭＳ Ｐゴシック", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.extended ? "extended, " : "plain, ") + std::to_string(std::u16string(c.oldFace).size()) +
                 " to " + std::to_string(std::u16string(c.newFace).size()) + " characters");
    // "MS Shell Dlg" is 12 characters (26 bytes with its NUL) and "ＭＳ Ｐゴシック" 8 (18 bytes), so that
    // face shrinks by 8 bytes; "Tahoma" at 14 bytes is 4 short of the new face.
    const DialogFont old = Font(8, c.oldFace);
    const DialogFont pages = Font(9, c.newFace);
    const std::vector<Item> items = c.items ? kItems : std::vector<Item>();
    Bytes original = Template(c.extended, &old, items);
    const std::size_t length = original.size();
    // Bytes after the template are not its to write.
    original.insert(original.end(), 8, 0xEE);
    Bytes bytes = original;
    EXPECT_EQ(ReplaceDialogFont(bytes.data(), bytes.size(), pages), c.replaced);
    // On success the buffer must equal a template built from scratch with the new font,
    // zero-filled up to the old length; on failure it must be untouched, guard bytes included.
    Bytes expected = original;
    if (c.replaced) {
      expected = Template(c.extended, &pages, items);
      // The rebuilt template may not be longer than the original, since a replacement only writes
      // within the old length.
      ASSERT_LE(expected.size(), length);
      expected.resize(length, 0);
      expected.insert(expected.end(), 8, 0xEE);
    }
    EXPECT_EQ(bytes, expected);
  }
}

TEST(DialogFont, LeavesATemplateWithoutAFontOrCutShort) {
  const DialogFont pages = Font(9, u"ＭＳ Ｐゴシック");
  Bytes noFont = Template(true, nullptr, kItems);
  Bytes bytes = noFont;
  EXPECT_FALSE(ReadDialogFont(bytes.data(), bytes.size()));
  EXPECT_FALSE(ReplaceDialogFont(bytes.data(), bytes.size(), pages));
  EXPECT_EQ(bytes, noFont);

  const DialogFont old = Font(8, u"MS Shell Dlg");
  for (bool extended : {false, true}) {
    const Bytes whole = Template(extended, &old, kItems);
    // Every proper prefix, down to size 0, must be rejected and leave the buffer unchanged, so
    // both functions must bound each field read by the given size.
    for (std::size_t size = 0; size < whole.size(); ++size) {
      bytes = whole;
      EXPECT_FALSE(ReadDialogFont(bytes.data(), size)) << size;
      EXPECT_FALSE(ReplaceDialogFont(bytes.data(), size, pages)) << size;
      EXPECT_EQ(bytes, whole) << size;
    }
  }
}

}  // namespace
