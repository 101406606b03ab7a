// Fuzzes the RTF reader: any bytes read without fault, and what the writer
// makes of the result reads back as the same document.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "common/rtf/reader.h"
#include "common/rtf/writer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  common::CharFormat font;
  font.fontName = "Arial";
  font.halfPoints = 20;
  // The first write names the default font in every run; from then on the
  // document must go round unchanged.
  const common::RtfDocument once = common::ReadRichOrPlain(bytes);
  const common::RtfDocument twice = common::ReadRtf(common::WriteRtf(once, font));
  // The writer leaves out the control characters other than the tab.
  std::vector<std::u32string> texts = common::ParagraphTexts(once);
  for (std::u32string& t : texts) std::erase_if(t, [](char32_t c) { return c < 0x20 && c != U'\t'; });
  if (common::ParagraphTexts(twice) != texts) std::abort();
  if (common::ReadRtf(common::WriteRtf(twice, font)) != twice) std::abort();
  return 0;
}
