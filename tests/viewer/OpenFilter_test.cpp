// The open dialog's filter from the plug-ins' patterns.
#include "viewer/OpenFilter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The filter's texts, split at its NULs (the final empty text included).
std::vector<std::string> Texts(const std::string& filter) {
  // Splits at each NUL; start reaches the end only if the filter's last byte is a NUL, which the
  // check below requires, and the double NUL at the end yields the final empty text.
  std::vector<std::string> texts;
  std::size_t start = 0;
  for (std::size_t nul; (nul = filter.find('\0', start)) != std::string::npos; start = nul + 1) {
    texts.push_back(filter.substr(start, nul - start));
  }
  EXPECT_EQ(start, filter.size());
  return texts;
}

using Texts_ = std::vector<std::string>;

// A repeated pattern and description pair appears once, each pattern enters the combined first
// entry once in first-seen order, and the all-files entry comes last.
TEST(OpenFilter, DistinctPatternsAndDistinctFilters) {
  std::vector<FilterEntry> entries = {
      {"*.rpy", "リプレイ(*.rpy)"},
      {"*.bmp", "ビットマップ(*.bmp)"},
      {"*.bmp", "ビットマップ(*.bmp)"},
      {"*.bmp", "BMP(*.bmp)"},
      {"*.lzh;*.zip", "圧縮ファイル(*.lzh;*.zip)"},
  };
  EXPECT_EQ(Texts(BuildOpenFilter(entries)),
            (Texts_{"全ての対応ファイル", "*.rpy;*.bmp;*.lzh;*.zip", "リプレイ(*.rpy)", "*.rpy", "ビットマップ(*.bmp)",
                    "*.bmp", "BMP(*.bmp)", "*.bmp", "圧縮ファイル(*.lzh;*.zip)", "*.lzh;*.zip", "全てのファイル(*.*)",
                    "*.*", ""}));
}

TEST(OpenFilter, WithoutPatternsOnlyAllFiles) {
  EXPECT_EQ(Texts(BuildOpenFilter({})), (Texts_{"全てのファイル(*.*)", "*.*", ""}));
}

}  // namespace
