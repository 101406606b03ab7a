// Which wrap a text control gets for the text it is filled with: anywhere for
// a text whose stretches with no space Qt would take long to break at word
// bounds, at word bounds for every other text, whichever fill it comes through.
#include <gtest/gtest.h>

#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <functional>
#include <string>
#include <vector>

#include "common/lines.h"
#include "common/rtf/document.h"
#include "common/rtf/reader.h"
#include "common/rtf/writer.h"
#include "platform/qt/rtf_bridge.h"

namespace {

using platform::qt::TextMode;

// Makes `n` letters with no blank, stepping 7 places through the alphabet each time ('a', 'h',
// 'o', ...), so the stretch has no word boundary at all.
std::string Letters(size_t n) {
  std::string s(n, 'a');
  for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>('a' + (i * 7) % 26);
  return s;
}

// Words and blanks as prose has them, about `bytes` long in lines of 70 or so.
std::vector<std::string> Prose(size_t bytes) {
  // Words, each followed by a blank, go on the current line until at least `bytes` bytes are
  // counted. A line longer than 70 opens a new one, so the last line can be empty when the final
  // word closed its line.
  const char* words[] = {"the", "quick", "brown", "fox,", "jumps", "over", "a", "lazy", "dog;", "then", "sleeps."};
  std::vector<std::string> lines(1);
  for (size_t i = 0, total = 0; total < bytes; ++i) {
    std::string& line = lines.back();
    line += words[i % 11];
    line += ' ';
    total += std::char_traits<char>::length(words[i % 11]) + 1;
    if (line.size() > 70) lines.emplace_back();
  }
  return lines;
}

// One paragraph per line, each in the default character format.
common::RtfDocument DocumentOf(const std::vector<std::string>& lines) {
  common::RtfDocument doc;
  for (const std::string& line : lines) common::AppendLine(doc, std::string_view(line), common::CharFormat());
  return doc;
}

std::string JoinCrLf(const std::vector<std::string>& lines) {
  std::string bytes;
  // Every line ends in CR LF, the last one too, which is the form a plain save gives back.
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

// The wrap is read from the document's default text option, the one its layout uses; the tests
// also check the control's own wordWrapMode.
QTextOption::WrapMode Wrap(const QTextEdit& edit) { return edit.document()->defaultTextOption().wrapMode(); }

// Every way a whole text goes into a control.
struct Fill {
  const char* name;
  std::function<void(QTextEdit&, const std::vector<std::string>&)> fill;
};
// Seven fills: plain lines; CR LF bytes loaded plain; the same bytes loaded rich; RTF bytes loaded
// rich; a model set on the document; a model set on the control; and a single QString.
const Fill kFills[] = {
    {"SetPlainLines", [](QTextEdit& e, const std::vector<std::string>& l) { platform::qt::SetPlainLines(e, l); }},
    {"plain load", [](QTextEdit& e, const std::vector<std::string>& l) {
       platform::qt::LoadTextBytes(e, JoinCrLf(l), TextMode::kPlain);
     }},
    {"rich load of plain text", [](QTextEdit& e, const std::vector<std::string>& l) {
       platform::qt::LoadTextBytes(e, JoinCrLf(l), TextMode::kRich);
     }},
    {"rich load of RTF", [](QTextEdit& e, const std::vector<std::string>& l) {
       platform::qt::LoadTextBytes(e, common::WriteRtf(DocumentOf(l), common::CharFormat()), TextMode::kRich);
     }},
    {"SetDocument", [](QTextEdit& e, const std::vector<std::string>& l) {
       platform::qt::SetDocument(*e.document(), DocumentOf(l));
     }},
    {"SetDocument of the control", [](QTextEdit& e, const std::vector<std::string>& l) {
       platform::qt::SetDocument(e, DocumentOf(l));
     }},
    {"SetPlainText", [](QTextEdit& e, const std::vector<std::string>& l) {
       QString text;
       // Lines are joined by \n with none after the last; the test texts are ASCII, so Latin-1
       // conversion keeps them unchanged.
       for (size_t i = 0; i < l.size(); ++i) text += (i ? "\n" : "") + QString::fromLatin1(l[i]);
       platform::qt::SetPlainText(e, text);
     }},
};

TEST(LongParagraphs, EveryFillWrapsAnywhereOnlyATextThatWordBoundsMakeSlow) {
  struct Text {
    const char* name;
    std::vector<std::string> lines;
    // The wrap the text must give the control.
    QTextOption::WrapMode wrap;
  } texts[] = {
      {"a megabyte of prose", Prose(1'000'000), QTextOption::WrapAtWordBoundaryOrAnywhere},
      {"a stretch of 19,999 letters", {"before " + Letters(19'999) + " after"}, QTextOption::WrapAtWordBoundaryOrAnywhere},
      {"two of 10,000 parted by a tab", {Letters(10'000) + "\t" + Letters(10'000)}, QTextOption::WrapAtWordBoundaryOrAnywhere},
      {"ten lines of 6,000", std::vector<std::string>(10, Letters(6'000)), QTextOption::WrapAtWordBoundaryOrAnywhere},
      {"a stretch of 20,000 letters", {"before", Letters(20'000)}, QTextOption::WrapAnywhere},
      {"two lines of 15,000", {Letters(15'000), Letters(15'000)}, QTextOption::WrapAnywhere},
  };
  // The texts sit on both sides of the change: one stretch of 19,999 letters keeps word wrap and
  // one of 20,000 turns it to WrapAnywhere, while a megabyte of blank-separated prose keeps word
  // wrap, so total length alone does not decide.
  const std::vector<std::string> ordinary = {"Some words", "and some more."};
  for (const Fill& f : kFills) {
    for (const Text& t : texts) {
      SCOPED_TRACE(std::string(f.name) + ", " + t.name);
      QTextEdit edit;
      // Each text goes into a fresh control, shown at a fixed size.
      edit.resize(300, 200);
      edit.show();
      f.fill(edit, t.lines);
      EXPECT_EQ(Wrap(edit), t.wrap);
      // The control's own wordWrapMode must agree with the document's option.
      EXPECT_EQ(edit.wordWrapMode(), t.wrap);
      // Whatever the wrap, a plain save gives back exactly the lines that were filled in.
      EXPECT_EQ(platform::qt::SaveTextBytes(edit, TextMode::kPlain), JoinCrLf(t.lines));
      // The next ordinary text wraps at word bounds again.
      f.fill(edit, ordinary);
      EXPECT_EQ(Wrap(edit), QTextOption::WrapAtWordBoundaryOrAnywhere);
      EXPECT_EQ(edit.toPlainText(), "Some words\nand some more.");
    }
  }
}

// Appended text can only widen the wrap; the next whole text decides again.
TEST(LongParagraphs, AppendedStretchWrapsAnywhereUntilTheNextFill) {
  QTextEdit edit;
  edit.show();
  platform::qt::AppendLine(edit, "a short line", common::CharFormat());
  EXPECT_EQ(Wrap(edit), QTextOption::WrapAtWordBoundaryOrAnywhere);
  // Appending a 30,000-letter line turns the wrap to WrapAnywhere, and a short line appended after
  // it does not turn it back.
  platform::qt::AppendLine(edit, Letters(30'000), common::CharFormat());
  EXPECT_EQ(Wrap(edit), QTextOption::WrapAnywhere);
  platform::qt::AppendLine(edit, "another short line", common::CharFormat());
  EXPECT_EQ(Wrap(edit), QTextOption::WrapAnywhere);
  EXPECT_EQ(edit.toPlainText().toStdString(), "a short line\n" + Letters(30'000) + "\nanother short line");
  // A fill of the whole text decides afresh: one word gives word wrap again.
  platform::qt::SetPlainLines(edit, std::vector<std::string>{"words"});
  EXPECT_EQ(Wrap(edit), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

// The wrap stays with the control: turning its line wrap off and on keeps it,
// and so does the text inset; an unwrapped control stays unwrapped.
TEST(LongParagraphs, WrapAnywhereKeepsTheInsetAndOutlivesALineWrapToggle) {
  QTextEdit edit;
  edit.show();
  // A margin of 9 on the root frame is the control's text inset, which must survive both loads.
  QTextFrameFormat root = edit.document()->rootFrame()->frameFormat();
  root.setMargin(9);
  edit.document()->rootFrame()->setFrameFormat(root);
  // A word-wrapped text comes first, so the 40,000-letter load changes the wrap.
  platform::qt::SetPlainLines(edit, std::vector<std::string>{"some words first"});
  platform::qt::LoadTextBytes(edit, Letters(40'000), TextMode::kRich);
  EXPECT_EQ(edit.document()->rootFrame()->frameFormat().margin(), 9);
  // NoWrap on the control shows as NoWrap in the document. Back at WidgetWidth, the document gets
  // WrapAnywhere again, the wrap the text chose, rather than plain word wrap.
  edit.setLineWrapMode(QTextEdit::NoWrap);
  EXPECT_EQ(Wrap(edit), QTextOption::NoWrap);
  edit.setLineWrapMode(QTextEdit::WidgetWidth);
  EXPECT_EQ(Wrap(edit), QTextOption::WrapAnywhere);
  EXPECT_EQ(edit.toPlainText().toStdString(), Letters(40'000));
  // A plain load of a short line returns to word wrap and still keeps the inset.
  platform::qt::LoadTextBytes(edit, "words again\r\n", TextMode::kPlain);
  EXPECT_EQ(Wrap(edit), QTextOption::WrapAtWordBoundaryOrAnywhere);
  EXPECT_EQ(edit.document()->rootFrame()->frameFormat().margin(), 9);
  EXPECT_EQ(edit.toPlainText(), "words again");

  QTextEdit unwrapped;
  // A control with line wrap off before the load keeps it off, both in its document and in its own
  // mode.
  unwrapped.setLineWrapMode(QTextEdit::NoWrap);
  unwrapped.show();
  platform::qt::LoadTextBytes(unwrapped, Letters(40'000), TextMode::kRich);
  EXPECT_EQ(Wrap(unwrapped), QTextOption::NoWrap);
  EXPECT_EQ(unwrapped.lineWrapMode(), QTextEdit::NoWrap);
}

}  // namespace
