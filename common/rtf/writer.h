// Writing the document model as RTF (Windows-1252 with \uN for the rest) or
// as plain text.
#pragma once
#include <string>
#include "common/rtf/document.h"

namespace common {

// The RTF of a document: \rtf1\ansi\ansicpg1252\deff0, the font and colour
// tables in order of first use (each font with its family, its name escaped
// so that it reads back whole), each paragraph as \pard with its alignment
// and indents and its runs, each ended by \par. Runs whose font name is not
// given take that of defaultFont (the control's font); runs whose size is not
// given are written with none (\plain where an earlier run set one). Lines of
// the output end in CR LF.
std::string WriteRtf(const RtfDocument& doc, const CharFormat& defaultFont);

// The paragraphs' text as Windows-1252 ("?" for what 1252 cannot hold), each
// paragraph followed by CR LF; a soft line break becomes CR LF too.
std::string WritePlainText(const RtfDocument& doc);
// How many characters WritePlainText writes as "?" because 1252 cannot hold them.
size_t CountPlainTextUnwritable(const RtfDocument& doc);

}  // namespace common
