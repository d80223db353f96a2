/*
 * Cuts the dialog's NUL-separated texts out one by one, then returns a lone text as it is, or
 * joins the first text (the folder) to each later one.
 */
#include "viewer/OpenFileResult.h"

#include <cstring>

#include "viewer/util/PathText.h"

std::vector<std::string> SplitOpenFileResult(const char* result, std::size_t size) {
  std::vector<std::string> texts;
  for (std::size_t at = 0; at < size && result[at] != '\0';) {
    std::size_t length = strnlen(result + at, size - at);
    texts.emplace_back(result + at, length);
    // Steps past the NUL; strnlen stops at size when no NUL follows, and the loop then ends.
    at += length + 1;
  }
  if (texts.size() <= 1) return texts;
  std::vector<std::string> paths;
  for (std::size_t i = 1; i < texts.size(); ++i) paths.push_back(JoinPath(texts[0].c_str(), texts[i].c_str()));
  return paths;
}
