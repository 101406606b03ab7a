// The dialog port on Qt: filters, and real dialogs answered by a timer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QAbstractProxyModel>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTest>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include "platform/qt/convert.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/testing/real_file_dialogs.h"

using namespace platform;

// Each "description|pattern" pair becomes "description (patterns)", with ";" between patterns
// turned into a space. "*.*" becomes "*". "*." also becomes "*" and sets noExtension for that
// entry, because a Qt name filter has no pattern for "no dot". An empty filter gives no entries.
TEST(ConvertFilter, WindowsPairsBecomeQtNameFilters) {
  struct Case { std::string filter; QStringList expected; std::vector<bool> noExt; };
  const Case cases[] = {
      {"Quillet3 Files|*.qlt|Text Files|*.txt|All Files|*.*",
       {"Quillet3 Files (*.qlt)", "Text Files (*.txt)", "All Files (*)"},
       {false, false, false}},
      {"Desc|*.a;*.b", {"Desc (*.a *.b)"}, {false}},
      {"All Files|*.*|Text Files|*.txt|Ini Files|*.ini|No Extension|*.",
       {"All Files (*)", "Text Files (*.txt)", "Ini Files (*.ini)", "No Extension (*)"},
       {false, false, false, true}},
      {"", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.filter);
    QtFilter f = ConvertFilter(c.filter);
    EXPECT_EQ(f.filters, c.expected);
    EXPECT_EQ(f.noExtension, c.noExt);
  }
}

namespace {
// Runs fn on the next modal widget of type T, once it shows.
template <class T, class Fn>
void WhenShown(Fn fn) {
  // Polls every 10 ms because the modal widget only appears once the call under test has entered
  // its own event loop.
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, fn] {
    // qobject_cast gives null while no modal widget, or one of another type, is up, so the timer
    // keeps waiting.
    if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
      // The timer is stopped before fn runs because fn may run the event loop itself (qWaitFor),
      // which would otherwise fire the timer again.
      timer->stop();
      timer->deleteLater();
      fn(w);
    }
  });
  timer->start();
}
}  // namespace

TEST(QtDialogs, MessageShowsDecodedTextAndMapsTheButton) {
  QtDialogs dialogs;
  QString seen;
  WhenShown<QMessageBox>([&](QMessageBox* box) {
    seen = box->text();
    box->button(QMessageBox::No)->click();
  });
  // The "\r" must show as a line break and the byte must be decoded; clicking No maps to
  // MsgResult::No.
  EXPECT_EQ(dialogs.Message(MsgKind::Confirmation, MsgButtons::YesNo, "Line one\rLine \xA9"), MsgResult::No);
  EXPECT_EQ(seen, QString::fromUtf8("Line one\nLine \u00A9"));
}

// Parent follows the active window. With none active, it is the window given to SetParent. Once
// the secondary window is active, messages are parented to it, and after that window hides and
// main is active again, it is main again.
TEST(QtDialogs, AMessageComesUpOverTheWindowTheUserWorksIn) {
  QWidget main;
  QWidget secondary(nullptr, Qt::Window | Qt::FramelessWindowHint);
  QtDialogs dialogs;
  dialogs.SetParent(&main);
  EXPECT_EQ(dialogs.Parent(), &main) << "no window of the program is active";
  main.show();
  secondary.show();
  secondary.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&secondary));
  EXPECT_EQ(dialogs.Parent(), &secondary);
  QWidget* over = nullptr;
  WhenShown<QMessageBox>([&](QMessageBox* box) {
    over = box->parentWidget();
    box->button(QMessageBox::Ok)->click();
  });
  dialogs.Message(MsgKind::Plain, MsgButtons::Ok, "Could not load file ");
  EXPECT_EQ(over, &secondary);
  secondary.hide();
  main.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
  EXPECT_EQ(dialogs.Parent(), &main);
}

// The user picks "puzzle" in a subfolder. The dialog must add the default extension, store the
// subfolder as initialDir and report it last to onFolderChange. Title and converted filters reach
// the Qt dialog.
TEST(QtDialogs, SaveDialogAddsDefaultExtensionAndKeepsTheFolder) {
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  QDir(tmp.path()).mkdir(QStringLiteral("inner"));
  QtDialogs dialogs;
  FileDialog dlg;
  dlg.title = "Save Puzzle File";
  dlg.filter = "Quillet3 Files|*.qlt|All Files|*.*";
  dlg.defaultExt = "qlt";
  dlg.initialDir = PathFromQString(tmp.path());
  dlg.fileName = "first";
  std::vector<std::string> folders;
  dlg.onFolderChange = [&](const std::string& f) { folders.push_back(f); };

  QStringList filters;
  QString title;
  WhenShown<QFileDialog>([&](QFileDialog* fd) {
    filters = fd->nameFilters();
    title = fd->windowTitle();
    fd->selectFile(tmp.path() + QStringLiteral("/inner/puzzle"));
    static_cast<QDialog*>(fd)->accept();
  });
  ASSERT_TRUE(dialogs.Execute(dlg, true));
  EXPECT_EQ(title, QStringLiteral("Save Puzzle File"));
  EXPECT_EQ(filters, (QStringList{"Quillet3 Files (*.qlt)", "All Files (*)"}));
  const std::string inner = PathFromQString(tmp.path()) + "/inner";
  EXPECT_EQ(dlg.fileName, inner + "/puzzle.qlt");
  EXPECT_EQ(dlg.initialDir, inner);
  ASSERT_FALSE(folders.empty());
  EXPECT_EQ(folders.back(), inner);
}

// The first dialog is rejected and the value stays. The second gets non-ASCII text and is
// accepted, and the value comes back in the stored single-byte form.
TEST(QtDialogs, CancelledInputKeepsTheValue) {
  QtDialogs dialogs;
  WhenShown<QDialog>([](QDialog* d) { d->reject(); });
  std::string value = "keep";
  EXPECT_FALSE(dialogs.InputBox("Caption", "Prompt", value));
  EXPECT_EQ(value, "keep");

  WhenShown<QDialog>([](QDialog* d) {
    d->findChild<QLineEdit*>()->setText(QString::fromUtf8("caf\u00E9"));
    d->accept();
  });
  EXPECT_TRUE(dialogs.InputBox("Caption", "Prompt", value));
  EXPECT_EQ(value, "caf\xE9");
}

// filterIndex 2 picks the "*." entry (the index counts from 1), so only the two names without a
// dot are listed. The test then selects the first filter and emits filterSelected itself, so the
// dialog reacts as to a user's choice, and all three names appear.
TEST(QtDialogs, NoExtensionFilterListsOnlyNamesWithoutADot) {
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  for (const char* name : {"plain", "words.txt", "other"}) {
    QFile f(tmp.filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  QtDialogs dialogs;
  FileDialog dlg;
  dlg.filter = "All Files|*.*|No Extension|*.";
  dlg.filterIndex = 2;
  dlg.initialDir = PathFromQString(tmp.path());

  // The file system model fills in the background: wait until the folder
  // itself is indexed and shows the expected number of names.
  auto listed = [&](QFileDialog* fd, int expected) {
    QStringList names;
    (void)QTest::qWaitFor([&] {
      QAbstractProxyModel* proxy = fd->proxyModel();
      auto* fs = proxy ? qobject_cast<QFileSystemModel*>(proxy->sourceModel()) : nullptr;
      if (!fs) return false;
      QModelIndex source = fs->index(tmp.path());
      // A folder that the proxy hides or has not mapped yet gives an invalid root, and the wait
      // goes on.
      QModelIndex root = source.isValid() ? proxy->mapFromSource(source) : QModelIndex();
      if (!root.isValid()) return false;
      names.clear();
      for (int r = 0; r < proxy->rowCount(root); ++r) names << proxy->index(r, 0, root).data().toString();
      return names.size() == expected;
    }, 5000);
    names.sort();
    return names;
  };
  QStringList withoutExt, all;
  WhenShown<QFileDialog>([&](QFileDialog* fd) {
    withoutExt = listed(fd, 2);
    fd->selectNameFilter(fd->nameFilters().at(0));
    emit fd->filterSelected(fd->nameFilters().at(0));
    all = listed(fd, 3);
    fd->reject();
  });
  EXPECT_FALSE(dialogs.Execute(dlg, false));
  EXPECT_EQ(withoutExt, (QStringList{"other", "plain"}));
  EXPECT_EQ(all, (QStringList{"other", "plain", "words.txt"}));
  EXPECT_EQ(dlg.initialDir, PathFromQString(tmp.path()));  // cancelled: unchanged
}

// An existing name with confirmOverwrite is asked about, and No cancels while Yes chooses it.
// Without confirmOverwrite nothing is asked and the name is chosen. A new name is never asked
// about. SaveDialogScript gives its constructor argument as the answer and records what it saw.
TEST(QtDialogs, SaveDialogAsksBeforeReplacingUnlessTheCallerAsksItself) {
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  const QString existing = tmp.filePath(QStringLiteral("words.txt"));
  {
    QFile f(existing);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  struct Case {
    const char* name;
    bool confirmOverwrite;
    bool replace;  // the answer to the question, if one comes
    bool expectAsked, expectChosen;
  };
  const Case cases[] = {
      {"words.txt", true, false, true, false},
      {"words.txt", true, true, true, true},
      {"words.txt", false, false, false, true},
      {"new.txt", true, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.confirmOverwrite ? " asks" : " own question") +
                 (c.replace ? " Yes" : " No"));
    QtDialogs dialogs;
    FileDialog dlg;
    dlg.filter = "All Files|*.*";
    dlg.fileName = PathFromQString(tmp.filePath(QString::fromLatin1(c.name)));
    dlg.confirmOverwrite = c.confirmOverwrite;
    SaveDialogScript script(c.replace);
    const bool chosen = dialogs.Execute(dlg, true);
    EXPECT_TRUE(script.dialogShown);
    EXPECT_FALSE(script.gaveUp);
    EXPECT_EQ(script.offered, QString::fromLatin1(c.name));
    EXPECT_EQ(script.asked, c.expectAsked);
    // The question must name the file to be replaced.
    if (c.expectAsked) EXPECT_TRUE(script.question.contains(QStringLiteral("words.txt"))) << script.question.toStdString();
    EXPECT_EQ(chosen, c.expectChosen);
    // A chosen name comes back as the full path.
    if (chosen) EXPECT_EQ(dlg.fileName, PathFromQString(tmp.filePath(QString::fromLatin1(c.name))));
  }
}
