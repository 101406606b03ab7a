// The puzzle browser's synopsis. It reads only what it lists, and lines past
// the end of the text read as empty, as the puzzle file reader has them.
#include "maker/core/puzzle_synopsis.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "common/lines.h"
#include "common/rtf/reader.h"
#include "common/text.h"

namespace maker {

namespace {
const char* const kSignature = "! This file made by Quillet";

// Whether the line holds the marker in any case (ASCII, as UpperCase). Every
// marker opens with "[", which case leaves alone: only lines holding one are
// compared, and none is copied, for files of millions of lines.
bool HoldsMarker(const std::string& line, std::string_view marker) {
  for (size_t at = line.find('['); at != std::string::npos && line.size() - at >= marker.size();
       at = line.find('[', at + 1)) {
    size_t i = 1;
    while (i < marker.size()) {
      const char c = line[at + i];
      if ((c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c) != marker[i]) break;
      ++i;
    }
    if (i == marker.size()) return true;
  }
  return false;
}

// The last line holding each marker (-1 where none does), found from the end
// in one pass that ends once all are found.
template <size_t N>
std::array<long, N> LastMarkerLines(const std::vector<std::string>& lines, const std::array<std::string_view, N>& markers) {
  std::array<long, N> found;
  found.fill(-1);
  size_t left = N;
  for (size_t i = lines.size(); i-- > 0 && left > 0;) {
    for (size_t m = 0; m < N; ++m) {
      if (found[m] < 0 && HoldsMarker(lines[i], markers[m])) {
        found[m] = static_cast<long>(i);
        --left;
      }
    }
  }
  return found;
}
}  // namespace

SignatureLook LookForSignature(const std::string& path) {
  const std::string_view signature = kSignature;
  SignatureLook look = SignatureLook::kAbsent;
  std::string head;   // the file's first bytes, which tell rich text
  std::string carry;  // the current line's last bytes, for a signature split between pieces
  int line = 0;
  bool afterCr = false;  // a LF right after a CR ends no further line
  size_t seen = 0;
  // True when the signature ends in the text of the current line so far.
  auto holdsSignature = [&](std::string_view text) {
    carry.append(text);
    if (carry.find(signature) != std::string::npos) return true;
    carry.erase(0, carry.size() - std::min(carry.size(), signature.size() - 1));
    return false;
  };
  const bool read = common::ReadFilePieces(path, [&](std::string_view piece) {
    if (head.size() < 5) {
      head.append(piece.substr(0, 5 - head.size()));
      if (common::LooksLikeRtf(head)) {
        look = SignatureLook::kUndecided;
        return false;
      }
    }
    seen += piece.size();
    size_t start = 0;
    if (afterCr && !piece.empty() && piece[0] == '\n') start = 1;
    afterCr = false;
    for (size_t end = piece.find_first_of("\r\n", start); end != std::string_view::npos;
         end = piece.find_first_of("\r\n", start)) {
      if (holdsSignature(piece.substr(start, end - start))) {
        look = SignatureLook::kPresent;
        return false;
      }
      carry.clear();
      if (++line == 2) return false;
      start = end + 1;
      if (piece[end] == '\r') {
        if (start == piece.size()) afterCr = true;
        else if (piece[start] == '\n') ++start;
      }
    }
    if (holdsSignature(piece.substr(start))) {
      look = SignatureLook::kPresent;
      return false;
    }
    if (seen > common::kMaxReadBytes) {
      look = SignatureLook::kUndecided;
      return false;
    }
    return true;
  });
  return read ? look : SignatureLook::kUndecided;
}

std::vector<std::string> PuzzleSynopsis(const std::vector<std::string>& lines) {
  auto line = [&lines](long i) -> std::string {
    return i >= 0 && static_cast<size_t>(i) < lines.size() ? lines[static_cast<size_t>(i)] : std::string();
  };
  // The signature is compared with case, in the first two lines only.
  if (!common::Contains(line(0), kSignature) && !common::Contains(line(1), kSignature))
    return {kNotAPuzzleFileSynopsis};

  const auto [quote, title, byline, keywords, randseed] = LastMarkerLines(
      lines, std::array<std::string_view, 5>{"[QUOTE]", "[TITLE]", "[BYLINE]", "[KEYWORDS]", "[RANDSEED]"});
  if (quote < 0 || title < 0 || byline < 0 || keywords < 0) return {kNotAnAcrosticPuzzle};

  const common::QuoteParts parts = common::SplitQuoteLine(line(quote + 1));
  std::vector<std::string> out = {line(title + 1),
                                  line(byline + 1),
                                  "",
                                  "Acrostic: " + parts.author + " " + parts.work,
                                  "",
                                  "\"" + common::Trim(parts.quote) + "\"",
                                  "",
                                  "------------------"};

  // Each answer group is clue, answer, ties; the labels count by position and
  // end at the last label there is.
  int open = 0;
  long at = keywords + 2;
  for (int n = 1; at < randseed && n <= common::kMaxAnswers; ++n, at += 3) {
    const std::string answer = line(at);
    if (common::Trim(answer).size() <= 2) ++open;
    out.push_back(common::RowLabel(n) + ". " + answer);
  }
  if (open > 0) {
    out.push_back("");
    out.push_back("There are " + common::IntToStr(open) + " Answers left to be completed.");
  }
  return out;
}

}  // namespace maker
