// Generated inputs that several benches share: a puzzle file as the maker
// writes it, and megabytes of short formatted RTF paragraphs.
#pragma once

#include <cstddef>
#include <string>

namespace bench_common {

// A puzzle file as the maker writes it: grid, number grid, title, byline,
// labels and fourteen answer groups.
inline std::string FullPuzzleText(int i) {
  std::string t = "! This file made by Quillet 3.0 program. DO NOT EDIT!\r\n[QUOTE]\r\n";
  t += "Author " + std::to_string(i) + "@Work@\"A quotation of some length, number " + std::to_string(i) + "\"\r\n";
  t += "[GRID]\r\nA#QUOTATION#OF#SOME#LENGTH\r\n[NUMGRID]\r\n";
  for (int a = 0; a < 14; ++a) t += "1 2 3 4 5 \r\n";
  t += "[title]\r\nTitle " + std::to_string(i) + "\r\n[byline]\r\nby Anonymous\r\n[copyright]\r\n\r\n[labels]\r\n";
  t += "1 A|2 B|3 C|4 D|5 E|6 F|7 G|8 H|9 I|10 J|\r\n[keywords]\r\n";
  for (int a = 0; a < 14; ++a) {
    t += std::string(1, static_cast<char>('A' + a)) + (a % 3 ? ". A written clue" : ".") + "\r\n";
    t += (a % 4 ? "WORD" : "") + std::string("\r\n1 2 3 4 \r\n");
  }
  return t + "[randseed]\r\n1500\r\n";
}

// About mb megabytes of RTF: short paragraphs, each with a few runs.
inline std::string FormattedRtf(int mb) {
  std::string rtf =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}{\\f1\\fnil Times;}}"
      "{\\colortbl ;\\red255\\green0\\blue0;}\r\n";
  const size_t target = static_cast<size_t>(mb) << 20;
  for (int i = 0; rtf.size() < target; ++i) {
    rtf += "\\pard\\li720 Line ";
    rtf += std::to_string(i);
    rtf += " {\\b bold} {\\i\\f1 italic} \\cf1 red\\cf0  and plain text to fill the line\\par\r\n";
  }
  return rtf + "}";
}

}  // namespace bench_common
