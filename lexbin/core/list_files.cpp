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

namespace {

// The text as list items hold it, counting what becomes "?".
std::string ToListText(std::u32string_view text, size_t& unheld) {
  std::string out;
  out.reserve(text.size());
  for (char32_t cp : text) {
    bool ok = true;
    out += common::UnicodeToCp1252(cp, &ok);
    if (!ok) ++unheld;
  }
  return out;
}

}  // namespace

bool ReadRtfListFile(const std::string& path, std::vector<std::string>& lines, std::string* error,
                     common::RtfLosses* losses, size_t* unheld) {
  std::string bytes;
  if (!common::ReadFileBytes(path, bytes, error)) return false;
  if (unheld) *unheld = 0;
  if (!common::LooksLikeRtf(bytes)) {
    if (losses) *losses = common::RtfLosses();
    lines = common::SplitLines(bytes);
    return true;
  }
  // The text's lines: a soft line break inside a paragraph starts a line too.
  // The first line is not an item, so what it could not hold is not counted.
  std::vector<std::string> paragraphs;
  size_t unheldCount = 0;
  for (const std::u32string& para : common::ParagraphTexts(common::ReadRtf(bytes, losses))) {
    size_t start = 0;
    for (;;) {
      size_t brk = para.find(common::kRtfLineBreak, start);
      size_t lineUnheld = 0;
      paragraphs.push_back(ToListText(std::u32string_view(para).substr(start, brk - start), lineUnheld));
      if (paragraphs.size() > 1) unheldCount += lineUnheld;
      if (brk == std::u32string::npos) break;
      start = brk + 1;
    }
  }
  lines.assign(paragraphs.size() > 1 ? paragraphs.begin() + 1 : paragraphs.end(), paragraphs.end());
  if (unheld) *unheld = unheldCount;
  return true;
}

bool WriteListFile(const std::string& path, const std::vector<std::string>& items, std::string* error) {
  return common::WriteLines(path, items, error);
}

}  // namespace lexbin
