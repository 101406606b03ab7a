// The two-pane editor window run headless: controls found by name, clicked
// and typed into, dialogs answered by the fake, files in a temporary folder.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextFrame>
#include <filesystem>
#include <functional>
#include <memory>
#include <unistd.h>

#include "common/lines.h"
#include "common/cp1252.h"
#include "common/rtf/reader.h"
#include "penloft/core/list_line.h"
#include "penloft/gui/SearchDialog.h"
#include "penloft/gui/editor_window.h"
#include "platform/fake/fakes.h"
#include "platform/qt/controls.h"
#include "platform/qt/lines_text_edit.h"
#include "platform/qt/rtf_bridge.h"
#include "platform/qt/testing/real_file_dialogs.h"
#include "cut_captions.h"
#include "temp_folder.h"

namespace fs = std::filesystem;
using penloft::FormatFn;
using penloft::ParaIndents;
using penloft::TForm1;
using platform::MsgResult;

namespace {

// Folder of checked-in sample files, given to the build as QUILLET_TEST_DATA.
const std::string kData = QUILLET_TEST_DATA;

// Each test gets a fresh program folder. The form is made only by Start, so a test writes
// penloft.ini and its lists first for the form to read as it is built.
class PenloftWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // temp_.path() ends in a slash, so dir_ and folder_ name the same folder, one for fs::path
    // joins and one for string concatenation.
    dir_ = fs::path(temp_.path()).parent_path();
    folder_ = temp_.path();
  }
  // The form is destroyed here, while the fakes it was built on and the folder it reads are still
  // alive.
  void TearDown() override { form_.reset(); }
  void Start() {
    // The form reads its start-up files from folder_ while it is built, so files written after
    // this are not seen at start-up.
    form_ = std::make_unique<TForm1>(fakes_.ports(), folder_);
    form_->show();
    // Lets show and layout events run, so visibility and geometry checks see the window as shown.
    QApplication::processEvents();
  }
  template <typename T>
  T* Find(const char* name) {
    // findChild searches every descendant by object name; a missing name marks the test failed,
    // but null still reaches the caller.
    T* w = form_->findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  void Click(const char* name) { QTest::mouseClick(Find<QPushButton>(name), Qt::LeftButton); }
  // Fires the action directly, with no menu opened.
  void Trigger(const char* action) { Find<QAction>(action)->trigger(); }
  // A mouse click on a line of a list pane, as the user makes it.
  void ClickLine(QPlainTextEdit* memo, int line) {
    // The click lands at the end of the line's text inside the viewport, so the caret goes to that
    // line even when the line is short or empty.
    QTextCursor c(memo->document()->findBlockByNumber(line));
    c.movePosition(QTextCursor::EndOfBlock);
    QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, memo->cursorRect(c).center());
  }
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = folder_ + name;
    // The path is returned so a test can hand it to a dialog answer or compare against it.
    EXPECT_TRUE(common::WriteFileAtomic(path, bytes));
    return path;
  }
  static std::string Read(const std::string& path) {
    std::string bytes;
    // The read's result is not checked; callers compare the bytes returned.
    common::ReadFileBytes(path, bytes);
    return bytes;
  }
  // Puts text in an editor and selects [from, to).
  static void SetText(QTextEdit* memo, const QString& text, int from = 0, int to = 0) {
    // setPlainText drops all formatting, then the anchored move selects from..to; with the
    // defaults 0, 0 the caret sits at the start with nothing selected.
    memo->setPlainText(text);
    QTextCursor c(memo->document());
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    memo->setTextCursor(c);
  }
  static QTextCharFormat FormatAt(QTextEdit* memo, int pos) {
    QTextCursor c(memo->document());
    // QTextCursor::charFormat gives the format of the character before the cursor, so the cursor
    // goes to pos + 1 to read the character at pos; FormatAt(memo, 0) reads the first character.
    c.setPosition(pos + 1);
    return c.charFormat();
  }
  // Texts of every message box the fake was asked to show, in order.
  std::vector<std::string> Messages() const { return fakes_.dialogs.MessageTexts(); }

  common_test::TempFolder temp_;  // private, removed with all in it after the test
  fs::path dir_;
  std::string folder_;
  platform::FakePorts fakes_;
  std::unique_ptr<TForm1> form_;
};

// ---- start-up

TEST_F(PenloftWindow, StartReadsListOfListsAndOpensItsFirstList) {
  // The first list's three lines, a formatted path, a blank line and a bare name, must reach the
  // upper pane unchanged, not resolved to paths.
  Write("docs.txt", FormatFn(folder_ + "a.txt") + "\r\n\r\nb.txt\r\n");
  Write("penloft.ini", "[docs.txt]\r\n" + FormatFn("/else/other.txt") + "\r\n");
  Start();
  EXPECT_EQ(platform::GetLines(form_->IniFileMemo), (std::vector<std::string>{"[docs.txt]", FormatFn("/else/other.txt")}));
  EXPECT_EQ(platform::GetLines(form_->FileListMemo),
            (std::vector<std::string>{FormatFn(folder_ + "a.txt"), "", "b.txt"}));
  EXPECT_EQ(form_->FileListFileName, folder_ + "docs.txt");
  EXPECT_EQ(Find<QLabel>("FileListLabel")->text().toStdString(), folder_ + "docs.txt");
  EXPECT_EQ(form_->RichFileName, folder_ + "penloft.rtf");
  EXPECT_EQ(form_->TextFileName, folder_ + "penloft.txt");
  EXPECT_EQ(form_->HelpFilePath, folder_ + "THelp1.rtf");
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(form_->windowTitle(), "Two-Pane Editor");
  // With no settings the font size field starts at 8, and Editor 1 (RichMemo) is the pane shown.
  EXPECT_EQ(Find<QSpinBox>("FontSizeEdit")->value(), 8);
  EXPECT_TRUE(form_->RichMemo->isVisible());
  EXPECT_FALSE(form_->TextMemo->isVisible());
}

// A first list that does not exist leaves the list-of-lists pane filled but the upper pane empty,
// keeps the default list name, and shows nothing.
TEST_F(PenloftWindow, StartWithMissingFirstListKeepsUpperPaneEmptyAndSilent) {
  Write("penloft.ini", "[gone.txt]\r\n");
  Start();
  EXPECT_EQ(platform::GetLines(form_->IniFileMemo).size(), 1u);
  EXPECT_TRUE(form_->FileListMemo->toPlainText().isEmpty());
  EXPECT_EQ(form_->FileListFileName, folder_ + "filelist1.txt");
  EXPECT_TRUE(Messages().empty());
}

// ---- choosing and copying editors

TEST_F(PenloftWindow, EditorButtonsSwapPanesColoursAndLabels) {
  Start();
  // SpeedButton9 chooses Editor 2 (ActiveEditor 1) and SpeedButton10 Editor 1 (ActiveEditor 0);
  // the chosen button's caption turns red and the other grey, and only the chosen editor's file
  // label shows.
  Click("SpeedButton9");
  EXPECT_EQ(form_->ActiveEditor, 1);
  EXPECT_TRUE(form_->TextMemo->isVisible());
  EXPECT_FALSE(form_->RichMemo->isVisible());
  EXPECT_EQ(Find<QPushButton>("SpeedButton9")->palette().color(QPalette::ButtonText), QColor(Qt::red));
  EXPECT_EQ(Find<QPushButton>("SpeedButton10")->palette().color(QPalette::ButtonText), QColor(128, 128, 128));
  EXPECT_TRUE(form_->TextFileLabel->isVisible());
  EXPECT_FALSE(form_->RichFileLabel->isVisible());
  EXPECT_EQ(form_->TextFileLabel->text().toStdString(), folder_ + "penloft.txt");

  // Typing in Editor 2 shows Editor 2's caret.
  QTest::keyClicks(form_->TextMemo, "ab");
  QTest::keyClick(form_->TextMemo, Qt::Key_Return);
  QTest::keyClicks(form_->TextMemo, "cde");
  // After "ab", Return and "cde" the caret is three characters into the second line, Row 2 Col 4,
  // and its offset counts the line break: 2 + 1 + 3 = 6.
  EXPECT_EQ(form_->Label1->text(), "Row 2 Col 4");
  EXPECT_EQ(form_->SelectionLabel->text(), "Start 6 Len 0");

  Click("SpeedButton10");
  EXPECT_EQ(form_->ActiveEditor, 0);
  EXPECT_TRUE(form_->RichFileLabel->isVisible());
  EXPECT_EQ(Find<QPushButton>("SpeedButton10")->palette().color(QPalette::ButtonText), QColor(Qt::red));
  // Switching back shows Editor 1's own caret, still at the start.
  EXPECT_EQ(form_->Label1->text(), "Row 1 Col 1");
}

TEST_F(PenloftWindow, EditOneToTwoCopiesTextWithoutFormatting) {
  Start();
  SetText(form_->RichMemo, "Bold line\nsecond", 0, 4);
  // SpeedButton25 is Bold and acts on the selected "Bold"; the assert proves there is formatting
  // for the copy to drop.
  Click("SpeedButton25");
  ASSERT_EQ(FormatAt(form_->RichMemo, 0).fontWeight(), QFont::Bold);
  // SpeedButton12 copies Editor 1's text into Editor 2 as plain text, marks Editor 2 modified and
  // makes it the active editor, with its label, captions and font size field.
  Click("SpeedButton12");
  EXPECT_EQ(form_->TextMemo->toPlainText(), "Bold line\nsecond");
  EXPECT_NE(FormatAt(form_->TextMemo, 0).fontWeight(), QFont::Bold);
  EXPECT_TRUE(form_->TextMemo->document()->isModified());
  EXPECT_EQ(form_->ActiveEditor, 1);
  EXPECT_TRUE(form_->TextMemo->isVisible());
  EXPECT_EQ(Find<QPushButton>("SpeedButton9")->palette().color(QPalette::ButtonText), QColor(Qt::red));
  EXPECT_EQ(Find<QPushButton>("SpeedButton10")->palette().color(QPalette::ButtonText), QColor(128, 128, 128));
  EXPECT_EQ(form_->TextFileLabel->text().toStdString(), form_->TextFileName);
  EXPECT_EQ(Find<QSpinBox>("FontSizeEdit")->value(), form_->TextMemo->font().pointSize());

  SetText(form_->TextMemo, "back");
  // SpeedButton13 copies back the other way and makes Editor 1 active.
  Click("SpeedButton13");
  EXPECT_EQ(form_->RichMemo->toPlainText(), "back");
  EXPECT_EQ(form_->ActiveEditor, 0);
}

// ---- open and save

TEST_F(PenloftWindow, OpenReadsWordProcessorRtfAndPlainText) {
  Start();
  const std::string rtf = kData + "/rtf/libreoffice.rtf";
  ASSERT_TRUE(fs::exists(rtf));
  // Set beforehand so the test can see that opening a file turns the bold toggle off.
  form_->RichBold = true;
  fakes_.dialogs.AnswerFile(true, rtf);
  Click("SpeedButton20");
  // The open dialog is preset with the editor's current file name.
  EXPECT_EQ(fakes_.dialogs.Calls().back().text, folder_ + "penloft.rtf");  // preset with the editor's name
  const QString text = form_->RichMemo->toPlainText();
  EXPECT_TRUE(text.contains("Centred title")) << text.toStdString();
  EXPECT_EQ(FormatAt(form_->RichMemo, text.indexOf("Centred")).fontWeight(), QFont::Bold);
  EXPECT_TRUE(FormatAt(form_->RichMemo, text.indexOf("italic")).fontItalic());
  EXPECT_EQ(form_->RichFileName, rtf);
  EXPECT_FALSE(form_->RichBold);

  const std::string plain = Write("plain.txt", "first\r\nsecond\r\n");
  fakes_.dialogs.AnswerFile(true, plain);
  Click("SpeedButton20");
  EXPECT_EQ(form_->RichMemo->toPlainText(), "first\nsecond");

  // Plain mode shows a rich-text file's source.
  Click("TextButton");
  fakes_.dialogs.AnswerFile(true, rtf);
  Click("SpeedButton20");
  EXPECT_TRUE(form_->RichMemo->toPlainText().startsWith("{\\rtf1"));
  EXPECT_TRUE(Messages().empty());
}

TEST_F(PenloftWindow, DocumentLoadsRunUnderTheBusyCursorAndRestoreIt) {
  Start();
  const std::string plain = Write("plain.txt", "first\r\n");
  struct Case {
    const char* name;
    std::string path;
    bool loads;
  } cases[] = {
      {"rich text", kData + "/rtf/pandoc.rtf", true},
      {"plain text", plain, true},
      {"a file that is gone", folder_ + "missing.rtf", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a fresh busy-cursor counter: a load, even one that fails, must begin
    // the busy cursor at least once and end it as often, leaving depth 0.
    fakes_.busy = platform::FakeBusyCursor();
    fakes_.dialogs.Clear();
    fakes_.dialogs.AnswerFile(true, c.path);
    Click("SpeedButton20");
    // Only the missing file raises a message; the two that load raise none.
    EXPECT_EQ(fakes_.dialogs.MessageTexts().empty(), c.loads);
    EXPECT_GE(fakes_.busy.begins, 1);
    EXPECT_EQ(fakes_.busy.depth, 0);
  }
}

TEST_F(PenloftWindow, WordProcessorFilesKeepStylesAndIndents) {
  struct Case {
    const char* file;
    const char* boldWord;
    int paragraph;
    // IndentsOf gives the numbered paragraph's indents in points, in the order first, left, right.
    ParaIndents indents;  // of that paragraph, in points
  } cases[] = {
      {"libreoffice.rtf", "Centred title", 0, {0, 0, 0}},
      {"pandoc.rtf", "bold", 1, {36, 0, 0}},
      {"richedit.rtf", "Bold", 3, {18, 18, 0}},
  };
  Start();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    fakes_.dialogs.AnswerFile(true, kData + "/rtf/" + c.file);
    Click("SpeedButton20");
    const QString text = form_->RichMemo->toPlainText();
    const int at = text.indexOf(c.boldWord);
    ASSERT_GE(at, 0) << text.toStdString();
    EXPECT_EQ(FormatAt(form_->RichMemo, at).fontWeight(), QFont::Bold);
    EXPECT_EQ(TForm1::IndentsOf(*form_->RichMemo, c.paragraph), c.indents);
  }
  EXPECT_TRUE(Messages().empty());
}

// Body text that a word processor's file gives no size (12 pt in any reader)
// keeps none when saved, instead of the editor's own 9 pt.
TEST_F(PenloftWindow, SaveAsRichKeepsTheSizesTheFileHad) {
  auto sizes = [](const std::string& rtf) {
    // Each run's size in half points as the RTF reader sees it; 0 marks a run the file gave no
    // size.
    std::vector<int> out;
    for (const auto& p : common::ReadRtf(rtf).paragraphs)
      for (const auto& r : p.runs) out.push_back(r.format.halfPoints);
    return out;
  };
  Start();
  for (const char* file : {"pandoc.rtf", "libreoffice.rtf"}) {
    SCOPED_TRACE(file);
    const std::string source = Read(kData + "/rtf/" + file);
    fakes_.dialogs.AnswerFile(true, kData + "/rtf/" + file);
    Click("SpeedButton20");
    const std::vector<int> before = sizes(source);
    // Guards that the sample really has unsized text, or the comparison after saving would prove
    // nothing.
    ASSERT_NE(std::find(before.begin(), before.end(), 0), before.end());  // some text has no size
    fakes_.dialogs.AnswerFile(true, folder_ + "saved.rtf");
    Click("SpeedButton11");
    // The saved file must list the same sizes run for run, zeros included.
    EXPECT_EQ(sizes(Read(folder_ + "saved.rtf")), before);
  }
  // \fs18 is 18 half points, the editor's 9 pt; it must not appear anywhere, so no unsized run was
  // given the editor's size.
  EXPECT_EQ(Read(folder_ + "saved.rtf").find("\\fs18"), std::string::npos);
}

// Fonts keep their names whatever code page or escape gave them, and the
// family the file named; a font chosen over the text goes out with none.
TEST_F(PenloftWindow, SaveAsRichKeepsFontNamesAndFamilies) {
  using common::FontFamily;
  const std::string source = Write(
      "fonts.rtf",
      "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman\\fcharset204 \\'c0\\'e1\\'e2 Cyr;}"
      "{\\f1\\fswiss\\fcharset0 Uni\\u1046?Face;}{\\f2\\fmodern\\fprq1 Courier New;}"
      "{\\f3\\fscript a\\'3bb;}{\\f4\\fdecor\\cpg1251 \\'cf\\'e5;}}\r\n"
      "\\f0 cyr \\f1 uni \\f2 code \\f3 semi \\f4 page \\f2 chosen\\par}");
  struct Run {
    std::string text;
    std::string font;  // UTF-8
    FontFamily family;
  };
  // Font names are compared as UTF-8, with the family each font table entry gave.
  const std::vector<Run> read = {{"cyr ", "\u0410\u0431\u0432 Cyr", FontFamily::kRoman},
                                 {"uni ", "Uni\u0416Face", FontFamily::kSwiss},
                                 {"code ", "Courier New", FontFamily::kModern},
                                 {"semi ", "a;b", FontFamily::kScript},
                                 {"page ", "\u041f\u0435", FontFamily::kDecor},
                                 {"chosen", "Courier New", FontFamily::kModern}};
  auto runs = [](const std::string& rtf) {
    std::vector<Run> out;
    for (const auto& p : common::ReadRtf(rtf).paragraphs)
      for (const auto& r : p.runs) out.push_back({common::U32ToUtf8(r.text), r.format.fontName, r.format.family});
    return out;
  };
  // ASSERT_EQ inside a lambda returns only from the lambda, so a count mismatch skips the per-run
  // checks but not the rest of the test.
  auto same = [](const std::vector<Run>& got, const std::vector<Run>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
      SCOPED_TRACE(want[i].text);
      EXPECT_EQ(got[i].text, want[i].text);
      EXPECT_EQ(got[i].font, want[i].font);
      EXPECT_EQ(got[i].family, want[i].family);
    }
  };
  // The reader is checked on the source first, so a later mismatch points at the editor's load or
  // save, not at the reader.
  same(runs(Read(source)), read);
  Start();
  fakes_.dialogs.AnswerFile(true, source);
  Click("SpeedButton20");
  fakes_.dialogs.AnswerFile(true, folder_ + "saved.rtf");
  Click("SpeedButton11");
  same(runs(Read(folder_ + "saved.rtf")), read);

  // "Times" over the last word: that text is in Times New Roman now, of no family the file gave.
  const int at = form_->RichMemo->toPlainText().indexOf("chosen");
  QTextCursor c(form_->RichMemo->document());
  c.setPosition(at);
  c.setPosition(at + 6, QTextCursor::KeepAnchor);
  form_->RichMemo->setTextCursor(c);
  // SpeedButton17 puts the selected "chosen" in Times New Roman; its saved run then carries family
  // kNil because no file gave that font a family.
  Click("SpeedButton17");
  fakes_.dialogs.AnswerFile(true, folder_ + "saved.rtf");
  Click("SpeedButton11");
  std::vector<Run> chosen = read;
  chosen.back() = {"chosen", "Times New Roman", FontFamily::kNil};
  same(runs(Read(folder_ + "saved.rtf")), chosen);
  EXPECT_TRUE(Messages().empty());
}

// Text that an RTF file gives no size shows at RTF's own size for it, 12 pt,
// in either editor, and is still saved with none; sized text shows at its
// size, and a plain file at the editor's own.
TEST_F(PenloftWindow, TextWithoutASizeInTheFileShowsAtTwelvePoints) {
  // \plain resets the character format, so "after" is unsized like "body"; the runs are "body ",
  // "big", " ", "bold", "small" and "after", sized 0, 40, 0, 0, 16, 0.
  const std::string own = Write("own.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 body {\\fs40 big} {\\b\\ul bold}"
                                           "\\fs16 small\\plain after\\par}");
  const std::string plain = Write("plain.txt", "plain text\r\n");
  Start();
  const double editorPoints = form_->RichMemo->font().pointSizeF();
  // The editor's own size must differ from 12, or unsized text could not be told apart from text
  // at the editor's size.
  ASSERT_NE(editorPoints, 12);
  struct Case {
    const char* name;
    const char* editorButton;
    std::string path;
  } cases[] = {
      {"own file, Editor 1", "SpeedButton10", own},
      {"own file, Editor 2", "SpeedButton9", own},
      {"pandoc", "SpeedButton10", kData + "/rtf/pandoc.rtf"},
      {"LibreOffice", "SpeedButton9", kData + "/rtf/libreoffice.rtf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Click(c.editorButton);
    // SpeedButton10 means Editor 1 (RichMemo); the other button means Editor 2 (TextMemo).
    QTextEdit* memo = std::string(c.editorButton) == "SpeedButton10" ? form_->RichMemo : form_->TextMemo;
    fakes_.dialogs.AnswerFile(true, c.path);
    Click("SpeedButton20");
    // Every run of the file, found where it lies in the editor's text.
    const common::RtfDocument model = common::ReadRtf(Read(c.path));
    int at = 0, unsized = 0;
    for (const auto& p : model.paragraphs) {
      for (const auto& r : p.runs) {
        if (!r.text.empty()) {
          // A sized run shows at half its half points, 40 giving 20, and an unsized run at 12.
          const double want = r.format.halfPoints > 0 ? r.format.halfPoints / 2.0 : 12;
          unsized += r.format.halfPoints == 0;
          EXPECT_DOUBLE_EQ(FormatAt(memo, at).font().pointSizeF(), want) << common::U32ToUtf8(r.text);
        }
        // Positions advance by the run's length in UTF-16 units, as Qt counts them, so a character
        // outside the Basic Multilingual Plane moves two positions.
        at += static_cast<int>(QString::fromStdU32String(r.text).size());
      }
      // Each paragraph end takes one position in the editor's text.
      ++at;
    }
    EXPECT_GT(unsized, 0);
    // Saved, the sizes are those of the file.
    fakes_.dialogs.AnswerFile(true, folder_ + "saved.rtf");
    Click("SpeedButton11");
    auto sizes = [](const common::RtfDocument& doc) {
      std::vector<int> out;
      for (const auto& p : doc.paragraphs)
        for (const auto& r : p.runs) out.push_back(r.format.halfPoints);
      return out;
    };
    // Pins the reader's view of own.rtf, so the saved comparison below checks those exact sizes.
    if (c.path == own) EXPECT_EQ(sizes(model), (std::vector<int>{0, 40, 0, 0, 16, 0}));
    EXPECT_EQ(sizes(common::ReadRtf(Read(folder_ + "saved.rtf"))), sizes(model));
    // Each case ends with the editor back in rich mode before the next load.
    Click("RichButton");
  }
  // A size the user gives such text is its own and is saved.
  Click("SpeedButton10");
  fakes_.dialogs.AnswerFile(true, own);
  Click("SpeedButton20");
  QTextCursor body(form_->RichMemo->document());
  // Selects the first four characters, "body".
  body.setPosition(4, QTextCursor::KeepAnchor);
  form_->RichMemo->setTextCursor(body);
  auto* size = Find<QSpinBox>("FontSizeEdit");
  size->selectAll();
  // Typing 20 into the selected field gives "body" 20 points, saved as 40 half points, while the
  // run after it stays unsized.
  QTest::keyClicks(size, "20");
  EXPECT_DOUBLE_EQ(FormatAt(form_->RichMemo, 0).font().pointSizeF(), 20);
  fakes_.dialogs.AnswerFile(true, folder_ + "resized.rtf");
  Click("SpeedButton11");
  const common::RtfDocument resized = common::ReadRtf(Read(folder_ + "resized.rtf"));
  ASSERT_FALSE(resized.paragraphs.empty());
  ASSERT_GE(resized.paragraphs[0].runs.size(), 2u);
  EXPECT_EQ(resized.paragraphs[0].runs[0].text, U"body");
  EXPECT_EQ(resized.paragraphs[0].runs[0].format.halfPoints, 40);
  EXPECT_EQ(resized.paragraphs[0].runs[1].format.halfPoints, 0);
  // A plain file, and text typed, show at the editor's size.
  fakes_.dialogs.AnswerFile(true, plain);
  Click("SpeedButton20");
  // A plain file has no sizes, so its text shows at the editor's own size.
  EXPECT_DOUBLE_EQ(FormatAt(form_->RichMemo, 0).font().pointSizeF(), editorPoints);
  EXPECT_TRUE(Messages().empty());
}

// After a load the caret is where the view is, at the start, so typing goes there.
TEST_F(PenloftWindow, LoadsPutTheCaretAtTheStart) {
  Write("doc.rtf", "{\\rtf1\\ansi first line\\par second line\\par}");
  Write("docs.txt", FormatFn(folder_ + "doc.rtf") + "\r\n");
  Write("penloft.ini", "[docs.txt]\r\n");
  Start();
  struct Case {
    const char* name;
    std::function<void()> load;
  } cases[] = {
      {"Open", [&] {
         fakes_.dialogs.AnswerFile(true, folder_ + "doc.rtf");
         Click("SpeedButton20");
       }},
      {"a click on the file list", [&] { ClickLine(form_->FileListMemo, 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied first, so the checks below can only pass through this case's load.
    form_->RichMemo->clear();
    c.load();
    ASSERT_EQ(form_->RichMemo->toPlainText(), "first line\nsecond line");
    EXPECT_EQ(form_->RichMemo->textCursor().position(), 0);
    form_->RichMemo->setFocus();
    // The typed text must land before the first line, proving the caret, not only the view, is at
    // position 0.
    QTest::keyClicks(form_->RichMemo, "> ");
    EXPECT_EQ(form_->RichMemo->document()->firstBlock().text(), "> first line");
  }
  EXPECT_TRUE(Messages().empty());
}

// Copy and Paste keep the character formats, in one pane and from one pane
// to the other, and text that had no size keeps none.
TEST_F(PenloftWindow, CopyAndPasteKeepCharacterFormatting) {
  // \cf1 picks the colour table's first real entry, red; RTF keeps entry 0, before the first ";",
  // as the default colour.
  Write("doc.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}{\\colortbl;\\red255\\green0\\blue0;}"
                   "\\f0 plain {\\b bold} {\\i\\cf1 red} {\\f1\\fs40 big}\\par}");
  Start();
  form_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  fakes_.dialogs.AnswerFile(true, folder_ + "doc.rtf");
  Click("SpeedButton20");
  QTextEdit* memo = form_->RichMemo;
  memo->setFocus();
  QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
  memo->moveCursor(QTextCursor::End);
  QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
  // Select all, copy, then paste at the end gives the text twice over.
  ASSERT_EQ(memo->toPlainText(), "plain bold red bigplain bold red big");
  struct Word {
    const char* text;
    bool bold, italic;
    QColor color;
    int halfPoints;  // as saved; 0: no size
    const char* font;
  } words[] = {{"plain", false, false, QColor(), 0, "Arial"},
               {"bold", true, false, QColor(), 0, "Arial"},
               {"red", false, true, QColor(255, 0, 0), 0, "Arial"},
               {"big", false, false, QColor(), 40, "Courier New"}};
  const QString text = memo->toPlainText();
  for (const Word& w : words) {
    SCOPED_TRACE(w.text);
    // Both copies of each word are checked: the first as loaded, the last as pasted.
    for (int at : {text.indexOf(w.text), text.lastIndexOf(w.text)}) {
      const QTextCharFormat f = FormatAt(memo, at);
      EXPECT_EQ(f.fontWeight() >= QFont::Bold, w.bold) << at;
      EXPECT_EQ(f.fontItalic(), w.italic) << at;
      if (w.color.isValid()) EXPECT_EQ(f.foreground().color(), w.color) << at;
      EXPECT_EQ(f.fontFamilies().toStringList().value(0), w.font) << at;
    }
  }
  fakes_.dialogs.AnswerFile(true, folder_ + "saved.rtf");
  Click("SpeedButton11");
  std::vector<int> sizes;
  for (const auto& p : common::ReadRtf(Read(folder_ + "saved.rtf")).paragraphs)
    for (const auto& r : p.runs) sizes.push_back(r.format.halfPoints);
  // Each copy is six runs, "plain ", "bold", " ", "red", " ", "big", and only "big" has a size, 40
  // half points.
  EXPECT_EQ(sizes, (std::vector<int>{0, 0, 0, 0, 0, 40, 0, 0, 0, 0, 0, 40}));

  // Into the other pane.
  Click("SpeedButton9");
  form_->TextMemo->setFocus();
  QTest::keyClick(form_->TextMemo, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(form_->TextMemo->toPlainText(), "plain bold red big");
  EXPECT_EQ(FormatAt(form_->TextMemo, 6).fontWeight(), QFont::Bold);
  EXPECT_TRUE(FormatAt(form_->TextMemo, 11).fontItalic());
  // Positions 6, 11 and 15 fall in "bold", "red" and "big"; the pasted "big" keeps its 40 half
  // points as 20 points in Editor 2.
  EXPECT_DOUBLE_EQ(FormatAt(form_->TextMemo, 15).fontPointSize(), 20);
  // One Undo takes the whole paste back.
  QTest::keyClick(form_->TextMemo, Qt::Key_Z, Qt::ControlModifier);
  // The whole paste was one undo step, so a single Undo leaves Editor 2 empty.
  EXPECT_TRUE(form_->TextMemo->toPlainText().isEmpty());
  EXPECT_TRUE(Messages().empty());
}

// A cancelled dialog changes nothing; a chosen file that cannot be read still becomes the editor's
// file name, while its text is kept.
TEST_F(PenloftWindow, OpenFailureKeepsTextButTakesTheChosenName) {
  Start();
  SetText(form_->RichMemo, "kept");
  fakes_.dialogs.AnswerFile(false);
  Click("SpeedButton20");
  EXPECT_EQ(form_->RichFileName, folder_ + "penloft.rtf");
  fakes_.dialogs.AnswerFile(true, folder_ + "missing.rtf");
  Click("SpeedButton20");
  EXPECT_EQ(Messages(), (std::vector<std::string>{"File could not be loaded."}));
  EXPECT_EQ(form_->RichMemo->toPlainText(), "kept");
  EXPECT_EQ(form_->RichFileName, folder_ + "missing.rtf");
}

TEST_F(PenloftWindow, SaveAsTextWritesTextAloneAndStaysPlain) {
  Start();
  SetText(form_->RichMemo, "Bold text", 0, 4);
  Click("SpeedButton25");
  fakes_.dialogs.AnswerFile(true, folder_ + "out.txt");
  // SpeedButton24 is Save as Text: it writes the plain text with a CRLF ending, checks TextButton
  // and takes the new name.
  Click("SpeedButton24");
  EXPECT_EQ(Read(folder_ + "out.txt"), "Bold text\r\n");
  EXPECT_TRUE(Find<QPushButton>("TextButton")->isChecked());
  EXPECT_EQ(form_->RichFileName, folder_ + "out.txt");

  fakes_.dialogs.AnswerFile(true, folder_ + "out.rtf");
  // SpeedButton11 is Save as Rich: the bold run comes out as \b, and the editor goes back to rich
  // mode.
  Click("SpeedButton11");
  const std::string rich = Read(folder_ + "out.rtf");
  // rfind from position 0 only matches at the start, so this checks the file begins with "{\rtf1".
  EXPECT_EQ(rich.rfind("{\\rtf1", 0), 0u);
  EXPECT_NE(rich.find("\\b"), std::string::npos);
  EXPECT_TRUE(Find<QPushButton>("RichButton")->isChecked());

  // Read back, the formatting is there again.
  form_->RichMemo->clear();
  fakes_.dialogs.AnswerFile(true, folder_ + "out.rtf");
  Click("SpeedButton20");
  EXPECT_EQ(form_->RichMemo->toPlainText(), "Bold text");
  EXPECT_EQ(FormatAt(form_->RichMemo, 0).fontWeight(), QFont::Bold);
  EXPECT_NE(FormatAt(form_->RichMemo, 6).fontWeight(), QFont::Bold);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(PenloftWindow, SaveFailureReportsAndTakesTheChosenName) {
  Start();
  SetText(form_->RichMemo, "text");
  fakes_.dialogs.AnswerFile(true, folder_ + "no/such/dir.rtf");
  Click("SpeedButton11");
  EXPECT_EQ(Messages(), (std::vector<std::string>{"File could not be saved"}));
  // Even a failed save takes the chosen name, and the text stays.
  EXPECT_EQ(form_->RichFileName, folder_ + "no/such/dir.rtf");
  EXPECT_EQ(form_->RichMemo->toPlainText(), "text");
}

TEST_F(PenloftWindow, ClearEmptiesAndNamesNoName) {
  Start();
  Click("SpeedButton9");
  QTest::keyClicks(form_->TextMemo, "typed");
  // SpeedButton15 clears only the active editor, names it "NoName.Txt" and leaves Editor 1's name
  // alone.
  Click("SpeedButton15");
  EXPECT_FALSE(form_->TextMemo->document()->isModified());  // a cleared editor asks nothing before a load
  EXPECT_TRUE(form_->TextMemo->toPlainText().isEmpty());
  EXPECT_EQ(form_->TextFileName, "NoName.Txt");
  EXPECT_EQ(form_->TextFileLabel->text(), "NoName.Txt");
  EXPECT_EQ(form_->RichFileName, folder_ + "penloft.rtf");
}

TEST_F(PenloftWindow, WrapButtonSwitchesAndReadsTheOtherWay) {
  Start();
  auto* wrap = Find<QPushButton>("SpeedButton14");
  // The caption names what the next click does, so it reads "No Wrap" while wrapping is on.
  EXPECT_EQ(wrap->text(), "No Wrap");
  Click("SpeedButton14");
  EXPECT_EQ(form_->RichMemo->lineWrapMode(), QTextEdit::NoWrap);
  EXPECT_EQ(wrap->text(), "Wordwrap");
  Click("SpeedButton14");
  EXPECT_NE(form_->RichMemo->lineWrapMode(), QTextEdit::NoWrap);
  EXPECT_EQ(wrap->text(), "No Wrap");
}

// ---- fonts, styles, indents

TEST_F(PenloftWindow, FontButtonsAndSizeFieldActOnTheSelection) {
  Start();
  auto* size = Find<QSpinBox>("FontSizeEdit");
  Click("SpeedButton9");  // Editor 2, as "Arial" must work there too
  SetText(form_->TextMemo, "abcdef", 0, 3);
  // SpeedButton18 sets the selection to Arial at 8 points, the field's value.
  Click("SpeedButton18");
  EXPECT_EQ(FormatAt(form_->TextMemo, 0).fontFamilies().toStringList(), QStringList{"Arial"});
  EXPECT_EQ(FormatAt(form_->TextMemo, 0).fontPointSize(), 8);

  size->selectAll();
  QTest::keyClicks(size, "7");
  EXPECT_EQ(FormatAt(form_->TextMemo, 0).fontPointSize(), 7);  // a typed 7 as typed
  EXPECT_NE(FormatAt(form_->TextMemo, 4).fontPointSize(), 7);

  size->selectAll();
  QTest::keyClick(size, Qt::Key_Backspace);
  EXPECT_EQ(size->text(), "");
  EXPECT_EQ(FormatAt(form_->TextMemo, 0).fontPointSize(), 6);  // empty counts as 6
  // SpeedButton16 sets Courier and keeps the size the field now gives, 6.
  Click("SpeedButton16");
  EXPECT_EQ(FormatAt(form_->TextMemo, 0).fontFamilies().toStringList(), QStringList{"Courier"});
  EXPECT_EQ(FormatAt(form_->TextMemo, 0).fontPointSize(), 6);

  // Without a selection a new size changes no text.
  QTextCursor c = form_->TextMemo->textCursor();
  c.setPosition(5);
  form_->TextMemo->setTextCursor(c);
  // With only a caret, a typed size changes no existing character in either pane.
  QTest::keyClicks(size, "20");
  EXPECT_NE(FormatAt(form_->TextMemo, 4).fontPointSize(), 20);
  EXPECT_NE(FormatAt(form_->TextMemo, 0).fontPointSize(), 20);
  EXPECT_TRUE(form_->RichMemo->toPlainText().isEmpty());
}

// The bold toggle keeps its own state, RichBold: each click flips it and applies the new state to
// the selection, whatever the selection shows.
TEST_F(PenloftWindow, StyleTogglesIgnoreTheSelectionsStyle) {
  Start();
  SetText(form_->RichMemo, "word", 0, 4);
  Click("SpeedButton25");
  EXPECT_TRUE(form_->RichBold);
  EXPECT_EQ(FormatAt(form_->RichMemo, 0).fontWeight(), QFont::Bold);
  Click("SpeedButton25");
  EXPECT_FALSE(form_->RichBold);
  EXPECT_NE(FormatAt(form_->RichMemo, 0).fontWeight(), QFont::Bold);

  // Bold already, toggle off: "Bold" adds bold again and turns the toggle on.
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  form_->RichMemo->mergeCurrentCharFormat(bold);
  Click("SpeedButton25");
  EXPECT_TRUE(form_->RichBold);
  EXPECT_EQ(FormatAt(form_->RichMemo, 0).fontWeight(), QFont::Bold);

  // SpeedButton26 and 27 turn italic and underline on, strikeout is set directly, then
  // SpeedButton28 (Normal) clears bold, italic and underline but keeps strikeout.
  Click("SpeedButton26");
  Click("SpeedButton27");
  QTextCharFormat strike;
  strike.setFontStrikeOut(true);
  form_->RichMemo->mergeCurrentCharFormat(strike);
  Click("SpeedButton28");
  const QTextCharFormat f = FormatAt(form_->RichMemo, 0);
  EXPECT_NE(f.fontWeight(), QFont::Bold);
  EXPECT_FALSE(f.fontItalic());
  EXPECT_FALSE(f.fontUnderline());
  EXPECT_TRUE(f.fontStrikeOut());
  EXPECT_TRUE(form_->RichBold && form_->RichItalic && form_->RichUnderline);  // "Normal" leaves the toggles
  // TextBold is Editor 2's bold toggle; nothing here touches it.
  EXPECT_FALSE(form_->TextBold);
}

TEST_F(PenloftWindow, FontColourAndBackgroundDialogs) {
  Start();
  SetText(form_->RichMemo, "colour me", 0, 6);
  fakes_.dialogs.AnswerColor(true, common::kClRed);
  // SpeedButton22 colours only the selection, the first six characters, so position 7 keeps its
  // colour.
  Click("SpeedButton22");
  EXPECT_EQ(FormatAt(form_->RichMemo, 0).foreground().color(), QColor(255, 0, 0));
  EXPECT_NE(FormatAt(form_->RichMemo, 7).foreground().color(), QColor(255, 0, 0));

  common::FontSpec arial;
  arial.name = "Arial";
  arial.size = 14;
  arial.italic = true;
  fakes_.dialogs.AnswerFont(true, arial);
  // The font dialog's answer reaches the whole editor, not only the selection: its font becomes 14
  // pt and position 7, outside the selection, turns italic.
  Click("SpeedButton19");
  EXPECT_EQ(form_->RichMemo->font().pointSize(), 14);
  EXPECT_TRUE(FormatAt(form_->RichMemo, 7).fontItalic());
  EXPECT_EQ(FormatAt(form_->RichMemo, 0).font().pointSize(), 14);

  fakes_.dialogs.AnswerColor(true, common::kClYellow);
  // The Color1 action sets the editor's background, the Base role, not the text colour.
  Trigger("Color1");
  EXPECT_EQ(form_->RichMemo->palette().color(QPalette::Base), QColor(255, 255, 0));
}

TEST_F(PenloftWindow, IndentAndOutdentPerEditor) {
  Start();
  // The selection from 0 to 5 spans both paragraphs, "one" and "two", so both get indented.
  SetText(form_->RichMemo, "one\ntwo", 0, 5);
  Click("IndentButton");
  EXPECT_EQ(TForm1::IndentsOf(*form_->RichMemo, 0), (ParaIndents{10, 0, 10}));
  EXPECT_EQ(TForm1::IndentsOf(*form_->RichMemo, 1), (ParaIndents{10, 0, 10}));
  Click("outdentButton");  // Editor 1 after one ">": first indent 10, so it acts
  EXPECT_EQ(TForm1::IndentsOf(*form_->RichMemo, 0), (ParaIndents{0, 0, 0}));
  Click("outdentButton");
  EXPECT_EQ(TForm1::IndentsOf(*form_->RichMemo, 0), (ParaIndents{0, 0, 0}));  // never below 0

  // Editor 1 is indented again, so the last checks can show Editor 2's commands leave it as it is.
  Click("IndentButton");
  Click("SpeedButton9");
  // A caret at 0 with no selection: only the first paragraph, "a", is indented.
  SetText(form_->TextMemo, "a\nb", 0, 0);
  Click("IndentButton");
  Click("outdentButton");  // Editor 2 looks at the left indent, still 0
  EXPECT_EQ(TForm1::IndentsOf(*form_->TextMemo, 0), (ParaIndents{10, 0, 10}));
  // A hanging paragraph (left indent 10) outdents in Editor 2.
  QTextBlockFormat hanging;
  // Block margins are given as 10 * 4/3, the inverse of the scale at which IndentsOf reads points,
  // so block 1 reads left 10; its negative text indent makes it a hanging paragraph.
  hanging.setLeftMargin(10 * 4.0 / 3.0);
  hanging.setTextIndent(-10 * 4.0 / 3.0);
  QTextCursor(form_->TextMemo->document()->findBlockByNumber(1)).setBlockFormat(hanging);
  QTextCursor c(form_->TextMemo->document());
  c.setPosition(0);
  // The selection spans both blocks, but in Editor 2 only block 1, whose left indent is above 0,
  // is outdented.
  c.setPosition(3, QTextCursor::KeepAnchor);
  form_->TextMemo->setTextCursor(c);
  Click("outdentButton");
  EXPECT_EQ(TForm1::IndentsOf(*form_->TextMemo, 0), (ParaIndents{10, 0, 10}));
  EXPECT_EQ(TForm1::IndentsOf(*form_->TextMemo, 1), (ParaIndents{0, 0, 0}));
  EXPECT_EQ(TForm1::IndentsOf(*form_->RichMemo, 0), (ParaIndents{10, 0, 10}));  // Editor 1 untouched

  // The indents are the rich text's own: 10 points is 200 twips.
  Click("SpeedButton10");
  // Save as Rich from Editor 1, whose first paragraph still holds first 10, left 0, right 10.
  fakes_.dialogs.AnswerFile(true, folder_ + "indented.rtf");
  Click("SpeedButton11");
  const std::string rtf = Read(folder_ + "indented.rtf");
  EXPECT_NE(rtf.find("\\li200"), std::string::npos) << rtf;
  EXPECT_NE(rtf.find("\\ri200"), std::string::npos) << rtf;
}

// ---- loading from the document list

class PenloftClickLoad : public PenloftWindow {
 protected:
  void SetUp() override {
    PenloftWindow::SetUp();
    doc_ = Write("doc.txt", "document text\r\n");
    Write("docs.txt", FormatFn(doc_) + "\r\n\r\n[none.txt]" + folder_ + "\r\n");
    Write("penloft.ini", "[docs.txt]\r\n");
    Start();
    QTest::keyClicks(form_->RichMemo, "unsaved edit");
    form_->RichBold = true;
    ASSERT_TRUE(form_->RichMemo->document()->isModified());
  }
  // The save question names the editor's file, penloft.rtf, which was never written.
  std::string Question() const { return "File " + folder_ + "penloft.rtf has changed..SAVE IT?"; }
  std::string doc_;
};

// No loads the clicked file at once: the editor takes its text and name, turns bold off, is no
// longer modified, and no file is written.
TEST_F(PenloftClickLoad, NoLoadsWithoutSaving) {
  fakes_.dialogs.AnswerMessage(MsgResult::No);
  ClickLine(form_->FileListMemo, 0);
  EXPECT_EQ(Messages(), (std::vector<std::string>{Question()}));
  EXPECT_EQ(fakes_.dialogs.Calls()[0].msgKind, platform::MsgKind::Confirmation);
  EXPECT_EQ(form_->RichMemo->toPlainText(), "document text");
  EXPECT_EQ(form_->RichFileName, doc_);
  EXPECT_EQ(form_->RichFileLabel->text().toStdString(), doc_);
  EXPECT_FALSE(form_->RichBold);
  EXPECT_FALSE(form_->RichMemo->document()->isModified());
  // The click's caret in the file list is put back at position 0.
  EXPECT_EQ(form_->FileListMemo->textCursor().position(), 0);
  EXPECT_FALSE(fs::exists(folder_ + "penloft.rtf"));

  // Unchanged now: the next click asks nothing.
  ClickLine(form_->FileListMemo, 0);
  EXPECT_EQ(Messages().size(), 1u);
}

// Yes, then Yes for rich text, then a cancelled save dialog: the load still goes ahead and the
// edits are not kept.
TEST_F(PenloftClickLoad, YesThenCancelledSaveStillLoads) {
  fakes_.dialogs.AnswerMessage(MsgResult::Yes);
  fakes_.dialogs.AnswerMessage(MsgResult::Yes);
  fakes_.dialogs.AnswerFile(false);
  ClickLine(form_->FileListMemo, 0);
  EXPECT_EQ(Messages(), (std::vector<std::string>{Question(), "Save in RICHTEXT format? (No=Plaintext)"}));
  EXPECT_EQ(form_->RichMemo->toPlainText(), "document text");
}

// Yes then No saves the edits as plain text with a CRLF ending before loading; the editor then
// takes the loaded file's name but stays in plain mode.
TEST_F(PenloftClickLoad, YesPlainSavesThenLoads) {
  fakes_.dialogs.AnswerMessage(MsgResult::Yes);
  fakes_.dialogs.AnswerMessage(MsgResult::No);
  fakes_.dialogs.AnswerFile(true, folder_ + "kept.txt");
  ClickLine(form_->FileListMemo, 0);
  EXPECT_EQ(Read(folder_ + "kept.txt"), "unsaved edit\r\n");
  EXPECT_EQ(form_->RichMemo->toPlainText(), "document text");
  EXPECT_EQ(form_->RichFileName, doc_);
  EXPECT_TRUE(Find<QPushButton>("TextButton")->isChecked());
}

// A save that fails stops the load: the editor keeps its edits but already carries the failed
// name.
TEST_F(PenloftClickLoad, FailedSaveStopsTheLoadAndKeepsTheEdits) {
  fakes_.dialogs.AnswerMessage(MsgResult::Yes);
  fakes_.dialogs.AnswerMessage(MsgResult::Yes);
  fakes_.dialogs.AnswerFile(true, folder_ + "no/dir/x.rtf");
  ClickLine(form_->FileListMemo, 0);
  EXPECT_EQ(Messages().back(), "File could not be saved");
  EXPECT_EQ(form_->RichMemo->toPlainText(), "unsaved edit");
  EXPECT_EQ(form_->RichFileName, folder_ + "no/dir/x.rtf");
}

// A blank line and a right-button click load nothing and ask nothing.
TEST_F(PenloftClickLoad, BlankLineAndRightButtonDoNothing) {
  ClickLine(form_->FileListMemo, 1);
  QTextCursor c(form_->FileListMemo->document());
  QTest::mouseClick(form_->FileListMemo->viewport(), Qt::RightButton, {}, form_->FileListMemo->cursorRect(c).center());
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(form_->RichMemo->toPlainText(), "unsaved edit");
  EXPECT_EQ(form_->RichFileName, folder_ + "penloft.rtf");
}

// A listed file that cannot be read empties the editor and names it after that path, so the next
// Save offers that path.
TEST_F(PenloftClickLoad, FailedLoadLeavesEditorEmptyNamedByThePath) {
  fakes_.dialogs.AnswerMessage(MsgResult::No);
  ClickLine(form_->FileListMemo, 2);
  EXPECT_EQ(Messages().back(), "File could not be loaded. - " + folder_ + "none.txt");
  EXPECT_TRUE(form_->RichMemo->toPlainText().isEmpty());
  EXPECT_EQ(form_->RichFileName, folder_ + "none.txt");
  fakes_.dialogs.AnswerFile(false);
  Click("SpeedButton11");
  EXPECT_EQ(fakes_.dialogs.Calls().back().kind, platform::DialogCall::Kind::Save);
  EXPECT_EQ(fakes_.dialogs.Calls().back().text, folder_ + "none.txt");
}

// Editor 2 in plain mode takes the RTF source and its name; Editor 2 is unchanged, so nothing is
// asked, and Editor 1's edits and label stay as they were.
TEST_F(PenloftClickLoad, LoadsIntoTheActiveEditorInItsMode) {
  Click("SpeedButton9");
  Click("TextButton");
  const std::string rtf = Write("r.rtf", "{\\rtf1\\ansi {\\b hi}\\par}");
  platform::SetLines(form_->FileListMemo, {FormatFn(rtf)});
  ClickLine(form_->FileListMemo, 0);
  EXPECT_TRUE(Messages().empty());  // Editor 2 has no changes
  EXPECT_TRUE(form_->TextMemo->toPlainText().startsWith("{\\rtf1"));
  EXPECT_EQ(form_->TextFileName, rtf);
  EXPECT_EQ(form_->TextFileLabel->text().toStdString(), rtf);
  EXPECT_FALSE(form_->RichFileLabel->isVisible());
  EXPECT_EQ(form_->RichMemo->toPlainText(), "unsaved edit");
}

// ---- documents with content the editor cannot keep

class PenloftLosses : public PenloftWindow {
 protected:
  // A fixture copied into the test folder, so saving over it is safe.
  std::string Copy(const std::string& name) {
    // Tests save over such a copy, never over the shared sample.
    return Write(name, Read(kData + "/rtf/losses/" + name));
  }
  void Open(const std::string& path) {
    fakes_.dialogs.AnswerFile(true, path);
    Click("SpeedButton20");
  }
  static std::string Notice(const std::string& kinds) {
    // The notice lists every kind of content the load found in one sentence.
    return "This document holds " + kinds + " that this editor cannot keep; saving it will drop them.";
  }
};

// Each sample holds one kind of content the editor drops, and opening it gives a single warning
// naming that kind.
TEST_F(PenloftLosses, OpenSaysOnceWhatSavingWouldDrop) {
  struct Case {
    const char* file;
    const char* kinds;
  } cases[] = {
      {"picture.rtf", "pictures"},     {"table.rtf", "tables"},       {"hidden.rtf", "hidden text"},
      {"footnote.rtf", "footnotes"},   {"field.rtf", "field targets"},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    fakes_.dialogs.Clear();
    Open(Copy(c.file));
    EXPECT_EQ(Messages(), std::vector<std::string>{Notice(c.kinds)});
    EXPECT_EQ(fakes_.dialogs.Calls().back().msgKind, platform::MsgKind::Warning);
  }
  // Both kinds in one document, in the one message.
  fakes_.dialogs.Clear();
  // A picture and a table together are named in one notice, joined by "and".
  Open(Write("both.rtf", "{\\rtf1\\ansi {\\pict 00}\\trowd a\\cell\\row}"));
  EXPECT_EQ(Messages(), std::vector<std::string>{Notice("pictures and tables")});
  // Another code page reads silently; one with no table reads as 1252 and says so.
  fakes_.dialogs.Clear();
  Open(kData + "/rtf/codepages/ansicpg1251.rtf");
  EXPECT_EQ(form_->RichMemo->toPlainText(), QString::fromUtf8("Привет, мир"));
  EXPECT_TRUE(Messages().empty());
  // A code page with no table reads as Windows-1252, and the message gives the number the file
  // named.
  Open(kData + "/rtf/codepages/ansicpg_unknown.rtf");
  EXPECT_EQ(form_->RichMemo->toPlainText(), QString::fromUtf8("Café crème"));
  EXPECT_EQ(Messages(), std::vector<std::string>{"This document is written in code page 9999, which this editor "
                                                 "cannot read; its text is shown as Windows-1252."});
  // Plain mode shows the source and loses nothing: no notice.
  fakes_.dialogs.Clear();
  Click("TextButton");
  // picture.rtf was copied into the folder by the loop above.
  Open(folder_ + "picture.rtf");
  EXPECT_TRUE(Messages().empty());
}

// Saving over the file that was opened asks first, even as plain text; No writes nothing and
// leaves rich mode and the modified flag.
TEST_F(PenloftLosses, SaveOverTheFileAsksAndNoKeepsIt) {
  Start();
  const std::string path = Copy("picture.rtf");
  const std::string before = Read(path);
  Open(path);
  QTest::keyClicks(form_->RichMemo, "edit ");
  fakes_.dialogs.Clear();
  fakes_.dialogs.AnswerFile(true, path);
  fakes_.dialogs.AnswerMessage(MsgResult::No);
  Click("SpeedButton24");  // "Save as Text"
  EXPECT_EQ(Messages(), std::vector<std::string>{path + " holds pictures that this editor cannot keep. Save over "
                                                        "it all the same?"});
  EXPECT_EQ(fakes_.dialogs.Calls().back().buttons, platform::MsgButtons::YesNo);
  EXPECT_EQ(Read(path), before);
  // Declined, the save changed nothing: still rich, still changed.
  EXPECT_TRUE(Find<QPushButton>("RichButton")->isChecked());
  EXPECT_TRUE(form_->RichMemo->document()->isModified());

  // Another file asks nothing; Yes over the file saves, and then it holds nothing more to lose.
  fakes_.dialogs.Clear();
  fakes_.dialogs.AnswerFile(true, folder_ + "copy.rtf");
  Click("SpeedButton11");
  EXPECT_TRUE(Messages().empty());
  fakes_.dialogs.AnswerFile(true, path);
  fakes_.dialogs.AnswerMessage(MsgResult::Yes);
  Click("SpeedButton11");
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Read(path), Read(folder_ + "copy.rtf"));
  fakes_.dialogs.AnswerFile(true, path);
  Click("SpeedButton11");
  EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(PenloftLosses, DocumentsWithoutSuchContentAskNothing) {
  Start();
  const std::string path = Copy("nothing.rtf");
  Open(path);
  fakes_.dialogs.AnswerFile(true, path);
  Click("SpeedButton11");
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Read(path).rfind("{\\rtf1", 0), 0u);
  EXPECT_EQ(form_->RichMemo->toPlainText(), "Plain bold text.\nSecond line.");
}

TEST_F(PenloftLosses, DeclinedSaveBeforeAListLoadKeepsTheEdits) {
  const std::string path = Copy("table.rtf");
  Write("docs.txt", FormatFn(Write("next.txt", "next\r\n")) + "\r\n");
  Write("penloft.ini", "[docs.txt]\r\n");
  Start();
  Open(path);
  QTest::keyClicks(form_->RichMemo, "edit ");
  fakes_.dialogs.Clear();
  fakes_.dialogs.AnswerMessage(MsgResult::Yes);  // save the changes
  fakes_.dialogs.AnswerMessage(MsgResult::Yes);  // as rich text
  fakes_.dialogs.AnswerFile(true, path);
  fakes_.dialogs.AnswerMessage(MsgResult::No);   // not over the table
  ClickLine(form_->FileListMemo, 0);
  // Three questions: save, rich or plain, and replace the file; No to the last leaves the edits,
  // the modified flag and the original file, and the load does not happen.
  EXPECT_EQ(Messages().size(), 3u);
  EXPECT_TRUE(form_->RichMemo->toPlainText().contains("edit "));
  EXPECT_TRUE(form_->RichMemo->document()->isModified());
  EXPECT_EQ(Read(path), Read(kData + "/rtf/losses/table.rtf"));
}

// ---- the list commands

TEST_F(PenloftWindow, FileListCommands) {
  Start();
  const std::string doc = Write("chosen.txt", "x");
  fakes_.dialogs.AnswerFile(true, doc);
  // SpeedButton3 adds the chosen file to the file list in FormatFn form; the same file is added
  // again even when it is already listed.
  Click("SpeedButton3");
  EXPECT_EQ(fakes_.dialogs.Calls().back().text, form_->RichFileName);  // preset with the active editor's name
  EXPECT_EQ(platform::GetLines(form_->FileListMemo), (std::vector<std::string>{FormatFn(doc)}));
  fakes_.dialogs.AnswerFile(true, doc);
  Click("SpeedButton3");
  EXPECT_EQ(platform::GetLines(form_->FileListMemo).size(), 2u);

  fakes_.dialogs.AnswerFile(true, folder_ + "mylist.txt");
  // SpeedButton1 saves the file list; its dialog is preset with the list's current name, and a
  // successful save takes the new name.
  Click("SpeedButton1");
  EXPECT_EQ(fakes_.dialogs.Calls().back().text, folder_ + "filelist1.txt");
  EXPECT_EQ(Read(folder_ + "mylist.txt"), FormatFn(doc) + "\r\n" + FormatFn(doc) + "\r\n");
  EXPECT_EQ(form_->FileListFileName, folder_ + "mylist.txt");

  // SpeedButton4 clears the list and names it "noname.txt", in lower case unlike the editors'
  // "NoName.Txt".
  Click("SpeedButton4");
  EXPECT_TRUE(form_->FileListMemo->toPlainText().isEmpty());
  EXPECT_EQ(form_->FileListFileName, "noname.txt");
  EXPECT_EQ(Find<QLabel>("FileListLabel")->text(), "noname.txt");

  fakes_.dialogs.AnswerFile(true, folder_ + "mylist.txt");
  // SpeedButton2 loads a list and shows its path in the label.
  Click("SpeedButton2");
  EXPECT_EQ(platform::GetLines(form_->FileListMemo).size(), 2u);
  EXPECT_EQ(Find<QLabel>("FileListLabel")->text().toStdString(), folder_ + "mylist.txt");

  fakes_.dialogs.AnswerFile(true, folder_ + "absent.txt");
  Click("SpeedButton2");
  fakes_.dialogs.AnswerFile(true, folder_ + "no/dir/list.txt");
  Click("SpeedButton1");
  // A failed load and a failed save each add their message and leave the list's lines and name as
  // they were.
  EXPECT_EQ(Messages(), (std::vector<std::string>{"File could not be loaded.", "File could not be saved"}));
  EXPECT_EQ(platform::GetLines(form_->FileListMemo).size(), 2u);
  EXPECT_EQ(form_->FileListFileName, folder_ + "mylist.txt");
}

TEST_F(PenloftWindow, ListOfListsCommandsAndClick) {
  Write("l1.txt", "[a.txt]\r\n[b.txt]\r\n");
  Start();
  fakes_.dialogs.AnswerFile(true, folder_ + "l1.txt");
  // SpeedButton7 adds a chosen file to the list of lists, in FormatFn form; the file need not
  // exist.
  Click("SpeedButton7");
  EXPECT_EQ(fakes_.dialogs.Calls().back().text, folder_ + "filelist1.txt");
  fakes_.dialogs.AnswerFile(true, folder_ + "l2.txt");
  Click("SpeedButton7");
  ASSERT_EQ(platform::GetLines(form_->IniFileMemo),
            (std::vector<std::string>{FormatFn(folder_ + "l1.txt"), FormatFn(folder_ + "l2.txt")}));

  ClickLine(form_->IniFileMemo, 1);  // l2.txt does not exist: nothing happens
  EXPECT_TRUE(form_->FileListMemo->toPlainText().isEmpty());
  // Clicking the existing list loads it into the upper pane and makes it the file list.
  ClickLine(form_->IniFileMemo, 0);
  EXPECT_EQ(platform::GetLines(form_->FileListMemo), (std::vector<std::string>{"[a.txt]", "[b.txt]"}));
  EXPECT_EQ(form_->FileListFileName, folder_ + "l1.txt");
  EXPECT_EQ(Find<QLabel>("FileListLabel")->text().toStdString(), folder_ + "l1.txt");

  fakes_.dialogs.AnswerFile(true, folder_ + "lol.ini");
  // SpeedButton5 saves the list of lists with CRLF endings; SpeedButton8 clears it to
  // "NoName.Txt"; SpeedButton6 loads, its dialog preset with the current name.
  Click("SpeedButton5");
  EXPECT_EQ(fakes_.dialogs.Calls().back().text, folder_ + "penloft.ini");
  EXPECT_EQ(Read(folder_ + "lol.ini"), FormatFn(folder_ + "l1.txt") + "\r\n" + FormatFn(folder_ + "l2.txt") + "\r\n");
  Click("SpeedButton8");
  EXPECT_TRUE(form_->IniFileMemo->toPlainText().isEmpty());
  EXPECT_EQ(form_->ListOfListsFileName, "NoName.Txt");
  fakes_.dialogs.AnswerFile(true, folder_ + "lol.ini");
  Click("SpeedButton6");
  EXPECT_EQ(fakes_.dialogs.Calls().back().text, "NoName.Txt");
  EXPECT_EQ(platform::GetLines(form_->IniFileMemo).size(), 2u);
  EXPECT_EQ(form_->ListOfListsFileName, folder_ + "lol.ini");
  EXPECT_TRUE(Messages().empty());
}

// ---- browse mode

TEST_F(PenloftWindow, BrowseModeLoadsAndAddsFilesWithoutRenamingTheEditor) {
  fs::create_directory(dir_ / "pick");
  // A subfolder holding two files for the browse lists.
  const std::string pick = folder_ + "pick/";
  common::WriteFileAtomic(pick + "one.txt", "first file\r\n");
  common::WriteFileAtomic(pick + "two.txt", "second\r\n");
  Start();
  // Browse mode puts the folder and file lists in place of the file list pane and its commands,
  // and enables adding selected files.
  Click("BrowseButton");
  EXPECT_TRUE(form_->BrowseMode);
  EXPECT_EQ(Find<QPushButton>("BrowseButton")->text(), "Lists");
  EXPECT_TRUE(form_->FileList1->isVisible());
  EXPECT_TRUE(form_->DirList1->isVisible());
  EXPECT_TRUE(form_->DriveLabel->isVisible());
  EXPECT_EQ(form_->DriveLabel->text(), "Disk drive ");
  EXPECT_FALSE(form_->FileListMemo->isVisible());
  EXPECT_FALSE(Find<QPushButton>("SpeedButton5")->isVisible());
  EXPECT_FALSE(Find<QLabel>("FileListLabel")->isVisible());
  EXPECT_TRUE(form_->AddSelectedToFileList->isEnabled());

  ASSERT_TRUE(form_->DirList1->SetDirectory(folder_ + "pick"));
  ASSERT_EQ(form_->FileList1->count(), 2);
  // Cleared so the double-click load is not held up by a save question.
  form_->RichMemo->document()->setModified(false);
  const QRect first = form_->FileList1->visualItemRect(form_->FileList1->item(0));
  // The first click selects the item and the double click loads it into Editor 1 without renaming
  // the editor or marking it modified, so Save still offers penloft.rtf.
  QTest::mouseClick(form_->FileList1->viewport(), Qt::LeftButton, {}, first.center());
  QTest::mouseDClick(form_->FileList1->viewport(), Qt::LeftButton, {}, first.center());
  EXPECT_EQ(form_->RichMemo->toPlainText(), "first file");
  EXPECT_EQ(form_->RichFileName, folder_ + "penloft.rtf");
  EXPECT_FALSE(form_->RichMemo->document()->isModified());
  fakes_.dialogs.AnswerFile(false);
  Click("SpeedButton11");
  EXPECT_EQ(fakes_.dialogs.Calls().back().text, folder_ + "penloft.rtf");

  form_->FileList1->selectAll();
  // Every selected file is added to the file list in FormatFn form, in list order.
  form_->AddSelectedToFileList->trigger();
  EXPECT_EQ(platform::GetLines(form_->FileListMemo),
            (std::vector<std::string>{FormatFn(pick + "one.txt"), FormatFn(pick + "two.txt")}));

  // Leaving browse mode brings back the file list pane and disables the add action again.
  Click("BrowseButton");
  EXPECT_FALSE(form_->BrowseMode);
  EXPECT_EQ(Find<QPushButton>("BrowseButton")->text(), "Browse");
  EXPECT_TRUE(form_->FileListMemo->isVisible());
  EXPECT_FALSE(form_->FileList1->isVisible());
  EXPECT_FALSE(form_->DriveLabel->isVisible());
  EXPECT_FALSE(form_->AddSelectedToFileList->isEnabled());
}

// ---- help, search, print, file date, the pop-up menu

TEST_F(PenloftWindow, HelpPaneShowsTheHelpFileAndEscHidesIt) {
  Write("THelp1.rtf", "{\\rtf1\\ansi Help {\\b text}\\par}");
  Start();
  Click("HelpButton");
  ASSERT_TRUE(form_->HelpFile->isVisible());
  EXPECT_EQ(form_->HelpFile->toPlainText(), "Help text");
  // The help text is inset through the root frame's margins: 20 left and right, 2 top and bottom.
  const QTextFrameFormat inset = form_->HelpFile->document()->rootFrame()->frameFormat();
  EXPECT_EQ(inset.leftMargin(), 20);
  EXPECT_EQ(inset.rightMargin(), 20);
  EXPECT_EQ(inset.topMargin(), 2);
  EXPECT_EQ(inset.bottomMargin(), 2);
  // An ordinary key leaves the help pane up; only Escape hides it.
  QTest::keyClick(form_->HelpFile, Qt::Key_A);
  EXPECT_TRUE(form_->HelpFile->isVisible());
  QTest::keyClick(form_->HelpFile, Qt::Key_Escape);
  EXPECT_FALSE(form_->HelpFile->isVisible());

  // A help file gone since keeps what the pane held.
  fs::remove(folder_ + "THelp1.rtf");
  // With the help file gone, the pane keeps what it showed and no message appears.
  Click("HelpButton");
  EXPECT_EQ(form_->HelpFile->toPlainText(), "Help text");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(PenloftWindow, FindFindNextAndReplace) {
  Start();
  SetText(form_->RichMemo, "one two one");
  form_->RichMemo->setFocus();
  // Find Next is disabled until a search text has been given.
  EXPECT_FALSE(Find<QAction>("FindNext1")->isEnabled());
  Trigger("Find1");
  auto* search = form_->findChild<penloft::TSearchDialog*>("SearchDialog");
  ASSERT_NE(search, nullptr);
  ASSERT_TRUE(search->isVisible());
  search->FindEdit->setText("one");
  QTest::mouseClick(search->FindNextButton, Qt::LeftButton);
  EXPECT_EQ(form_->RichMemo->textCursor().selectionStart(), 0);
  EXPECT_EQ(form_->RichMemo->textCursor().selectionEnd(), 3);
  ASSERT_TRUE(Find<QAction>("FindNext1")->isEnabled());
  // The editor is focused again before Find Next.
  form_->RichMemo->setFocus();
  Trigger("FindNext1");
  // The second "one" starts at 8; the next search past it finds nothing and reports the searched
  // text in quotes.
  EXPECT_EQ(form_->RichMemo->textCursor().selectionStart(), 8);
  Trigger("FindNext1");
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Text not found: \"one\""}));

  Trigger("Replace1");
  search->FindEdit->setText("one");
  search->ReplaceEdit->setText("1");
  // Replace All replaces every match in the editor.
  QTest::mouseClick(search->ReplaceAllButton, Qt::LeftButton);
  EXPECT_EQ(form_->RichMemo->toPlainText(), "1 two 1");
}

TEST_F(PenloftWindow, PrintAfterPrinterSetupWithEmptyTitle) {
  Start();
  SetText(form_->RichMemo, "Hello printer\nsecond line");
  // The fake was not told to accept the printer set-up, so this first click counts as cancelled
  // and nothing prints.
  Click("PrintButton");  // set-up cancelled
  EXPECT_TRUE(fakes_.printer.jobs.empty());
  fakes_.dialogs.AnswerPrinterSetup(true);
  Click("PrintButton");
  ASSERT_EQ(fakes_.printer.jobs.size(), 1u);
  const auto& job = fakes_.printer.jobs[0];
  // The job title is empty, and each line is one text operation, drawn lower on the page than the
  // one before.
  EXPECT_EQ(job.title, "");
  ASSERT_EQ(job.pages.size(), 1u);
  std::vector<std::string> texts;
  for (const auto& op : job.pages[0]) texts.push_back(op.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"Hello printer", "second line"}));
  EXPECT_LT(job.pages[0][0].y, job.pages[0][1].y);

  // No printer: the pages go to a PDF file that the user names.
  fakes_.printer.info.ready = false;
  // With no printer ready, the pages go to a PDF whose name comes from a save dialog, with ".pdf"
  // added.
  fakes_.dialogs.AnswerPrinterSetup(true);
  fakes_.dialogs.AnswerFile(true, folder_ + "printed");
  Click("PrintButton");
  ASSERT_EQ(fakes_.printer.jobs.size(), 2u);
  EXPECT_TRUE(fakes_.printer.jobs[1].toPdf);
  EXPECT_EQ(fakes_.printer.jobs[1].pdfPath, folder_ + "printed.pdf");
}

// 400 lines cannot fit on one page: every line must appear once, none below the page height, and
// page 2 must start where page 1 stopped, so if page 1 holds N lines page 2 begins with "line N".
TEST_F(PenloftWindow, PrintSpreadsLongTextOverPages) {
  Start();
  QStringList lines;
  for (int i = 0; i < 400; ++i) lines << QString("line %1").arg(i);
  SetText(form_->RichMemo, lines.join('\n'));
  fakes_.dialogs.AnswerPrinterSetup(true);
  Click("PrintButton");
  ASSERT_EQ(fakes_.printer.jobs.size(), 1u);
  const auto& pages = fakes_.printer.jobs[0].pages;
  ASSERT_GT(pages.size(), 1u);
  size_t total = 0;
  for (const auto& page : pages) {
    total += page.size();
    for (const auto& op : page) EXPECT_LE(op.y, fakes_.printer.info.pageHeight);
  }
  EXPECT_EQ(total, 400u);
  EXPECT_EQ(pages[1][0].text, "line " + std::to_string(pages[0].size()));
}

TEST_F(PenloftWindow, FileDateShowsTheRichFilesDateOrAnError) {
  Start();
  Trigger("FileDate1");
  // The fake clock has no date for the file at first, so the message is "File not found" with its
  // path.
  EXPECT_EQ(Messages(), (std::vector<std::string>{"File not found: " + folder_ + "penloft.rtf"}));
  fakes_.clock.fileDates[folder_ + "penloft.rtf"] = {2023, 7, 14, 9, 41, 5};
  Trigger("FileDate1");
  ASSERT_EQ(Messages().size(), 2u);
  const std::string shown = Messages()[1];
  // Only two numbers of the date are looked for in the message, so any date format passes.
  EXPECT_NE(shown.find("41"), std::string::npos) << shown;
  EXPECT_NE(shown.find("14"), std::string::npos) << shown;
}

TEST_F(PenloftWindow, PopupMenuHoldsTheCommandsInOrder) {
  Start();
  QStringList items;
  for (QAction* a : form_->RichEditPopup->actions())
    if (!a->isSeparator()) items << a->text();
  // Separators are skipped; the order of the commands is part of what is checked.
  EXPECT_EQ(items, (QStringList{"Select All", "Copy", "Paste", "Delete", "Color", "Bold", "Italic", "Underline",
                                "Strikeout", "Align Right", "Align Left", "Center", "Find...", "Replace",
                                "File Date"}));
  SetText(form_->RichMemo, "abc", 0, 3);
  form_->RichMemo->setFocus();
  Trigger("Bold1");
  EXPECT_EQ(FormatAt(form_->RichMemo, 0).fontWeight(), QFont::Bold);
  // Emitting aboutToShow runs the menu's update of its check marks without opening it: Bold is
  // checked from the selection, Italic is not.
  emit form_->RichEditPopup->aboutToShow();
  EXPECT_TRUE(Find<QAction>("Bold1")->isChecked());
  EXPECT_FALSE(Find<QAction>("Italic1")->isChecked());
  Trigger("Center1");
  // Center1 sets the editor's alignment to horizontal centre.
  EXPECT_EQ(form_->RichMemo->alignment(), Qt::AlignHCenter);
}

// The editing keys work anywhere in the window, on whichever pane has the focus.
TEST_F(PenloftWindow, WindowWideKeysActOnTheFocusedPane) {
  Start();
  form_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  struct Pane {
    const char* button;
    QTextEdit* memo;
  };
  const Pane panes[] = {{"SpeedButton10", form_->RichMemo}, {"SpeedButton9", form_->TextMemo}};
  for (const Pane& pane : panes) {
    SCOPED_TRACE(pane.button);
    Click(pane.button);
    QTextEdit* memo = pane.memo;
    memo->setFocus();
    ASSERT_TRUE(memo->hasFocus());
    SetText(memo, "hello world", 0, 5);
    // Cleared so the later check can only see what this pane copied.
    QApplication::clipboard()->clear();

    QTest::keyClick(memo, Qt::Key_B, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_I, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_U, Qt::ControlModifier);
    const QTextCharFormat styled = FormatAt(memo, 0);
    EXPECT_EQ(styled.fontWeight(), QFont::Bold);
    EXPECT_TRUE(styled.fontItalic());
    EXPECT_TRUE(styled.fontUnderline());
    // Position 7 lies outside the five selected characters, so it keeps its plain format.
    EXPECT_NE(FormatAt(memo, 7).fontWeight(), QFont::Bold);  // outside the selection
    EXPECT_FALSE(FormatAt(memo, 7).fontItalic());

    QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "hello");
    memo->moveCursor(QTextCursor::End);
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(memo->toPlainText(), "hello worldhello");
    // One Undo takes back the whole paste.
    QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(memo->toPlainText(), "hello world");

    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(memo->textCursor().selectedText(), "hello world");
    QTest::keyClick(memo, Qt::Key_Delete);
    EXPECT_TRUE(memo->toPlainText().isEmpty());
  }
  EXPECT_TRUE(Messages().empty());
}

TEST_F(PenloftWindow, EveryCaptionWholeFromTheSmallestScreenUp) {
  Start();
  const QSize sizes[] = {{800, 600}, {1024, 768}, {1280, 1024}};
  for (QSize screen : sizes) {
    const std::string name = std::to_string(screen.width()) + "x" + std::to_string(screen.height());
    SCOPED_TRACE(name);
    // The window as large as such a screen leaves room for inside its frame.
    const QSize frame = form_->frameGeometry().size() - form_->size();
    const QSize room = screen - frame;
    // The minimum size must fit that room, or the resize below could not give the window exactly
    // the room.
    EXPECT_LE(form_->minimumWidth(), room.width());
    EXPECT_LE(form_->minimumHeight(), room.height());
    form_->resize(room);
    QApplication::processEvents();
    ASSERT_EQ(form_->size(), room);
    EXPECT_EQ(common_test::CutCaptions(*form_), std::vector<std::string>{});
    // The buttons whose caption changes take their other caption whole too.
    Click("SpeedButton14");
    Click("BrowseButton");
    QApplication::processEvents();
    EXPECT_EQ(Find<QPushButton>("SpeedButton14")->text(), "Wordwrap");
    EXPECT_EQ(common_test::CutCaptions(*form_), std::vector<std::string>{});
    Click("SpeedButton14");
    Click("BrowseButton");
    QApplication::processEvents();
    for (QWidget* w : {static_cast<QWidget*>(form_->RichMemo), static_cast<QWidget*>(form_->FileListMemo),
                       static_cast<QWidget*>(form_->IniFileMemo)})
      EXPECT_GE(w->height(), 60) << w->objectName().toStdString();
    // The picture of each size is written to QUILLET_TEST_OUTPUT.
    EXPECT_TRUE(form_->grab().save(QString::fromStdString(std::string(QUILLET_TEST_OUTPUT) + "/penloft_" + name + ".png")));
  }
}

TEST_F(PenloftWindow, Screenshot) {
  // The listed paths are only shown, never opened, so they need not exist.
  Write("docs.txt", FormatFn("/home/pat/letters/aunt.rtf") + "\r\n" + FormatFn("/home/pat/notes/todo.txt") + "\r\n");
  Write("penloft.ini", "[docs.txt]\r\n" + FormatFn("/home/pat/lists/work.txt") + "\r\n");
  Start();
  SetText(form_->RichMemo, "Dear aunt,\nthank you for the lovely scarf.", 0, 10);
  Click("SpeedButton25");
  form_->RichMemo->moveCursor(QTextCursor::End);
  const std::string out = std::string(QUILLET_TEST_OUTPUT) + "/penloft";
  // Each picture must show text in the widget that the view puts in front.
  auto save = [&](const std::string& name, QWidget* front) {
    QApplication::processEvents();
    const QImage shot = form_->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    const QImage image = shot.convertToFormat(QImage::Format_RGB32);
    // The grab may hold more pixels than widget coordinates, so positions are scaled by its device
    // pixel ratio before reading.
    const qreal ratio = image.devicePixelRatio();
    const QRect r(front->mapTo(form_.get(), QPoint(0, 0)), front->size());
    int ink = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        ink += qGray(image.pixel(static_cast<int>(x * ratio), static_cast<int>(y * ratio))) < 100;
    EXPECT_GT(ink, 100) << name << ": " << front->objectName().toStdString();
    EXPECT_TRUE(shot.save(QString::fromStdString(out + name + ".png")));
  };
  save("", form_->RichMemo->viewport());
  // The program's own help file, found relative to the test data folder.
  Write("THelp1.rtf", Read(kData + "/../../penloft/res/THelp1.rtf"));
  Click("HelpButton");
  ASSERT_TRUE(form_->HelpFile->isVisible());
  save("_help", form_->HelpFile->viewport());
  QTest::keyClick(form_->HelpFile, Qt::Key_Escape);
  Click("BrowseButton");
  ASSERT_TRUE(form_->FileList1->isVisible());
  save("_browse", form_->FileList1);
}

}  // namespace

// ---- saves that would replace a file or lose characters

TEST_F(PenloftWindow, EverySaveDialogAsksBeforeReplacingAFile) {
  Start();
  fakes_.printer.info.ready = false;  // printing goes to a PDF file the user names
  const char* buttons[] = {"SpeedButton11", "SpeedButton24", "SpeedButton1", "SpeedButton5", "PrintButton"};
  for (const char* button : buttons) {
    SCOPED_TRACE(button);
    fakes_.dialogs.Clear();
    // Every button gets a cancelled file dialog, and PrintButton also an accepted printer set-up;
    // each click must open exactly one save dialog, and that dialog must confirm before replacing
    // a file.
    fakes_.dialogs.AnswerPrinterSetup(true);
    fakes_.dialogs.AnswerFile(false);
    Click(button);
    int saves = 0;
    for (const platform::DialogCall& call : fakes_.dialogs.Calls()) {
      if (call.kind != platform::DialogCall::Kind::Save) continue;
      ++saves;
      EXPECT_TRUE(call.confirmOverwrite);
    }
    EXPECT_EQ(saves, 1);
  }
}

TEST_F(PenloftWindow, SaveAsTextAsksBeforeWritingCharactersAsQuestionMarks) {
  Start();
  // The six escaped letters lie outside Windows-1252 and the "é" of "café" does not, hence "6
  // characters" in the question.
  SetText(form_->RichMemo, QString::fromUtf8("\u041f\u0440\u0438\u0432\u0435\u0442 caf\u00e9"));
  form_->RichMemo->document()->setModified(true);  // as typed
  const std::string path = folder_ + "cyr.txt";
  const std::string question =
      "6 characters of this text are outside Windows-1252 and cannot be written as plain text: they would be saved "
      "as \"?\". Save all the same?";
  // No writes nothing and leaves the editor as it was.
  fakes_.dialogs.AnswerFile(true, path);
  fakes_.dialogs.AnswerMessage(MsgResult::No);
  Click("SpeedButton24");
  EXPECT_EQ(Messages(), std::vector<std::string>{question});
  EXPECT_FALSE(fs::exists(path));
  EXPECT_TRUE(Find<QPushButton>("RichButton")->isChecked());
  EXPECT_EQ(form_->RichFileName, folder_ + "penloft.rtf");
  EXPECT_TRUE(form_->RichMemo->document()->isModified());
  // Yes writes "?" for them; the editor still holds more than the file.
  fakes_.dialogs.Clear();
  fakes_.dialogs.AnswerFile(true, path);
  fakes_.dialogs.AnswerMessage(MsgResult::Yes);
  Click("SpeedButton24");
  EXPECT_EQ(Messages(), std::vector<std::string>{question});
  // "\xe9" is "é" in Windows-1252, kept, while each of the six letters becomes "?"; the editor
  // still holds more than the file, so it stays modified.
  EXPECT_EQ(Read(path), "?????? caf\xe9\r\n");
  EXPECT_TRUE(Find<QPushButton>("TextButton")->isChecked());
  EXPECT_TRUE(form_->RichMemo->document()->isModified());
  // "Save as Rich" keeps every character: no question, and the editor is saved.
  fakes_.dialogs.Clear();
  fakes_.dialogs.AnswerFile(true, folder_ + "cyr.rtf");
  Click("SpeedButton11");
  EXPECT_TRUE(Messages().empty());
  // Save as Rich keeps every character, so it asks nothing and clears the modified flag.
  EXPECT_FALSE(form_->RichMemo->document()->isModified());
}

// The two list panes are saved as plain text: a name typed there that 8-bit
// text cannot hold is asked about; No keeps the file and the pane's name.
TEST_F(PenloftWindow, ListPaneSavesAskBeforeWritingCharactersAsQuestionMarks) {
  Start();
  struct Case {
    const char* button;
    QPlainTextEdit* pane;
    std::string* name;
  };
  const Case cases[] = {{"SpeedButton1", form_->FileListMemo, &form_->FileListFileName},
                        {"SpeedButton5", form_->IniFileMemo, &form_->ListOfListsFileName}};
  const std::string question =
      "6 characters of this text are outside Windows-1252 and cannot be written as plain text: they would be saved "
      "as \"?\". Save all the same?";
  for (const Case& c : cases) {
    const std::string path = Write(std::string(c.button) + ".txt", "old\r\n");
    // The first name holds six letters outside Windows-1252, the second only "é", which fits.
    c.pane->setPlainText(QString::fromUtf8("[\u041f\u0438\u0441\u044c\u043c\u043e.txt]\n[caf\u00e9.txt]"));
    for (MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
      SCOPED_TRACE(std::string(c.button) + (answer == MsgResult::Yes ? " Yes" : " No"));
      const std::string before = *c.name;
      fakes_.dialogs.Clear();
      fakes_.dialogs.AnswerFile(true, path);
      fakes_.dialogs.AnswerMessage(answer);
      Click(c.button);
      EXPECT_EQ(Messages(), std::vector<std::string>{question});
      EXPECT_EQ(Read(path), answer == MsgResult::Yes ? "[??????.txt]\r\n[caf\xE9.txt]\r\n" : "old\r\n");
      // No leaves the file's old bytes and the pane's name; Yes writes "?" for each of the six and
      // takes the path as the name.
      EXPECT_EQ(*c.name, answer == MsgResult::Yes ? path : before);
    }
  }
}

// The three escaped letters lie outside Windows-1252, so the plain save asks a third question
// before writing.
TEST_F(PenloftClickLoad, PlainSaveThatWouldLoseCharactersAndIsDeclinedKeepsTheEdits) {
  SetText(form_->RichMemo, QString::fromUtf8("\u041a\u043e\u0442"));
  form_->RichMemo->document()->setModified(true);  // as typed
  fakes_.dialogs.AnswerMessage(MsgResult::Yes);  // save it
  fakes_.dialogs.AnswerMessage(MsgResult::No);   // as plain text
  fakes_.dialogs.AnswerFile(true, folder_ + "kept.txt");
  fakes_.dialogs.AnswerMessage(MsgResult::No);   // not with "?" for them
  ClickLine(form_->FileListMemo, 0);
  ASSERT_EQ(Messages().size(), 3u);
  EXPECT_EQ(Messages()[2], "3 characters of this text are outside Windows-1252 and cannot be written as plain text: "
                           "they would be saved as \"?\". Save all the same?");
  // Declining that question writes no file and stops the load, keeping the edits, the name and the
  // modified flag.
  EXPECT_FALSE(fs::exists(folder_ + "kept.txt"));
  EXPECT_EQ(form_->RichMemo->toPlainText(), QString::fromUtf8("\u041a\u043e\u0442"));
  EXPECT_EQ(form_->RichFileName, folder_ + "penloft.rtf");
  EXPECT_TRUE(form_->RichMemo->document()->isModified());
}

// The real file dialog: Enter on the offered name replaces the document only after a Yes.
TEST_F(PenloftWindow, RealSaveDialogReplacesTheDocumentOnlyAfterYes) {
  // The form gets a real save dialog in place of the fake's, driven by a SaveDialogScript that
  // takes the offered name and answers the replace question with the loop's value.
  platform::RealFileDialogs real(fakes_.dialogs);
  form_ = std::make_unique<TForm1>(platform::WithRealFileDialogs(fakes_, real), folder_);
  form_->show();
  QApplication::processEvents();
  const std::string old = "{\\rtf1\\ansi old letter\\par}";
  // penloft.rtf is written only after the form is built, so start-up does not read it; the dialog
  // offers it as the editor's own name.
  const std::string path = Write("penloft.rtf", old);
  SetText(form_->RichMemo, "new text");
  for (bool replace : {false, true}) {
    SCOPED_TRACE(replace ? "Yes" : "No");
    platform::SaveDialogScript script(replace);
    Click("SpeedButton11");
    EXPECT_TRUE(script.dialogShown);
    EXPECT_FALSE(script.gaveUp);
    EXPECT_EQ(script.offered, QStringLiteral("penloft.rtf"));
    EXPECT_TRUE(script.asked);
    const std::string now = Read(path);
    if (replace)
      EXPECT_NE(now.find("new text"), std::string::npos) << now;
    else
      EXPECT_EQ(now, old);
  }
  EXPECT_TRUE(Messages().empty());
  // The form is destroyed here, while the local real dialogs it was given still exist; TearDown
  // runs only after they are gone.
  form_.reset();
}

// A text too big to edit, opened in either pane, refuses every format
// command with the one message, the first time, and changes nothing: no
// format, no toggle, the text saved as it came.
TEST_F(PenloftWindow, FormatCommandsOnATextTooBigToEditSayWhyAndChangeNothing) {
  Start();
  const std::string path = folder_ + "long.txt";
  // One line of 1048577 characters plus CRLF; the editor takes it as held lines, not as an
  // editable document.
  const std::string bytes = std::string(1048577, 'w') + "\r\n";
  ASSERT_TRUE(common::WriteFileAtomic(path, bytes));
  const struct Command {
    const char* name;
    std::function<void()> run;
  } commands[] = {
      {"Bold", [&] { Click("SpeedButton25"); }},
      {"Italic", [&] { Click("SpeedButton26"); }},
      {"Underline", [&] { Click("SpeedButton27"); }},
      {"Plain", [&] { Click("SpeedButton28"); }},
      {"Font", [&] { fakes_.dialogs.AnswerFont(true, common::FontSpec{}); Click("SpeedButton19"); }},
      {"Courier", [&] { Click("SpeedButton16"); }},
      {"Colour", [&] { fakes_.dialogs.AnswerColor(true, common::kClBlack); Click("SpeedButton22"); }},
      {"Indent", [&] { Click("IndentButton"); }},
      {"Outdent", [&] { Click("outdentButton"); }},
      {"popup Bold", [&] { Trigger("Bold1"); }},
      {"popup Center", [&] { Trigger("Center1"); }},
  };
  for (const char* pane : {"SpeedButton10", "SpeedButton9"}) {
    SCOPED_TRACE(pane);
    Click(pane);
    for (const Command& c : commands) {
      SCOPED_TRACE(c.name);
      fakes_.dialogs.AnswerFile(true, path);
      Click("SpeedButton20");
      QTextEdit* memo = form_->ActiveMemo();
      ASSERT_NE(platform::HeldLines(*memo), nullptr);
      // The rich save bytes before the command, to compare with after it.
      const std::string saved = platform::qt::SaveTextBytes(*memo, platform::qt::TextMode::kRich);
      memo->setFocus();
      fakes_.dialogs.Clear();
      c.run();
      // Each command runs twice, but only one message is expected: the second attempt adds none.
      c.run();
      EXPECT_NE(platform::HeldLines(*memo), nullptr);
      EXPECT_EQ(platform::qt::SaveTextBytes(*memo, platform::qt::TextMode::kRich), saved);
      EXPECT_EQ(Messages(), std::vector<std::string>{platform::TooLongToEditMessage(1, 1048577)});
    }
  }
}

namespace {

// Letters with no space or other place to break a line.
std::string Unbroken(size_t bytes) {
  // Letters step by 7 through the alphabet; as 7 and 26 share no factor, each 26-character cycle
  // holds every letter, and there is never a space.
  std::string s(bytes, 'a');
  for (size_t i = 0; i < bytes; ++i) s[i] = static_cast<char>('a' + (i * 7) % 26);
  return s;
}

}  // namespace

// A paragraph of a megabyte with no space, in runs of bold and plain: Qt would
// take minutes to break it at word bounds, so the editor wraps it anywhere;
// the text shows and saves as it came, and an ordinary file wraps at words again.
TEST_F(PenloftWindow, ParagraphWithNoSpaceOpensWrappedAnywhereAndSavesAsItCame) {
  Start();
  const std::string text = Unbroken(1'000'000);
  // Runs of 1000 characters alternate plain and bold, the first plain, so position 500 is plain
  // and 1500 bold.
  std::string rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\r\n\\pard\\f0\\fs20 ";
  for (size_t at = 0; at < text.size(); at += 1000)
    rtf += ((at / 1000) % 2 ? "\\b " : "\\b0 ") + text.substr(at, 1000);
  rtf += "\\par\r\n}";
  QTextEdit* memo = form_->RichMemo;
  auto wrap = [&] { return memo->document()->defaultTextOption().wrapMode(); };

  fakes_.dialogs.AnswerFile(true, Write("long.rtf", rtf));
  Click("SpeedButton20");
  // Grabbing forces layout and painting, so the wrap mode is checked after the text has been laid
  // out.
  form_->grab();  // laid out and painted
  EXPECT_EQ(wrap(), QTextOption::WrapAnywhere);
  EXPECT_EQ(memo->toPlainText().toStdString(), text);
  EXPECT_EQ(FormatAt(memo, 1500).fontWeight(), QFont::Bold);
  EXPECT_NE(FormatAt(memo, 500).fontWeight(), QFont::Bold);
  // Saved, opened and saved again, it is the same file.
  fakes_.dialogs.AnswerFile(true, folder_ + "once.rtf");
  Click("SpeedButton11");
  fakes_.dialogs.AnswerFile(true, folder_ + "once.rtf");
  Click("SpeedButton20");
  fakes_.dialogs.AnswerFile(true, folder_ + "twice.rtf");
  Click("SpeedButton11");
  // Saving what was loaded from a saved file gives the same bytes, so one load and save changes
  // nothing further.
  EXPECT_EQ(Read(folder_ + "twice.rtf"), Read(folder_ + "once.rtf"));
  EXPECT_EQ(memo->toPlainText().toStdString(), text);
  // The wrap button turns wrapping off and on again, still anywhere.
  Click("SpeedButton14");
  Click("SpeedButton14");
  form_->grab();
  EXPECT_EQ(wrap(), QTextOption::WrapAnywhere);

  // As plain text the line saves byte for byte.
  const std::string plain = Write("long.txt", text + "\r\n");
  fakes_.dialogs.AnswerFile(true, plain);
  Click("SpeedButton20");
  form_->grab();
  EXPECT_EQ(wrap(), QTextOption::WrapAnywhere);
  fakes_.dialogs.AnswerFile(true, folder_ + "saved.txt");
  Click("SpeedButton24");
  EXPECT_EQ(Read(folder_ + "saved.txt"), Read(plain));

  fakes_.dialogs.AnswerFile(true, Write("words.txt", "first words\r\n"));
  Click("SpeedButton20");
  // An ordinary file sets the wrap mode back to word boundaries.
  EXPECT_EQ(wrap(), QTextOption::WrapAtWordBoundaryOrAnywhere);
  EXPECT_EQ(memo->toPlainText(), "first words");
  EXPECT_TRUE(Messages().empty());
}

// A held text's caret and selection show in the labels as a document's
// would: a click and a shift-click on Editor 1's text set them; the clear
// button ends the held text, and typing then edits the empty document.
TEST_F(PenloftWindow, TheCaretLabelsReadAHeldTextAndClearEndsIt) {
  Start();
  const std::string path = folder_ + "many.txt";
  std::string bytes;
  for (int i = 0; i < 150001; ++i) bytes += "line " + std::to_string(i) + "\r\n";
  ASSERT_TRUE(common::WriteFileAtomic(path, bytes));
  fakes_.dialogs.AnswerFile(true, path);
  Click("SpeedButton20");
  QTextEdit* memo = form_->ActiveMemo();
  ASSERT_EQ(memo->objectName(), "RichMemo");
  ASSERT_NE(platform::HeldLines(*memo), nullptr);
  auto* held = static_cast<platform::LinesTextEdit*>(memo);
  QWidget* view = memo->findChild<QAbstractScrollArea*>()->viewport();
  auto* caret = form_->findChild<QLabel*>("Label1");
  auto* selection = form_->findChild<QLabel*>("SelectionLabel");
  ASSERT_TRUE(caret && selection);
  // Past the end of a line, then Shift and the line above: each label as a
  // document of the same lines would give it ("line N" and a line break each).
  const int step = view->fontMetrics().lineSpacing();
  // The click lands far to the right, on the third text row, past the end of a short line, so the
  // caret column is 6, shown as Col 7.
  QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(400, 3 * step));
  const int line = held->CaretLineShown();
  ASSERT_GE(line, 1);
  ASSERT_LT(line, 10);
  EXPECT_EQ(held->CaretColumnShown(), 6);
  EXPECT_EQ(caret->text().toStdString(), "Row " + std::to_string(line + 1) + " Col 7");
  EXPECT_EQ(selection->text().toStdString(), "Start " + std::to_string(7 * line + 6) + " Len 0");
  // Shift-click at the left edge one row up runs the selection from 7 × (line − 1) to 7 × line +
  // 6, which is 13 positions.
  QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, QPoint(2, 3 * step - step));
  ASSERT_EQ(held->CaretLineShown(), line - 1);
  EXPECT_EQ(caret->text().toStdString(), "Row " + std::to_string(line) + " Col 1");
  EXPECT_EQ(selection->text().toStdString(), "Start " + std::to_string(7 * (line - 1)) + " Len 13");
  // A program's caret move goes to the held caret too.
  platform::SetCaret(memo, 100000, 3);
  EXPECT_EQ(held->CaretLineShown(), 100000);
  EXPECT_EQ(held->CaretColumnShown(), 3);
  EXPECT_GT(held->FirstShownLine(), 99000);
  EXPECT_EQ(platform::SelectionStartLine(memo), 100000);

  // Clearing ends the held text, so the editor is an ordinary empty document again and its caret
  // label resets.
  Click("SpeedButton15");
  EXPECT_EQ(platform::HeldLines(*memo), nullptr);
  EXPECT_EQ(caret->text(), "Row 1 Col 1");
  memo->setFocus();
  fakes_.dialogs.Clear();
  QTest::keyClicks(memo, "ab");
  EXPECT_EQ(platform::GetLines(memo), std::vector<std::string>{"ab"});
  EXPECT_EQ(caret->text(), "Row 1 Col 3");
  EXPECT_TRUE(Messages().empty());
}
