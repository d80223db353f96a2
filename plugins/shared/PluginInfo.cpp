/*
 * Answers GetPluginInfo queries from fixed texts by the length-and-copy rule.
 */
#include "plugins/shared/PluginInfo.h"

#include <cstring>

int AnswerInfoText(const char* text, char* buf, int bufLen) {
  int length = static_cast<int>(std::strlen(text));
  if (!buf) return length;
  // The buffer must also hold the NUL. For "abc", bufLen 4 copies it, while bufLen 3 answers 0.
  if (bufLen <= length) return 0;
  std::memcpy(buf, text, static_cast<std::size_t>(length) + 1);
  return length;
}

int AnswerInfoQuery(const char* const* texts, int count, int infoNo, char* buf, int bufLen) {
  // Negative numbers answer 0 just as numbers past the table do.
  if (infoNo < 0 || infoNo >= count) return 0;
  return AnswerInfoText(texts[infoNo], buf, bufLen);
}
