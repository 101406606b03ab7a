// The rich-text bridge: models through a QTextDocument and back, real files
// loaded into a QTextEdit and saved again, plain mode, and appended lines.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QDir>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <algorithm>
#include <filesystem>

#include "common/cp1252.h"
#include "common/lines.h"
#include "common/rtf/reader.h"
#include "common/rtf/writer.h"
#include "platform/fake/fakes.h"
#include "platform/qt/convert.h"
#include "platform/qt/rich_load_guard.h"
#include "platform/qt/rich_text_edit.h"
#include "platform/qt/rtf_bridge.h"
#include "rtf_test_util.h"

using common::CharFormat;
using common::ParaAlign;
using common::ParaFormat;
using common::RtfDocument;
using rtftest::Styled;
using platform::qt::TextMode;

namespace {

// What the writer makes of runs that name no font: the control's font. Runs
// that the file gave no size keep none.
RtfDocument WithDefaults(RtfDocument doc, const CharFormat& defaults) {
  // The runs are moved out and appended again through Append, filling in only a missing font name;
  // sizes stay as they were, 0 where the file gave none.
  for (auto& p : doc.paragraphs) {
    std::vector<common::RtfRun> runs = std::move(p.runs);
    p.runs.clear();
    for (auto& r : runs) {
      if (r.format.fontName.empty()) r.format.fontName = defaults.fontName;
      p.Append(r.text, r.format);
    }
  }
  return doc;
}

class RtfBridge : public ::testing::Test {
 protected:
  // The control's font is Courier New at 12 px; its default format is what runs naming no font or
  // size get when the control is saved.
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    edit_.setObjectName("OutputEditor");
    QFont font("Courier New");
    font.setPixelSize(12);
    edit_.setFont(font);
    edit_.resize(420, 260);
  }
  // A file name inside the temporary folder, as a std::string for the bridge calls.
  std::string Path(const char* name) const { return QDir(dir_.path()).filePath(name).toStdString(); }

  QTemporaryDir dir_;
  QTextEdit edit_;
};

TEST_F(RtfBridge, ModelThroughDocumentIsTheSame) {
  // The model holds a centred title with a character outside the BMP, a justified paragraph with
  // indents, a tab and a U+2028 inside a run, a run with no format, empty paragraphs, a
  // right-aligned paragraph with a negative first indent, and fonts with families and with names
  // holding a semicolon and a tab.
  RtfDocument doc;
  common::AppendLine(doc, U"Title \U0001F600", Styled("Times New Roman", 32, true, false, false, false),
                     ParaFormat{ParaAlign::kCenter, 0, 0, 0});
  common::RtfParagraph& p = doc.paragraphs.emplace_back();
  p.format = ParaFormat{ParaAlign::kJustify, 360, 720, 144};
  p.Append(U"plain\t", rtftest::Font("Arial", 20));
  p.Append(U"all\u2028styles", Styled("Arial", 21, true, true, true, true, common::Rgb(10, 20, 30)));
  p.Append(U" unnamed", CharFormat());
  doc.paragraphs.emplace_back();
  common::AppendLine(doc, U"right", rtftest::Font("Caf\u00e9", 16), ParaFormat{ParaAlign::kRight, -150, 45, 0});
  doc.paragraphs.emplace_back();
  common::RtfParagraph& fonts = doc.paragraphs.emplace_back();
  fonts.Append(U"cyr", rtftest::Font("\u0410\u0431\u0432 Cyr", 20, common::FontFamily::kRoman));
  fonts.Append(U"uni", rtftest::Font("Uni\u0416Face", 20, common::FontFamily::kSwiss));
  fonts.Append(U"semi", rtftest::Font("a;b\tc", 20, common::FontFamily::kModern));
  fonts.Append(U"two", rtftest::Font("a;b\tc", 20, common::FontFamily::kDecor));

  QTextDocument qdoc;
  platform::qt::SetDocument(qdoc, doc);
  // Six blocks: the title, the mixed paragraph, an empty one, the right-aligned one, another empty
  // one and the fonts.
  EXPECT_EQ(qdoc.blockCount(), 6);
  EXPECT_EQ(platform::qt::GetDocument(qdoc), doc);
  // A single character format goes to a QTextCharFormat and back with its family intact.
  EXPECT_EQ(platform::qt::CharFormatOf(platform::qt::ToCharFormat(fonts.runs[0].format)), fonts.runs[0].format);

  // Another font chosen over a run keeps no family of the old one.
  QTextCursor cur(qdoc.findBlockByNumber(5));
  // The cursor spans the whole sixth block, so every run there gets the new family list.
  cur.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  QTextCharFormat times;
  times.setFontFamilies({"Times New Roman"});
  cur.mergeCharFormat(times);
  const RtfDocument chosen = platform::qt::GetDocument(qdoc);
  ASSERT_EQ(chosen.paragraphs.size(), 6u);
  for (const common::RtfRun& r : chosen.paragraphs[5].runs) {
    EXPECT_EQ(r.format.fontName, "Times New Roman");
    // The family is cleared to kNil rather than kept from the font that was there before.
    EXPECT_EQ(r.format.family, common::FontFamily::kNil);
  }

  // An empty model gives an empty document, and reading that document gives the empty model back.
  platform::qt::SetDocument(qdoc, RtfDocument());
  EXPECT_TRUE(qdoc.isEmpty());
  EXPECT_EQ(platform::qt::GetDocument(qdoc), RtfDocument());
}

TEST_F(RtfBridge, IndentsBecomeBlockMarginsAndTextIndent) {
  RtfDocument doc;
  // First line at 18 pt, the following lines 36 pt further in, 9 pt from the right.
  common::AppendLine(doc, U"x", CharFormat(), ParaFormat{ParaAlign::kCenter, 360, 720, 180});
  QTextDocument qdoc;
  platform::qt::SetDocument(qdoc, doc);
  const QTextBlockFormat f = qdoc.firstBlock().blockFormat();
  // Twips become pixels at 15 per pixel, as the divisions show. The left margin is the first
  // indent plus the rest, (360 + 720) / 15 = 72. The text indent pulls the first line back by 720
  // / 15 = 48. The right margin is 180 / 15 = 12.
  EXPECT_DOUBLE_EQ(f.leftMargin(), 1080 / 15.0);
  EXPECT_DOUBLE_EQ(f.textIndent(), -720 / 15.0);
  EXPECT_DOUBLE_EQ(f.rightMargin(), 180 / 15.0);
  EXPECT_EQ(f.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  EXPECT_EQ(platform::qt::ParaFormatOf(f), doc.paragraphs[0].format);

  // A block format merged over another sets every indent, zeros included.
  QTextCursor cur(&qdoc);
  // If ToBlockFormat left zero indents unset, the merge would keep the old values of 72, -48 and
  // 12; the check shows that it sets them all.
  cur.mergeBlockFormat(platform::qt::ToBlockFormat(ParaFormat{ParaAlign::kLeft, 200, 0, 0}));
  EXPECT_EQ(platform::qt::ParaFormatOf(qdoc.firstBlock().blockFormat()), (ParaFormat{ParaAlign::kLeft, 200, 0, 0}));
}

TEST_F(RtfBridge, RealFilesLoadIntoTheEditAndSaveAgain) {
  // RTF files from four sources, each compared with what the common reader makes of the same
  // fixture.
  for (const char* name : {"pandoc.rtf", "libreoffice.rtf", "richedit.rtf", "own.rtf"}) {
    SCOPED_TRACE(name);
    const std::string source = std::string(QUILLET_TEST_DATA) + "/rtf/" + name;
    const RtfDocument expected = common::ReadRtf(rtftest::Fixture(name));
    // Text is typed and marked modified before the load, so the load must leave no undo step and
    // an unmodified document.
    edit_.setPlainText("typed before");
    edit_.document()->setModified(true);
    ASSERT_TRUE(platform::qt::LoadTextFile(edit_, source, TextMode::kRich));
    EXPECT_EQ(platform::qt::GetDocument(*edit_.document()), expected);
    EXPECT_FALSE(edit_.document()->isUndoAvailable());
    EXPECT_FALSE(edit_.document()->isModified());

    std::string error;
    ASSERT_TRUE(platform::qt::SaveTextFile(edit_, Path("saved.rtf"), TextMode::kRich, &error)) << error;
    std::string saved;
    ASSERT_TRUE(common::ReadFileBytes(Path("saved.rtf"), saved));
    // The writer gives runs that name no font the control's font, so the expected model gets that
    // name before the comparison, while sizes stay as read.
    const CharFormat defaults = platform::qt::DefaultFormatOf(edit_);
    EXPECT_EQ(defaults, rtftest::Font("Courier New", 18));  // 12 px is 9 pt
    EXPECT_EQ(common::ReadRtf(saved), WithDefaults(expected, defaults));
  }
}

// Sizes of the saved file, run by run, as the reader sees them.
std::vector<int> SavedSizes(const QTextEdit& edit) {
  // A size of 0 means the run had no \fs.
  std::vector<int> sizes;
  for (const auto& p : common::ReadRtf(platform::qt::SaveTextBytes(edit, TextMode::kRich)).paragraphs)
    for (const auto& r : p.runs) sizes.push_back(r.format.halfPoints);
  return sizes;
}

// Text an RTF file gave no size is saved with none (other readers show it at
// 12 pt, as before); text that got its size from the control is saved at it.
TEST_F(RtfBridge, TextWithoutASizeKeepsNoneThroughTheEdit) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<int> sizes;
  } cases[] = {
      {"no size in the file", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 body {\\b bold} body\\par}", {0, 0, 0}},
      {"a size, then \\plain", "{\\rtf1\\ansi\\fs40 big \\plain body\\par}", {40, 0}},
      {"sizes given", "{\\rtf1\\ansi\\fs18 nine \\fs24 twelve\\par}", {18, 24}},
      {"plain text in rich mode", "body\r\n", {18}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::qt::LoadTextBytes(edit_, c.bytes, TextMode::kRich);
    EXPECT_EQ(SavedSizes(edit_), c.sizes);
    // A file with no sizes saves with no \fs anywhere.
    if (c.sizes == std::vector<int>{0, 0, 0})
      EXPECT_EQ(platform::qt::SaveTextBytes(edit_, TextMode::kRich).find("\\fs"), std::string::npos);
  }

  // Typing into text with no size adds text with none; giving part of it a
  // size makes that part sized; text typed into an empty control takes its size.
  platform::qt::LoadTextBytes(edit_, "{\\rtf1\\ansi one two\\par}", TextMode::kRich);
  QTextCursor cur(edit_.document());
  cur.movePosition(QTextCursor::End);
  // Typed text at the end joins the unsized run, leaving one run of size 0.
  cur.insertText(" three");
  EXPECT_EQ(SavedSizes(edit_), (std::vector<int>{0}));
  // Positions 4 to 7 of "one two three" select "two"; 14 pt becomes 28 half-points and splits the
  // run in three.
  cur.setPosition(4);
  cur.setPosition(7, QTextCursor::KeepAnchor);
  QTextCharFormat sized;
  sized.setFontPointSize(14);
  cur.mergeCharFormat(sized);
  EXPECT_EQ(SavedSizes(edit_), (std::vector<int>{0, 28, 0}));
  // After a clear, typed text takes the control's size of 18.
  edit_.clear();
  QTextCursor(edit_.document()).insertText("typed");
  EXPECT_EQ(SavedSizes(edit_), (std::vector<int>{18}));
}

TEST_F(RtfBridge, RichLoadLooksRight) {
  ASSERT_TRUE(platform::qt::LoadTextFile(edit_, std::string(QUILLET_TEST_DATA) + "/rtf/libreoffice.rtf",
                                         TextMode::kRich));
  edit_.show();
  // The grab is saved to the temporary folder, and also to the path in RTF_SAVE_GRAB when that is
  // set, so the rendering can be looked at.
  edit_.grab().save(QString::fromStdString(Path("rich_load.png")));
  if (qEnvironmentVariableIsSet("RTF_SAVE_GRAB")) edit_.grab().save(qEnvironmentVariable("RTF_SAVE_GRAB"));
  QTextBlock title = edit_.document()->firstBlock();
  EXPECT_EQ(title.text(), "Centred title");
  // The fixture's first block is bold and its second begins in red.
  EXPECT_TRUE(title.begin().fragment().charFormat().font().bold());
  QTextBlock red = title.next();
  EXPECT_EQ(red.begin().fragment().charFormat().foreground().color(), QColor(255, 0, 0));
}

TEST_F(RtfBridge, PlainModeShowsRtfSourceAndSavesItBack) {
  const std::string bytes = rtftest::Fixture("richedit.rtf");
  ASSERT_TRUE(common::WriteFileAtomic(Path("source.rtf"), bytes));
  ASSERT_TRUE(platform::qt::LoadTextFile(edit_, Path("source.rtf"), TextMode::kPlain));
  // In plain mode the control shows the RTF source itself, escapes included.
  EXPECT_TRUE(edit_.toPlainText().startsWith("{\\rtf1\\ansi\\ansicpg1252"));
  EXPECT_TRUE(edit_.toPlainText().contains("Caf\\'e9"));
  // A plain save of the unchanged source writes the same bytes.
  ASSERT_TRUE(platform::qt::SaveTextFile(edit_, Path("copy.rtf"), TextMode::kPlain));
  std::string copy;
  ASSERT_TRUE(common::ReadFileBytes(Path("copy.rtf"), copy));
  EXPECT_EQ(copy, bytes);  // its lines already end in CR LF
}

TEST_F(RtfBridge, RichModeReadsOtherFilesAsPlainText) {
  // A file that is not RTF is read in rich mode as plain 8-bit text: \xe9 shows as é and the
  // braces stay as text.
  ASSERT_TRUE(common::WriteFileAtomic(Path("list.txt"), "caf\xe9\r\n{\\b x}\r\n"));
  ASSERT_TRUE(platform::qt::LoadTextFile(edit_, Path("list.txt"), TextMode::kRich));
  EXPECT_EQ(edit_.toPlainText(), QString::fromUtf8("café\n{\\b x}"));
  // A plain save gives back the file's bytes; a rich save makes one paragraph per line in the
  // control's font and size.
  EXPECT_EQ(platform::qt::SaveTextBytes(edit_, TextMode::kPlain), "caf\xe9\r\n{\\b x}\r\n");
  const RtfDocument rich = common::ReadRtf(platform::qt::SaveTextBytes(edit_, TextMode::kRich));
  EXPECT_EQ(common::ParagraphLines(rich), (std::vector<std::string>{"caf\xe9", "{\\b x}"}));
  EXPECT_EQ(rich.paragraphs[0].runs[0].format, rtftest::Font("Courier New", 18));
}

TEST_F(RtfBridge, TypedTextIsSaved) {
  ASSERT_TRUE(platform::qt::LoadTextFile(edit_, std::string(QUILLET_TEST_DATA) + "/rtf/richedit.rtf",
                                         TextMode::kRich));
  edit_.show();
  edit_.setFocus();
  edit_.moveCursor(QTextCursor::End);
  // Typed text joins the last paragraph at the end, and Return opens a sixth one.
  QTest::keyClicks(&edit_, " more");
  QTest::keyClick(&edit_, Qt::Key_Return);
  QTest::keyClicks(&edit_, "new");
  const RtfDocument doc = common::ReadRtf(platform::qt::SaveTextBytes(edit_, TextMode::kRich));
  const std::vector<std::string> lines = common::ParagraphLines(doc);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[4], "Centred more");
  EXPECT_EQ(lines[5], "new");
  EXPECT_EQ(doc.paragraphs[5].format.align, ParaAlign::kCenter);  // a new line keeps its paragraph's format
}

TEST_F(RtfBridge, FailedLoadAndSaveReportAndChangeNothing) {
  edit_.setPlainText("kept");
  std::string error;
  // Loading a missing file reports why and leaves the text as it was.
  EXPECT_FALSE(platform::qt::LoadTextFile(edit_, Path("missing.rtf"), TextMode::kRich, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(edit_.toPlainText(), "kept");
  error.clear();
  // Saving into a folder that does not exist fails with a reason.
  EXPECT_FALSE(platform::qt::SaveTextFile(edit_, Path("no/such/folder/x.rtf"), TextMode::kRich, &error));
  EXPECT_FALSE(error.empty());
}

TEST_F(RtfBridge, LoadKeepsTheTextInset) {
  QTextFrameFormat root = edit_.document()->rootFrame()->frameFormat();
  root.setMargin(20);
  edit_.document()->rootFrame()->setFrameFormat(root);
  for (TextMode mode : {TextMode::kRich, TextMode::kPlain}) {
    // Both modes keep the root frame's margin of 20.
    platform::qt::LoadTextBytes(edit_, "{\\rtf1 a\\par b\\par}", mode);
    EXPECT_DOUBLE_EQ(edit_.document()->rootFrame()->frameFormat().margin(), 20);
  }
}

// Lines set in one call are the control's lines, 8-bit text and empty lines
// included, as a plain load of the same lines shows them; the inset stays.
TEST_F(RtfBridge, PlainLinesSetInOneCallAreTheControlsLines) {
  QTextFrameFormat root = edit_.document()->rootFrame()->frameFormat();
  root.setMargin(12);
  edit_.document()->rootFrame()->setFrameFormat(root);
  // No lines, one empty line, 8-bit bytes including 0x80 to 0x9f and 0xff, blanks, and empty lines
  // at the start and the end.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {""},
      {"one"},
      {"caf\xe9 \x80\x81\x9f\xff", "", "  blanks  ", "[QUOTE]", ""},
      {"", "", "x"},
  };
  for (const auto& lines : cases) {
    SCOPED_TRACE(testing::Message() << lines.size() << " lines");
    platform::qt::SetPlainLines(edit_, lines);
    const QString shown = edit_.toPlainText();
    std::string joined;
    // Lines are joined by \n with none after the last, so a final empty line makes the text end in
    // \n.
    for (size_t i = 0; i < lines.size(); ++i) joined += (i ? "\n" : "") + lines[i];
    EXPECT_EQ(platform::FromQString(shown), joined);
    // A QTextDocument always has at least one block, so an empty list of lines still shows one
    // block.
    EXPECT_EQ(edit_.document()->blockCount(), std::max<int>(1, static_cast<int>(lines.size())));
    EXPECT_DOUBLE_EQ(edit_.document()->rootFrame()->frameFormat().margin(), 12);
    // Setting lines leaves nothing to undo.
    EXPECT_FALSE(edit_.document()->isUndoAvailable());
    const std::string bytes = common::JoinLinesCrLf(lines);
    // A plain load of the same lines joined with CR LF must show the same text.
    platform::qt::LoadTextBytes(edit_, bytes, TextMode::kPlain);
    EXPECT_EQ(edit_.toPlainText(), shown);
  }
}

TEST_F(RtfBridge, AppendedLinesKeepEmptyLinesAndFormats) {
  const CharFormat big = Styled("Arial", 28, true, false, false, false, common::kClRed);
  // The first append fills the control's single empty block instead of adding a second, so one
  // empty line gives one paragraph.
  platform::qt::AppendLine(edit_, "", CharFormat());
  EXPECT_EQ(platform::qt::GetDocument(*edit_.document()).paragraphs.size(), 1u);
  platform::qt::AppendLine(edit_, "", CharFormat());
  platform::qt::AppendLine(edit_, "Caf\xe9", big);
  RtfDocument more;
  common::AppendLine(more, U"centred", CharFormat(), ParaFormat{ParaAlign::kCenter, 0, 0, 0});
  // AppendDocument adds the model's paragraphs with their format, so the fourth paragraph is
  // centred.
  platform::qt::AppendDocument(edit_, more);
  EXPECT_EQ(edit_.toPlainText(), QString::fromUtf8("\n\nCafé\ncentred"));
  const RtfDocument doc = platform::qt::GetDocument(*edit_.document());
  ASSERT_EQ(doc.paragraphs.size(), 4u);
  EXPECT_EQ(doc.paragraphs[2].runs, (std::vector<common::RtfRun>{{U"Caf\u00e9", big}}));
  EXPECT_EQ(doc.paragraphs[3].format.align, ParaAlign::kCenter);

  // After a clear the first line is filled again.
  edit_.clear();
  // After a clear, the first append again fills the empty block.
  platform::qt::AppendLine(edit_, "one", CharFormat());
  EXPECT_EQ(edit_.toPlainText(), "one");
  EXPECT_EQ(edit_.document()->blockCount(), 1);
}

}  // namespace

// ---- what a load cannot keep, and loading in one edit block

TEST_F(RtfBridge, LoadReportsLossesOnlyForRichRtf) {
  const std::string path = Path("pic.rtf");
  // The fixture is copied into the temporary folder and loaded from there.
  std::filesystem::copy_file(std::string(QUILLET_TEST_DATA) + "/rtf/losses/picture.rtf", path);
  common::RtfLosses losses;
  ASSERT_TRUE(platform::qt::LoadTextFile(edit_, path, TextMode::kRich, nullptr, &losses));
  EXPECT_TRUE(losses.pictures);
  // The picture is dropped and reported, and the text around it is kept.
  EXPECT_EQ(edit_.toPlainText(), "Before the picture.\n\nAfter it.");
  // Plain mode shows the source itself: nothing is lost.
  ASSERT_TRUE(platform::qt::LoadTextFile(edit_, path, TextMode::kPlain, nullptr, &losses));
  // The plain load sets `losses` afresh, so the pictures reported by the rich load are not carried
  // over.
  EXPECT_FALSE(losses.Any());
}

TEST_F(RtfBridge, ManyRunsInOneParagraphLoadWithNothingToUndo) {
  common::RtfDocument doc;
  common::RtfParagraph& p = doc.paragraphs.emplace_back();
  // 5000 runs that alternate between bold and not bold, so no two neighbours share a format.
  for (int i = 0; i < 5000; ++i) p.Append(U"ab", Styled("Arial", 20, i % 2 == 0, false, false, false));
  QTextCursor typed(edit_.document());
  // Text typed first gives the document an undo step that the load must drop.
  typed.insertText("typed first");
  ASSERT_TRUE(edit_.document()->isUndoAvailable());
  platform::qt::SetDocument(*edit_.document(), doc);
  EXPECT_FALSE(edit_.document()->isUndoAvailable());
  EXPECT_FALSE(edit_.document()->isModified());
  // Every run lands in the one block.
  EXPECT_EQ(edit_.document()->blockCount(), 1);
  EXPECT_EQ(platform::qt::GetDocument(*edit_.document()), doc);
  // An edit after the load undoes to the loaded text, not further.
  QTextCursor after(edit_.document());
  after.insertText("x");
  // The undo takes back the typed x and nothing more.
  edit_.document()->undo();
  EXPECT_EQ(platform::qt::GetDocument(*edit_.document()), doc);
  EXPECT_FALSE(edit_.document()->isUndoAvailable());
}

TEST(RichLoadNotice, TextsNameEveryKindInOrder) {
  common::RtfLosses l;
  // No losses give an empty notice.
  EXPECT_EQ(platform::qt::LossNotice(l), "");
  l.pictures = l.tables = true;
  // Kinds are named in a fixed order, joined by commas with "and" before the last.
  EXPECT_EQ(platform::qt::LossNotice(l),
            "This document holds pictures and tables that this editor cannot keep; saving it will drop them.");
  l.hiddenText = l.fieldTargets = l.footnotes = true;
  EXPECT_EQ(platform::qt::LossNotice(l),
            "This document holds pictures, tables, hidden text, field targets and footnotes that this editor "
            "cannot keep; saving it will drop them.");
  common::RtfLosses cp;
  cp.unknownCodePages = {936};
  // A code page the reader does not know gets its own sentence; two code pages are named in the
  // order they were added.
  EXPECT_EQ(platform::qt::LossNotice(cp),
            "This document is written in code page 936, which this editor cannot read; its text is shown as "
            "Windows-1252.");
  cp.footnotes = true;
  cp.unknownCodePages.push_back(932);
  // A notice for both kinds of loss puts the kinds sentence first and the code page sentence
  // second, separated by \r.
  EXPECT_EQ(platform::qt::LossNotice(cp),
            "This document holds footnotes that this editor cannot keep; saving it will drop them.\r"
            "This document is written in code pages 936 and 932, which this editor cannot read; its text is "
            "shown as Windows-1252.");
  // The question before saving over the file names the kinds and the code pages together in one
  // sentence.
  EXPECT_EQ(platform::qt::SaveOverQuestion("/d/a.rtf", cp),
            "/d/a.rtf holds footnotes and text in code pages 936 and 932 that this editor cannot keep. Save over "
            "it all the same?");
}

TEST(RichLoadNotice, CharactersOutsideTheCodePageAreCountedInEachText) {
  // Zero unheld characters give no notice; 1 takes the singular, and larger counts the plural.
  EXPECT_EQ(platform::qt::UnheldNotice(0), "");
  EXPECT_EQ(platform::qt::UnheldNotice(1),
            "1 character of this file is outside Windows-1252: it shows as \"?\", and saving writes it so.");
  EXPECT_EQ(platform::qt::UnheldNotice(6),
            "6 characters of this file are outside Windows-1252: they show as \"?\", and saving writes them so.");
  EXPECT_EQ(platform::qt::PlainTextLossQuestion(12),
            "12 characters of this text are outside Windows-1252 and cannot be written as plain text: they would "
            "be saved as \"?\". Save all the same?");
  common::RtfLosses l;
  l.tables = true;
  // The count of unheld characters joins the kinds of loss in the one question.
  EXPECT_EQ(platform::qt::SaveOverQuestion("/d/a.rtf", l, 6),
            "/d/a.rtf holds tables and 6 characters outside Windows-1252 that this editor cannot keep. Save over it "
            "all the same?");
  // With no kind of loss, the question names only the characters.
  EXPECT_EQ(platform::qt::SaveOverQuestion("/d/a.rtf", common::RtfLosses(), 1),
            "/d/a.rtf holds 1 character outside Windows-1252 that this editor cannot keep. Save over it all the "
            "same?");
}

TEST(RichLoadNotice, PlainTextQuestionComesOnlyWhenSomethingIsLost) {
  // é and € are both in Windows-1252, so nothing is lost; the three Cyrillic letters are not; the
  // emoji counts once even though it is two UTF-16 units.
  struct Case {
    const char* utf8;
    platform::MsgResult answer;
    size_t unwritable;
    bool may;
  } cases[] = {
      {"caf\u00e9 \u20ac", platform::MsgResult::No, 0, true},
      {"\u041a\u043e\u0442", platform::MsgResult::No, 3, false},
      {"\u041a\u043e\u0442", platform::MsgResult::Yes, 3, true},
      {"smile \U0001F600 ok", platform::MsgResult::No, 1, false},  // one character, two UTF-16 units
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    QTextDocument doc;
    doc.setPlainText(QString::fromUtf8(c.utf8));
    EXPECT_EQ(platform::qt::UnwritableAsPlainText(doc), c.unwritable);
    // The count is the same whether it comes from a document or from a QString.
    EXPECT_EQ(platform::qt::UnwritableAsPlainText(QString::fromUtf8(c.utf8)), c.unwritable);  // as a line edit holds it
    platform::FakeDialogs dialogs;
    dialogs.AnswerMessage(c.answer);
    EXPECT_EQ(platform::qt::MayWritePlainText(dialogs, c.unwritable), c.may);
    // With nothing lost, no question is asked; otherwise exactly one Yes/No question with the
    // count is asked, and the answer decides.
    if (c.unwritable == 0) {
      EXPECT_TRUE(dialogs.Calls().empty());
    } else {
      ASSERT_EQ(dialogs.Calls().size(), 1u);
      EXPECT_EQ(dialogs.Calls()[0].buttons, platform::MsgButtons::YesNo);
      EXPECT_EQ(dialogs.Calls()[0].text, platform::qt::PlainTextLossQuestion(c.unwritable));
    }
  }
}

TEST_F(RtfBridge, GuardCountsCharactersTheLoadCouldNotHold) {
  const std::string loaded = Path("list.rtf");
  common::WriteFileAtomic(loaded, "x");
  platform::FakeDialogs dialogs;
  platform::qt::RichLoadGuard guard;
  // The load held everything but 6 characters, and Notify reports those.
  guard.Loaded(loaded, common::RtfLosses(), 6);
  guard.Notify(dialogs);
  EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{platform::qt::UnheldNotice(6)});
  dialogs.Clear();
  dialogs.AnswerMessage(platform::MsgResult::No);
  // Saving over the loaded file asks first, and No refuses.
  EXPECT_FALSE(guard.MaySaveTo(dialogs, loaded));
  EXPECT_EQ(dialogs.MessageTexts(),
            std::vector<std::string>{platform::qt::SaveOverQuestion(loaded, common::RtfLosses(), 6)});
  dialogs.Clear();
  // Saving to another path asks nothing.
  EXPECT_TRUE(guard.MaySaveTo(dialogs, Path("other.rtf")));
  // After a save over the loaded file, saving there again asks nothing more.
  guard.Saved(loaded);
  EXPECT_TRUE(guard.MaySaveTo(dialogs, loaded));
  EXPECT_TRUE(dialogs.Calls().empty());
  // Both kinds of loss in one notice.
  common::RtfLosses l;
  l.pictures = true;
  // Both kinds in one load give one notice: the loss notice, then \r, then the count.
  guard.Loaded(loaded, l, 2);
  guard.Notify(dialogs);
  EXPECT_EQ(dialogs.MessageTexts(),
            std::vector<std::string>{platform::qt::LossNotice(l) + "\r" + platform::qt::UnheldNotice(2)});
}

TEST_F(RtfBridge, GuardAsksOnlyBeforeSavingOverTheLoadedFile) {
  const std::string loaded = Path("a.rtf");
  // The loaded file is written to disk; the last case below names it through a "./" path.
  common::WriteFileAtomic(loaded, "x");
  common::RtfLosses l;
  l.tables = true;
  platform::FakeDialogs dialogs;
  platform::qt::RichLoadGuard guard;
  guard.Loaded(loaded, l);
  guard.Notify(dialogs);
  ASSERT_EQ(dialogs.Calls().size(), 1u);
  // The notice is shown with an Ok button only.
  EXPECT_EQ(dialogs.Calls()[0].buttons, platform::MsgButtons::Ok);

  struct Case {
    std::string path;
    platform::MsgResult answer;
    bool asked, may;
  } cases[] = {
      {Path("other.rtf"), platform::MsgResult::Yes, false, true},
      {loaded, platform::MsgResult::No, true, false},
      {loaded, platform::MsgResult::Yes, true, true},
      {QDir(dir_.path()).filePath("./a.rtf").toStdString(), platform::MsgResult::No, true, false},  // the same file
  };
  // Saving elsewhere asks nothing; saving over the loaded file always asks, and the answer
  // decides; a path through "./" counts as that same file.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    dialogs.Clear();
    dialogs.AnswerMessage(c.answer);
    EXPECT_EQ(guard.MaySaveTo(dialogs, c.path), c.may);
    EXPECT_EQ(dialogs.Calls().size(), c.asked ? 1u : 0u);
  }
  // Once saved over, the file holds nothing more to lose.
  guard.Saved(Path("other.rtf"));
  dialogs.Clear();
  EXPECT_FALSE(guard.MaySaveTo(dialogs, loaded));
  // A save over the loaded file clears the question.
  guard.Saved(loaded);
  dialogs.Clear();
  EXPECT_TRUE(guard.MaySaveTo(dialogs, loaded));
  EXPECT_TRUE(dialogs.Calls().empty());
  // A load without losses asks nothing, and says nothing.
  guard.Loaded(loaded, common::RtfLosses());
  guard.Notify(dialogs);
  EXPECT_TRUE(guard.MaySaveTo(dialogs, loaded));
  EXPECT_TRUE(dialogs.Calls().empty());
}

// ---- loading long documents into a shown control

namespace {

// Paragraphs whose formats change in groups, runs in several formats (one of
// them the most common), empty paragraphs and characters that would end a block.
RtfDocument Mixed() {
  RtfDocument doc;
  const CharFormat plain = rtftest::Font("Arial", 20);
  const CharFormat bold = Styled("Arial", 20, true, false, false, false);
  const CharFormat red = Styled("Times", 0, false, true, false, false, common::kClRed);
  // Five paragraph formats cycle, with two equal pairs among them, so neighbouring paragraphs
  // share a format in pairs, with a centred one in between.
  const ParaFormat formats[] = {ParaFormat(), ParaFormat(), ParaFormat{ParaAlign::kCenter, 0, 0, 0},
                                ParaFormat{ParaAlign::kLeft, 720, 0, 0}, ParaFormat{ParaAlign::kLeft, 720, 0, 0}};
  for (int i = 0; i < 40; ++i) {
    common::RtfParagraph& p = doc.paragraphs.emplace_back();
    p.format = formats[i % 5];
    // Paragraphs 3, 10, 17, 24, 31 and 38 stay empty.
    if (i % 7 == 3) continue;  // an empty paragraph
    p.Append(U"line " + std::u32string(1, U'a' + i % 26), plain);
    // Odd paragraphs get a bold run; paragraphs whose number is not a multiple of 3 get a red run
    // in Times with no size.
    if (i % 2) p.Append(U" bold", bold);
    p.Append(U" \U0001F600 ", plain);
    if (i % 3) p.Append(U"red", red);
    p.Append(U" end", plain);
  }
  return doc;
}

}  // namespace

TEST_F(RtfBridge, LoadsGiveTheModelBackWhateverTheFormatsOfParagraphsAndRuns) {
  const RtfDocument mixed = Mixed();
  RtfDocument breaks;
  // \n, \r, U+2029, U+FDD0 and U+FDD1 each come back as U+2028 within one paragraph.
  common::AppendLine(breaks, U"a\nb\rc\u2029d\uFDD0e\uFDD1f", CharFormat());
  RtfDocument brokenBack;
  common::AppendLine(brokenBack, U"a\u2028b\u2028c\u2028d\u2028e\u2028f", CharFormat());
  struct Case {
    const char* name;
    RtfDocument doc, expected;
    bool throughFile;  // the writer drops control characters, so only some go through a file
  } cases[] = {{"mixed", mixed, mixed, true}, {"empty", RtfDocument(), RtfDocument(), true},
               {"characters that end a block", breaks, brokenBack, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTextDocument qdoc;
    platform::qt::SetDocument(qdoc, c.doc);
    EXPECT_EQ(platform::qt::GetDocument(qdoc), c.expected);
    if (!c.throughFile) continue;
    // The same through a file's bytes into the control.
    platform::qt::LoadTextBytes(edit_, common::WriteRtf(c.doc, rtftest::Font("Arial", 20)), TextMode::kRich);
    // The control's model is compared with a write and read of the expected model, so only what
    // the file format carries is checked.
    const RtfDocument back = common::ReadRtf(common::WriteRtf(c.expected, rtftest::Font("Arial", 20)));
    EXPECT_EQ(platform::qt::GetDocument(*edit_.document()), back);
  }
}

// A load into a shown control lays out what is shown, not the whole document,
// before the first paint; the caret stays where the view is, at the start.
TEST_F(RtfBridge, LoadIntoAShownControlLaysOutLazily) {
  // 20,000 paragraphs, each with a bold run.
  std::string rtf = "{\\rtf1\\ansi ";
  for (int i = 0; i < 20000; ++i) rtf += "Line " + std::to_string(i) + " {\\b bold} text\\par\n";
  rtf += "}";
  QFont font = edit_.font();
  font.setPointSize(11);
  edit_.setFont(font);
  QTextFrameFormat root = edit_.document()->rootFrame()->frameFormat();
  root.setMargin(7);
  edit_.document()->rootFrame()->setFrameFormat(root);
  edit_.show();
  QApplication::processEvents();
  // A guarded pointer to the control's document before the load; it becomes null if that document
  // is deleted.
  QPointer<QTextDocument> before = edit_.document();

  platform::qt::LoadTextBytes(edit_, rtf, TextMode::kRich);
  // The paint happens at once: the first block has lines and the last has none.
  edit_.repaint();
  QTextDocument* doc = edit_.document();
  ASSERT_EQ(doc->blockCount(), 20000);
  EXPECT_GT(doc->firstBlock().layout()->lineCount(), 0);
  EXPECT_EQ(doc->lastBlock().layout()->lineCount(), 0);  // not laid out yet
  EXPECT_EQ(edit_.textCursor().position(), 0);
  // The control's settings carry over to the loaded document.
  EXPECT_EQ(doc->defaultFont().pointSize(), 11);
  EXPECT_DOUBLE_EQ(doc->rootFrame()->frameFormat().margin(), 7);
  EXPECT_FALSE(doc->isUndoAvailable());
  EXPECT_FALSE(doc->isModified());
  EXPECT_TRUE(doc->isUndoRedoEnabled());
  // The document it replaced is gone, and edits reach the new one.
  if (before != doc) EXPECT_TRUE(before.isNull());
  // One typed x emits one textChanged and lands at the start of the first block, so the control is
  // wired to the loaded document.
  QSignalSpy changed(&edit_, &QTextEdit::textChanged);
  edit_.setFocus();
  QTest::keyClicks(&edit_, "x");
  EXPECT_EQ(changed.count(), 1);
  EXPECT_TRUE(doc->isModified());
  EXPECT_EQ(doc->firstBlock().text(), "xLine 0 bold text");
  EXPECT_EQ(doc->lastBlock().text(), "Line 19999 bold text");
}

// Notes the document a control showed at each resize of its view.
class ViewResizes : public QObject {
 public:
  // The filter sits on the viewport and records the control's document at each Resize; With counts
  // how many of those records are for a given document.
  explicit ViewResizes(QTextEdit& edit) : edit_(edit) { edit.viewport()->installEventFilter(this); }
  int With(const QTextDocument* doc) const { return static_cast<int>(std::count(docs_.begin(), docs_.end(), doc)); }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Resize) docs_.push_back(edit_.document());
    // Returning the base result lets every event through.
    return QObject::eventFilter(o, e);
  }

 private:
  QTextEdit& edit_;
  std::vector<const QTextDocument*> docs_;
};

// A long document is laid out at the width it keeps: its scroll bar is there
// before the layout, so the view does not narrow under the loaded document
// (and lay all of a long paragraph out again). The control's own bar setting
// is kept, and a short document shows no bar.
TEST_F(RtfBridge, LoadLaysOutAtTheWidthTheScrollBarLeaves) {
  std::string oneParagraph = "{\\rtf1\\ansi ";
  // 3000 word pairs in one paragraph, and 500 short paragraphs.
  for (int i = 0; i < 3000; ++i) oneParagraph += "word {\\b bold} ";
  oneParagraph += "\\par}";
  std::string manyParagraphs = "{\\rtf1\\ansi ";
  for (int i = 0; i < 500; ++i) manyParagraphs += "Line {\\i " + std::to_string(i) + "}\\par\n";
  manyParagraphs += "}";
  const struct {
    const char* name;
    std::string rtf;
    Qt::ScrollBarPolicy policy;
    bool bar;
  } cases[] = {
      {"one long paragraph", oneParagraph, Qt::ScrollBarAsNeeded, true},
      {"many paragraphs", manyParagraphs, Qt::ScrollBarAsNeeded, true},
      {"short", "{\\rtf1\\ansi one {\\b two}\\par}", Qt::ScrollBarAsNeeded, false},
      {"bar never shown", oneParagraph, Qt::ScrollBarAlwaysOff, false},
  };
  edit_.show();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The control is cleared and settled before the filter goes on, so only resizes from this load
    // are counted.
    edit_.clear();
    edit_.setVerticalScrollBarPolicy(c.policy);
    QApplication::processEvents();
    ViewResizes resizes(edit_);
    platform::qt::LoadTextBytes(edit_, c.rtf, TextMode::kRich);
    QApplication::processEvents();
    EXPECT_EQ(edit_.verticalScrollBarPolicy(), c.policy);
    EXPECT_EQ(edit_.verticalScrollBar()->isVisible(), c.bar);
    // When the bar shows, no viewport resize happened while the loaded document was in the
    // control.
    if (c.bar) EXPECT_EQ(resizes.With(edit_.document()), 0);
    // The control's model matches what the reader makes of the same bytes.
    EXPECT_EQ(platform::qt::GetDocument(*edit_.document()), common::ReadRtf(c.rtf));
  }
}

// ---- the rich control's clipboard

TEST(RichTextEditClipboard, PasteTakesRtfFirstThenHtmlThenText) {
  // Each case lists the clipboard's formats, the blocks after pasting between A and B, and for RTF
  // the saved run sizes: A and B at the control's 9 pt (18), "one" and "two" with no size, and "!"
  // at 40.
  struct Case {
    const char* name;
    const char* rtf;
    const char* html;
    const char* text;
    QStringList blocks;
    int boldAt;    // a position in the text that is bold, -1: none
    std::vector<int> savedSizes;
  } cases[] = {
      {"rtf", "{\\rtf1\\ansi {\\b one}\\par \\qc two\\fs40 !\\par}", "<b>html</b>", "text",
       {"Aone", "two!B"}, 1, {18, 0, 0, 40, 18}},
      {"html", nullptr, "<b>html</b>", "text", {"AhtmlB"}, 1, {}},
      {"text", nullptr, nullptr, "text", {"AtextB"}, -1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::qt::RichTextEdit edit;
    QFont font("Courier New");
    font.setPointSize(9);
    edit.setFont(font);
    // The caret sits between A and B.
    QTextCursor(edit.document()).insertText("AB");
    QTextCursor at(edit.document());
    at.setPosition(1);
    edit.setTextCursor(at);
    // The clipboard takes ownership of the mime data.
    auto* mime = new QMimeData;
    if (c.rtf) mime->setData("text/rtf", c.rtf);
    if (c.html) mime->setHtml(c.html);
    mime->setText(c.text);
    QApplication::clipboard()->setMimeData(mime);
    edit.paste();
    QStringList blocks;
    for (QTextBlock b = edit.document()->begin(); b.isValid(); b = b.next()) blocks << b.text();
    EXPECT_EQ(blocks, c.blocks);
    if (c.boldAt >= 0) {
      QTextCursor probe(edit.document());
      // A cursor's char format is that of the character before it, so position boldAt + 1 reads
      // the character at boldAt.
      probe.setPosition(c.boldAt + 1);
      EXPECT_EQ(probe.charFormat().fontWeight(), QFont::Bold);
    }
    if (!c.savedSizes.empty()) {
      EXPECT_EQ(edit.document()->lastBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
      std::vector<int> sizes;
      for (const auto& p : common::ReadRtf(platform::qt::SaveTextBytes(edit, TextMode::kRich)).paragraphs)
        for (const auto& r : p.runs) sizes.push_back(r.format.halfPoints);
      EXPECT_EQ(sizes, c.savedSizes);
    }
    // One undo takes the paste back.
    edit.document()->undo();
    EXPECT_EQ(edit.toPlainText(), "AB");
  }
}

TEST(RichTextEditClipboard, CopyPutsTheSelectionOnTheClipboardAsRtf) {
  platform::qt::RichTextEdit edit;
  platform::qt::LoadTextBytes(edit, "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 plain {\\b bold}\\par \\qc {\\fs40 big}\\par}",
                              TextMode::kRich);
  QTextCursor sel(edit.document());
  // "plain " is 6 characters, so the selection runs from "bold" to the end: "bold", a paragraph
  // break and "big".
  sel.setPosition(6);
  sel.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  edit.setTextCursor(sel);
  edit.copy();
  const QMimeData* mime = QApplication::clipboard()->mimeData();
  // The copy offers RTF, HTML and plain text.
  ASSERT_TRUE(mime->hasFormat("text/rtf"));
  EXPECT_TRUE(mime->hasHtml());
  EXPECT_EQ(mime->text(), QString("bold\nbig"));
  const RtfDocument copied = common::ReadRtf(mime->data("text/rtf").toStdString());
  ASSERT_EQ(copied.paragraphs.size(), 2u);
  // The file's font table names Arial and gives the bold run no size, so it is copied with 0,
  // while "big" keeps 40 and its centring.
  EXPECT_EQ(copied.paragraphs[0].runs, (std::vector<common::RtfRun>{{U"bold", Styled("Arial", 0, true, false, false, false)}}));
  EXPECT_EQ(copied.paragraphs[1].runs, (std::vector<common::RtfRun>{{U"big", rtftest::Font("Arial", 40)}}));
  EXPECT_EQ(copied.paragraphs[1].format.align, ParaAlign::kCenter);
}
