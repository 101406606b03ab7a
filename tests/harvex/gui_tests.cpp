// The harvex window run headless with the fake ports: the three steps, the
// filters and styles in the report pane, the save question, the preview and
// the help pane, driven through the controls.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextFrame>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/lines.h"
#include "common/paths.h"
#include "harvex/gui/report_window.h"
#include "harvex/gui/report_pane.h"
#include "platform/fake/fakes.h"
#include "platform/qt/controls.h"
#include "platform/qt/convert.h"
#include "platform/qt/lines_text_edit.h"
#include "platform/qt/testing/real_file_dialogs.h"

namespace {

namespace fs = std::filesystem;

// Builds the path of a named fixture under the harvex folder of QUILLET_TEST_DATA, which is fixed
// when the tests are built.
std::string Fixture(const std::string& name) { return std::string(QUILLET_TEST_DATA) + "/harvex/" + name; }

// The file is opened in binary mode so that "\r\n" line ends reach the caller byte for byte, which
// the save tests compare exactly. A file that cannot be opened gives back an empty string.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A window over a private folder holding copies of the fixtures; the current
// folder is restored afterwards.
class HarvexWindow : public ::testing::Test {
 protected:
  // Each test gets a fresh temporary folder with its own copies of the fixtures. A test may then
  // delete, replace or add files without touching the fixtures or any other test.
  void SetUp() override {
    savedDir_ = common::GetCurrentDir();
    // mkdtemp needs a template that ends in six X characters and rewrites them in place. That is
    // why the template is kept in a writable std::string and tmpl.data() is passed.
    std::string tmpl = (fs::temp_directory_path() / "harvex-gui-XXXXXX").string();
    folder_ = mkdtemp(tmpl.data());
    // StartsWithItsCaptionsAndDefaults expects exactly these names in sorted order, and
    // TableOfFilesInBothStylesAndFilters counts them through its Shift-click range. Adding a
    // fixture here means changing both.
    for (const char* f : {"binary.bin", "complete.qlt", "demo.qlt", "empty.qlt", "fitonly.qlt", "multi.qlt",
                          "notes.txt", "notitle.qlt", "old30.qlt", "partial.qlt"})
      fs::copy_file(Fixture(f), folder_ + "/" + f);
    // The current folder is changed before the window is built.
    // ChosenFolderBecomesTheCurrentFolder relies on this: a bare name given to the save dialog is
    // written relative to the current folder.
    common::SetCurrentDir(folder_);
    // The window is given the fake ports, so its dialogs, busy cursor, event pump and clock are
    // fakes that the tests script and inspect through fakes_.
    form_ = std::make_unique<harvex::TForm1>(fakes_.ports());
    form_->show();
    // Clicks sent by QTest need the window mapped and laid out. The ASSERT stops the test here
    // rather than letting later clicks miss.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    // Pointing the folder list at the private folder is what fills the file list the tests click
    // in.
    Folders()->SetDirectory(folder_);
  }
  void TearDown() override {
    // The window is destroyed first, then the current folder is put back, and only then is the
    // private folder removed. The process therefore never sits in a folder that no longer exists.
    form_.reset();
    common::SetCurrentDir(savedDir_);
    fs::remove_all(folder_);
  }

  template <class T>
  T* Find(const char* name) {
    // Widgets are looked up by object name, so these strings must match the names the window gives
    // its controls. A missing widget is reported with its name and comes back as null.
    T* w = form_->findChild<T*>(QString::fromLatin1(name));
    EXPECT_TRUE(w) << name;
    return w;
  }
  platform::FolderListBox* Folders() { return Find<platform::FolderListBox>("DirectoryListBox1"); }
  platform::FileListBox* Files() { return Find<platform::FileListBox>("FileListBox1"); }
  QTextEdit* Memo() { return Find<QTextEdit>("Memo1"); }
  void Click(const char* button) { QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton); }
  void Choose(const char* option) { QTest::mouseClick(Find<QRadioButton>(option), Qt::LeftButton, {}, QPoint(5, 5)); }

  QListWidgetItem* FileItem(const std::string& name) {
    // Matches the shown name exactly. The EXPECT reports a name that is absent or shown twice, and
    // value(0) gives null when nothing matched.
    QList<QListWidgetItem*> items = Files()->findItems(QString::fromStdString(name), Qt::MatchExactly);
    EXPECT_EQ(items.size(), 1) << name;
    return items.value(0);
  }
  void ClickFile(const std::string& name, Qt::KeyboardModifiers mods = {}) {
    QListWidgetItem* item = FileItem(name);
    ASSERT_TRUE(item);
    // Scrolling first matters in long lists. The visualItemRect of an item outside the view lies
    // outside the viewport, and a click there would land on nothing.
    Files()->scrollToItem(item);
    // The click goes to the viewport in the viewport's own coordinates, with Ctrl or Shift passed
    // through, so selection behaves as it does for a user.
    QTest::mouseClick(Files()->viewport(), Qt::LeftButton, mods, Files()->visualItemRect(item).center());
  }
  // Gathers the named files with Ctrl-clicks and step 1.
  void Gather(const std::vector<std::string>& names) {
    // The first name gets a plain click, which replaces any earlier selection; the rest are
    // Ctrl-clicked to add to it. Button1 then appends the selection to the gathered list in the
    // file list's order, not in the order of names given here.
    bool first = true;
    for (const std::string& n : names) {
      ClickFile(n, first ? Qt::KeyboardModifiers() : Qt::ControlModifier);
      first = false;
    }
    Click("Button1");
  }
  // Gives the full path of a name in the private folder, as both the gathered list and the report
  // show it.
  std::string Path(const std::string& name) const { return folder_ + "/" + name; }
  std::vector<std::string> MemoLines() { return harvex::gui::PaneLines(*Memo()); }

  // Declared before form_, so members are destroyed with the window first and the fakes whose
  // ports it holds after it.
  platform::FakePorts fakes_;
  std::unique_ptr<harvex::TForm1> form_;
  // savedDir_ keeps the current folder from before SetUp so TearDown can put it back.
  std::string folder_, savedDir_;
};

// Pictures of the window for a person to look at, when HARVEX_SHOTS names a folder.
void SaveShot(QWidget& w, const char* name) {
  // Without HARVEX_SHOTS nothing is grabbed or written, so the tests need no folder for pictures.
  if (const char* dir = std::getenv("HARVEX_SHOTS")) w.grab().save(QString::fromLocal8Bit(dir) + "/" + name);
}

// Lines as one text for a pane, one paragraph each.
QString Joined(const std::vector<std::string>& lines) {
  // Joining with '\n' makes setPlainText create one paragraph per line. So n lines give n
  // paragraphs, and PaneLines gives the same vector back; an empty vector gives an empty text.
  QStringList list;
  for (const std::string& l : lines) list << QString::fromStdString(l);
  return list.join(QChar(u'\n'));
}

// These are the nine lines of the report-style record of demo.qlt numbered n: the numbered path,
// the title, the quote, the acrostic, the word and clue counts, blank lines between them, and the
// closing rule. The counts of nine lines per record used below come from this layout.
std::vector<std::string> DemoRecord(const std::string& path, int n) {
  return {std::to_string(n) + ". " + path, "Title: Demo", "", "\"I met a man\"", "", "Acrostic: Tim ",
          "1 of 3 words fit, 3 clues done", "", "-----------------------------"};
}

}  // namespace

TEST_F(HarvexWindow, StartsWithItsCaptionsAndDefaults) {
  EXPECT_EQ(form_->windowTitle(), "Harvex : Quillet 3.0 Puzzle File Information Extractor");
  struct Case {
    const char* name;
    const char* text;
  } buttons[] = {{"Button1", "Get Selected"},     {"HarvexButton", "Harvex"},        {"Button2", "Save Culled List"},
                 {"Button4", "Help"},             {"ClearSelected", "(Clear Selected)"}, {"Button3", "(Clear Report)"},
                 {"Button5", "Reset Numbering"}};
  // SCOPED_TRACE tags any failure inside the loop with the button's object name.
  for (const Case& c : buttons) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Find<QPushButton>(c.name)->text(), c.text);
  }
  EXPECT_EQ(Find<QRadioButton>("AllButton")->text(), "All ");
  EXPECT_TRUE(Find<QRadioButton>("AllButton")->isChecked());
  EXPECT_TRUE(Find<QRadioButton>("StyleGroupItem0")->isChecked());
  EXPECT_EQ(Find<QRadioButton>("StyleGroupItem1")->text(), "Data");
  // Of the two editor panes only Editor2, the preview, shows at start; Editor1 and the help pane
  // are hidden.
  EXPECT_FALSE(Find<QTextEdit>("Editor1")->isVisible());
  EXPECT_TRUE(Find<QTextEdit>("Editor2")->isVisible());
  EXPECT_FALSE(Find<QTextEdit>("Help1")->isVisible());
  EXPECT_FALSE(Find<QListWidget>("Worklist")->isVisible());
  // A fresh window offers output.txt to the save dialog and numbers its first record 1.
  EXPECT_EQ(form_->OutputFileName(), "output.txt");
  EXPECT_EQ(form_->RecordCounter(), 1);
  // The file list shows every file of the folder, whatever its extension, sorted by name.
  EXPECT_EQ(Files()->FileNames(),
            (std::vector<std::string>{"binary.bin", "complete.qlt", "demo.qlt", "empty.qlt", "fitonly.qlt", "multi.qlt",
                                      "notes.txt", "notitle.qlt", "old30.qlt", "partial.qlt"}));
}

TEST_F(HarvexWindow, GetSelectedAppendsFullPathsEveryTime) {
  // Gathering the same two files twice appends them twice: the gathered list keeps duplicates and
  // shows full paths.
  Gather({"demo.qlt", "partial.qlt"});
  Gather({"demo.qlt", "partial.qlt"});
  EXPECT_EQ(platform::ListItems(Find<QListWidget>("SelectedFilesList")),
            (std::vector<std::string>{Path("demo.qlt"), Path("partial.qlt"), Path("demo.qlt"), Path("partial.qlt")}));
  Click("ClearSelected");
  EXPECT_EQ(Find<QListWidget>("SelectedFilesList")->count(), 0);
}

TEST_F(HarvexWindow, ReportRunOnTheDemoFile) {
  Gather({"demo.qlt"});
  Click("HarvexButton");
  // A report run writes a header with the count, a blank line, then one nine-line record per
  // puzzle.
  std::vector<std::string> want = {"Quillet 3.0 Report on: 1 puzzles", ""};
  for (const std::string& l : DemoRecord(Path("demo.qlt"), 1)) want.push_back(l);
  EXPECT_EQ(MemoLines(), want);
  EXPECT_FALSE(form_->Memo1PlainText());
  EXPECT_EQ(Find<QLabel>("CurrentFileLabel")->text(), "demo.qlt");
  // One record moved the counter from 1 to 2, so a later run continues from record 2.
  EXPECT_EQ(form_->RecordCounter(), 2);
  ClickFile("demo.qlt");
  SaveShot(*form_, "harvex.png");

  // Each row in its own font, size and colour.
  struct Row {
    int block;
    const char* family;
    int points;
    QColor color;
  } rows[] = {{2, "Courier New", 10, Qt::red},       {3, "Arial", 10, Qt::black}, {5, "Times New Roman", 12, Qt::black},
              {7, "Arial", 10, QColor(0, 0, 255)}, {8, "Courier New", 10, Qt::black}};
  // Blocks count from the header at 0. Block 2 is the numbered path, 3 the title, 5 the quote, 7
  // the acrostic and 8 the word and clue counts, each checked by the format of its first fragment.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.block);
    QTextBlock block = Memo()->document()->findBlockByNumber(r.block);
    QTextCharFormat f = block.begin().fragment().charFormat();
    EXPECT_EQ(f.font().family(), r.family);
    EXPECT_EQ(f.font().pointSize(), r.points);
    EXPECT_EQ(f.foreground().color(), r.color);
  }
}

TEST_F(HarvexWindow, FiltersOnTheDemoFile) {
  struct Case {
    const char* option;
    const char* header;
  } cases[] = {{"CompletedOnlyButton", "Quillet 3.0 Report on: 0 completed puzzles"},
               {"IncompleteOnlyButton", "Quillet 3.0 Report on: 0 unfinished puzzles"}};
  // demo.qlt counts as neither completed nor unfinished, so each filter gives a header with 0 and
  // no records.
  Gather({"demo.qlt"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    // Clearing the report before each case keeps that case's header in the pane's first line.
    Click("Button3");
    Choose(c.option);
    Click("HarvexButton");
    EXPECT_EQ(MemoLines(), (std::vector<std::string>{c.header, ""}));
  }
}

TEST_F(HarvexWindow, DataRunAndRunsThatAppend) {
  Gather({"demo.qlt"});
  Choose("StyleGroupItem1");
  Click("HarvexButton");
  // A data-style run leaves the pane in plain-text mode, unlike the report run in
  // ReportRunOnTheDemoFile.
  EXPECT_TRUE(form_->Memo1PlainText());
  Choose("StyleGroupItem0");
  Click("HarvexButton");
  // The data record is eight lines: the bare path, title, quote, acrostic letters, three numbers
  // and a blank. The report run's record is appended below it and is still numbered 1, so the data
  // run did not move the counter.
  std::vector<std::string> want = {"Quillet 3.0 Report on: 1 puzzles", "", Path("demo.qlt"), "Title: Demo",
                                   "\"I met a man\"", "Tim ", "1", "3", "3", "",
                                   "Quillet 3.0 Report on: 1 puzzles", ""};
  for (const std::string& l : DemoRecord(Path("demo.qlt"), 1)) want.push_back(l);
  EXPECT_EQ(MemoLines(), want);
  // The data lines are set in the font family of ReportLabel.
  EXPECT_EQ(Memo()->document()->findBlockByNumber(2).begin().fragment().charFormat().font().family(),
            Find<QLabel>("ReportLabel")->font().family());
}

TEST_F(HarvexWindow, TableOfFilesInBothStylesAndFilters) {
  // Every file of the folder: puzzles complete, partial, untitled, with several
  // markers, of the older layout, and files that are no puzzles at all.
  ClickFile("binary.bin");
  // A plain click on the first name and a Shift-click on the last select the whole sorted list, so
  // all ten files are gathered.
  ClickFile("partial.qlt", Qt::ShiftModifier);
  Click("Button1");
  ASSERT_EQ(Find<QListWidget>("SelectedFilesList")->count(), 10);
  struct Case {
    const char* style;
    const char* filter;
    std::string header;
    size_t lines;
  } cases[] = {
      {"StyleGroupItem0", "AllButton", "Quillet 3.0 Report on: 7 puzzles", 2 + 7 * 9},
      {"StyleGroupItem1", "AllButton", "Quillet 3.0 Report on: 7 puzzles", 2 + 7 * 8},
      {"StyleGroupItem0", "CompletedOnlyButton", "Quillet 3.0 Report on: 3 completed puzzles", 2 + 3 * 9},
      {"StyleGroupItem1", "IncompleteOnlyButton", "Quillet 3.0 Report on: 1 unfinished puzzles", 2 + 1 * 8},
  };
  // Each expected count is two header lines plus nine lines per record in report style, or eight
  // in data style. Of the ten files, seven count as puzzles: three completed and one unfinished.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header + " " + c.style);
    Click("Button3");
    Choose(c.style);
    Choose(c.filter);
    Click("HarvexButton");
    std::vector<std::string> lines = MemoLines();
    ASSERT_EQ(lines.size(), c.lines);
    EXPECT_EQ(lines[0], c.header);
  }
  EXPECT_EQ(MemoLines()[2], Path("partial.qlt"));
  // Files that are not puzzles are passed over without any dialog.
  EXPECT_TRUE(fakes_.dialogs.Calls().empty());
}

namespace {

// The report of the records as a paragraph-at-a-time insert builds it, each
// line in its own font, after an empty first paragraph.
void ReferenceReport(QTextDocument& doc, const harvex::ReportLines& lines) {
  // The cursor starts in the document's empty first block, and insertBlock runs before each line's
  // text. The reference therefore has one block more than lines, with its first block left empty.
  QTextCursor cursor(&doc);
  for (const harvex::ReportLine& line : lines) {
    // A line without a font keeps the default character format. The format is given both to the
    // new block and to its text, so both the block and fragment formats can be compared.
    QTextCharFormat format;
    if (line.font) {
      format.setFont(platform::FontSpecToQFont(*line.font));
      format.setForeground(platform::WinColorToQColor(line.font->color));
    }
    cursor.insertBlock(QTextBlockFormat(), format);
    cursor.insertText(platform::ToQString(line.text), format);
  }
}

}  // namespace

TEST_F(HarvexWindow, ReportIsTheCoreRunParagraphForParagraphAndFontForFont) {
  // Enough files for the records to reach the report in several parts, some
  // with names that hold a line break or a carriage return; of the two that
  // end in one, at least one is not the first line of a part.
  for (int i = 0; i < 70; ++i)
    fs::copy_file(Fixture(i % 3 ? "demo.qlt" : "complete.qlt"), Path("copy" + std::to_string(100 + i) + ".qlt"));
  // Seventy copies (every third one of complete.qlt), these five odd names and the ten fixtures
  // make the 85 files gathered below.
  for (const char* odd :
       {"car\rriage.qlt", "line\nbreak.qlt", "both\r\nends.qlt", "ends in a return\r", "ends in a return, again\r"})
    fs::copy_file(Fixture("demo.qlt"), Path(odd));
  // Setting the folder again makes the file list pick up the new files.
  Folders()->SetDirectory(folder_);
  Files()->selectAll();
  Click("Button1");
  std::vector<std::string> paths;
  auto* selected = Find<QListWidget>("SelectedFilesList");
  for (int i = 0; i < selected->count(); ++i)
    paths.push_back(selected->item(i)->data(Qt::UserRole).toByteArray().toStdString());
  ASSERT_EQ(paths.size(), 85u);
  fakes_.pump.progressEvery = 7;  // records come both at the pumps and in between
  int64_t now = 0;
  // Each read of this clock returns 100 ms more than the read before, so no gap between two reads
  // is ever shorter than 100 ms.
  form_->SetClock([&now] { return now += 100; });  // every pump is due
  QScrollBar* bar = Memo()->verticalScrollBar();
  // Left at the top, the view sees the first records come at the pumps and
  // the rest at the end; taken to the end, it sees them all come at the pumps.
  struct Case {
    const char* style;
    bool follow;
  };
  const Case cases[] = {{"StyleGroupItem0", false},
                        {"StyleGroupItem1", false},
                        {"StyleGroupItem0", true},
                        {"StyleGroupItem1", true}};
  for (const Case& c : cases) {
    const char* style = c.style;
    const bool follow = c.follow;
    SCOPED_TRACE(std::string(style) + (follow ? " followed to the end" : " seen from the top"));
    Click("Button3");
    Choose(style);
    // In the followed cases each pump drags the scroll bar to its end. The hook is cleared after
    // the run so the next case starts without it.
    if (follow) fakes_.pump.onProcess = [bar] { bar->setValue(bar->maximum()); };
    Click("HarvexButton");
    fakes_.pump.onProcess = nullptr;
    // The same paths are run again outside the window, with a fresh counter, empty ports and no
    // hooks. This gives the records the window's report must match.
    harvex::ScanRun core(std::string(style) == "StyleGroupItem0" ? harvex::Style::Report : harvex::Style::Data);
    int counter = 1;
    harvex::RunScan(core, paths, counter, platform::Ports{}, harvex::ScanHooks{});
    QTextDocument want;
    ReferenceReport(want, core.records());
    const QTextDocument* got = Memo()->document();
    // The window's pane has the header in block 0 and a blank in block 1 before the records, while
    // the reference has only its empty first block. That explains the one extra block, and why the
    // loop starts two blocks in on one side and one on the other.
    ASSERT_EQ(got->blockCount(), want.blockCount() + 1);
    EXPECT_EQ(got->begin().text().toStdString(), *core.header());
    for (QTextBlock g = got->begin().next().next(), w = want.begin().next(); w.isValid(); g = g.next(), w = w.next()) {
      SCOPED_TRACE(w.blockNumber());
      ASSERT_EQ(g.text(), w.text());
      EXPECT_EQ(g.blockFormat(), w.blockFormat());
      EXPECT_EQ(g.charFormat(), w.charFormat());
      // Fragments are walked in step, so a line split into differently formatted runs fails even
      // when the block text and formats agree.
      QTextBlock::iterator gi = g.begin(), wi = w.begin();
      for (; !gi.atEnd() && !wi.atEnd(); ++gi, ++wi) {
        EXPECT_EQ(gi.fragment().text(), wi.fragment().text());
        EXPECT_EQ(gi.fragment().charFormat(), wi.fragment().charFormat());
      }
      EXPECT_TRUE(gi.atEnd() && wi.atEnd());
    }
  }
  // No case raised a dialog, the odd names included.
  EXPECT_TRUE(fakes_.dialogs.Calls().empty());
}

TEST_F(HarvexWindow, HeaderFollowsTheFilterChosenDuringTheRun) {
  Gather({"complete.qlt", "demo.qlt", "partial.qlt"});
  int files = 0;
  // The pump runs once per file. Switching the filter on the second call, before demo.qlt is
  // judged, keeps complete.qlt under All, drops demo.qlt and keeps partial.qlt as unfinished.
  fakes_.pump.onProcess = [&] {
    if (++files == 2) Choose("IncompleteOnlyButton");
  };
  Click("HarvexButton");
  std::vector<std::string> lines = MemoLines();
  // The header names the filter in force at the end of the run and counts only the records kept.
  EXPECT_EQ(lines[0], "Quillet 3.0 Report on: 2 unfinished puzzles");
  ASSERT_EQ(lines.size(), 2u + 2 * 9);
  EXPECT_EQ(lines[2], "1. " + Path("complete.qlt"));
  // Records are numbered in the order they are kept, so partial.qlt is number 2.
  EXPECT_EQ(lines[11], "2. " + Path("partial.qlt"));
}

TEST_F(HarvexWindow, LoadFailureEndsTheRunAndKeepsEarlierRecords) {
  Gather({"demo.qlt", "partial.qlt", "complete.qlt"});
  // The file is removed after gathering, so its path is in the list but loading it fails.
  fs::remove(Path("partial.qlt"));
  Click("HarvexButton");
  // One message is shown, naming the file and then, after a carriage return, the reason.
  EXPECT_EQ(fakes_.dialogs.MessageTexts(),
            std::vector<std::string>{"Cannot load " + Path("partial.qlt") + "\rCannot open " + Path("partial.qlt") +
                                     ": No such file or directory"});
  // The run ends at the missing file, keeping the two files before it: 2 header lines + 2 × 9 = 20
  // lines.
  std::vector<std::string> lines = MemoLines();
  // Gathered in the file list's order: complete, demo, then the missing one.
  ASSERT_EQ(lines.size(), 20u);
  EXPECT_EQ(lines[0], "Quillet 3.0 Report on: 2 puzzles");
  EXPECT_EQ(lines[11], "2. " + Path("demo.qlt"));
  // The run button works again once the run has ended on the failure.
  EXPECT_TRUE(Find<QPushButton>("HarvexButton")->isEnabled());
}

TEST_F(HarvexWindow, RunControlsAreLockedWhileScanning) {
  Gather({"demo.qlt", "complete.qlt", "multi.qlt"});
  int during = 0;
  // The hook runs once per file while the run is in progress. The four run buttons must be
  // disabled and Running() must report true.
  fakes_.pump.onProcess = [&] {
    ++during;
    for (const char* b : {"HarvexButton", "Button1", "ClearSelected", "Button3"}) {
      SCOPED_TRACE(b);
      EXPECT_FALSE(Find<QPushButton>(b)->isEnabled());
    }
    EXPECT_TRUE(form_->Running());
    // Handlers called directly (not through the disabled buttons) still refuse.
    form_->HarvexButtonClick();
    form_->ClearSelectedClick();
    form_->Button3Click();
  };
  Click("HarvexButton");
  EXPECT_EQ(during, 3);
  // The direct calls changed nothing: the gathered list still holds three paths, and the report
  // has one header for three puzzles, neither a second run nor a cleared pane.
  EXPECT_EQ(Find<QListWidget>("SelectedFilesList")->count(), 3);
  EXPECT_EQ(MemoLines()[0], "Quillet 3.0 Report on: 3 puzzles");
  // All four buttons come back, and Running() is false after the run.
  for (const char* b : {"HarvexButton", "Button1", "ClearSelected", "Button3"}) EXPECT_TRUE(Find<QPushButton>(b)->isEnabled());
  EXPECT_FALSE(form_->Running());
}

TEST_F(HarvexWindow, ClosingEndsTheRunAfterTheCurrentFile) {
  Gather({"demo.qlt", "complete.qlt", "multi.qlt"});
  // Closing the window at the first pump lets the file in hand finish, so one nine-line record
  // sits below the two header lines.
  fakes_.pump.onProcess = [&] { form_->close(); };
  Click("HarvexButton");
  EXPECT_EQ(MemoLines()[0], "Quillet 3.0 Report on: 1 puzzles");
  EXPECT_EQ(MemoLines().size(), 11u);
}

TEST_F(HarvexWindow, SaveAsRichOrPlainWhateverTheStyle) {
  Gather({"demo.qlt"});
  Choose("StyleGroupItem1");
  // The report is made in data style, yet the answer to the save question, not the style, decides
  // the file's format.
  Click("HarvexButton");

  const std::string rich = Path("report.rtf");
  // Answers are used in order: the Yes goes to the rich-or-plain question, the file answer to the
  // save dialog.
  fakes_.dialogs.AnswerMessage(platform::MsgResult::Yes);
  fakes_.dialogs.AnswerFile(true, rich);
  Click("Button2");
  EXPECT_EQ(fakes_.dialogs.Calls().front().text, " Save as Rich Text Format? (No = Plaintext) ");
  EXPECT_EQ(fakes_.dialogs.Calls()[1].text, "output.rtf");  // the preset name, in the format chosen
  const std::string rtf = ReadAll(rich);
  // An RTF file begins with "{\rtf1"; rfind at position 0 checks only the start.
  EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
  EXPECT_NE(rtf.find("Quillet 3.0 Report on: 1 puzzles"), std::string::npos);
  EXPECT_NE(rtf.find("Arial"), std::string::npos);  // the Data style's font
  if (std::getenv("HARVEX_SHOTS")) std::ofstream(std::string(std::getenv("HARVEX_SHOTS")) + "/report.rtf") << rtf;
  // A saved path becomes the name offered next time, and the save leaves the pane's plain-text
  // flag cleared.
  EXPECT_EQ(form_->OutputFileName(), rich);
  EXPECT_FALSE(form_->Memo1PlainText());

  Choose("StyleGroupItem0");
  Click("HarvexButton");
  const std::string plain = Path("report.txt");
  fakes_.dialogs.AnswerMessage(platform::MsgResult::No);
  fakes_.dialogs.AnswerFile(true, plain);
  Click("Button2");
  std::string text = ReadAll(plain);
  // The plain file holds the pane's lines, each ended with "\r\n": the data run first, then the
  // numbered record of the report run appended below it.
  EXPECT_EQ(text.rfind("Quillet 3.0 Report on: 1 puzzles\r\n\r\n" + Path("demo.qlt") + "\r\nTitle: Demo\r\n", 0), 0u);
  EXPECT_NE(text.find("\r\n1. " + Path("demo.qlt") + "\r\n"), std::string::npos);
  // The file ends with the 29-dash rule and its "\r\n", 31 bytes in all.
  EXPECT_EQ(text.substr(text.size() - 31), "-----------------------------\r\n");
  EXPECT_EQ(form_->OutputFileName(), plain);
  EXPECT_FALSE(form_->Memo1PlainText());
}

TEST_F(HarvexWindow, SaveDialogPresetFollowsTheFormatChosen) {
  struct Step {
    bool rich;
    std::string preset;  // what the dialog offers
    std::string saveAs;  // what the user then saves to
  };
  // Each preset is the name saved at the step before, with its extension matched to the chosen
  // format. Traced: r.rtf saved as plain becomes r.txt; P.RTF saved as rich is kept, so case is
  // ignored; a bare q saved as rich becomes q.rtf. The kept name is what the user typed: q, with
  // no extension.
  const Step steps[] = {
      {true, "output.rtf", Path("r.rtf")},
      {false, Path("r.txt"), Path("p.txt")},
      {false, Path("p.txt"), Path("P.RTF")},
      {true, Path("P.RTF"), Path("q")},
      {true, Path("q.rtf"), Path("q.rtf")},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.preset);
    // Clearing the fake before each step means Calls() holds only that step's question and file
    // dialog.
    fakes_.dialogs.Clear();
    fakes_.dialogs.AnswerMessage(s.rich ? platform::MsgResult::Yes : platform::MsgResult::No);
    fakes_.dialogs.AnswerFile(true, s.saveAs);
    Click("Button2");
    ASSERT_EQ(fakes_.dialogs.Calls().size(), 2u);
    EXPECT_EQ(fakes_.dialogs.Calls()[1].text, s.preset);
    EXPECT_EQ(form_->OutputFileName(), s.saveAs);
  }
}

TEST_F(HarvexWindow, UnreadableFileIsToldOverAnUpToDatePaneUnderTheBusyCursor) {
  struct Case {
    const char* name;
    const char* failing;
    bool fifo;
  };
  const Case cases[] = {{"missing file", "partial.qlt", false}, {"a FIFO", "pipe.qlt", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Click("Button3");
    Click("ClearSelected");
    if (c.fifo) {
      // The file list shows no FIFO: it comes as a name gathered before the
      // file was replaced by one.
      Gather({"demo.qlt", "complete.qlt", "multi.qlt"});
      // mkfifo creates the pipe at a path not in the list. The third gathered item, multi.qlt, is
      // then pointed at it, so the run reaches the pipe last.
      ASSERT_EQ(::mkfifo(Path("pipe.qlt").c_str(), 0600), 0);
      QListWidgetItem* last = Find<QListWidget>("SelectedFilesList")->item(2);
      last->setData(Qt::UserRole, QByteArray::fromStdString(Path("pipe.qlt")));
    } else {
      Gather({"demo.qlt", c.failing, "complete.qlt"});  // complete, demo, then the failing one
      fs::remove(Path(c.failing));
    }
    fakes_.dialogs.Clear();
    // A fresh busy-cursor fake starts its begin count and depth from zero for this case.
    fakes_.busy = platform::FakeBusyCursor();
    fakes_.pump.progressEvery = 1000;  // no progress falls due during the run
    std::string label;
    std::vector<std::string> pane;
    int depth = 0, painted = -1;
    // When the message is shown, the hook records the file label, the pane's lines, the busy depth
    // and the pump's processNow count. The checks below then describe the window as it stood
    // behind the message.
    fakes_.dialogs.onCall = [&](const platform::DialogCall& call) {
      if (call.kind != platform::DialogCall::Kind::Message) return;
      label = Find<QLabel>("CurrentFileLabel")->text().toStdString();
      pane = MemoLines();
      depth = call.busyDepth;
      painted = fakes_.pump.processNowCalls;
    };
    const int nowBefore = fakes_.pump.processNowCalls;
    Click("HarvexButton");
    fakes_.dialogs.onCall = nullptr;
    ASSERT_EQ(fakes_.dialogs.MessageTexts().size(), 1u);
    EXPECT_EQ(fakes_.dialogs.MessageTexts()[0].rfind("Cannot load " + Path(c.failing), 0), 0u);
    EXPECT_EQ(label, c.failing);
    // The two files before the failing one already have their records in the pane when the message
    // comes up.
    ASSERT_GE(pane.size(), 20u);
    EXPECT_EQ(pane[2], "1. " + Path("complete.qlt"));
    EXPECT_EQ(pane[11], "2. " + Path("demo.qlt"));
    EXPECT_GT(painted, nowBefore);  // the window was let paint before the message
    EXPECT_GE(depth, 1);
    // The busy cursor was up during the message and is back to depth zero after the run.
    EXPECT_EQ(fakes_.busy.depth, 0);
    EXPECT_GE(fakes_.busy.begins, 1);
  }
  // The FIFO is removed here, though TearDown would remove the folder in any case.
  fs::remove(Path("pipe.qlt"));
}

TEST_F(HarvexWindow, ReportComesBackWholeAndLaidOutAfterARun) {
  // Text in the pane before the run stays as its first line, and the run writes below it.
  Memo()->setPlainText("kept from before");
  QTextDocument* doc = Memo()->document();
  Gather({"demo.qlt", "complete.qlt", "multi.qlt", "partial.qlt"});
  int during = 0;
  fakes_.pump.onProcess = [&] {
    ++during;
    form_->Button2Click();  // no save while the run adds to the report
  };
  Click("HarvexButton");
  fakes_.pump.onProcess = nullptr;
  EXPECT_GT(during, 0);
  EXPECT_TRUE(fakes_.dialogs.Calls().empty());
  EXPECT_EQ(Memo()->document(), doc);  // the same document, edits and all
  const std::vector<std::string> lines = MemoLines();
  // The expected count is one held line, the header and a blank, then four records of nine lines.
  ASSERT_EQ(lines.size(), 3u + 4 * 9);
  EXPECT_EQ(lines[0], "kept from before");
  EXPECT_EQ(lines[1], "Quillet 3.0 Report on: 4 puzzles");
  EXPECT_EQ(lines.back(), "-----------------------------");
  // Events are processed so the pane lays out its text. A scroll range above zero shows the report
  // was laid out, not only stored.
  QApplication::processEvents();
  EXPECT_GT(Memo()->verticalScrollBar()->maximum(), 0);
  // Typing goes on in the report as before.
  Memo()->moveCursor(QTextCursor::End);
  QTest::keyClicks(Memo(), "x");
  // A key typed at the end lands on the last line, so the pane takes typing again after the run.
  EXPECT_EQ(MemoLines().back(), "-----------------------------x");
}

// What the pane shows at each pump of a run, against the report it ends with:
// what it held, the run's header line and the records of the files before.
TEST_F(HarvexWindow, RunShowsItsRecordsBelowWhatThePaneHeldAsItGoes) {
  // The pane's earlier contents, including a blank line, must stay above the run's lines at every
  // pump.
  const std::vector<std::string> held = {"kept from before", "", "an earlier note"};
  struct Case {
    int64_t msPerPump;
    std::vector<int> shownAtPump;  // records shown at pumps 1 to 4
  };
  // Traced with 40 ms: the hook moves the clock after each look, so the pumps fall at 0, 40, 80
  // and 120 ms. Only at 120 has 100 ms passed, and the three records done by then arrive at once.
  // With 250 ms every pump after the first is due.
  const Case cases[] = {
      {100, {0, 1, 2, 3}},  // every pump is due
      {40, {0, 0, 0, 3}},   // the pane takes them at most every 100 ms
      {250, {0, 1, 2, 3}},
  };
  Gather({"complete.qlt", "demo.qlt", "multi.qlt", "partial.qlt"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.msPerPump);
    Memo()->setPlainText(Joined(held));
    int64_t now = 0;
    // This clock only reads now; the pump hook moves it, so time passes between pumps and not
    // between reads.
    form_->SetClock([&now] { return now; });
    std::vector<std::vector<std::string>> seen;
    fakes_.pump.onProcess = [&] {
      QTest::keyClicks(Memo(), "x");  // the run's pane takes no typing
      seen.push_back(MemoLines());
      now += c.msPerPump;
    };
    Click("HarvexButton");
    fakes_.pump.onProcess = nullptr;
    const std::vector<std::string> done = MemoLines();
    // At the end the pane holds the held lines, two header lines and four nine-line records.
    ASSERT_EQ(done.size(), held.size() + 2 + 4 * 9);
    ASSERT_EQ(seen.size(), c.shownAtPump.size());
    for (size_t k = 0; k < seen.size(); ++k) {
      SCOPED_TRACE(k + 1);
      const int n = c.shownAtPump[k];
      std::vector<std::string> want = held;
      // The run's two header lines are in place from the first pump; the first of them stays empty
      // until a record is shown.
      want.push_back(n ? "Quillet 3.0 Report on: " + std::to_string(n) + " puzzles" : "");
      want.push_back("");
      // The expected records are the first n of the finished report, nine lines each.
      want.insert(want.end(), done.begin() + static_cast<std::ptrdiff_t>(held.size() + 2),
                  done.begin() + static_cast<std::ptrdiff_t>(held.size() + 2 + 9 * n));
      EXPECT_EQ(seen[k], want);
    }
  }
}

// A long run into a pane the user looks at: the records keep coming where the
// user scrolls to, and a view left where it was stays there, during the run
// and after it.
TEST_F(HarvexWindow, LongRunShowsWhereTheUserLooksAndLeavesTheViewWhereItWas) {
  // The sixty copies sort between complete.qlt and demo.qlt, so the Shift range from copy100 to
  // copy159 takes only them.
  for (int i = 0; i < 60; ++i) fs::copy_file(Fixture("demo.qlt"), Path("copy" + std::to_string(100 + i) + ".qlt"));
  Folders()->SetDirectory(folder_);
  ClickFile("copy100.qlt");
  ClickFile("copy159.qlt", Qt::ShiftModifier);
  Click("Button1");
  ASSERT_EQ(Find<QListWidget>("SelectedFilesList")->count(), 60);
  std::vector<std::string> held;
  // Eighty held lines give the pane a scroll range. The ASSERT on the maximum makes sure 200 is a
  // position inside the held text.
  for (int i = 0; i < 80; ++i) held.push_back("earlier line " + std::to_string(i));
  QScrollBar* bar = Memo()->verticalScrollBar();
  int64_t now = 0;
  form_->SetClock([&now] { return now += 100; });  // every pump is due
  for (const bool follow : {true, false}) {
    SCOPED_TRACE(follow ? "scrolled to the end at every pump" : "left in the held text");
    Memo()->setPlainText(Joined(held));
    QApplication::processEvents();
    ASSERT_GT(bar->maximum(), 300);
    bar->setValue(200);
    int pumps = 0;
    fakes_.pump.onProcess = [&] {
      ++pumps;
      if (follow) {
        // The records of every file before this one are there to be seen.
        EXPECT_EQ(MemoLines().size(), held.size() + 2 + 9 * (pumps - 1));
        bar->setValue(bar->maximum());
        if (pumps == 30) SaveShot(*form_, "harvex-run-followed.png");
      } else {
        // A view left at 200 is not moved by lines added below it, and the pane still starts with
        // the held text.
        EXPECT_EQ(bar->value(), 200);
        EXPECT_EQ(MemoLines().front(), held.front());
        if (pumps == 30) SaveShot(*form_, "harvex-run-held.png");
      }
    };
    Click("HarvexButton");
    fakes_.pump.onProcess = nullptr;
    // One pump per file, sixty in all.
    EXPECT_EQ(pumps, 60);
    QApplication::processEvents();
    ASSERT_EQ(MemoLines().size(), held.size() + 2 + 9 * 60);
    EXPECT_EQ(MemoLines()[held.size()], "Quillet 3.0 Report on: 60 puzzles");
    EXPECT_EQ(MemoLines().back(), "-----------------------------");
    if (!follow) EXPECT_EQ(bar->value(), 200);
    // Clearing the report between cases leaves the next case with only the held lines it sets.
    Click("Button3");
  }
}

TEST(ReadingPane, GivesBackTheLinesItWasFilledWith) {
  QTextEdit pane;
  harvex::gui::MakeReadingPane(pane);
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"[QUOTE]"},
      {"", "", ""},
      {"caf\xE9 \x80 \xA0nbsp\xA0", "", "\x81\x8D\x8F\x90\x9D undefined", "tab\there"},
      std::vector<std::string>(5000, "1 2 3 4 "),
  };
  // Each case must come back unchanged: no lines, a bracketed word, only empty lines, high bytes
  // and a tab, and 5000 lines. Showing lines must leave no undo step in the pane.
  for (const auto& lines : cases) {
    SCOPED_TRACE(lines.size());
    harvex::gui::ShowReadingLines(pane, lines);
    EXPECT_EQ(harvex::gui::ReadingLines(pane), lines);
    EXPECT_FALSE(pane.document()->isUndoAvailable());
  }
}

TEST_F(HarvexWindow, PreviewRunsUnderTheBusyCursor) {
  // A single click previews the file, beginning the busy cursor at least once and ending it again.
  ClickFile("demo.qlt");
  EXPECT_GE(fakes_.busy.begins, 1);
  EXPECT_EQ(fakes_.busy.depth, 0);
  EXPECT_FALSE(platform::GetLines(Find<QTextEdit>("Editor2")).empty());
}

TEST_F(HarvexWindow, CancelledOrFailedSaveKeepsTheName) {
  // The question is answered No and the file dialog is cancelled. Only the question was shown, and
  // no output.txt was written.
  fakes_.dialogs.AnswerMessage(platform::MsgResult::No);
  fakes_.dialogs.AnswerFile(false);
  Click("Button2");
  EXPECT_EQ(fakes_.dialogs.MessageTexts().size(), 1u);  // the question only
  EXPECT_FALSE(fs::exists(Path("output.txt")));

  // Saving into a folder that does not exist fails. The failure is shown in a message, and the
  // offered name and the plain-text flag stay unchanged.
  const std::string bad = Path("no-such-folder/out.txt");
  fakes_.dialogs.AnswerMessage(platform::MsgResult::Yes);
  fakes_.dialogs.AnswerFile(true, bad);
  Click("Button2");
  EXPECT_EQ(fakes_.dialogs.MessageTexts().back(), "Could not save file " + bad);
  EXPECT_EQ(form_->OutputFileName(), "output.txt");
  EXPECT_FALSE(form_->Memo1PlainText());
}

// The report pane is editable: text typed there that 8-bit text cannot hold
// is asked about before a plain save; rich text keeps it without a question.
TEST_F(HarvexWindow, PlainSaveAsksBeforeWritingTypedCharactersAsQuestionMarks) {
  // The four Cyrillic letters typed below are the 4 characters this question counts; the é fits in
  // 8 bits.
  const std::string question =
      "4 characters of this text are outside Windows-1252 and cannot be written as plain text: they would be saved "
      "as \"?\". Save all the same?";
  struct Case {
    bool rich;
    platform::MsgResult answer;  // to the question, when asked
    bool written;
  };
  const Case cases[] = {{false, platform::MsgResult::No, false},
                        {false, platform::MsgResult::Yes, true},
                        {true, platform::MsgResult::No, true}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(n));
    // Each case writes its own file (typed1.txt, typed2.txt, typed3.rtf), so an existence check
    // sees only that case's file.
    const std::string path = Path("typed" + std::to_string(++n) + (c.rich ? ".rtf" : ".txt"));
    const std::string before = form_->OutputFileName();
    Memo()->setPlainText(QString::fromUtf8("Note \u0414\u0430\u0442\u0430 caf\u00e9"));
    fakes_.dialogs.Clear();
    // Three answers are used in order: rich or plain, the file name, then the answer to the
    // question, which a rich save never asks.
    fakes_.dialogs.AnswerMessage(c.rich ? platform::MsgResult::Yes : platform::MsgResult::No);
    fakes_.dialogs.AnswerFile(true, path);
    fakes_.dialogs.AnswerMessage(c.answer);
    Click("Button2");
    std::vector<std::string> expected = {" Save as Rich Text Format? (No = Plaintext) "};
    if (!c.rich) expected.push_back(question);
    EXPECT_EQ(fakes_.dialogs.MessageTexts(), expected);
    EXPECT_EQ(fs::exists(path), c.written);
    // The offered name changes only when a file was written.
    EXPECT_EQ(form_->OutputFileName(), c.written ? path : before);
    // After a Yes, each letter outside the set is written as one "?", the é as its single byte,
    // and the line ends in "\r\n".
    if (c.written && !c.rich) EXPECT_EQ(ReadAll(path), "Note ???? caf\xE9\r\n");
    if (c.rich) EXPECT_NE(ReadAll(path).find("\\u1044"), std::string::npos);
    EXPECT_FALSE(form_->Memo1PlainText());
  }
}

TEST_F(HarvexWindow, PreviewLeavesReportAndCounterAlone) {
  Memo()->setPlainText("kept");
  ClickFile("multi.qlt");
  QTextEdit* editor2 = Find<QTextEdit>("Editor2");
  // The report-style preview of multi.qlt holds the path, quote, acrostic, a blank, the counts and
  // the rule, with no record number.
  EXPECT_EQ(harvex::gui::PaneLines(*editor2),
            (std::vector<std::string>{Path("multi.qlt"), "\"Gamma delta\"", "Acrostic: Second Part Two", "",
                                      "1 of 1 words fit, 1 clues done", "-----------------------------"}));
  EXPECT_EQ(editor2->document()->firstBlock().begin().fragment().charFormat().foreground().color(), QColor(Qt::red));
  EXPECT_FALSE(form_->Editor2PlainText());
  EXPECT_TRUE(editor2->isVisible());
  EXPECT_FALSE(Find<QTextEdit>("Editor1")->isVisible());
  // Editor1, though hidden, now holds the file's own lines, with [QUOTE] as its second.
  EXPECT_EQ(harvex::gui::ReadingLines(*Find<QTextEdit>("Editor1"))[1], "[QUOTE]");
  // The preview leaves the report and the counter alone.
  EXPECT_EQ(MemoLines(), std::vector<std::string>{"kept"});
  EXPECT_EQ(form_->RecordCounter(), 1);

  Choose("StyleGroupItem1");
  ClickFile("demo.qlt");
  // In data style the preview is the data record, and the pane is in plain-text mode.
  EXPECT_EQ(harvex::gui::PaneLines(*editor2),
            (std::vector<std::string>{Path("demo.qlt"), "\"I met a man\"", "Tim ", "1", "3", "3", ""}));
  EXPECT_TRUE(form_->Editor2PlainText());

  ClickFile("notes.txt");  // no quote line: the preview pane stays empty
  EXPECT_TRUE(editor2->document()->isEmpty());
  EXPECT_TRUE(fakes_.dialogs.Calls().empty());
}

TEST_F(HarvexWindow, KeyboardMovesInTheFileListPreviewTheFileMovedTo) {
  QTextEdit* editor1 = Find<QTextEdit>("Editor1");
  QTextEdit* editor2 = Find<QTextEdit>("Editor2");
  ClickFile("complete.qlt");
  ASSERT_EQ(harvex::gui::PaneLines(*editor2).at(0), Path("complete.qlt"));
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    const char* file;
    bool previewed;  // a file without a quote line leaves the preview empty
  };
  // The keys walk the sorted list: Down moves from complete.qlt to demo.qlt and then empty.qlt,
  // End to partial.qlt, Up to old30.qlt, Ctrl+Up to notitle.qlt, and Home to binary.bin. The
  // letter M jumps to the next name starting with m, multi.qlt.
  const Case cases[] = {
      {Qt::Key_Down, {}, "demo.qlt", true},         {Qt::Key_Down, {}, "empty.qlt", false},
      {Qt::Key_End, {}, "partial.qlt", true},       {Qt::Key_Up, {}, "old30.qlt", true},
      {Qt::Key_Up, Qt::ControlModifier, "notitle.qlt", true},  // moves without selecting
      {Qt::Key_Home, {}, "binary.bin", false},      {Qt::Key_M, {}, "multi.qlt", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    QTest::keyClick(Files(), c.key, c.mods);
    ASSERT_EQ(Files()->CurrentName(), c.file);
    const std::vector<std::string> preview = harvex::gui::PaneLines(*editor2);
    if (c.previewed) {
      ASSERT_FALSE(preview.empty());
      EXPECT_EQ(preview[0], Path(c.file));
    } else {
      EXPECT_TRUE(editor2->document()->isEmpty());
    }
    // Editor1 follows every move, holding the file's lines as common::SplitLines splits them,
    // whether or not a preview was made.
    EXPECT_EQ(harvex::gui::ReadingLines(*editor1), common::SplitLines(ReadAll(Path(c.file))));
  }
  EXPECT_TRUE(fakes_.dialogs.Calls().empty());
}

TEST_F(HarvexWindow, HelpPaneShowsAndHidesOnAPress) {
  QTextEdit* help = Find<QTextEdit>("Help1");
  Click("Button4");
  EXPECT_TRUE(help->isVisible());
  std::vector<std::string> lines = platform::GetLines(help);
  ASSERT_EQ(lines.size(), 25u);
  EXPECT_EQ(lines[0], "This program scans Puzzle files made by the Quillet 3.0 puzzle maker program.");
  EXPECT_EQ(lines[12], "2. Harvex gets the information from the files you have selected. You can select  \"Report ");
  EXPECT_EQ(lines[13], "Style\" or raw data style.");
  EXPECT_EQ(lines[17], "If you make a raw data file you can \"suck\" it into a database program.");
  EXPECT_EQ(lines[23], "Click on this to Close it");
  // The help text sits inside a margin of 20 on each side of the document's root frame.
  QTextFrameFormat inset = help->document()->rootFrame()->frameFormat();
  EXPECT_EQ(inset.leftMargin(), 20);
  EXPECT_EQ(inset.topMargin(), 20);
  EXPECT_EQ(inset.rightMargin(), 20);
  EXPECT_EQ(inset.bottomMargin(), 20);

  SaveShot(*form_, "harvex-help.png");

  // A press anywhere in the help pane hides it.
  QTest::mousePress(help->viewport(), Qt::LeftButton, {}, QPoint(30, 30));
  EXPECT_FALSE(help->isVisible());
}

TEST_F(HarvexWindow, ClearReportAndResetNumbering) {
  // notes.txt gives no record, so two records move the counter from 1 to 3.
  Gather({"demo.qlt", "complete.qlt", "notes.txt"});
  Click("HarvexButton");
  EXPECT_EQ(form_->RecordCounter(), 3);
  // Button5 puts the counter back to 1 without touching the report. The next run numbers from 1
  // again and ends at 3.
  Click("Button5");
  EXPECT_EQ(form_->RecordCounter(), 1);
  Click("HarvexButton");
  EXPECT_EQ(form_->RecordCounter(), 3);
  // Button3 clears the report and also resets the counter.
  Click("Button3");
  EXPECT_EQ(form_->RecordCounter(), 1);
  EXPECT_TRUE(Memo()->document()->isEmpty());
}

TEST_F(HarvexWindow, DoubleClickReadsTheFileIntoTheReadingPaneOnly) {
  QTextEdit* editor1 = Find<QTextEdit>("Editor1");
  QTextEdit* editor2 = Find<QTextEdit>("Editor2");
  // A user's double-click: its click shows the preview, the double-click
  // leaves the reading pane holding the file.
  ClickFile("multi.qlt");
  // Editor1 is cleared between the click and the double-click, so whatever it holds afterwards
  // came from the double-click.
  editor1->clear();
  QTest::mouseDClick(Files()->viewport(), Qt::LeftButton, {}, Files()->visualItemRect(FileItem("multi.qlt")).center());
  EXPECT_EQ(harvex::gui::ReadingLines(*editor1), common::SplitLines(ReadAll(Path("multi.qlt"))));
  EXPECT_EQ(harvex::gui::PaneLines(*editor2).at(0), Path("multi.qlt"));

  // The double-click alone changes nothing that shows: the preview stays.
  const std::vector<std::string> preview = harvex::gui::PaneLines(*editor2);
  Files()->setCurrentItem(FileItem("demo.qlt"));
  // Calling the handler directly, with demo.qlt made current without a click, reads demo.qlt into
  // Editor1 while the preview still shows multi.qlt.
  form_->FileListBox1DblClick();
  EXPECT_EQ(harvex::gui::ReadingLines(*editor1), common::SplitLines(ReadAll(Path("demo.qlt"))));
  EXPECT_EQ(harvex::gui::PaneLines(*editor2), preview);
  EXPECT_FALSE(editor1->isVisible());
  EXPECT_TRUE(editor2->isVisible());

  // A file gone from the folder is passed over without a word.
  Files()->setCurrentItem(FileItem("partial.qlt"));
  fs::remove(Path("partial.qlt"));
  // The current item's file is gone, so the handler leaves both panes as they were and opens no
  // dialog.
  form_->FileListBox1DblClick();
  EXPECT_EQ(harvex::gui::ReadingLines(*editor1), common::SplitLines(ReadAll(Path("demo.qlt"))));
  EXPECT_EQ(harvex::gui::PaneLines(*editor2), preview);
  EXPECT_TRUE(fakes_.dialogs.Calls().empty());
}

TEST_F(HarvexWindow, ChosenFolderBecomesTheCurrentFolder) {
  const std::string sub = Path("sub");
  fs::create_directory(sub);
  fs::copy_file(Fixture("demo.qlt"), sub + "/demo.qlt");
  // Refresh makes the folder list show the new subfolder, whose row is then found by path.
  Folders()->Refresh();
  int row = -1;
  for (int r = 0; r < Folders()->count(); ++r)
    if (Folders()->FolderAt(r) == sub) row = r;
  ASSERT_GE(row, 0);
  // A click first: the view only takes a double click on the item it saw pressed.
  const QPoint at = Folders()->visualItemRect(Folders()->item(row)).center();
  QTest::mouseClick(Folders()->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(Folders()->viewport(), Qt::LeftButton, {}, at);
  // The double-click changes the list's folder, the process's current folder and the file list.
  EXPECT_EQ(Folders()->Directory(), sub);
  EXPECT_EQ(common::GetCurrentDir(), sub);
  EXPECT_EQ(Files()->FileNames(), std::vector<std::string>{"demo.qlt"});

  // A bare name given to the save lands in the chosen folder.
  fakes_.dialogs.AnswerMessage(platform::MsgResult::No);
  fakes_.dialogs.AnswerFile(true, "bare.txt");
  Click("Button2");
  EXPECT_TRUE(fs::exists(sub + "/bare.txt"));
  EXPECT_FALSE(fs::exists(Path("bare.txt")));
}

TEST_F(HarvexWindow, SaveDialogAsksBeforeReplacingTheReport) {
  fakes_.dialogs.AnswerMessage(platform::MsgResult::No);
  fakes_.dialogs.AnswerFile(false);
  Click("Button2");
  ASSERT_EQ(fakes_.dialogs.Calls().size(), 2u);
  // The second call is the save dialog, which is asked to confirm before replacing a file.
  EXPECT_EQ(fakes_.dialogs.Calls()[1].kind, platform::DialogCall::Kind::Save);
  EXPECT_TRUE(fakes_.dialogs.Calls()[1].confirmOverwrite);
}

// The real file dialog: Enter on the offered "output.txt" replaces an
// existing report only after a Yes.
TEST_F(HarvexWindow, RealSaveDialogReplacesAnExistingReportOnlyAfterYes) {
  // The real dialogs wrap the fake ones. The window built in SetUp is destroyed and a new one is
  // built with them, then shown and pointed at the folder again.
  platform::RealFileDialogs real(fakes_.dialogs);
  form_.reset();
  form_ = std::make_unique<harvex::TForm1>(platform::WithRealFileDialogs(fakes_, real));
  form_->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
  Folders()->SetDirectory(folder_);
  Gather({"demo.qlt"});
  Click("HarvexButton");
  // A report already in output.txt makes the dialog ask before replacing it.
  const std::string old = "last week's report\r\n";
  {
    // The stream closes at the end of the block, so the file is complete before the dialog looks
    // at it.
    std::ofstream(Path("output.txt"), std::ios::binary) << old;
  }
  for (bool replace : {false, true}) {
    SCOPED_TRACE(replace ? "Yes" : "No");
    fakes_.dialogs.AnswerMessage(platform::MsgResult::No);  // plain text
    // The script records whether the dialog appeared, which name it offered and whether the
    // overwrite question came; replace chooses its answer to that question.
    platform::SaveDialogScript script(replace);
    Click("Button2");
    EXPECT_TRUE(script.dialogShown);
    EXPECT_FALSE(script.gaveUp);
    EXPECT_EQ(script.offered, QStringLiteral("output.txt"));
    EXPECT_TRUE(script.asked);
    const std::string now = ReadAll(Path("output.txt"));
    // After No, the old report is byte for byte unchanged; after Yes, the file starts with the new
    // run's header.
    if (replace)
      EXPECT_EQ(now.rfind("Quillet 3.0 Report on: 1 puzzles\r\n", 0), 0u) << now;
    else
      EXPECT_EQ(now, old);
  }
  // The window is destroyed here, before real, which it uses, goes at the end of the test.
  form_.reset();
}

// A puzzle whose quote is a line of 1,048,577 characters: the file read, its
// preview and the report of it are each held in their pane, and the first
// key tried in a pane says why once and changes nothing.
TEST_F(HarvexWindow, EveryPaneHoldsATextTooBigToEditAndSaysWhyAtItsFirstEdit) {
  std::string bytes = ReadAll(Path("demo.qlt"));
  const size_t quote = bytes.find("I met a man");
  ASSERT_NE(quote, std::string::npos);
  // The eleven characters of the demo quote are replaced by 1048577 q's.
  bytes.replace(quote, 11, std::string(1048577, 'q'));
  ASSERT_TRUE(common::WriteFileAtomic(Path("long.qlt"), bytes));
  // Refresh so the list shows long.qlt. The click previews it and fills Editor1, and the run puts
  // its record into Memo1.
  Files()->Refresh();
  ClickFile("long.qlt");
  Gather({"long.qlt"});
  Click("HarvexButton");
  // Editor1 is only checked for holding the lines; the edit attempts below go to the preview and
  // report panes.
  EXPECT_NE(platform::HeldLines(*Find<QTextEdit>("Editor1")), nullptr);
  for (const char* name : {"Editor2", "Memo1"}) {
    SCOPED_TRACE(name);
    QTextEdit* pane = Find<QTextEdit>(name);
    ASSERT_NE(platform::HeldLines(*pane), nullptr);
    const std::vector<std::string> shown = harvex::gui::PaneLines(*pane);
    EXPECT_EQ(platform::LongestLine(shown), 1048577u + 2);  // the quote in its quotation marks
    fakes_.dialogs.Clear();
    pane->setFocus();
    // Two keys are tried, a letter and Return. The pane's text stays as shown, and a single
    // message gives the line count and the longest line.
    QTest::keyClick(pane, Qt::Key_X);
    QTest::keyClick(pane, Qt::Key_Return);
    EXPECT_EQ(harvex::gui::PaneLines(*pane), shown);
    EXPECT_EQ(fakes_.dialogs.MessageTexts(),
              std::vector<std::string>{platform::TooLongToEditMessage(shown.size(), platform::LongestLine(shown))});
  }
}
