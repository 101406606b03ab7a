// List files: plain lines, or the paragraphs of a rich text.
#include "lexbin/core/list_files.h"

#include "common/cp1252.h"
#include "common/lines.h"
#include "common/paths.h"
#include "common/rtf/reader.h"
#include "common/text.h"

namespace lexbin {

bool IsRtfListName(const std::string& path) { return common::UpperCase(common::ExtractFileExt(path)) == ".RTF"; }

bool ReadListFile(const std::string& path, std::vector<std::string>& lines, std::string* error) {
  return common::ReadLines(path, lines, error);
}

bool ReadRtfListFile(const std::string& path, std::vector<std::string>& lines, std::string* error,
                     common::RtfLosses* losses) {
  std::string bytes;
  if (!common::ReadFileBytes(path, bytes, error)) return false;
  if (!common::LooksLikeRtf(bytes)) {
    if (losses) *losses = common::RtfLosses();
    lines = common::SplitLines(bytes);
    return true;
  }
  // The text's lines: a soft line break inside a paragraph starts a line too.
  std::vector<std::string> paragraphs;
  for (const std::u32string& para : common::ParagraphTexts(common::ReadRtf(bytes, losses))) {
    size_t start = 0;
    for (;;) {
      size_t brk = para.find(common::kRtfLineBreak, start);
      paragraphs.push_back(common::U32ToCp1252(std::u32string_view(para).substr(start, brk - start)));
      if (brk == std::u32string::npos) break;
      start = brk + 1;
    }
  }
  // The first paragraph is not an item.
  lines.assign(paragraphs.size() > 1 ? paragraphs.begin() + 1 : paragraphs.end(), paragraphs.end());
  return true;
}

bool WriteListFile(const std::string& path, const std::vector<std::string>& items, std::string* error) {
  return common::WriteLines(path, items, error);
}

}  // namespace lexbin
