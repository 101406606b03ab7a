// The fakes answer as scripted, fall back to their documented defaults and
// record every call in order.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>

#include "platform/fake/fakes.h"

using namespace platform;

// Unscripted messages get Ok for an Ok button, No for YesNo, and Cancel whenever Cancel is
// offered. Each such call is marked as answered by default.
TEST(FakeDialogs, UnscriptedMessagesGetTheDocumentedDefault) {
  struct Case { MsgButtons buttons; MsgResult expected; };
  const Case cases[] = {
      {MsgButtons::Ok, MsgResult::Ok},
      {MsgButtons::YesNo, MsgResult::No},
      {MsgButtons::OkCancel, MsgResult::Cancel},
      {MsgButtons::YesNoCancel, MsgResult::Cancel},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.buttons));
    FakeDialogs d;
    EXPECT_EQ(d.Message(MsgKind::Warning, c.buttons, "text"), c.expected);
    ASSERT_EQ(d.Calls().size(), 1u);
    EXPECT_TRUE(d.Calls()[0].answeredByDefault);
  }
}

// Answers of all kinds form one queue, used in the order scripted: Yes goes to Confirm, the input
// answer to InputBox, Cancel to Message. ShowMessage finds the queue empty and is answered by
// default. Confirm is recorded as a Confirmation with YesNo, and MessageTexts skips the input box.
TEST(FakeDialogs, ScriptedAnswersComeInOrderAndCallsAreRecorded) {
  FakeDialogs d;
  d.AnswerMessage(MsgResult::Yes);
  d.AnswerInput(true, "typed");
  d.AnswerMessage(MsgResult::Cancel);
  EXPECT_TRUE(d.Confirm("Sure?"));
  std::string value = "default";
  EXPECT_TRUE(d.InputBox("Cap", "Prompt", value));
  EXPECT_EQ(value, "typed");
  EXPECT_EQ(d.Message(MsgKind::Error, MsgButtons::OkCancel, "Second", "C2"), MsgResult::Cancel);
  d.ShowMessage("Third");
  EXPECT_EQ(d.PendingAnswers(), 0u);

  ASSERT_EQ(d.Calls().size(), 4u);
  EXPECT_EQ(d.Calls()[0].msgKind, MsgKind::Confirmation);
  EXPECT_EQ(d.Calls()[0].buttons, MsgButtons::YesNo);
  EXPECT_EQ(d.Calls()[1].kind, DialogCall::Kind::InputBox);
  EXPECT_EQ(d.Calls()[1].caption, "Cap");
  EXPECT_EQ(d.Calls()[1].text, "Prompt");
  EXPECT_EQ(d.Calls()[2].caption, "C2");
  EXPECT_FALSE(d.Calls()[2].answeredByDefault);
  EXPECT_TRUE(d.Calls()[3].answeredByDefault);
  EXPECT_EQ(d.MessageTexts(), (std::vector<std::string>{"Sure?", "Second", "Third"}));
}

// A scripted cancel and an unscripted call both return false and leave the value. Only the second
// one is marked as answered by default.
TEST(FakeDialogs, CancelledOrUnscriptedInputKeepsTheDefault) {
  FakeDialogs d;
  d.AnswerInput(false, "ignored");
  std::string value = "keep";
  EXPECT_FALSE(d.InputBox("c", "p", value));
  EXPECT_EQ(value, "keep");
  EXPECT_FALSE(d.InputBox("c", "p", value));
  EXPECT_EQ(value, "keep");
  EXPECT_TRUE(d.Calls()[1].answeredByDefault);
}

// The scripted name has no extension, so defaultExt is added. Its folder becomes initialDir and is
// reported once to onFolderChange. The call records the dialog as it was before the answer: title
// as caption, old name as text, old folder.
TEST(FakeDialogs, FileDialogTakesTheNameFolderAndDefaultExtension) {
  FakeDialogs d;
  FileDialog dlg;
  dlg.title = "Save Puzzle File";
  dlg.filter = "Quillet3 Files|*.qlt";
  dlg.defaultExt = "qlt";
  dlg.initialDir = "/start";
  dlg.fileName = "preset.qlt";
  std::vector<std::string> folders;
  dlg.onFolderChange = [&](const std::string& f) { folders.push_back(f); };

  d.AnswerFile(true, "/other/puzzle");
  EXPECT_TRUE(d.Execute(dlg, true));
  EXPECT_EQ(dlg.fileName, "/other/puzzle.qlt");
  EXPECT_EQ(dlg.initialDir, "/other");
  EXPECT_EQ(folders, std::vector<std::string>{"/other"});
  ASSERT_EQ(d.Calls().size(), 1u);
  EXPECT_EQ(d.Calls()[0].kind, DialogCall::Kind::Save);
  EXPECT_EQ(d.Calls()[0].caption, "Save Puzzle File");
  EXPECT_EQ(d.Calls()[0].text, "preset.qlt");
  EXPECT_EQ(d.Calls()[0].initialDir, "/start");

  // A bare name lands in the folder shown; unscripted is Cancel, nothing changes.
  d.AnswerFile(true, "bare.txt");
  // The bare name is joined to "/other", the folder the previous answer left in initialDir.
  EXPECT_TRUE(d.Execute(dlg, false));
  EXPECT_EQ(dlg.fileName, "/other/bare.txt");
  EXPECT_FALSE(d.Execute(dlg, false));
  EXPECT_EQ(dlg.fileName, "/other/bare.txt");
  EXPECT_TRUE(d.Calls().back().answeredByDefault);
}

// A default FileDialog saves with confirmOverwrite set. The record is false for an own-question
// save, for an open dialog, and once the caller clears the flag.
TEST(FakeDialogs, RecordsWhetherASaveDialogWouldAskBeforeReplacing) {
  FakeDialogs d;
  FileDialog dlg;
  d.Execute(dlg, true);
  d.ExecuteSaveOwnQuestion(dlg);
  d.Execute(dlg, false);
  dlg.confirmOverwrite = false;
  d.Execute(dlg, true);
  ASSERT_EQ(d.Calls().size(), 4u);
  EXPECT_TRUE(d.Calls()[0].confirmOverwrite);
  EXPECT_FALSE(d.Calls()[1].confirmOverwrite) << "the caller asks its own question";
  EXPECT_FALSE(d.Calls()[2].confirmOverwrite) << "an open dialog replaces nothing";
  EXPECT_FALSE(d.Calls()[3].confirmOverwrite);
  // The own-question save leaves the dialog's setting as it found it.
  FileDialog shared;
  d.ExecuteSaveOwnQuestion(shared);
  EXPECT_TRUE(shared.confirmOverwrite);
}

// All chosen paths go to files, and fileName takes the first of them.
TEST(FakeDialogs, MultiSelectGivesAllFiles) {
  FakeDialogs d;
  FileDialog dlg;
  dlg.multiSelect = true;
  d.AnswerFile(true, "", {"/a/1.txt", "/a/2.txt"});
  EXPECT_TRUE(d.Execute(dlg, false));
  EXPECT_EQ(dlg.files, (std::vector<std::string>{"/a/1.txt", "/a/2.txt"}));
  EXPECT_EQ(dlg.fileName, "/a/1.txt");
}

// A cancelled or unscripted answer leaves the font, colour or folder as it was. CountOf counts
// unscripted calls too, so there are two Font calls.
TEST(FakeDialogs, FontColourFolderAndPrinterDialogs) {
  FakeDialogs d;
  common::FontSpec font;
  common::FontSpec chosen;
  chosen.name = "Arial";
  chosen.size = 12;
  d.AnswerFont(true, chosen);
  EXPECT_TRUE(d.ChooseFont(font));
  EXPECT_EQ(font, chosen);
  EXPECT_FALSE(d.ChooseFont(font));  // unscripted: cancelled, unchanged
  EXPECT_EQ(font, chosen);

  common::WinColor color = common::kClWhite;
  d.AnswerColor(true, common::kClRed);
  EXPECT_TRUE(d.ChooseColor(color));
  EXPECT_EQ(color, common::kClRed);
  d.AnswerColor(false, common::kClYellow);
  EXPECT_FALSE(d.ChooseColor(color));
  EXPECT_EQ(color, common::kClRed);

  std::string folder = "/x";
  d.AnswerFolder(true, "/y");
  EXPECT_TRUE(d.SelectFolder("Pick", folder));
  EXPECT_EQ(folder, "/y");
  d.AnswerPrinterSetup(true);
  EXPECT_TRUE(d.PrinterSetup());
  EXPECT_EQ(d.CountOf(DialogCall::Kind::Font), 2);
  EXPECT_EQ(d.CountOf(DialogCall::Kind::PrinterSetup), 1);
}

// WaitUntil runs onWait and then reads the condition, so it returns true only when onWait set the
// flag; waitCalls counts both waits. onProcess runs for both kinds of processing, but each kind
// has its own counter. With progressEvery 3, nine calls make ProgressDue true three times.
TEST(FakePump, WaitRunsTheUserThenReadsTheFlag) {
  FakePump pump;
  bool flag = false;
  pump.onWait = [&] { flag = true; };
  EXPECT_TRUE(pump.WaitUntil([&] { return flag; }));
  pump.onWait = nullptr;
  flag = false;
  EXPECT_FALSE(pump.WaitUntil([&] { return flag; }));
  EXPECT_EQ(pump.waitCalls, 2);

  int stopAt = 0;
  pump.onProcess = [&] { ++stopAt; };
  pump.ProcessMessages();
  pump.ProcessMessagesNow();
  EXPECT_EQ(stopAt, 2);
  EXPECT_EQ(pump.processCalls, 1);
  EXPECT_EQ(pump.processNowCalls, 1);

  pump.progressEvery = 3;
  int due = 0;
  for (int i = 0; i < 9; ++i) due += pump.ProgressDue() ? 1 : 0;
  EXPECT_EQ(due, 3);
}

// Program arguments are recorded exactly as given, the one with a space included. OpenUrl accepts
// http and https in any case and refuses other schemes, yet records all three addresses.
TEST(FakeShell, RecordsStartsAndRefusesNonWebAddresses) {
  FakeShell shell;
  EXPECT_TRUE(shell.StartProgram("/prog/lexbin", {"a b", "c"}));
  ASSERT_EQ(shell.programs.size(), 1u);
  EXPECT_EQ(shell.programs[0].args, (std::vector<std::string>{"a b", "c"}));
  EXPECT_TRUE(shell.OpenUrl("https://example.org/?q=x"));
  EXPECT_TRUE(shell.OpenUrl("HTTP://example.org"));
  EXPECT_FALSE(shell.OpenUrl("file:///etc/passwd"));
  EXPECT_EQ(shell.urls.size(), 3u);
}

// With escAfter 2, the first two checks read false and every later check reads true; with escAfter
// unset, the check is false.
TEST(FakeKeyState, EscCanComeDownPartWay) {
  FakeKeyState keys;
  EXPECT_FALSE(keys.EscDown());
  keys.escAfter = 2;
  EXPECT_FALSE(keys.EscDown());
  EXPECT_FALSE(keys.EscDown());
  EXPECT_TRUE(keys.EscDown());
  EXPECT_TRUE(keys.EscDown());
}

// A table entry wins. Otherwise an existing file gives its real time, checked only against a lower
// bound on the year. A removed file gives false. With useRealFileDates off, a path missing from
// the table also gives false.
TEST(FakeClock, TableDatesWinElseTheRealFileTime) {
  FakeClock clock;
  DateTime when;
  clock.fileDates["/virtual"] = DateTime{2001, 2, 3, 4, 5, 6};
  ASSERT_TRUE(clock.FileDate("/virtual", when));
  EXPECT_EQ(when.year, 2001);
  EXPECT_EQ(when.second, 6);

  std::string folder = (std::filesystem::temp_directory_path() / "fakeclock-XXXXXX").string();
  // mkdtemp replaces the X characters inside folder's own buffer, so folder then names the created
  // folder.
  ASSERT_NE(::mkdtemp(folder.data()), nullptr);
  const std::filesystem::path path = std::filesystem::path(folder) / "probe.txt";
  std::ofstream(path) << "x";
  ASSERT_TRUE(clock.FileDate(path.string(), when));
  EXPECT_GE(when.year, 2020);
  std::filesystem::remove(path);
  EXPECT_FALSE(clock.FileDate(path.string(), when));
  std::filesystem::remove(folder);
  clock.useRealFileDates = false;
  EXPECT_FALSE(clock.FileDate("/", when));
}

// ports() hands out pointers to the fake's own members. A PageBreak op splits the job into two
// pages, and "two" is the first op on the second page.
TEST(FakePrinter, SplitsPagesAtBreaksAndMeasuresFixedPitch) {
  FakePorts fakes;
  Ports ports = fakes.ports();
  ASSERT_EQ(ports.printer, &fakes.printer);
  DrawList ops(3);
  ops[0].text = "one";
  ops[1].kind = DrawOp::Kind::PageBreak;
  ops[2].text = "two";
  EXPECT_TRUE(ports.printer->PrintPages(ops, "Title", "", nullptr));
  ASSERT_EQ(fakes.printer.jobs.size(), 1u);
  ASSERT_EQ(fakes.printer.jobs[0].pages.size(), 2u);
  EXPECT_EQ(fakes.printer.jobs[0].pages[1][0].text, "two");

  common::FontSpec font;
  font.size = 12;  // 100 px at 600 dpi
  // The fake gives each character half the font's pixel height in width: 100 px high makes "abcd"
  // 200 px. A pixelHeight of 10 takes over from size, giving 5 px per character, so "abc" is 15.
  EXPECT_EQ(ports.printer->Measure().TextHeight(font, "x"), 100);
  EXPECT_EQ(ports.printer->Measure().TextWidth(font, "abcd"), 200);
  font.pixelHeight = 10;
  EXPECT_EQ(ports.printer->Measure().TextWidth(font, "abc"), 15);

  PrinterInfo before = ports.printer->Probe();
  ports.printer->SetLandscape(true);
  // Landscape swaps the page's width and height.
  EXPECT_EQ(ports.printer->Probe().pageWidth, before.pageHeight);
}

// Each case leaves the work a different way. The work must start at least once, end as often as it
// starts, and leave depth at 0.
TEST(BusyGuard, EveryWayOutOfTheWorkRestoresTheCursor) {
  struct Case {
    const char* name;
    std::function<void(FakePorts&)> work;
  };
  const Case cases[] = {
      {"runs to its end", [](FakePorts& f) { BusyGuard busy(f.ports().busy); }},
      {"ends early", [](FakePorts& f) {
         BusyGuard busy(f.ports().busy);
         if (f.busy.Busy()) return;
         ADD_FAILURE() << "not busy inside the work";
       }},
      {"ends with a message", [](FakePorts& f) {
         BusyGuard busy(f.ports().busy);
         f.dialogs.ShowMessage("Cannot load x");
       }},
      {"throws", [](FakePorts& f) {
         try {
           BusyGuard busy(f.ports().busy);
           throw std::runtime_error("read failed");
         } catch (const std::runtime_error&) {
         }
       }},
      {"nests", [](FakePorts& f) {
         BusyGuard outer(f.ports().busy);
         { BusyGuard inner(f.ports().busy); }
         // The inner guard's end returns depth to the outer guard's 1, not to 0.
         EXPECT_EQ(f.busy.depth, 1);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakePorts f;
    c.work(f);
    EXPECT_GE(f.busy.begins, 1);
    EXPECT_EQ(f.busy.begins, f.busy.ends);
    EXPECT_EQ(f.busy.depth, 0);
  }
}

// Each dialog call records the busy depth at the moment it was asked: 0 before the work, 1 during,
// 0 after.
TEST(BusyGuard, DialogsRecordWhetherTheyWereAskedUnderTheBusyCursor) {
  FakePorts f;
  f.dialogs.ShowMessage("before");
  {
    BusyGuard busy(f.ports().busy);
    f.dialogs.ShowMessage("during");
  }
  f.dialogs.ShowMessage("after");
  ASSERT_EQ(f.dialogs.Calls().size(), 3u);
  EXPECT_EQ(f.dialogs.Calls()[0].busyDepth, 0);
  EXPECT_EQ(f.dialogs.Calls()[1].busyDepth, 1);
  EXPECT_EQ(f.dialogs.Calls()[2].busyDepth, 0);
  // A core run without a window has no cursor at all.
  BusyGuard none(nullptr);
}
