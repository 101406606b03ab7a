// The text control that holds a big plain text as lines: what its readers
// get is what its document would give, it draws the lines as the document
// does, its caret and selection move and copy, and the first edit fills the
// document and lands where the caret was.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QContextMenuEvent>
#include <QCursor>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <functional>

#include "common/rtf/document.h"
#include "common/rtf/reader.h"
#include "common/rtf/writer.h"
#include "platform/fake/fakes.h"
#include "platform/qt/controls.h"
#include "platform/qt/lines_text_edit.h"
#include "platform/qt/long_paragraphs.h"
#include "platform/qt/rtf_bridge.h"

using namespace platform;
using Lines = std::vector<std::string>;

namespace {

constexpr int kCount = static_cast<int>(LinesTextEdit::kHeldLinesFrom) + 50;

// Lines of differing lengths, some empty, some with 1252 letters and the
// bytes 1252 leaves undefined; the last one empty, as a file's last line break
// followed by an empty line gives.
Lines BigLines(int count = kCount) {
  Lines lines;
  lines.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count - 1; ++i) {
    if (i % 7 == 3) {
      lines.emplace_back();
    } else {
      lines.push_back("line " + std::to_string(i) + (i % 5 == 0 ? " caf\xe9 \x81\x9d" : "") +
                      std::string(static_cast<size_t>(i % 40), 'w'));
    }
  }
  lines.emplace_back();
  return lines;
}

// Both controls alike: size, font, palette.
void Dress(QTextEdit& edit) {
  edit.resize(420, 260);
  QFont font("DejaVu Sans Mono");
  font.setPixelSize(13);
  edit.setFont(font);
  edit.setLineWrapMode(QTextEdit::NoWrap);
  QPalette pal = edit.palette();
  pal.setColor(QPalette::Base, QColor(250, 246, 220));
  pal.setColor(QPalette::Text, QColor(20, 40, 160));
  edit.setPalette(pal);
}

// The part of the control where the text shows, clear of frame and scroll bars.
QImage TextArea(QTextEdit& edit) {
  const QRect area(edit.viewport()->mapTo(&edit, QPoint(0, 0)), QSize(300, 180));
  return edit.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

// From one line's top to the next in the control's document.
qreal LineStep(const QTextEdit& edit) {
  QTextDocument doc;
  doc.setDefaultFont(edit.font());
  doc.setPlainText("x\nx");
  QAbstractTextDocumentLayout* layout = doc.documentLayout();
  return layout->blockBoundingRect(doc.lastBlock()).top() - layout->blockBoundingRect(doc.firstBlock()).top();
}

int PageOf(const QTextEdit& edit) { return edit.findChild<QAbstractScrollArea*>()->verticalScrollBar()->pageStep(); }

int InkPixels(const QImage& image, QColor base) {
  int ink = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ink += image.pixelColor(x, y) != base;
  return ink;
}

class LinesTextEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Dress(edit);
    edit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    qt::SetPlainLines(edit, lines);
    ASSERT_TRUE(edit.HoldsLines());
  }
  Lines lines = BigLines();
  LinesTextEdit edit;
};

}  // namespace

TEST_F(LinesTextEditTest, ReadersGetWhatTheDocumentWouldGive) {
  QTextEdit plain;
  Dress(plain);
  qt::SetPlainLines(plain, lines);
  EXPECT_TRUE(edit.document()->isEmpty());
  EXPECT_FALSE(edit.document()->isModified());
  ASSERT_NE(HeldLines(edit), nullptr);
  EXPECT_EQ(HeldLines(plain), nullptr);

  EXPECT_EQ(GetLines(&edit), GetLines(&plain));
  EXPECT_EQ(GetLines(&edit).size(), lines.size() - 1);  // the empty last line is not counted
  EXPECT_EQ(LineCount(&edit), LineCount(&plain));
  for (qt::TextMode mode : {qt::TextMode::kPlain, qt::TextMode::kRich}) {
    SCOPED_TRACE(mode == qt::TextMode::kRich ? "rich" : "plain");
    EXPECT_EQ(qt::SaveTextBytes(edit, mode), qt::SaveTextBytes(plain, mode));
  }
  EXPECT_TRUE(edit.HoldsLines());  // reading fills nothing
}

TEST_F(LinesTextEditTest, DrawsTheLinesAsTheDocumentDoes) {
  QTextEdit plain;
  Dress(plain);
  plain.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&plain));
  qt::SetPlainLines(plain, lines);
  plain.clearFocus();
  edit.clearFocus();
  QApplication::processEvents();
  const QImage held = TextArea(edit), shown = TextArea(plain);
  EXPECT_GT(InkPixels(held, QColor(250, 246, 220)), 500);
  EXPECT_EQ(held, shown);
  if (const char* shots = std::getenv("QUILLET_SHOTS")) {
    held.save(QString::fromStdString(std::string(shots) + "/lines-held.png"));
    shown.save(QString::fromStdString(std::string(shots) + "/lines-document.png"));
  }

  // At the end: the last lines, drawn.
  QTest::keyClick(&edit, Qt::Key_End, Qt::ControlModifier);
  const int page = PageOf(edit);
  EXPECT_EQ(edit.CaretLineShown(), kCount - 1);
  EXPECT_GT(edit.FirstShownLine(), kCount - 40);
  EXPECT_LE(edit.FirstShownLine() + page, kCount + 1);
  const QImage end = TextArea(edit);
  EXPECT_GT(InkPixels(end, QColor(250, 246, 220)), 500);
  EXPECT_NE(end, held);
}

TEST_F(LinesTextEditTest, CaretAndSelectionMoveAndCopy) {
  edit.setFocus();
  QTest::keyClick(&edit, Qt::Key_Down);
  QTest::keyClick(&edit, Qt::Key_Down);
  QTest::keyClick(&edit, Qt::Key_End);
  QTest::keyClick(&edit, Qt::Key_Left, Qt::ShiftModifier);
  QTest::keyClick(&edit, Qt::Key_Left, Qt::ShiftModifier);
  QTest::keyClick(&edit, Qt::Key_Up, Qt::ShiftModifier);
  EXPECT_EQ(edit.CaretLineShown(), 1);
  QApplication::clipboard()->clear();
  QTest::keyClick(&edit, Qt::Key_C, Qt::ControlModifier);
  // From line 1 at the column above the caret to the end of line 2.
  const std::string& one = lines[1];
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
            one.substr(std::min(one.size(), lines[2].size() - 2)) + "\n" + lines[2]);

  // A page down moves the view and the caret by a page.
  QTest::keyClick(&edit, Qt::Key_PageDown);
  const int page = PageOf(edit);
  EXPECT_EQ(edit.CaretLineShown(), 1 + page);
  EXPECT_EQ(edit.FirstShownLine(), page);

  // A click puts the caret on the line under it.
  const qreal step = LineStep(edit);
  QTest::mouseClick(edit.viewport()->childAt(5, 5), Qt::LeftButton, {}, QPoint(60, static_cast<int>(4 + 3.5 * step)));
  EXPECT_EQ(edit.CaretLineShown(), page + 3);

  // A double click selects the word under it.
  QTest::keyClick(&edit, Qt::Key_Home, Qt::ControlModifier);
  QTest::mouseDClick(edit.viewport()->childAt(5, 5), Qt::LeftButton, {}, QPoint(30, static_cast<int>(4 + 1.5 * step)));
  QTest::keyClick(&edit, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "line");

  // A right click is the control's: its own pop-up, where it was asked for.
  edit.setContextMenuPolicy(Qt::CustomContextMenu);
  QSignalSpy asked(&edit, &QWidget::customContextMenuRequested);
  QWidget* view = edit.viewport()->childAt(5, 5);
  QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(40, 50), view->mapToGlobal(QPoint(40, 50)));
  QApplication::sendEvent(view, &menu);
  ASSERT_EQ(asked.count(), 1);
  EXPECT_EQ(asked.at(0).at(0).toPoint(), QPoint(40, 50));
  EXPECT_TRUE(edit.HoldsLines());
}

TEST_F(LinesTextEditTest, TheFirstEditFillsTheDocumentAtTheCaret) {
  edit.setFocus();
  QTest::keyClick(&edit, Qt::Key_PageDown);
  const int top = edit.FirstShownLine();
  while (lines[static_cast<size_t>(edit.CaretLineShown())].size() < 2) QTest::keyClick(&edit, Qt::Key_Down);
  QTest::keyClick(&edit, Qt::Key_Right);
  QTest::keyClick(&edit, Qt::Key_Right, Qt::ShiftModifier);
  const int line = edit.CaretLineShown();
  QTest::keyClick(&edit, Qt::Key_Q);
  EXPECT_FALSE(edit.HoldsLines());
  EXPECT_EQ(edit.document()->blockCount(), kCount);
  Lines expected(lines.begin(), lines.end() - 1);
  std::string& changed = expected[static_cast<size_t>(line)];
  changed = changed.substr(0, 1) + "q" + changed.substr(2);
  EXPECT_EQ(GetLines(&edit), expected);
  EXPECT_TRUE(edit.document()->isModified());
  // The view's top line is the document's.
  EXPECT_EQ(edit.cursorForPosition(QPoint(2, 6)).blockNumber(), top);
  // Laid out to the last line already: nothing is left to lay out later.
  const QScrollBar* bar = edit.verticalScrollBar();
  EXPECT_GE(bar->maximum() + bar->pageStep(), static_cast<int>((kCount - 1) * LineStep(edit)));
  // Undone, the text is the one held.
  edit.undo();
  EXPECT_EQ(GetLines(&edit), Lines(lines.begin(), lines.end() - 1));
}

TEST_F(LinesTextEditTest, ArrowKeysAndReadsFillNothing) {
  edit.setFocus();
  for (Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Shift, Qt::Key_Control, Qt::Key_F5, Qt::Key_Escape}) {
    QTest::keyClick(&edit, key);
    EXPECT_TRUE(edit.HoldsLines()) << key;
  }
  QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);  // nothing to undo
  EXPECT_TRUE(edit.HoldsLines());
  edit.setReadOnly(true);
  QTest::keyClick(&edit, Qt::Key_X);
  EXPECT_TRUE(edit.HoldsLines());
}

TEST_F(LinesTextEditTest, WhatReplacesTheTextEndsTheHeldLines) {
  struct Case {
    const char* name;
    std::function<void(LinesTextEdit&)> change;
    Lines after;
    bool held;
  } cases[] = {
      {"clear", [](LinesTextEdit& e) { e.clear(); }, {}, false},
      {"setPlainText", [](LinesTextEdit& e) { e.setPlainText("a\nb"); }, {"a", "b"}, false},
      {"SetLines", [](LinesTextEdit& e) { SetLines(&e, {"c"}); }, {"c"}, false},
      {"SetDocument", [](LinesTextEdit& e) { qt::SetDocument(*e.document(), {}); }, {}, false},
      {"rich load", [](LinesTextEdit& e) { qt::LoadTextBytes(e, "{\\rtf1 r\\par}", qt::TextMode::kRich); }, {"r"}, false},
      {"few lines", [](LinesTextEdit& e) { qt::SetPlainLines(e, Lines{"d", "e"}); }, {"d", "e"}, false},
      {"line break in a line", [](LinesTextEdit& e) {
         Lines big = BigLines();
         big[5] = "f\rg";
         qt::SetPlainLines(e, big);
       }, {}, false},
      // Formats touch no text: the lines stay.
      {"inset", [](LinesTextEdit& e) { SetTextInset(&e, 9, 9, 9, 9); }, {}, true},
      {"font", [](LinesTextEdit& e) { e.setFont(QFont("DejaVu Serif", 15)); }, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qt::SetPlainLines(edit, lines);
    ASSERT_TRUE(edit.HoldsLines());
    c.change(edit);
    EXPECT_EQ(edit.HoldsLines(), c.held);
    if (c.held) {
      EXPECT_EQ(GetLines(&edit), Lines(lines.begin(), lines.end() - 1));
    } else if (std::string(c.name) == "line break in a line") {
      EXPECT_EQ(GetLines(&edit).size(), lines.size());  // one more block, the last empty one not counted
    } else {
      EXPECT_EQ(GetLines(&edit), c.after);
    }
    EXPECT_FALSE(edit.findChild<QAbstractScrollArea*>()->isVisible() && !c.held);
  }
  // Wrapped lines are the document's to draw.
  edit.setLineWrapMode(QTextEdit::WidgetWidth);
  qt::SetPlainLines(edit, lines);
  EXPECT_FALSE(edit.HoldsLines());
}

TEST_F(LinesTextEditTest, EditsInPlaceFillTheDocumentFirst) {
  struct Case {
    const char* name;
    std::function<void(LinesTextEdit&)> edit;
    std::function<void(Lines&)> expected;
  } cases[] = {
      {"AppendLine", [](LinesTextEdit& e) { qt::AppendLine(e, "added", {}); },
       [](Lines& l) { l.push_back("added"); }},
      {"InsertRtf", [](LinesTextEdit& e) { qt::InsertRtf(e, "{\\rtf1 in}"); }, [](Lines& l) { l[0] = "in" + l[0]; }},
      {"EnsureDocument and a cursor edit",
       [](LinesTextEdit& e) {
         ASSERT_TRUE(EnsureDocument(e));
         e.textCursor().insertText("t");
       },
       [](Lines& l) { l[0] = "t" + l[0]; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qt::SetPlainLines(edit, lines);
    c.edit(edit);
    EXPECT_FALSE(edit.HoldsLines());
    Lines expected = lines;
    c.expected(expected);
    if (!expected.empty() && expected.back().empty()) expected.pop_back();
    EXPECT_EQ(GetLines(&edit), expected);
  }
}

// The edits that reach Qt's own edit code on a held text fill the document
// first: what they do to the text is what they do to a document of the same
// lines, never an edit of the empty document in its place.
TEST_F(LinesTextEditTest, EveryEditActsOnTheLinesAsOnTheirDocument) {
  auto commit = [](QTextEdit& e) {
    QInputMethodEvent typed;
    typed.setCommitString(QStringLiteral("\u00e9"));
    QApplication::sendEvent(&e, &typed);
  };
  struct Case {
    const char* name;
    std::function<void(QTextEdit&)> edit;
  } cases[] = {
      {"Tab", [](QTextEdit& e) { QTest::keyClick(&e, Qt::Key_Tab); }},
      // Shift+Tab as X delivers it: Backtab with the tab's text.
      {"Backtab", [](QTextEdit& e) {
         QKeyEvent press(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier, QStringLiteral("\t"));
         QApplication::sendEvent(&e, &press);
       }},
      {"an input method's commit with no pre-edit text", commit},
  };
  QTextEdit plain;
  Dress(plain);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qt::SetPlainLines(edit, lines);
    ASSERT_TRUE(edit.HoldsLines());
    edit.setFocus();
    QTest::keyClick(&edit, Qt::Key_Down);
    QTest::keyClick(&edit, Qt::Key_Right);
    c.edit(edit);
    EXPECT_FALSE(edit.HoldsLines());

    qt::SetPlainLines(plain, lines);
    QTextCursor at(plain.document());
    at.setPosition(plain.document()->findBlockByNumber(1).position() + 1);
    plain.setTextCursor(at);
    c.edit(plain);
    const Lines expected = GetLines(&plain);
    ASSERT_EQ(expected.size(), lines.size() - 1);
    EXPECT_EQ(GetLines(&edit), expected);
  }
}

// A held text too long to edit: every edit, the user's or the program's, leaves
// it whole and held, the first one tells why, once per text; what only reads
// it still works.
TEST(LinesTextEditTooLong, StaysWholeAndReadOnlyAndTellsWhyOnce) {
  const int count = static_cast<int>(LinesTextEdit::kEditableLinesTo) + 2;
  const Lines big = BigLines(count);
  const Lines shown(big.begin(), big.end() - 1);
  FakeDialogs dialogs;
  LinesTextEdit edit;
  Dress(edit);
  edit.SetDialogs(&dialogs);
  edit.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
  auto pasteBuffer = [] {
    auto* data = new QMimeData;
    data->setText("pasted");
    QApplication::clipboard()->setMimeData(data);
  };
  struct Case {
    const char* name;
    std::function<void(LinesTextEdit&)> edit;
  } cases[] = {
      {"a letter", [](LinesTextEdit& e) { QTest::keyClick(&e, Qt::Key_Q); }},
      {"Return", [](LinesTextEdit& e) { QTest::keyClick(&e, Qt::Key_Return); }},
      {"Backspace", [](LinesTextEdit& e) { QTest::keyClick(&e, Qt::Key_Backspace); }},
      {"Delete", [](LinesTextEdit& e) { QTest::keyClick(&e, Qt::Key_Delete); }},
      {"Tab", [](LinesTextEdit& e) { QTest::keyClick(&e, Qt::Key_Tab); }},
      {"Backtab", [](LinesTextEdit& e) { QTest::keyClick(&e, Qt::Key_Backtab, Qt::ShiftModifier); }},
      {"paste", [&](LinesTextEdit& e) { pasteBuffer(); QTest::keyClick(&e, Qt::Key_V, Qt::ControlModifier); }},
      {"paste()", [&](LinesTextEdit& e) { pasteBuffer(); e.paste(); }},
      {"input method", [](LinesTextEdit& e) {
         QInputMethodEvent typed;
         typed.setCommitString("q");
         QApplication::sendEvent(&e, &typed);
       }},
      {"AppendLine", [](LinesTextEdit& e) { qt::AppendLine(e, "added", {}); }},
      {"InsertRtf", [](LinesTextEdit& e) { qt::InsertRtf(e, "{\\rtf1 in}"); }},
      {"EnsureDocument", [](LinesTextEdit& e) { EXPECT_FALSE(EnsureDocument(e)); }},
  };
  for (bool first : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      dialogs.Clear();
      // A text held afresh gets its one message at its first edit tried.
      if (first) qt::SetPlainLines(edit, big);
      ASSERT_TRUE(edit.HoldsLines());
      edit.setFocus();
      QTest::keyClick(&edit, Qt::Key_Down);
      QTest::keyClick(&edit, Qt::Key_Right, Qt::ShiftModifier);
      c.edit(edit);
      EXPECT_TRUE(edit.HoldsLines());
      EXPECT_FALSE(edit.Editable());
      EXPECT_TRUE(edit.document()->isEmpty());
      EXPECT_FALSE(edit.document()->isModified());
      EXPECT_EQ(GetLines(&edit), shown);
      EXPECT_EQ(dialogs.MessageTexts(), first ? std::vector<std::string>{TooLongToEditMessage(shown.size())}
                                              : std::vector<std::string>{});
    }
  }
  EXPECT_EQ(TooLongToEditMessage(shown.size()),
            "This text has " + std::to_string(shown.size()) +
                " lines, too many to edit here. It can be scrolled, selected, copied and saved, but not changed.");

  // Reading: scrolling, the selection copied, the save.
  QTest::keyClick(&edit, Qt::Key_PageDown);
  EXPECT_GT(edit.FirstShownLine(), 0);
  QTest::keyClick(&edit, Qt::Key_Home);
  QTest::keyClick(&edit, Qt::Key_End, Qt::ShiftModifier);
  QTest::keyClick(&edit, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), big[static_cast<size_t>(edit.CaretLineShown())]);
  QTextEdit plain;
  qt::SetPlainLines(plain, big);
  EXPECT_EQ(qt::SaveTextBytes(edit, qt::TextMode::kPlain), qt::SaveTextBytes(plain, qt::TextMode::kPlain));
  EXPECT_TRUE(edit.HoldsLines());
  // What replaces the text ends it as ever, and the new text is editable.
  edit.clear();
  EXPECT_TRUE(edit.Editable());
  EXPECT_TRUE(EnsureDocument(edit));
}

namespace {

// Short numbered lines, no empty last line unless asked.
Lines NumberedLines(size_t count, bool lastBreak = false) {
  Lines lines;
  lines.reserve(count + 1);
  for (size_t i = 0; i < count; ++i) lines.push_back("l" + std::to_string(i));
  if (lastBreak) lines.emplace_back();
  return lines;
}

// The text as a file holds it: every line ended by CR LF.
std::string FileBytes(const Lines& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

}  // namespace

// Every way a text enters the control passes one rule: the line count and
// the longest line decide whether it is laid out, held until its first edit,
// or held read-only. The bounds are written out here, not taken from the code.
TEST(LinesTextEditRule, LineCountAndLongestLineDecideEveryWayIn) {
  enum Expect { kLaidOut, kHeldEditable, kHeldReadOnly };
  struct Case {
    const char* name;
    Lines lines;
    bool wraps;
    Expect expect;
  };
  const std::string longLine64k(65536, 'a'), longLine64kPlus(65537, 'a');
  const std::string longLine1m(1048576, 'b'), longLine1mPlus(1048577, 'b');
  const Case cases[] = {
      {"99,999 lines", NumberedLines(99999), false, kLaidOut},
      {"100,000 lines", NumberedLines(100000), false, kHeldEditable},
      {"150,000 lines", NumberedLines(150000), false, kHeldEditable},
      {"150,000 lines and a last line break", NumberedLines(150000, true), false, kHeldEditable},
      {"150,001 lines", NumberedLines(150001), false, kHeldReadOnly},
      {"150,000 lines wrapped", NumberedLines(150000), true, kLaidOut},
      {"150,001 lines wrapped", NumberedLines(150001), true, kHeldReadOnly},
      {"a line of 65,536", {"x", longLine64k, "y"}, false, kLaidOut},
      {"a line of 65,537", {"x", longLine64kPlus, "y"}, false, kHeldEditable},
      {"a line of 1,048,576", {"x", longLine1m, "y"}, false, kHeldEditable},
      {"a line of 1,048,577", {"x", longLine1mPlus, "y"}, false, kHeldReadOnly},
      {"a line of 65,537 wrapped", {"x", longLine64kPlus, "y"}, true, kLaidOut},
      {"a line of 1,048,577 wrapped", {"x", longLine1mPlus, "y"}, true, kHeldReadOnly},
  };
  struct Way {
    const char* name;
    std::function<void(QTextEdit&, const Lines&)> fill;
  } ways[] = {
      {"SetPlainLines", [](QTextEdit& e, const Lines& l) { qt::SetPlainLines(e, l); }},
      {"SetLines", [](QTextEdit& e, const Lines& l) {
         Lines shown = l;
         if (!shown.empty() && shown.back().empty()) shown.pop_back();
         SetLines(&e, shown);
       }},
      {"a plain load", [](QTextEdit& e, const Lines& l) { qt::LoadTextBytes(e, FileBytes(l), qt::TextMode::kPlain); }},
      {"a rich load of a text file", [](QTextEdit& e, const Lines& l) {
         qt::LoadTextBytes(e, FileBytes(l), qt::TextMode::kRich);
       }},
  };
  FakeDialogs dialogs;
  LinesTextEdit edit;
  edit.SetDialogs(&dialogs);
  edit.resize(300, 200);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    edit.setLineWrapMode(c.wraps ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    Lines shown = c.lines;
    if (shown.back().empty()) shown.pop_back();
    for (const Way& way : ways) {
      SCOPED_TRACE(way.name);
      edit.clear();
      way.fill(edit, c.lines);
      EXPECT_EQ(edit.HoldsLines(), c.expect != kLaidOut);
      EXPECT_EQ(edit.Editable(), c.expect != kHeldReadOnly);
      EXPECT_EQ(LineCount(&edit), static_cast<int>(shown.size()));
    }
    if (c.expect != kHeldReadOnly) continue;
    // Read-only: the first edit says why, and the text stays as it came.
    dialogs.Clear();
    EXPECT_FALSE(EnsureDocument(edit));
    EXPECT_FALSE(EnsureDocument(edit));
    EXPECT_EQ(dialogs.MessageTexts(), Lines{TooLongToEditMessage(shown.size(), LongestLine(shown))});
    EXPECT_EQ(GetLines(&edit), shown);
  }
  EXPECT_EQ(TooLongToEditMessage(3, 1048577),
            "This text has a line of 1048577 characters, too long to edit here. It can be scrolled, selected, "
            "copied and saved, but not changed.");
}

// A rich text too big to lay out is held as its lines, and a save writes the
// rich text that came in.
TEST(LinesTextEditRule, RichTextTooBigIsHeldAndSavedAsItCame) {
  std::string rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ";
  for (int i = 0; i < 150001; ++i) rtf += i % 3 ? "plain " + std::to_string(i) + "\\par " : "{\\b bold}\\line two\\par ";
  rtf += "}";
  FakeDialogs dialogs;
  LinesTextEdit edit;
  edit.SetDialogs(&dialogs);
  edit.setLineWrapMode(QTextEdit::WidgetWidth);
  qt::LoadTextBytes(edit, rtf, qt::TextMode::kRich);
  ASSERT_TRUE(edit.HoldsLines());
  EXPECT_FALSE(edit.Editable());
  EXPECT_EQ(edit.HeldLines()[0], "bold");
  EXPECT_EQ(edit.HeldLines()[1], "two");
  EXPECT_EQ(edit.HeldLines()[2], "plain 1");
  EXPECT_EQ(qt::SaveTextBytes(edit, qt::TextMode::kRich), common::WriteRtf(common::ReadRtf(rtf), qt::DefaultFormatOf(edit)));
  QTest::keyClick(&edit, Qt::Key_X);
  EXPECT_EQ(dialogs.MessageTexts().size(), 1u);
  EXPECT_EQ(qt::SaveTextBytes(edit, qt::TextMode::kRich), common::WriteRtf(common::ReadRtf(rtf), qt::DefaultFormatOf(edit)));
  // The same model set by a program holds the same way.
  LinesTextEdit other;
  qt::SetDocument(other, common::ReadRtf(rtf));
  EXPECT_TRUE(other.HoldsLines());
  EXPECT_EQ(other.HeldLines(), edit.HeldLines());
}

// A middle-click pastes the selection: into a held text too long to edit it
// is refused, with the one message, and the text stays.
TEST(LinesTextEditRule, MiddleClickPasteIntoAHeldTextIsRefused) {
  const Lines big = NumberedLines(150001);
  FakeDialogs dialogs;
  LinesTextEdit edit;
  Dress(edit);
  edit.SetDialogs(&dialogs);
  edit.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
  qt::SetPlainLines(edit, big);
  QApplication::clipboard()->setText("pasted");
  if (QApplication::clipboard()->supportsSelection()) QApplication::clipboard()->setText("pasted", QClipboard::Selection);
  QWidget* view = edit.findChild<QAbstractScrollArea*>()->viewport();
  QTest::mouseClick(view, Qt::MiddleButton, Qt::NoModifier, QPoint(20, 20));
  EXPECT_TRUE(edit.HoldsLines());
  EXPECT_TRUE(edit.document()->isEmpty());
  EXPECT_EQ(GetLines(&edit), big);
  EXPECT_EQ(dialogs.MessageTexts(), Lines{TooLongToEditMessage(150001)});
}

// A line of 10 MB shows, scrolls, selects and copies at once: only the part
// in sight is laid out.
TEST(LinesTextEditRule, ALineOfTenMegabytesShowsScrollsAndCopies) {
  Lines lines{"first", std::string(10'000'000, 'w') + "end", "last"};
  for (size_t i = 0; i < lines[1].size(); i += 997) lines[1][i] = ' ';
  LinesTextEdit edit;
  Dress(edit);
  edit.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
  qt::SetPlainLines(edit, lines);
  ASSERT_TRUE(edit.HoldsLines());
  EXPECT_FALSE(edit.Editable());
  const QColor base = edit.palette().color(QPalette::Base);
  EXPECT_GT(InkPixels(TextArea(edit), base), 0);
  edit.setFocus();
  QTest::keyClick(&edit, Qt::Key_Down);
  QTest::keyClick(&edit, Qt::Key_End);
  EXPECT_EQ(edit.CaretLineShown(), 1);
  EXPECT_EQ(edit.CaretColumnShown(), static_cast<int>(lines[1].size()));
  auto* area = edit.findChild<QAbstractScrollArea*>();
  EXPECT_GT(area->horizontalScrollBar()->value(), 1'000'000);
  // The line's end is drawn where the view has scrolled to.
  EXPECT_GT(InkPixels(TextArea(edit), base), 0);
  QTest::keyClick(&edit, Qt::Key_Home, Qt::ShiftModifier);
  QTest::keyClick(&edit, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), lines[1]);
  // A click lands near the column in sight.
  QTest::mouseClick(area->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 8));
  EXPECT_EQ(edit.CaretLineShown(), 0);
  EXPECT_EQ(edit.CaretColumnShown(), 5);  // past the end of "first"
  QTest::keyClick(&edit, Qt::Key_Down);
  EXPECT_EQ(edit.CaretLineShown(), 1);
  // Compared whole without printing 10 MB on a failure.
  const std::string saved = qt::SaveTextBytes(edit, qt::TextMode::kPlain);
  EXPECT_TRUE(saved == FileBytes(lines)) << saved.size() << " bytes saved, " << FileBytes(lines).size() << " expected";
}

// The first edit's busy cursor lasts until Qt has laid out what the edit
// left, not only the fill: a line break typed at the top moves every line.
TEST_F(LinesTextEditTest, TheFirstEditIsBusyUntilTheLayoutIsDone) {
  edit.setFocus();
  QTest::keyClick(&edit, Qt::Key_Return);
  ASSERT_FALSE(edit.HoldsLines());
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  QSignalSpy laidOut(edit.document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged);
  QElapsedTimer timer;
  timer.start();
  while (QGuiApplication::overrideCursor() && timer.elapsed() < 10000) QApplication::processEvents();
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  // Nothing left for Qt's layout timer once the cursor is back.
  laidOut.clear();
  QTest::qWait(200);
  EXPECT_EQ(laidOut.count(), 0);
  EXPECT_EQ(GetLines(&edit)[1], lines[0]);
}

// clear() ends every kind of held text: what shows, what is saved and what
// the next key edits is the empty text, never the lines held before.
TEST(LinesTextEditRule, ClearEndsEveryHeldText) {
  std::string rich = "{\\rtf1\\ansi ";
  for (int i = 0; i < 150001; ++i) rich += "r\\par ";
  rich += "}";
  const struct Case {
    const char* name;
    std::function<void(LinesTextEdit&)> fill;
    bool editable;
  } cases[] = {
      {"held until edited", [](LinesTextEdit& e) { qt::SetPlainLines(e, NumberedLines(100050)); }, true},
      {"too many lines", [](LinesTextEdit& e) { qt::SetPlainLines(e, NumberedLines(150001)); }, false},
      {"too long a line", [](LinesTextEdit& e) { qt::SetPlainLines(e, Lines{"a", std::string(1048577, 'w')}); }, false},
      {"rich text too big", [&](LinesTextEdit& e) { qt::LoadTextBytes(e, rich, qt::TextMode::kRich); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeDialogs dialogs;
    LinesTextEdit edit;
    Dress(edit);
    edit.SetDialogs(&dialogs);
    edit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    c.fill(edit);
    ASSERT_TRUE(edit.HoldsLines());
    ASSERT_EQ(edit.Editable(), c.editable);
    edit.clear();
    EXPECT_FALSE(edit.HoldsLines());
    EXPECT_TRUE(edit.Editable());
    EXPECT_FALSE(edit.findChild<QAbstractScrollArea*>()->isVisible());
    EXPECT_EQ(LineCount(&edit), 0);
    EXPECT_EQ(qt::SaveTextBytes(edit, qt::TextMode::kPlain), "");
    edit.setFocus();
    QTest::keyClick(&edit, Qt::Key_Q);
    EXPECT_EQ(GetLines(&edit), Lines{"q"});
    EXPECT_TRUE(dialogs.MessageTexts().empty());
  }
}

// Every fill of a big text runs under the busy cursor, laid out or held, and
// ends it: sampled from inside the fill, where the control's text changes.
TEST(LinesTextEditRule, EveryBigFillShowsTheBusyCursorWhileItRuns) {
  const Lines laidOut = NumberedLines(25000, true), held = NumberedLines(150001, true);
  const std::string bytes = FileBytes(held);
  std::string rtf = "{\\rtf1\\ansi ";
  for (int i = 0; i < 25000; ++i) rtf += "r\\par ";
  rtf += "}";
  const struct Case {
    const char* name;
    std::function<void(LinesTextEdit&)> fill;
  } cases[] = {
      {"SetPlainLines, laid out", [&](LinesTextEdit& e) { qt::SetPlainLines(e, laidOut); }},
      {"SetPlainLines, held", [&](LinesTextEdit& e) { qt::SetPlainLines(e, held); }},
      {"SetLines", [&](LinesTextEdit& e) { SetLines(&e, laidOut); }},
      {"SetPlainText", [&](LinesTextEdit& e) { qt::SetPlainText(e, QString::fromStdString(bytes)); }},
      {"LoadTextBytes, plain", [&](LinesTextEdit& e) { qt::LoadTextBytes(e, bytes, qt::TextMode::kPlain); }},
      {"LoadTextBytes, rich", [&](LinesTextEdit& e) { qt::LoadTextBytes(e, rtf, qt::TextMode::kRich); }},
      {"SetDocument", [&](LinesTextEdit& e) { qt::SetDocument(e, common::ReadRtf(rtf)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LinesTextEdit edit;
    edit.setLineWrapMode(QTextEdit::NoWrap);
    int busy = 0, idle = 0;
    QObject::connect(&edit, &QTextEdit::textChanged, [&] {
      const QCursor* cursor = QGuiApplication::overrideCursor();
      ++(cursor && cursor->shape() == Qt::WaitCursor ? busy : idle);
    });
    c.fill(edit);
    EXPECT_GT(busy, 0);
    EXPECT_EQ(idle, 0);
    // A text laid out stays busy until Qt has laid it out, once the events
    // queued by the fill have run.
    QApplication::processEvents();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  }
}

// A text below the hold limits is laid out by Qt after the fill returns, in
// steps on its layout timer: the busy cursor stays up until that is done,
// whichever way the text came in, and for the first edit of a held text.
// Sampled at each step of Qt's layout and between events.
TEST(LinesTextEditRule, ABigTextLaidOutIsBusyUntilQtHasLaidItOut) {
  std::string rtf = "{\\rtf1\\ansi ";
  for (int i = 0; i < 25000; ++i) rtf += "rich paragraph " + std::to_string(i) + "\\par ";
  rtf += "}";
  const Lines unwrapped = NumberedLines(90000), wrapped = NumberedLines(140000);
  const struct Case {
    const char* name;
    QTextEdit::LineWrapMode wrap;
    std::function<void(LinesTextEdit&)> fill;
  } cases[] = {
      {"SetPlainLines, 90,000 lines unwrapped", QTextEdit::NoWrap, [&](LinesTextEdit& e) { qt::SetPlainLines(e, unwrapped); }},
      {"SetPlainLines, 140,000 lines wrapped", QTextEdit::WidgetWidth, [&](LinesTextEdit& e) { qt::SetPlainLines(e, wrapped); }},
      {"SetLines", QTextEdit::NoWrap, [&](LinesTextEdit& e) { SetLines(&e, unwrapped); }},
      {"SetPlainText", QTextEdit::WidgetWidth,
       [&](LinesTextEdit& e) { qt::SetPlainText(e, QString::fromStdString(FileBytes(wrapped))); }},
      {"LoadTextBytes, plain", QTextEdit::NoWrap,
       [&](LinesTextEdit& e) { qt::LoadTextBytes(e, FileBytes(unwrapped), qt::TextMode::kPlain); }},
      {"LoadTextBytes, rich", QTextEdit::WidgetWidth, [&](LinesTextEdit& e) { qt::LoadTextBytes(e, rtf, qt::TextMode::kRich); }},
      {"SetDocument", QTextEdit::WidgetWidth, [&](LinesTextEdit& e) { qt::SetDocument(e, common::ReadRtf(rtf)); }},
      {"the first edit of a held text", QTextEdit::NoWrap,
       [&](LinesTextEdit& e) {
         qt::SetPlainLines(e, NumberedLines(120000));
         QApplication::processEvents();
         e.setFocus();
         QTest::keyClick(&e, Qt::Key_Return);
       }},
  };
  auto busy = [] {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LinesTextEdit edit;
    Dress(edit);
    edit.setLineWrapMode(c.wrap);
    edit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    c.fill(edit);
    ASSERT_FALSE(edit.HoldsLines());
    QTextDocument* doc = edit.document();
    auto laidOut = [doc] {
      const QTextLayout* last = doc->lastBlock().layout();
      return last && last->lineCount() > 0;
    };
    // Qt's size-changed timer reports a layout already done: no work.
    int idle = 0;
    QObject::connect(doc->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, &edit, [&] {
      if (!busy() && !laidOut()) ++idle;
    });
    EXPECT_TRUE(busy());
    for (int i = 0; i < 100000 && (busy() || !laidOut()); ++i) {
      if (!busy()) ++idle;
      QApplication::processEvents();
    }
    EXPECT_TRUE(laidOut());
    EXPECT_FALSE(busy());
    EXPECT_EQ(idle, 0);
  }
}

// Word wrap turned on for a held text: the held view draws unwrapped lines,
// so a text held until its first edit goes into the document and wraps there,
// under the busy cursor; one too big to edit stays held and unwrapped, and
// says why with the one message.
TEST(LinesTextEditRule, WrappingAHeldTextPutsItIntoTheDocumentOrRefuses) {
  std::string rich = "{\\rtf1\\ansi ";
  for (int i = 0; i < 150001; ++i) rich += "r\\par ";
  rich += "}";
  const Lines held = NumberedLines(120000);
  const struct Case {
    const char* name;
    std::function<void(LinesTextEdit&)> fill;
    bool wraps;
    std::string message;
  } cases[] = {
      {"held until edited", [&](LinesTextEdit& e) { qt::SetPlainLines(e, held); }, true, ""},
      {"too many lines", [](LinesTextEdit& e) { qt::SetPlainLines(e, NumberedLines(150001)); }, false,
       TooLongToEditMessage(150001)},
      {"too long a line", [](LinesTextEdit& e) { qt::SetPlainLines(e, Lines{"a", std::string(1048577, 'w')}); }, false,
       TooLongToEditMessage(2, 1048577)},
      {"rich text too big", [&](LinesTextEdit& e) { qt::LoadTextBytes(e, rich, qt::TextMode::kRich); }, false, "*"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeDialogs dialogs;
    LinesTextEdit edit;
    Dress(edit);
    edit.SetDialogs(&dialogs);
    edit.setLineWrapMode(QTextEdit::NoWrap);
    edit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    c.fill(edit);
    ASSERT_TRUE(edit.HoldsLines());
    const std::string before = qt::SaveTextBytes(edit, qt::TextMode::kPlain);
    EXPECT_EQ(qt::SetLineWrap(edit, QTextEdit::WidgetWidth), c.wraps);
    EXPECT_EQ(edit.HoldsLines(), !c.wraps);
    EXPECT_EQ(edit.lineWrapMode(), c.wraps ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    EXPECT_TRUE(qt::SaveTextBytes(edit, qt::TextMode::kPlain) == before);
    if (c.wraps) {
      EXPECT_TRUE(GetLines(&edit) == held);
      const QCursor* cursor = QGuiApplication::overrideCursor();
      EXPECT_TRUE(cursor && cursor->shape() == Qt::WaitCursor);
      QApplication::processEvents();
      EXPECT_TRUE(dialogs.MessageTexts().empty());
    } else if (c.message == "*") {
      EXPECT_EQ(dialogs.MessageTexts().size(), 1u);
    } else {
      EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{c.message});
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  }
}
