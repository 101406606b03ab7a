// The rich-text bridge: models through a QTextDocument and back, real files
// loaded into a QTextEdit and saved again, plain mode, and appended lines.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <filesystem>

#include "common/cp1252.h"
#include "common/lines.h"
#include "common/rtf/reader.h"
#include "common/rtf/writer.h"
#include "platform/fake/fakes.h"
#include "platform/qt/convert.h"
#include "platform/qt/rich_load_guard.h"
#include "platform/qt/rtf_bridge.h"
#include "rtf_test_util.h"

using common::CharFormat;
using common::ParaAlign;
using common::ParaFormat;
using common::RtfDocument;
using rtftest::Styled;
using platform::qt::TextMode;

namespace {

// What the writer makes of runs that name no font: the control's font.
RtfDocument WithDefaults(RtfDocument doc, const CharFormat& defaults) {
  for (auto& p : doc.paragraphs) {
    std::vector<common::RtfRun> runs = std::move(p.runs);
    p.runs.clear();
    for (auto& r : runs) {
      if (r.format.fontName.empty()) r.format.fontName = defaults.fontName;
      if (r.format.halfPoints == 0) r.format.halfPoints = defaults.halfPoints;
      p.Append(r.text, r.format);
    }
  }
  return doc;
}

class RtfBridge : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    edit_.setObjectName("OutputEditor");
    QFont font("Courier New");
    font.setPixelSize(12);
    edit_.setFont(font);
    edit_.resize(420, 260);
  }
  std::string Path(const char* name) const { return QDir(dir_.path()).filePath(name).toStdString(); }

  QTemporaryDir dir_;
  QTextEdit edit_;
};

TEST_F(RtfBridge, ModelThroughDocumentIsTheSame) {
  RtfDocument doc;
  common::AppendLine(doc, U"Title \U0001F600", Styled("Times New Roman", 32, true, false, false, false),
                     ParaFormat{ParaAlign::kCenter, 0, 0, 0});
  common::RtfParagraph& p = doc.paragraphs.emplace_back();
  p.format = ParaFormat{ParaAlign::kJustify, 360, 720, 144};
  p.Append(U"plain\t", rtftest::Font("Arial", 20));
  p.Append(U"all\u2028styles", Styled("Arial", 21, true, true, true, true, common::Rgb(10, 20, 30)));
  p.Append(U" unnamed", CharFormat());
  doc.paragraphs.emplace_back();
  common::AppendLine(doc, U"right", rtftest::Font("Caf\xe9", 16), ParaFormat{ParaAlign::kRight, -150, 45, 0});
  doc.paragraphs.emplace_back();

  QTextDocument qdoc;
  platform::qt::SetDocument(qdoc, doc);
  EXPECT_EQ(qdoc.blockCount(), 5);
  EXPECT_EQ(platform::qt::GetDocument(qdoc), doc);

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
  EXPECT_DOUBLE_EQ(f.leftMargin(), 1080 / 15.0);
  EXPECT_DOUBLE_EQ(f.textIndent(), -720 / 15.0);
  EXPECT_DOUBLE_EQ(f.rightMargin(), 180 / 15.0);
  EXPECT_EQ(f.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  EXPECT_EQ(platform::qt::ParaFormatOf(f), doc.paragraphs[0].format);

  // A block format merged over another sets every indent, zeros included.
  QTextCursor cur(&qdoc);
  cur.mergeBlockFormat(platform::qt::ToBlockFormat(ParaFormat{ParaAlign::kLeft, 200, 0, 0}));
  EXPECT_EQ(platform::qt::ParaFormatOf(qdoc.firstBlock().blockFormat()), (ParaFormat{ParaAlign::kLeft, 200, 0, 0}));
}

TEST_F(RtfBridge, RealFilesLoadIntoTheEditAndSaveAgain) {
  for (const char* name : {"pandoc.rtf", "libreoffice.rtf", "richedit.rtf", "own.rtf"}) {
    SCOPED_TRACE(name);
    const std::string source = std::string(QUILLET_TEST_DATA) + "/rtf/" + name;
    const RtfDocument expected = common::ReadRtf(rtftest::Fixture(name));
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
    const CharFormat defaults = platform::qt::DefaultFormatOf(edit_);
    EXPECT_EQ(defaults, rtftest::Font("Courier New", 18));  // 12 px is 9 pt
    EXPECT_EQ(common::ReadRtf(saved), WithDefaults(expected, defaults));
  }
}

TEST_F(RtfBridge, RichLoadLooksRight) {
  ASSERT_TRUE(platform::qt::LoadTextFile(edit_, std::string(QUILLET_TEST_DATA) + "/rtf/libreoffice.rtf",
                                         TextMode::kRich));
  edit_.show();
  edit_.grab().save(QString::fromStdString(Path("rich_load.png")));
  if (qEnvironmentVariableIsSet("RTF_SAVE_GRAB")) edit_.grab().save(qEnvironmentVariable("RTF_SAVE_GRAB"));
  QTextBlock title = edit_.document()->firstBlock();
  EXPECT_EQ(title.text(), "Centred title");
  EXPECT_TRUE(title.begin().fragment().charFormat().font().bold());
  QTextBlock red = title.next();
  EXPECT_EQ(red.begin().fragment().charFormat().foreground().color(), QColor(255, 0, 0));
}

TEST_F(RtfBridge, PlainModeShowsRtfSourceAndSavesItBack) {
  const std::string bytes = rtftest::Fixture("richedit.rtf");
  ASSERT_TRUE(common::WriteFileAtomic(Path("source.rtf"), bytes));
  ASSERT_TRUE(platform::qt::LoadTextFile(edit_, Path("source.rtf"), TextMode::kPlain));
  EXPECT_TRUE(edit_.toPlainText().startsWith("{\\rtf1\\ansi\\ansicpg1252"));
  EXPECT_TRUE(edit_.toPlainText().contains("Caf\\'e9"));
  ASSERT_TRUE(platform::qt::SaveTextFile(edit_, Path("copy.rtf"), TextMode::kPlain));
  std::string copy;
  ASSERT_TRUE(common::ReadFileBytes(Path("copy.rtf"), copy));
  EXPECT_EQ(copy, bytes);  // its lines already end in CR LF
}

TEST_F(RtfBridge, RichModeReadsOtherFilesAsPlainText) {
  ASSERT_TRUE(common::WriteFileAtomic(Path("list.txt"), "caf\xe9\r\n{\\b x}\r\n"));
  ASSERT_TRUE(platform::qt::LoadTextFile(edit_, Path("list.txt"), TextMode::kRich));
  EXPECT_EQ(edit_.toPlainText(), QString::fromUtf8("café\n{\\b x}"));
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
  EXPECT_FALSE(platform::qt::LoadTextFile(edit_, Path("missing.rtf"), TextMode::kRich, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(edit_.toPlainText(), "kept");
  error.clear();
  EXPECT_FALSE(platform::qt::SaveTextFile(edit_, Path("no/such/folder/x.rtf"), TextMode::kRich, &error));
  EXPECT_FALSE(error.empty());
}

TEST_F(RtfBridge, LoadKeepsTheTextInset) {
  QTextFrameFormat root = edit_.document()->rootFrame()->frameFormat();
  root.setMargin(20);
  edit_.document()->rootFrame()->setFrameFormat(root);
  for (TextMode mode : {TextMode::kRich, TextMode::kPlain}) {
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
    for (size_t i = 0; i < lines.size(); ++i) joined += (i ? "\n" : "") + lines[i];
    EXPECT_EQ(platform::FromQString(shown), joined);
    EXPECT_EQ(edit_.document()->blockCount(), std::max<int>(1, static_cast<int>(lines.size())));
    EXPECT_DOUBLE_EQ(edit_.document()->rootFrame()->frameFormat().margin(), 12);
    EXPECT_FALSE(edit_.document()->isUndoAvailable());
    const std::string bytes = common::JoinLinesCrLf(lines);
    platform::qt::LoadTextBytes(edit_, bytes, TextMode::kPlain);
    EXPECT_EQ(edit_.toPlainText(), shown);
  }
}

TEST_F(RtfBridge, AppendedLinesKeepEmptyLinesAndFormats) {
  const CharFormat big = Styled("Arial", 28, true, false, false, false, common::kClRed);
  platform::qt::AppendLine(edit_, "", CharFormat());
  EXPECT_EQ(platform::qt::GetDocument(*edit_.document()).paragraphs.size(), 1u);
  platform::qt::AppendLine(edit_, "", CharFormat());
  platform::qt::AppendLine(edit_, "Caf\xe9", big);
  RtfDocument more;
  common::AppendLine(more, U"centred", CharFormat(), ParaFormat{ParaAlign::kCenter, 0, 0, 0});
  platform::qt::AppendDocument(edit_, more);
  EXPECT_EQ(edit_.toPlainText(), QString::fromUtf8("\n\nCafé\ncentred"));
  const RtfDocument doc = platform::qt::GetDocument(*edit_.document());
  ASSERT_EQ(doc.paragraphs.size(), 4u);
  EXPECT_EQ(doc.paragraphs[2].runs, (std::vector<common::RtfRun>{{U"Caf\u00e9", big}}));
  EXPECT_EQ(doc.paragraphs[3].format.align, ParaAlign::kCenter);

  // After a clear the first line is filled again.
  edit_.clear();
  platform::qt::AppendLine(edit_, "one", CharFormat());
  EXPECT_EQ(edit_.toPlainText(), "one");
  EXPECT_EQ(edit_.document()->blockCount(), 1);
}

}  // namespace

// ---- what a load cannot keep, and loading in one edit block

TEST_F(RtfBridge, LoadReportsLossesOnlyForRichRtf) {
  const std::string path = Path("pic.rtf");
  std::filesystem::copy_file(std::string(QUILLET_TEST_DATA) + "/rtf/losses/picture.rtf", path);
  common::RtfLosses losses;
  ASSERT_TRUE(platform::qt::LoadTextFile(edit_, path, TextMode::kRich, nullptr, &losses));
  EXPECT_TRUE(losses.pictures);
  EXPECT_EQ(edit_.toPlainText(), "Before the picture.\n\nAfter it.");
  // Plain mode shows the source itself: nothing is lost.
  ASSERT_TRUE(platform::qt::LoadTextFile(edit_, path, TextMode::kPlain, nullptr, &losses));
  EXPECT_FALSE(losses.Any());
}

TEST_F(RtfBridge, ManyRunsInOneParagraphLoadWithNothingToUndo) {
  common::RtfDocument doc;
  common::RtfParagraph& p = doc.paragraphs.emplace_back();
  for (int i = 0; i < 5000; ++i) p.Append(U"ab", Styled("Arial", 20, i % 2 == 0, false, false, false));
  QTextCursor typed(edit_.document());
  typed.insertText("typed first");
  ASSERT_TRUE(edit_.document()->isUndoAvailable());
  platform::qt::SetDocument(*edit_.document(), doc);
  EXPECT_FALSE(edit_.document()->isUndoAvailable());
  EXPECT_FALSE(edit_.document()->isModified());
  EXPECT_EQ(edit_.document()->blockCount(), 1);
  EXPECT_EQ(platform::qt::GetDocument(*edit_.document()), doc);
  // An edit after the load undoes to the loaded text, not further.
  QTextCursor after(edit_.document());
  after.insertText("x");
  edit_.document()->undo();
  EXPECT_EQ(platform::qt::GetDocument(*edit_.document()), doc);
  EXPECT_FALSE(edit_.document()->isUndoAvailable());
}

TEST(RichLoadNotice, TextsNameEveryKindInOrder) {
  common::RtfLosses l;
  EXPECT_EQ(platform::qt::LossNotice(l), "");
  l.pictures = l.tables = true;
  EXPECT_EQ(platform::qt::LossNotice(l),
            "This document holds pictures and tables that this editor cannot keep; saving it will drop them.");
  l.hiddenText = l.fieldTargets = l.footnotes = true;
  EXPECT_EQ(platform::qt::LossNotice(l),
            "This document holds pictures, tables, hidden text, field targets and footnotes that this editor "
            "cannot keep; saving it will drop them.");
  common::RtfLosses cp;
  cp.unknownCodePages = {936};
  EXPECT_EQ(platform::qt::LossNotice(cp),
            "This document is written in code page 936, which this editor cannot read; its text is shown as "
            "Windows-1252.");
  cp.footnotes = true;
  cp.unknownCodePages.push_back(932);
  EXPECT_EQ(platform::qt::LossNotice(cp),
            "This document holds footnotes that this editor cannot keep; saving it will drop them.\r"
            "This document is written in code pages 936 and 932, which this editor cannot read; its text is "
            "shown as Windows-1252.");
  EXPECT_EQ(platform::qt::SaveOverQuestion("/d/a.rtf", cp),
            "/d/a.rtf holds footnotes and text in code pages 936 and 932 that this editor cannot keep. Save over "
            "it all the same?");
}

TEST_F(RtfBridge, GuardAsksOnlyBeforeSavingOverTheLoadedFile) {
  const std::string loaded = Path("a.rtf");
  common::WriteFileAtomic(loaded, "x");
  common::RtfLosses l;
  l.tables = true;
  platform::FakeDialogs dialogs;
  platform::qt::RichLoadGuard guard;
  guard.Loaded(loaded, l);
  guard.Notify(dialogs);
  ASSERT_EQ(dialogs.Calls().size(), 1u);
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
