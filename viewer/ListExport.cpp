/*
 * Turns a ListTable into CSV text through CsvWriter, or into an HTML page. Both walk cells with
 * ForEachCharacter, so an escaped or dropped byte is always a whole single-byte character, and a
 * byte after a stray lead byte is still seen. Output lines end in CR LF.
 */
#include "viewer/ListExport.h"

#include "viewer/Cp932Pairs.h"

namespace {

// Calls emit(character bytes, length) for each CP932 character of text.
template <class Emit> void ForEachCharacter(const std::string& text, Emit emit) {
  for (std::size_t i = 0; i < text.size();) {
    std::size_t length = PairedCharLength(text, i);
    emit(text.data() + i, length);
    i += length;
  }
}

std::string HtmlEscaped(const std::string& text) {
  std::string out;
  ForEachCharacter(text, [&out](const char* c, std::size_t length) {
    // Double-byte characters are copied unchanged.
    if (length == 1) {
      switch (*c) {
        case '&': out += "&amp;"; return;
        case '<': out += "&lt;"; return;
        case '>': out += "&gt;"; return;
        case '"': out += "&quot;"; return;
      }
    }
    out.append(c, length);
  });
  return out;
}

void AppendHtmlRow(std::string& out, const std::vector<std::string>& cells, const char* tag) {
  out += "<tr>\r\n";
  for (const std::string& cell : cells) {
    out += std::string("  <") + tag + ">" + HtmlEscaped(cell) + "</" + tag + ">\r\n";
  }
  out += "</tr>\r\n";
}

}  // namespace

void CsvWriter::AddField(const std::string& text) {
  // EndRecord sets firstField_ again, so a comma goes only between fields of one record.
  if (!firstField_) text_ += ',';
  firstField_ = false;
  text_ += '"';
  ForEachCharacter(text, [this](const char* c, std::size_t length) {
    if (length == 1 && (*c == '\r' || *c == '\n')) return;
    // Example: the field a"b is written as "a""b"; CR and LF are dropped, so each record stays on
    // one line.
    if (length == 1 && *c == '"') text_ += '"';
    text_.append(c, length);
  });
  text_ += '"';
}

void CsvWriter::EndRecord() {
  text_ += "\r\n";
  firstField_ = true;
}

std::string ListToCsv(const ListTable& table) {
  CsvWriter csv;
  for (const std::string& title : table.titles) csv.AddField(title);
  csv.EndRecord();
  for (const auto& row : table.rows) {
    for (const std::string& cell : row) csv.AddField(cell);
    csv.EndRecord();
  }
  return csv.Text();
}

std::string ListToHtml(const ListTable& table) {
  // The page declares Shift_JIS because cells are copied as CP932 bytes.
  std::string out =
      "<html>\r\n<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=Shift_JIS\"></head>\r\n"
      "<body>\r\n\r\n<!-- テーブルここから～ -->\r\n<table border=1>\r\n";
  AppendHtmlRow(out, table.titles, "th");
  for (const auto& row : table.rows) AppendHtmlRow(out, row, "td");
  out += "</table>\r\n<!-- テーブルここまで～ -->\r\n\r\n</body>\r\n</html>\r\n";
  return out;
}
