// Fuzzes the RTF writer against the reader: whatever the reader takes, once
// written and read again, gives the same paragraphs and runs (text, font
// names and families, sizes, styles, colours).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "common/rtf/reader.h"
#include "common/rtf/writer.h"

namespace {

// What the writer is meant to make of a document: runs that name no font
// take the control's, and control characters other than the tab (which have
// no place in a paragraph) are left out, so neighbours may merge.
common::RtfDocument AsWritten(const common::RtfDocument& doc, const common::CharFormat& control) {
  common::RtfDocument out;
  out.paragraphs.reserve(doc.paragraphs.size());
  for (const common::RtfParagraph& p : doc.paragraphs) {
    common::RtfParagraph& q = out.paragraphs.emplace_back();
    q.format = p.format;
    for (const common::RtfRun& run : p.runs) {
      std::u32string text;
      for (char32_t c : run.text)
        if (c >= 0x20 || c == U'\t') text.push_back(c);
      common::CharFormat f = run.format;
      if (f.fontName.empty()) {
        f.fontName = control.fontName;
        f.family = control.family;
      }
      q.Append(text, f);
    }
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  common::CharFormat control;
  control.fontName = "Courier New";
  control.family = common::FontFamily::kModern;
  control.halfPoints = 20;
  const common::RtfDocument read = common::ReadRichOrPlain(bytes);
  const common::RtfDocument again = common::ReadRtf(common::WriteRtf(read, control));
  if (again != AsWritten(read, control)) std::abort();
  return 0;
}
