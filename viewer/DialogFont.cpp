#include "viewer/DialogFont.h"

#include <cstring>
#include <vector>

namespace {

constexpr std::uint32_t kSetFontStyle = 0x40;  // DS_SETFONT

// Where the parts of a template lie. Items start on 4-byte boundaries from
// the template's start; the template ends after its last item's data.
struct Layout {
  bool extended = false;
  std::size_t fontAt = 0;
  std::size_t itemsAt = 0;
  std::size_t end = 0;
  DialogFont font;
};

// Reads forward through size bytes; once a read would leave them, it and
// every later one give 0 and Ok() is false.
class Walk {
 public:
  Walk(const std::uint8_t* bytes, std::size_t size) : bytes_(bytes), size_(size) {}

  std::size_t At() const { return at_; }
  bool Ok() const { return ok_; }

  bool Skip(std::size_t count) {
    ok_ = ok_ && count <= size_ - at_;
    if (ok_) at_ += count;
    return ok_;
  }
  std::uint16_t Word() {
    if (!Skip(2)) return 0;
    return static_cast<std::uint16_t>(bytes_[at_ - 2] | bytes_[at_ - 1] << 8);
  }
  std::uint8_t Byte() { return Skip(1) ? bytes_[at_ - 1] : 0; }
  std::uint32_t Dword() {
    std::uint32_t low = Word();
    return low | static_cast<std::uint32_t>(Word()) << 16;
  }
  // UTF-16 up to and past its NUL.
  std::u16string Text() {
    std::u16string text;
    for (char16_t c = Word(); ok_ && c != 0; c = Word()) text.push_back(c);
    return text;
  }
  // A menu, class or item title: none (0), 0xFFFF and an ordinal, or a text.
  void NameOrOrdinal() {
    if (at_ + 2 <= size_ && bytes_[at_] == 0xFF && bytes_[at_ + 1] == 0xFF) {
      Skip(4);
    } else {
      Text();
    }
  }
  void AlignDword() { Skip((4 - at_ % 4) % 4); }

 private:
  const std::uint8_t* bytes_;
  std::size_t size_;
  std::size_t at_ = 0;
  bool ok_ = true;
};

std::optional<Layout> ReadLayout(const std::uint8_t* bytes, std::size_t size) {
  Layout layout;
  Walk walk(bytes, size);
  std::uint32_t start = walk.Dword();
  layout.extended = start == 0xFFFF0001u;  // version 1, signature 0xFFFF
  if (layout.extended) walk.Skip(8);       // help id, extended style
  std::uint32_t style = layout.extended ? walk.Dword() : start;
  if (!layout.extended) walk.Skip(4);  // extended style
  std::uint16_t items = walk.Word();
  walk.Skip(8);          // x, y, cx, cy
  walk.NameOrOrdinal();  // menu
  walk.NameOrOrdinal();  // class
  walk.Text();           // title
  if (!walk.Ok() || !(style & kSetFontStyle)) return std::nullopt;
  layout.fontAt = walk.At();
  layout.font.pointSize = walk.Word();
  if (layout.extended) {
    layout.font.weight = walk.Word();
    layout.font.italic = walk.Byte();
    layout.font.charset = walk.Byte();
  }
  layout.font.face = walk.Text();
  for (int i = 0; i < items; ++i) {
    walk.AlignDword();
    if (i == 0) layout.itemsAt = walk.At();
    walk.Skip(layout.extended ? 24 : 18);  // ids, styles, place and size
    walk.NameOrOrdinal();                  // class
    walk.NameOrOrdinal();                  // title
    walk.Skip(walk.Word());                // creation data
  }
  if (!walk.Ok()) return std::nullopt;
  layout.end = walk.At();
  if (items == 0) layout.itemsAt = layout.end;
  return layout;
}

void AppendWord(std::vector<std::uint8_t>& out, std::uint16_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

std::vector<std::uint8_t> FontBytes(const DialogFont& font, bool extended) {
  std::vector<std::uint8_t> out;
  AppendWord(out, font.pointSize);
  if (extended) {
    AppendWord(out, font.weight);
    out.push_back(font.italic);
    out.push_back(font.charset);
  }
  for (char16_t c : font.face) AppendWord(out, c);
  AppendWord(out, 0);
  return out;
}

}  // namespace

std::optional<DialogFont> ReadDialogFont(const std::uint8_t* bytes, std::size_t size) {
  std::optional<Layout> layout = ReadLayout(bytes, size);
  if (!layout) return std::nullopt;
  return layout->font;
}

bool ReplaceDialogFont(std::uint8_t* bytes, std::size_t size, const DialogFont& font) {
  std::optional<Layout> layout = ReadLayout(bytes, size);
  if (!layout) return false;
  std::vector<std::uint8_t> block = FontBytes(font, layout->extended);
  std::size_t fontEnd = layout->fontAt + block.size();
  std::size_t itemBytes = layout->end - layout->itemsAt;
  std::size_t itemsAt = itemBytes > 0 ? (fontEnd + 3) / 4 * 4 : fontEnd;
  std::size_t end = itemsAt + itemBytes;
  if (end > layout->end) return false;
  std::memmove(bytes + itemsAt, bytes + layout->itemsAt, itemBytes);
  std::memcpy(bytes + layout->fontAt, block.data(), block.size());
  // The padding before the items, and what the template no longer uses.
  std::memset(bytes + fontEnd, 0, itemsAt - fontEnd);
  std::memset(bytes + end, 0, layout->end - end);
  return true;
}
