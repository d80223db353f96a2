/*
 * AnswerInfoQuery returns the length of text infoNo when given no buffer. It copies the text with
 * its NUL only when bufLen exceeds that length, and otherwise returns 0 and leaves the buffer
 * alone. A number outside the table gives 0.
 */
#include "plugins/shared/PluginInfo.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(PluginInfo, LengthAndCopyRule) {
  const char* const texts[] = {"about", "0123456789"};
  char buf[16];
  std::memset(buf, 'x', sizeof buf);
  EXPECT_EQ(AnswerInfoQuery(texts, 1, nullptr, 0), 10);
  EXPECT_EQ(AnswerInfoQuery(texts, 1, nullptr, 3), 10);  // bufLen ignored without a buffer
  EXPECT_EQ(AnswerInfoQuery(texts, 1, buf, 10), 0);
  EXPECT_EQ(buf[0], 'x');  // untouched
  EXPECT_EQ(AnswerInfoQuery(texts, 1, buf, 11), 10);
  EXPECT_STREQ(buf, "0123456789");
  EXPECT_EQ(buf[11], 'x');  // nothing past the NUL
  for (int infoNo : {-1, 2, 100}) {
    EXPECT_EQ(AnswerInfoQuery(texts, infoNo, nullptr, 0), 0) << infoNo;
    EXPECT_EQ(AnswerInfoQuery(texts, infoNo, buf, sizeof buf), 0) << infoNo;
  }
  EXPECT_EQ(AnswerInfoText("", buf, 1), 0);
  EXPECT_EQ(buf[0], '\0');
  // A negative buffer length copies nothing.
  EXPECT_EQ(AnswerInfoText("abc", buf, -5), 0);
}
