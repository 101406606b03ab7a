// The puzzle file type registration from the record to the files under
// $XDG_DATA_HOME, the quoting of the program path, the failure path, and the
// desktop tools (xdg-mime, gio) finding the program from those files.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <string>
#include <vector>

#include "maker/core/file_type.h"
#include "platform/qt/convert.h"
#include "platform/qt/qt_system.h"

namespace {

using platform::FileTypeRecord;
using platform::XdgFileTypes;

// Short name for the platform conversion, so expected paths are built the same way as the ones the
// registration reports and writes.
std::string PathFromQ(const QString& path) { return platform::PathFromQString(path); }

std::string ReadBytes(const QString& path) {
  QFile f(path);
  // An absent or unreadable file gives "<missing>" instead of an empty string, so a comparison
  // with expected content fails and shows the marker.
  return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("<missing>");
}

// The leading ':' reads from the Qt resource system, so the same bytes go into each record's icon
// and into the comparisons with the written PNGs.
std::string ProgramIcon() { return ReadBytes(QStringLiteral(":/icons/Quillet3.png")); }

// Reads a desktop entry's Exec value back as a launcher does: the string
// escapes of the key file first, then the quoting of the Exec rules.
std::vector<std::string> ExecArgv(const std::string& value) {
  // First pass undoes the key-file escapes: \s, \n, \t and \r become their characters, and any
  // other escaped character stands for itself, so a doubled backslash becomes one. A backslash
  // that ends the string is kept as it is.
  std::string s;
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '\\' && i + 1 < value.size()) {
      const char n = value[++i];
      s += n == 's' ? ' ' : n == 'n' ? '\n' : n == 't' ? '\t' : n == 'r' ? '\r' : n;
    } else {
      s += value[i];
    }
  }
  // Second pass splits on spaces outside quotes. inArg records that a word has begun, so a quoted
  // empty pair still gives an empty argument, while a run of spaces gives none.
  std::vector<std::string> argv;
  std::string arg;
  bool inArg = false, quoted = false;
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    // %% becomes one percent sign both inside and outside quotes. A lone % such as %f passes
    // through as ordinary text, so the field code stays in argv for the test to compare.
    if (c == '%' && i + 1 < s.size() && s[i + 1] == '%') {
      arg += '%';
      ++i;
      inArg = true;
    } else if (quoted) {
      if (c == '"') {
        quoted = false;
      } else if (c == '\\' && i + 1 < s.size() && std::string("\"`$\\").find(s[i + 1]) != std::string::npos) {
        arg += s[++i];
      } else {
        arg += c;
      }
    } else if (c == ' ') {
      if (inArg) argv.push_back(arg);
      arg.clear();
      inArg = false;
    } else if (c == '"') {
      // A quote continues the current word rather than starting a new one, so a"b c" reads back as
      // the single argument "ab c".
      quoted = inArg = true;
    } else {
      arg += c;
      inArg = true;
    }
  }
  // The last word has no space after it and is pushed here.
  if (inArg) argv.push_back(arg);
  return argv;
}

std::string KeyValue(const std::string& entry, const std::string& key) {
  const std::string prefix = "\n" + key + "=";
  const size_t at = entry.find(prefix);
  if (at == std::string::npos) return "<none>";
  const size_t start = at + prefix.size();
  // With no newline after the value, find gives npos and substr takes the rest of the entry.
  return entry.substr(start, entry.find('\n', start) - start);
}

// Points XDG_DATA_HOME at a folder of the test's own and restores it after.
class FileTypeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tmp_.isValid());
    // Records whether the variable was set at all, not only its value, so TearDown can tell an
    // unset variable from an empty one.
    hadOld_ = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    old_ = qgetenv("XDG_DATA_HOME");
    // The data folder does not exist yet, so Register has to create every folder it writes into.
    UseDataHome(tmp_.path() + QStringLiteral("/data"));
  }
  void TearDown() override {
    if (hadOld_)
      qputenv("XDG_DATA_HOME", old_);
    else
      qunsetenv("XDG_DATA_HOME");
  }
  void UseDataHome(const QString& path) {
    data_ = path;
    qputenv("XDG_DATA_HOME", QFile::encodeName(path));
  }
  // Builds a path under whichever data home UseDataHome set last.
  QString Data(const char* rel) const { return data_ + QLatin1Char('/') + QLatin1String(rel); }
  FileTypeRecord Record(const std::string& exePath) const {
    // Only the program path varies between records: the extension is always .qlt and the icon is
    // always the resource PNG.
    return maker::PuzzleFileType(".qlt", exePath, ProgramIcon());
  }

  // Removed with its contents when the fixture is destroyed, which takes every written file with
  // it.
  QTemporaryDir tmp_;
  QString data_;
  QByteArray old_;
  bool hadOld_ = false;
};

TEST_F(FileTypeTest, RecordNamesTheRunningProgram) {
  // The expected class name and description follow the last path component, and the program path
  // comes back unchanged, space included.
  const FileTypeRecord r = maker::PuzzleFileType(".qlt", "/opt/Quillet Tools/Quillet3", "PNG");
  EXPECT_EQ(r.extension, ".qlt");
  EXPECT_EQ(r.className, "Quillet3");
  EXPECT_EQ(r.description, "Quillet3 Puzzle");
  EXPECT_EQ(r.iconPng, "PNG");
  EXPECT_EQ(r.shellVerb, "This_Is_Our_Default_Action");
  EXPECT_EQ(r.openCaption, "This is our default action");
  EXPECT_EQ(r.programPath, "/opt/Quillet Tools/Quillet3");
}

TEST_F(FileTypeTest, WritesTheFilesByteForByteAndRewritesThemForAnotherProgram) {
  XdgFileTypes types;
  // Turned off so that only the files Register writes are checked, without the desktop update
  // tools running afterwards.
  types.runUpdateTools = false;
  std::string failed;
  ASSERT_TRUE(types.Register(Record("/opt/Quillet Tools/Quillet3"), &failed)) << failed;

  const QString fixtures = QStringLiteral(QUILLET_TEST_DATA "/maker_filetype/");
  EXPECT_EQ(ReadBytes(Data("mime/packages/Quillet3.xml")), ReadBytes(fixtures + QStringLiteral("Quillet3.xml")));
  const QString desktop = Data("applications/Quillet3.desktop");
  // The fixture's Icon line names the data folder, which is the test's own.
  std::string expected = ReadBytes(fixtures + QStringLiteral("Quillet3.desktop"));
  const std::string placeholder = "@DATA_HOME@";
  // Asserted first because std::string::replace at npos would throw std::out_of_range instead of
  // failing the test.
  ASSERT_NE(expected.find(placeholder), std::string::npos);
  expected.replace(expected.find(placeholder), placeholder.size(), PathFromQ(data_));
  EXPECT_EQ(ReadBytes(desktop), expected);
  for (const char* png : {"icons/hicolor/48x48/apps/Quillet3.png",
                          "icons/hicolor/48x48/mimetypes/application-x-quillet3.png"}) {
    SCOPED_TRACE(png);
    EXPECT_EQ(ReadBytes(Data(png)), ProgramIcon());
    // Decoding the bytes checks that the icon really is 48x48, matching the hicolor folder it is
    // stored in.
    EXPECT_EQ(QImage(Data(png)).size(), QSize(48, 48));
  }
  // Only these files: no shared list of default programs is touched.
  EXPECT_FALSE(QFile::exists(Data("applications/mimeapps.list")));

  const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
  if (validator.isEmpty()) {
    // A missing validator counts as a failure here, unlike DesktopToolsTest, which skips when a
    // tool is missing.
    ADD_FAILURE() << "desktop-file-validate is not installed (desktop-file-utils)";
  } else {
    QProcess p;
    // Merged channels make any output from the validator, warnings included, fail the empty-output
    // check even when it exits with 0.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(validator, {desktop});
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAll().toStdString();
    EXPECT_EQ(p.readAll().toStdString(), "");
  }

  // A second Register into the same data home, with a different path and icon, must overwrite the
  // entry and the icon files in place.
  FileTypeRecord other = Record("/home/ann/Quillet3");
  other.iconPng = "another icon";
  ASSERT_TRUE(types.Register(other, &failed)) << failed;
  const std::string entry = ReadBytes(desktop);
  EXPECT_EQ(KeyValue(entry, "Exec"), "\"/home/ann/Quillet3\" %f");
  EXPECT_EQ(KeyValue(entry, "Icon"), PathFromQ(Data("icons/hicolor/48x48/apps/Quillet3.png")));
  EXPECT_EQ(ReadBytes(Data("icons/hicolor/48x48/apps/Quillet3.png")), "another icon");
}

TEST_F(FileTypeTest, ProgramPathIsQuotedSoTheLauncherReadsItBackWhole) {
  XdgFileTypes types;
  types.runUpdateTools = false;
  // Each path carries something the Exec quoting must survive: a space, a quote, $, a backtick, a
  // backslash, a percent sign with a literal " %f", non-ASCII UTF-8, or shell punctuation.
  const std::string paths[] = {
      "/opt/Quillet Tools/Quillet3", "/opt/say \"hi\"/Quillet3", "/opt/$HOME/Quillet3",
      "/opt/`date`/Quillet3",         "/opt/back\\slash/Quillet3", "/opt/100% sure/Quillet3 %f",
      "/opt/caf\xC3\xA9/Quillet3",    "/opt/a'b;c&d|e/Quillet3",
  };
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    std::string failed;
    ASSERT_TRUE(types.Register(Record(path), &failed)) << failed;
    const std::string exec = KeyValue(ReadBytes(Data("applications/Quillet3.desktop")), "Exec");
    // The path must come back as exactly one argument followed by the field code, even when the
    // path itself ends in " %f".
    EXPECT_EQ(ExecArgv(exec), (std::vector<std::string>{path, "%f"})) << exec;
  }
}

TEST_F(FileTypeTest, PathsADesktopEntryCannotHoldAreRefusedBeforeAnythingIsWritten) {
  XdgFileTypes types;
  types.runUpdateTools = false;
  // A newline, a lone byte that is not valid UTF-8, and a tab: none of these can be written into a
  // desktop entry value as required.
  const std::string paths[] = {"/opt/two\nlines/Quillet3", "/opt/latin1-\xE9/Quillet3", "/opt/tab\there/Quillet3"};
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    std::string failed;
    EXPECT_FALSE(types.Register(Record(path), &failed));
    // failed names the desktop file, while the checks below show that not even the MIME package
    // file was written for any of the paths.
    EXPECT_EQ(failed, PathFromQ(Data("applications/Quillet3.desktop")));
    EXPECT_FALSE(QFile::exists(Data("mime/packages/Quillet3.xml")));
    EXPECT_FALSE(QFile::exists(Data("applications/Quillet3.desktop")));
  }
}

TEST_F(FileTypeTest, FirstFailedWriteEndsTheRegistrationThere) {
  // The data folder must exist before the blocking file can be created inside it.
  ASSERT_TRUE(QDir().mkpath(data_));
  // A plain file where the folder should be stops even a program run as root.
  QFile blocker(Data("applications"));
  // An empty file named "applications" leaves no way to create the folder, whatever the
  // permissions.
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  XdgFileTypes types;  // with the tools: none may run after the failure
  std::string failed;
  EXPECT_FALSE(types.Register(Record("/opt/Quillet3"), &failed));
  EXPECT_EQ(failed, PathFromQ(Data("applications")));
  // The MIME file and both icons are still present, so they are written before the desktop entry,
  // and the run stops at the first failure.
  EXPECT_TRUE(QFile::exists(Data("mime/packages/Quillet3.xml")));
  EXPECT_TRUE(QFile::exists(Data("icons/hicolor/48x48/apps/Quillet3.png")));
  EXPECT_TRUE(QFile::exists(Data("icons/hicolor/48x48/mimetypes/application-x-quillet3.png")));
  EXPECT_FALSE(QFileInfo(Data("applications")).isDir());
  // The absence of these files, which update-mime-database would produce, shows that the tools did
  // not run after the failure.
  EXPECT_FALSE(QFile::exists(Data("mime/mime.cache")));
  EXPECT_FALSE(QFile::exists(Data("mime/application/x-quillet3.xml")));
}

// The desktop's own tools, run on the files in temporary folders.
class DesktopToolsTest : public FileTypeTest {
 protected:
  static QString Tool(const char* name) { return QStandardPaths::findExecutable(QString::fromLatin1(name)); }
  // Runs a tool against the test's data and config folders with a fixed desktop name and no
  // DISPLAY, so the user's session does not affect the answers.
  std::string Run(const QString& program, const QStringList& args) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), data_);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), tmp_.path() + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("X-Generic"));
    env.remove(QStringLiteral("DISPLAY"));
    p.setProcessEnvironment(env);
    p.start(program, args);
    // A tool that hangs is killed after 30 s and reported as "<timed out>", which then fails the
    // comparison.
    if (!p.waitForFinished(30000)) {
      p.kill();
      p.waitForFinished();
      return "<timed out>";
    }
    // Only standard output is returned, trimmed, so stderr noise and the trailing newline stay out
    // of the comparisons.
    return p.readAllStandardOutput().trimmed().toStdString();
  }
};

TEST_F(DesktopToolsTest, MimeQueriesAndGioOpenFindTheProgram) {
  for (const char* tool : {"xdg-mime", "mimetype", "gio", "update-mime-database", "update-desktop-database"})
    if (Tool(tool).isEmpty()) GTEST_SKIP() << tool << " is not installed";
  // The config folder is the one Run points XDG_CONFIG_HOME at, so it must exist before the tools
  // run.
  ASSERT_TRUE(QDir().mkpath(tmp_.path() + QStringLiteral("/config")));
  // The stub program writes each argument it gets on a line of its own.
  const QString stubFolder = tmp_.path() + QStringLiteral("/Program Folder");
  ASSERT_TRUE(QDir().mkpath(stubFolder));
  const QString stub = stubFolder + QStringLiteral("/Quillet3");
  const QString out = tmp_.path() + QStringLiteral("/args.txt");
  {
    QFile f(stub);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The script writes to $0.tmp and then renames it, so the output file appears only once it is
    // complete and the polling below never reads a partial list.
    f.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" '" + QFile::encodeName(out) + "'\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  XdgFileTypes types;
  std::string failed;
  // Registers with the update tools on, so the MIME and desktop databases the queries use are
  // built.
  ASSERT_TRUE(types.Register(Record(PathFromQ(stub)), &failed)) << failed;

  const QString puzzle = tmp_.path() + QStringLiteral("/a b.qlt");
  // Checks both a name with a space and an all-upper-case extension.
  for (const QString& name : {puzzle, tmp_.path() + QStringLiteral("/B.QLT")}) {
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[QUOTE]\r\nAuthor@Work@Quote\r\n");
    f.close();
    SCOPED_TRACE(name.toStdString());
    EXPECT_EQ(Run(Tool("xdg-mime"), {QStringLiteral("query"), QStringLiteral("filetype"), name}),
              "application/x-quillet3");
  }
  EXPECT_EQ(Run(Tool("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"),
                                   QStringLiteral("application/x-quillet3")}),
            "Quillet3.desktop");

  // gio may return before the program has run, so the result is polled for up to 20 s.
  Run(Tool("gio"), {QStringLiteral("open"), puzzle});
  QElapsedTimer waited;
  waited.start();
  while (!QFile::exists(out) && waited.elapsed() < 20000) QThread::msleep(20);
  // The stub must have received exactly one argument: the puzzle path whole, space included.
  EXPECT_EQ(ReadBytes(out), PathFromQ(puzzle) + "\n");
}

}  // namespace
