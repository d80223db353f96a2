#pragma once
// The list exports: the shown columns' titles and every row's cells, as
// comma-separated values or as one HTML table. Texts stay CP932 bytes.
#include <string>
#include <vector>

struct ListTable {
  std::vector<std::string> titles;
  std::vector<std::vector<std::string>> rows;  // one cell per title
};

// Builds CSV records: every field quoted, quotes doubled, CR and LF dropped,
// fields separated by ',' and records ended by CR LF.
class CsvWriter {
 public:
  void AddField(const std::string& text);
  void EndRecord();
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
  bool firstField_ = true;
};

std::string ListToCsv(const ListTable& table);
// A whole HTML page with one table; titles and cells are escaped and the
// page declares its Shift_JIS (CP932) encoding.
std::string ListToHtml(const ListTable& table);
