// The Word Weeder's rules: check lists, copying checks, the bisection search
// and the expunge of checked words from the dictionary letter files.
#include "maker/core/word_weeder.h"

#include <algorithm>

#include "common/lines.h"
#include "common/paths.h"
#include "common/text.h"

namespace maker {

CheckList MakeCheckList(const std::vector<std::string>& words) {
  CheckList list;
  // Every new item starts unchecked, in the order of the words.
  list.reserve(words.size());
  for (const auto& w : words) list.push_back({w, false});
  return list;
}

std::vector<std::string> CheckListTexts(const CheckList& list) {
  std::vector<std::string> out;
  out.reserve(list.size());
  for (const auto& item : list) out.push_back(item.text);
  return out;
}

bool nonechecked(const CheckList& list) {
  return std::none_of(list.begin(), list.end(), [](const CheckItem& i) { return i.checked; });
}

void DeleteChecked(CheckList& list) {
  // std::erase_if removes in place and keeps the order of the remaining items.
  std::erase_if(list, [](const CheckItem& i) { return i.checked; });
}

bool AlgorithmA(const std::vector<std::string>& lines, const std::string& word, int& index) {
  index = 0;
  // Without this return, hi - 1 below would wrap around for an empty vector.
  if (lines.empty()) return false;
  // The word and each probed line are compared upper-cased, so case is ignored; the bisection only
  // holds when the lines are sorted by that upper-cased form.
  const std::string w = common::UpperCase(word);
  size_t lo = 0, hi = lines.size();
  // The answer stays in [lo, hi) until one line is left. Lines A, C, E and word D: mid 1 (C) gives
  // lo 1, mid 2 (E) gives hi 2, so index 1 and false.
  while (lo != hi - 1) {
    size_t mid = (lo + hi) / 2;
    if (w < common::UpperCase(lines[mid])) hi = mid;
    else lo = mid;
  }
  // On a miss, index is the last line not after the word, or 0 when the word sorts before every
  // line.
  index = static_cast<int>(lo);
  return common::UpperCase(lines[lo]) == w;
}

namespace {

char FirstLetter(const CheckList& list) {
  // '\0' for an empty list or an empty first entry; the letter is taken as stored, not
  // upper-cased.
  return list.empty() || list[0].text.empty() ? '\0' : list[0].text[0];
}

}  // namespace

void CopyChecks(WeederLists& lists, int current) {
  // Lists are numbered 1-3 here but stored at 0-2.
  if (current < 1 || current > 3) return;
  CheckList& from = lists[static_cast<size_t>(current - 1)];
  if (from.empty()) return;
  const char k = FirstLetter(from);
  for (int d = 1; d <= 3; ++d) {
    if (d == current) continue;
    CheckList& to = lists[static_cast<size_t>(d - 1)];
    // A target list is skipped when empty or when its first word starts with another letter; an
    // empty source has no letter, hence the return above.
    if (to.empty() || FirstLetter(to) != k) continue;
    // By text: after an expunge the lists no longer line up by position.
    for (const auto& item : from) {
      if (!item.checked) continue;
      for (auto& other : to)
        if (other.text == item.text) other.checked = true;
    }
  }
}

LetterFile LetterFile::Parse(const std::string& bytes) {
  LetterFile f;
  size_t start = 0, i = 0;
  while (i < bytes.size()) {
    char c = bytes[i];
    if (c == '\r' || c == '\n') {
      // CR LF counts as one line end; a lone CR or LF counts alone, so "a\r\rb" gives lines "a",
      // "" and "b".
      size_t endLen = (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ? 2 : 1;
      f.lines.push_back(bytes.substr(start, i - start));
      f.ends.push_back(bytes.substr(i, endLen));
      i += endLen;
      start = i;
    } else {
      ++i;
    }
  }
  // Text after the last line end becomes a final line with an empty end; a file that ends with a
  // line end adds no empty line.
  if (start < bytes.size()) {
    f.lines.push_back(bytes.substr(start));
    f.ends.emplace_back();
  }
  return f;
}

std::string LetterFile::Bytes() const {
  std::string out;
  // lines and ends always have the same length, so Bytes rebuilds the parsed input byte for byte.
  for (size_t i = 0; i < lines.size(); ++i) out += lines[i] + ends[i];
  return out;
}

void LetterFile::Erase(size_t index) {
  // A last line without a line end keeps the file's end as it was.
  if (index + 1 == lines.size() && index > 0 && ends[index].empty()) ends[index - 1].clear();
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(index));
  ends.erase(ends.begin() + static_cast<std::ptrdiff_t>(index));
}

void KillItems(CheckList& list, LetterFile& work, int& deletedCount, const ExpungeViews& views) {
  // Skips the whole walk when nothing is checked.
  if (nonechecked(list)) return;
  size_t i = 0;
  while (i < list.size()) {
    int x = 0;
    // A found line leaves the file and its item leaves the list; i then stays put, because the
    // next item has moved into position i.
    if (list[i].checked && AlgorithmA(work.lines, common::UpperCase(list[i].text), x)) {
      // Copied, not referenced, because Erase below removes the line it would refer to.
      const std::string line = work.lines[static_cast<size_t>(x)];
      if (views.memo) views.memo("Deleted " + line);
      work.Erase(static_cast<size_t>(x));
      ++deletedCount;
      if (views.deleting) views.deleting(line, x, deletedCount);
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

std::string ExpungeQuestion(const CheckList& current) {
  std::string examples;
  int n = 0;
  for (const auto& item : current) {
    if (!item.checked) continue;
    // Only the first ten checked words serve as examples; n counts checked items, so the eleventh
    // one breaks the loop.
    if (n++ == 10) break;
    examples += item.text + " ";
  }
  // "\r" makes the line breaks of the dialog text.
  return "This will expunge the rejected words in this list from the Dictionary!\r\rExample: " + examples +
         "\r... etc. will be deleted \r\rGo ahead and Expunge?";
}

void DoExpungeFiles(const std::string& dictionaryFolder, WeederLists& lists, int& deletedCount,
                    platform::Dialogs& dialogs, const ExpungeViews& views, platform::Sound* sound, bool soundsOn) {
  if (views.showWorkList) views.showWorkList({});
  std::string handled;
  for (int n = 1; n <= 3; ++n) {
    CheckList& list = lists[static_cast<size_t>(n - 1)];
    // Each list goes with its own letter; a list of one word takes no part.
    if (list.size() <= 1) continue;
    const char letter = FirstLetter(list);
    if (handled.find(letter) != std::string::npos) continue;
    handled += letter;
    // named serves only the messages; the read and the write use the path FindLetterFile returns.
    const std::string named = dictionaryFolder + std::string(1, letter) + ".txt";
    const std::string path = common::FindLetterFile(dictionaryFolder, letter);
    std::string bytes;
    if (!common::ReadFileBytes(path, bytes)) {
      dialogs.ShowMessage("Could not load " + named);
      // A read failure stops the whole expunge, leaving later lists untouched; a write failure
      // below only shows a message and goes on.
      return;
    }
    LetterFile work = LetterFile::Parse(bytes);
    if (views.showWorkList) views.showWorkList(work.lines);
    if (views.showList) views.showList(n);
    KillItems(list, work, deletedCount, views);
    if (views.showWorkList) views.showWorkList(work.lines);
    if (!common::WriteFileAtomic(path, work.Bytes())) dialogs.ShowMessage("Could not save " + named);
  }
  // Reached, and so sounds, only when no letter file failed to load.
  if (soundsOn && sound) sound->Play("DING", false);
}

}  // namespace maker
