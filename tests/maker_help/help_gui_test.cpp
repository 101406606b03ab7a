// The help topics in the main window's help text, saving the shown topic,
// the grid help message, the never-shown windows and the shipped help texts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTextEdit>
#include <QTextFrame>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>

#include "common/lines.h"
#include "common/paths.h"
#include "common/rtf/reader.h"
#include "maker/gui/secondary_windows.h"
#include "platform/qt/controls.h"
#include "platform/qt/rtf_bridge.h"
#include "tests/maker_help/help_fixture.h"

namespace {

using maker_test::ShippedText;

class HelpTest : public maker_test::HelpWindowFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(HelpWindowFixture::SetUp());
    Start();
  }
  QTextEdit* Help() { return Control<QTextEdit>("HelpFile"); }
  // Uses isHidden rather than isVisible, so the answer is the control's own hidden state even when
  // a parent window is not on screen.
  bool Shown(const char* name) { return !Control(name)->isHidden(); }
  std::vector<std::string> Messages() { return fake.dialogs.MessageTexts(); }
  void Shot(const std::string& name, QWidget* w) {
    // Screenshots are saved only when QUILLET_SHOTS names a folder; with it unset, nothing is
    // written and the tests need no folder.
    if (const char* folder = std::getenv("QUILLET_SHOTS"))
      w->grab().save(QString::fromStdString(std::string(folder) + "/" + name + ".png"));
  }
};

TEST_F(HelpTest, StartShowsBasicsWithTheInset) {
  // The start may warn about the missing settings file, but help1 was copied in by the fixture, so
  // no start message may mention it.
  for (const std::string& m : startMessages) EXPECT_EQ(m.find("help1"), std::string::npos) << m;
  EXPECT_EQ(form->CurrentHelpFile, Folder() + "help1.rtf");
  EXPECT_TRUE(Help()->toPlainText().startsWith("Basics"));
  // The root frame's left margin of 2 is the text inset; the next test checks that it and the top
  // margin survive every topic load.
  EXPECT_EQ(Help()->document()->rootFrame()->frameFormat().leftMargin(), 2);
}

// The cases and the before steps are paired by index, so their orders must match; Basics comes
// last so that its file is loaded from a view other than the start one.
TEST_F(HelpTest, EachTopicReplacesTheViewAndKeepsTheInset) {
  struct Case {
    const char* item;
    const char* file;
    const char* title;
  } cases[] = {{"heProcess1", "help2.rtf", "The Process"},
               {"Advanced1", "help3.rtf", "Advanced"},
               {"MoreTipsShortcuts1", "help4.rtf", "More Tips & Shortcuts"},
               {"Basics1", "help1.rtf", "Basics"}};
  // Each topic from another view: the settings text, the output view, the
  // grid view's controls and a word list showing in the list area.
  const std::function<void()> before[] = {
      [&] { form->IniFile2Click(); },
      [&] { QTest::mouseClick(Control<QWidget>("OutPutViewButton"), Qt::LeftButton); },
      [&] { form->Core().QuotesEditorDblClick("Tim@@I met a man"); QTest::mouseClick(Control<QWidget>("GridButton"), Qt::LeftButton); },
      [&] { form->Wordlist1ButtonClick(); },
  };
  Control<QTextEdit>("OutputEditor")->setPlainText("one\ntwo\nthree");
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.item);
    before[i]();
    // Cleared after the before step, so only messages from the topic load itself are checked.
    fake.dialogs.Clear();
    // Read before the trigger, because which list stays shown after the switch depends on what was
    // showing before it.
    const bool listShowing = !Control<QWidget>("Wordlist1")->isHidden();
    Trigger(c.item);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(form->CurrentHelpFile, Folder() + c.file);
    EXPECT_TRUE(Help()->toPlainText().startsWith(c.title));
    EXPECT_EQ(Help()->document()->rootFrame()->frameFormat().leftMargin(), 2);
    EXPECT_EQ(Help()->document()->rootFrame()->frameFormat().topMargin(), 2);
    EXPECT_TRUE(Shown("HelpFile"));
    for (const char* hidden : {"IniFile", "OutputEditor", "QuotesEditor", "KeyWords", "PuzzleGrid"})
      EXPECT_FALSE(Shown(hidden)) << hidden;
    // The char pool grid and the conditions stay beside the help, while the title edit is hidden.
    EXPECT_TRUE(Shown("CharPoolGrid"));
    EXPECT_TRUE(Shown("Conditions"));
    EXPECT_FALSE(Shown("TitleEdit"));
    // A list that shows stays; with none, the clue list comes.
    EXPECT_TRUE(Shown(listShowing ? "Wordlist1" : "Cluelist"));
    // The caption names the list on top in the list area.
    std::string caption = " List of Clues ";
    // With the clue list hidden, the caption names the highest-numbered shown word list, found by
    // counting down from 4 and stopping at 1; for example, with only list 1 shown, n goes 4, 3, 2,
    // 1 and the caption is the file name of WordListFiles[1] followed by " - 0 items ".
    if (!Shown("Cluelist")) {
      int n = 4;
      while (n > 1 && !Shown(("Wordlist" + std::to_string(n)).c_str())) --n;
      caption = common::ExtractFileName(form->WordListFiles[n]) + " - 0 items ";
    }
    EXPECT_EQ(Control<QLabel>("ListLabel")->text().toStdString(), caption);
    // Lets pending layout and paint events run before the grab, so the shot shows the new topic.
    QApplication::processEvents();
    // c.file[4] is the digit of "helpN.rtf", so the shots are named maker-help1 to maker-help4.
    Shot(std::string("maker-help") + c.file[4], form.get());
  }
}

TEST_F(HelpTest, BadTopicFilesAreReportedAndTheShownTextStays) {
  const QString shown = Help()->toPlainText();
  // With help2 gone, the load reports the full path and leaves both the shown text and
  // CurrentHelpFile on help1.
  std::filesystem::remove(Folder() + "help2.rtf");
  Trigger("heProcess1");
  EXPECT_EQ(Messages(), std::vector<std::string>{"Cannot find file " + Folder() + "help2.rtf"});
  EXPECT_EQ(Help()->toPlainText(), shown);
  EXPECT_EQ(form->CurrentHelpFile, Folder() + "help1.rtf");

  // Root reads every file: a file whose read fails stands in for one
  // without read rights.
  fake.dialogs.Clear();
  std::filesystem::remove(Folder() + "help3.rtf");
  // Opening this link succeeds but reading it fails, so the load-failure message is expected here
  // instead of the not-found one.
  std::filesystem::create_symlink("/proc/self/mem", Folder() + "help3.rtf");
  Trigger("Advanced1");
  EXPECT_EQ(Messages(), std::vector<std::string>{"Could not load file "});
  EXPECT_EQ(Help()->toPlainText(), shown);
  EXPECT_EQ(form->CurrentHelpFile, Folder() + "help1.rtf");

  // Junk shows as whatever it reads as.
  fake.dialogs.Clear();
  // Three malformed inputs; the second gives its length explicitly so that its leading NUL byte
  // does not cut the string to nothing, and the literal's trailing NUL is kept as well.
  const std::string junks[] = {std::string("{\\rtf1{{{{\\b\\'zz\\u-99999?\\bin999999 "),
                               std::string("\0\xff\x81{}\\", 7), std::string("{\\rtf")};
  for (const std::string& junk : junks) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the trigger reads the file.
    std::ofstream(Folder() + "help4.rtf", std::ios::binary) << junk;
    Trigger("MoreTipsShortcuts1");
    // Junk still counts as loaded: there is no message, and the current file moves to help4
    // whatever text shows.
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(form->CurrentHelpFile, Folder() + "help4.rtf");
  }
}

TEST_F(HelpTest, SaveHelpfileWritesTheShownTopic) {
  Trigger("heProcess1");
  // Accepting the dialog with its preset name writes over the shown topic's own file in the
  // program folder.
  fake.dialogs.AnswerFile(true);  // the preset name
  Trigger("SaveHelpfile1");
  ASSERT_FALSE(fake.dialogs.Calls().empty());
  EXPECT_EQ(fake.dialogs.Calls().back().kind, platform::DialogCall::Kind::Save);
  // The save dialog is preset to the path of the topic currently shown.
  EXPECT_EQ(fake.dialogs.Calls().back().text, Folder() + "help2.rtf");
  EXPECT_TRUE(Messages().empty());
  QTextEdit back;
  // Reading the saved file back into a separate edit and comparing both plain text and the
  // platform's document form checks that formatting, not only words, round-trips.
  ASSERT_TRUE(platform::qt::LoadTextFile(back, Folder() + "help2.rtf", platform::qt::TextMode::kRich));
  EXPECT_EQ(back.toPlainText(), Help()->toPlainText());
  EXPECT_EQ(platform::qt::GetDocument(*back.document()), platform::qt::GetDocument(*Help()->document()));

  fake.dialogs.Clear();
  // A cancelled save dialog writes nothing and shows no message.
  fake.dialogs.AnswerFile(false);
  Trigger("SaveHelpfile1");
  EXPECT_TRUE(Messages().empty());

  // A path under a folder that does not exist makes the write fail, and that is reported.
  fake.dialogs.AnswerFile(true, Folder() + "no/such/folder/h.rtf");
  Trigger("SaveHelpfile1");
  EXPECT_EQ(Messages(), std::vector<std::string>{"Could not save file "});
}

TEST_F(HelpTest, GridHelpExplainsTheColoursInOneMessage) {
  Trigger("GridHelp");
  ASSERT_EQ(fake.dialogs.Calls().size(), 1u);
  const platform::DialogCall& call = fake.dialogs.Calls()[0];
  EXPECT_EQ(call.msgKind, platform::MsgKind::Plain);
  const std::string& text = call.text;
  // rfind with position 0 can only match at the start, so a result of 0 means the text begins with
  // this sentence.
  EXPECT_EQ(text.rfind("You can swap any cell's label with any other having the same letter.\r\r", 0), 0u);
  // Lines are broken with carriage returns only, and no more than two in a row, so there is at
  // most one blank line between paragraphs.
  EXPECT_EQ(text.find('\n'), std::string::npos);
  EXPECT_EQ(text.find("\r\r\r"), std::string::npos);
  // A length within 40 of 915 catches a paragraph that is lost or doubled without pinning the
  // exact wording.
  EXPECT_NEAR(static_cast<double>(text.size()), 915, 40);
  for (const char* colour : {"DARK GREY", "BLUE", "RED", "VERY LIGHT GREY", "yellow on dark blue", "white"})
    EXPECT_NE(text.find(colour), std::string::npos) << colour;
}

// The windows made at start and never shown stay hidden through the start.
TEST(NeverShownWindows, AreMadeAtStartAndStayHidden) {
  // The windows are made without the main window; processing events lets any queued show happen,
  // so the visibility check would see it.
  maker_gui::SecondaryWindows windows = maker_gui::CreateSecondaryWindows();
  QApplication::processEvents();
  struct Case {
    QWidget* window;
    const char* caption;
  } cases[] = {{windows.YesNoForm1.get(), "Yes or No?"},
               {windows.InputForm1.get(), "Input String"},
               {windows.SplashForm.get(), "Quillet Puzzle Maker 3.0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(c.window->windowTitle().toStdString(), c.caption);
    EXPECT_FALSE(c.window->isVisible());
  }
  auto* splash = windows.SplashForm.get();
  EXPECT_EQ(splash->size(), QSize(529, 242));
  EXPECT_EQ(splash->palette().color(QPalette::Window), QColor(0xA6, 0xCA, 0xF0));
  ASSERT_NE(splash->SplashLabel1, nullptr);
  EXPECT_EQ(splash->SplashLabel1->text(), "Quillet 3.0");
  EXPECT_EQ(splash->SplashLabel1->font().pixelSize(), 64);
  EXPECT_EQ(splash->SplashLabel1->font().family(), "Arial");
}

// ---------------------------------------------------------------- the texts

struct ShippedFile {
  const char* path;
  const char* mustSay;  // a phrase the text holds
};
// Each shipped file is paired with a phrase its text must hold, which proves that the file read as
// the right text.
const ShippedFile kTexts[] = {
    {"maker/res/help1.rtf", "author@work@quotation"},  {"maker/res/help2.rtf", "Heuristic Search"},
    {"maker/res/help3.rtf", "quillet.ini"},            {"maker/res/help4.rtf", "Puzzle Hotkeys"},
    {"maker/res/Help6.rtf", "Expunge"},                {"maker/res/QuoteWindow.rtf", "double-click a quote line"},
    {"lexbin/res/LHelp1.rtf", "Split 26"},             {"penloft/res/THelp1.rtf", "Esc"},
};

std::string ReadShipped(const std::string& relative) {
  std::string bytes;
  // EXPECT rather than ASSERT, so a missing file is reported and empty bytes are returned; the
  // ASSERT on LooksLikeRtf that follows then ends the test.
  EXPECT_TRUE(common::ReadFileBytes(ShippedText(relative), bytes)) << relative;
  return bytes;
}

std::string ToUtf8(const std::u32string& s) {
  // The code points go through QString to UTF-8, so characters beyond ASCII compare correctly with
  // the literal phrases.
  return QString::fromUcs4(s.data(), static_cast<qsizetype>(s.size())).toStdString();
}

TEST(ShippedHelpTexts, ReadWholeInFontsTheSystemHasAndNameNoOtherProgram) {
  const std::set<std::string> fonts = {"Liberation Sans", "Liberation Serif", "DejaVu Sans"};
  for (const ShippedFile& f : kTexts) {
    SCOPED_TRACE(f.path);
    const std::string bytes = ReadShipped(f.path);
    ASSERT_TRUE(common::LooksLikeRtf(bytes));
    // Each file must declare the 1252 code page in its header.
    EXPECT_NE(bytes.find("\\ansicpg1252"), std::string::npos);
    common::RtfLosses losses;
    const common::RtfDocument doc = common::ReadRtf(bytes, &losses);
    // The reader records into losses anything it could not keep; no file may have any.
    EXPECT_FALSE(losses.Any());
    std::string text;
    for (const common::RtfParagraph& p : doc.paragraphs) {
      // Paragraphs are joined with newlines, and every run's font must be one of the three above.
      text += ToUtf8(p.Text()) + "\n";
      for (const common::RtfRun& r : p.runs) EXPECT_TRUE(fonts.count(r.format.fontName)) << r.format.fontName;
    }
    EXPECT_NE(text.find(f.mustSay), std::string::npos);
    // The texts speak of this program as it runs here, not of the desktop it came from.
    for (const char* word : {"Delphi", "Windows"})
      EXPECT_EQ(text.find(word), std::string::npos) << word;
  }
}

TEST_F(HelpTest, EachTextFitsItsPane) {
  // The start text in the quote window, without a scroll bar.
  std::filesystem::copy_file(ShippedText("maker/res/QuoteWindow.rtf"), Folder() + "QuoteWindow.rtf");
  // The quote window's text is read at start, so the window is rebuilt after the file is copied
  // in.
  form.reset();
  Start();
  auto* quote = Control<QTextEdit>("QuoteWindow");
  EXPECT_EQ(quote->size(), QSize(425, 82));
  QApplication::processEvents();
  // A document no taller than the viewport means that no vertical scroll bar is needed.
  EXPECT_LE(quote->document()->size().height(), quote->viewport()->height());
  EXPECT_GE(quote->document()->blockCount(), 2);
  Shot("maker-quote-window", quote);
  // No help topic needs a sideways scroll in its pane.
  for (const char* item : {"Basics1", "heProcess1", "Advanced1", "MoreTipsShortcuts1"}) {
    SCOPED_TRACE(item);
    Trigger(item);
    QApplication::processEvents();
    // An ideal width within the viewport means that no line needs a horizontal scroll.
    EXPECT_LE(Help()->document()->idealWidth(), Help()->viewport()->width());
  }
}

// The texts of the other panes, each in an edit of its pane's size and inset:
// no sideways scroll, and a screenshot to look at.
TEST(ShippedHelpTexts, FitTheirPanes) {
  struct Case {
    const char* path;
    const char* shot;
    QSize pane;
    int sideInset;
  } cases[] = {{"maker/res/Help6.rtf", "maker-weeder-help", {353, 405}, 0},
               {"lexbin/res/LHelp1.rtf", "lexbin-help", {500, 420}, 12},
               {"penloft/res/THelp1.rtf", "penloft-help", {786, 540}, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    QTextEdit pane;
    pane.resize(c.pane);
    // With the bar off, it takes no room, and the check rests on idealWidth against the full
    // viewport width.
    pane.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ASSERT_TRUE(platform::qt::LoadTextFile(pane, ShippedText(c.path), platform::qt::TextMode::kRich));
    platform::SetTextInset(&pane, c.sideInset, 2, c.sideInset, 2);
    pane.show();
    QApplication::processEvents();
    EXPECT_LE(pane.document()->idealWidth(), pane.viewport()->width());
    if (const char* folder = std::getenv("QUILLET_SHOTS"))
      pane.grab().save(QString::fromStdString(std::string(folder) + "/" + c.shot + ".png"));
  }
}

// Every key of the menus has its line in the shortcut topic ("key<TAB>what
// it runs", naming the item's caption), and every such line a key in use.
TEST_F(HelpTest, TheShortcutTopicListsEveryKeyOfTheMenus) {
  // A multimap, because one key may sit on several items.
  std::multimap<std::string, std::string> inMenus;  // key -> caption
  for (QMenu* m : form->findChildren<QMenu*>())
    for (QAction* a : m->actions())
      if (!a->shortcut().isEmpty())
        inMenus.emplace(a->shortcut().toString(QKeySequence::PortableText).toStdString(),
                        a->text().replace("&&", "\x01").remove('&').replace("\x01", "&").toStdString());
  // More than 30 keys, so a menu scan that found nothing or only part of the menus cannot pass.
  ASSERT_GT(inMenus.size(), 30u);

  std::multimap<std::string, std::string> inText;
  const common::RtfDocument doc = common::ReadRtf(ReadShipped("maker/res/help4.rtf"));
  for (const common::RtfParagraph& p : doc.paragraphs) {
    const std::string line = ToUtf8(p.Text());
    const size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    // Each paragraph with a tab becomes key to rest of line; paragraphs without a tab are headings
    // or prose and are skipped.
    inText.emplace(line.substr(0, tab), line.substr(tab + 1));
  }
  for (const auto& [key, caption] : inMenus) {
    SCOPED_TRACE(key + " " + caption);
    bool found = false;
    // A menu key passes if any text line for that key contains the item's caption.
    for (auto [it, end] = inText.equal_range(key); it != end; ++it) found = found || it->second.find(caption) != std::string::npos;
    EXPECT_TRUE(found);
  }
  // Equal counts, together with every text key being in use, make the lines and the menu keys
  // match one to one.
  EXPECT_EQ(inText.size(), inMenus.size());
  for (const auto& entry : inText) EXPECT_TRUE(inMenus.count(entry.first)) << entry.first;
}

}  // namespace
