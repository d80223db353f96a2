#pragma once
// The length-and-copy rule of GetPluginInfo, which every plug-in answers by:
// without a buffer the text's length; with a buffer longer than the text the
// text and its NUL are copied and the length answered; otherwise 0 and the
// buffer is left alone.

int AnswerInfoText(const char* text, char* buf, int bufLen);

// The rule over a plug-in's fixed texts, numbered from 0; numbers outside
// the table answer 0.
int AnswerInfoQuery(const char* const* texts, int count, int infoNo, char* buf, int bufLen);

template <int N> int AnswerInfoQuery(const char* const (&texts)[N], int infoNo, char* buf, int bufLen) {
  return AnswerInfoQuery(texts, N, infoNo, buf, bufLen);
}
