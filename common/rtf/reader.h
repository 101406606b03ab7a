// Reading rich text into the document model: RTF when the text begins with
// "{\rtf", plain Windows-1252 text otherwise. The reader never fails on bad
// input; it returns whatever it could read.
#pragma once
#include <string_view>
#include "common/rtf/document.h"

namespace common {

// True when the bytes begin with "{\rtf".
bool LooksLikeRtf(std::string_view bytes);

// Reads RTF. Groups keep their own character and paragraph state up to a
// nesting limit (deeper groups share their parent's). \par ends a paragraph:
// a final \par does not open an empty paragraph, so "a\par b\par" is two
// paragraphs and "a\par b" is two as well. Unknown control words are ignored;
// truncated input yields what came before the cut.
RtfDocument ReadRtf(std::string_view bytes);

// Plain Windows-1252 text: one paragraph per line (CR LF, LF or a lone CR);
// a final line break does not open an empty paragraph. Runs have no format.
RtfDocument ReadPlainText(std::string_view bytes);

// RTF when it looks like RTF, plain text otherwise.
RtfDocument ReadRichOrPlain(std::string_view bytes);

}  // namespace common
