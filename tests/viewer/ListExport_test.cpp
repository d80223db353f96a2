// The CSV and HTML forms of a list.
#include "viewer/ListExport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ListCsv, FieldsAreQuotedWithQuotesDoubledAndLineBreaksDropped) {
  struct Case {
    const char* cell;
    const char* field;
  } cases[] = {
      {"", "\"\""},
      {"plain", "\"plain\""},
      {"a\"b", "\"a\"\"b\""},
      {"one\r\ntwo\rthree\nfour", "\"onetwothreefour\""},
      {"1,234", "\"1,234\""},
      // A double-byte character whose second byte is '"' (0x22 is no trail
      // byte, so the lead stands alone and the quote is doubled).
      {"\x81\"", "\"\x81\"\"\""},
      // A valid character whose trail byte is '\' or '@' is copied whole.
      {"\x95\x5C\x81\x40", "\"\x95\x5C\x81\x40\""},
      // A lead byte at the end of the text.
      {"x\x82", "\"x\x82\""},
  };
  for (const Case& c : cases) {
    CsvWriter csv;
    csv.AddField(c.cell);
    EXPECT_EQ(csv.Text(), c.field) << c.cell;
  }
}

TEST(ListCsv, OneRecordPerRowAfterTheHeader) {
  ListTable table{{"名前", "スコア", "日時"}, {{"けるぶら", "12,345", ""}, {"AB", "7", "2006/03/09"}}};
  EXPECT_EQ(ListToCsv(table),
            "\"名前\",\"スコア\",\"日時\"\r\n"
            "\"けるぶら\",\"12,345\",\"\"\r\n"
            "\"AB\",\"7\",\"2006/03/09\"\r\n");
}

TEST(ListCsv, EmptyListsGiveHeaderOrBareLineEnds) {
  EXPECT_EQ(ListToCsv(ListTable{{"a"}, {}}), "\"a\"\r\n");
  EXPECT_EQ(ListToCsv(ListTable{{}, {{}, {}}}), "\r\n\r\n\r\n");
}

TEST(ListHtml, PageWithEscapedCellsAndItsCharset) {
  ListTable table{{"<b>&\"名\""}, {{"a<b>c&d\"e"}, {"表\x81\"x"}, {""}}};
  std::string head =
      "<html>\r\n<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=Shift_JIS\"></head>\r\n"
      "<body>\r\n\r\n<!-- テーブルここから～ -->\r\n<table border=1>\r\n";
  std::string tail = "</table>\r\n<!-- テーブルここまで～ -->\r\n\r\n</body>\r\n</html>\r\n";
  EXPECT_EQ(ListToHtml(table), head +
                                   "<tr>\r\n  <th>&lt;b&gt;&amp;&quot;名&quot;</th>\r\n</tr>\r\n"
                                   "<tr>\r\n  <td>a&lt;b&gt;c&amp;d&quot;e</td>\r\n</tr>\r\n"
                                   "<tr>\r\n  <td>表\x81&quot;x</td>\r\n</tr>\r\n"
                                   "<tr>\r\n  <td></td>\r\n</tr>\r\n" +
                                   tail);
  EXPECT_EQ(ListToHtml(ListTable{{}, {{}}}), head + "<tr>\r\n</tr>\r\n<tr>\r\n</tr>\r\n" + tail);
}

}  // namespace
