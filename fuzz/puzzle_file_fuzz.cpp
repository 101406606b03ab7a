// Fuzzes the puzzle file reader: any lines are refused or checked without
// fault; a file the reader takes is laid in without a message (but the old
// layout's notice, the closed-up letters and the label pairs passed over) and
// written out again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/lines.h"
#include "maker/core/maker.h"
#include "maker/core/puzzle_file.h"
#include "platform/fake/fakes.h"
#include "tests/maker_common/fresh_core.h"

namespace {
class NoViews : public maker::MakerViews {};
class NoSteps : public maker::PuzzleFileSteps {};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> lines = common::SplitLines(std::string(reinterpret_cast<const char*>(data), size));
  maker::PuzzleFileContent content;
  std::string refusal;
  if (!maker::ParsePuzzleFile(lines, content, refusal)) return 0;
  platform::FakeDialogs dialogs;
  NoViews views;
  maker::MakerCore core(dialogs, views);
  maker_test::StartFresh(core);
  NoSteps steps;
  maker::LayInPuzzleFile(core, content, steps);
  // A file the reader takes is laid in whole: it reports nothing but the old
  // layout, the letters it laid in closed up and the label pairs it passed over.
  for (const std::string& message : dialogs.MessageTexts())
    if (message != "This file is format 3.0, not 3.1 \rThis will be converted to 3.1 when you save it!" &&
        (content.gapNotice.empty() || message != content.gapNotice) &&
        (content.labelsNotice.empty() || message != content.labelsNotice))
      __builtin_trap();
  maker::PuzzleFileTexts texts;
  texts.title = content.title.value_or("");
  texts.byline = content.byline.value_or("");
  std::vector<std::string> written;
  maker::BuildPuzzleFile(core, texts, written);
  return 0;
}
