// Reading rich text into the document model: RTF when the text begins with
// "{\rtf", plain Windows-1252 text otherwise. The reader never fails on bad
// input; it returns whatever it could read.
#pragma once
#include <string_view>
#include <vector>
#include "common/rtf/document.h"

namespace common {

// What a document held that the model cannot keep, so that saving it would
// drop it, and the code pages it used that have no table here.
struct RtfLosses {
  bool pictures = false;      // \pict, \shppict, \object: not shown
  bool tables = false;        // \trowd, \cell: each cell reads as a paragraph
  bool hiddenText = false;    // \v: not shown
  bool fieldTargets = false;  // \fldinst: the field's result text stays
  bool footnotes = false;     // not shown
  std::vector<int> unknownCodePages;  // in the order met; their bytes read as 1252
  bool Any() const;
  bool operator==(const RtfLosses&) const = default;
};

// True when the bytes begin with "{\rtf".
bool LooksLikeRtf(std::string_view bytes);

// Reads RTF. Groups keep their own character and paragraph state up to a
// nesting limit (deeper groups share their parent's). \par ends a paragraph:
// a final \par does not open an empty paragraph, so "a\par b\par" is two
// paragraphs and "a\par b" is two as well. Unknown control words are ignored;
// truncated input yields what came before the cut.
// Bytes of text (literal or \'hh) are read in the code page in force: the
// font's (\cpgN, else its \fcharsetN), else the document's (\ansicpgN,
// \mac, \pc, \pca; 1252 when none is given); one with no table reads as
// 1252. A font's name reads its escapes as text does, its bytes in its
// entry's code page, and is kept whole (only a bare ";" ends the entry), with
// the family its entry gives. losses, when given, learns what the model could
// not keep.
RtfDocument ReadRtf(std::string_view bytes, RtfLosses* losses = nullptr);

// Plain Windows-1252 text: one paragraph per line (CR LF, LF or a lone CR);
// a final line break does not open an empty paragraph. Runs have no format.
RtfDocument ReadPlainText(std::string_view bytes);

// RTF when it looks like RTF, plain text otherwise.
RtfDocument ReadRichOrPlain(std::string_view bytes, RtfLosses* losses = nullptr);

}  // namespace common
