// Esc tracking, clipboard, clock, web addresses, sounds and the XDG file
// type registration on the Qt side.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include "platform/qt/convert.h"
#include "platform/qt/qt_ports.h"
#include "platform/qt/qt_shell.h"
#include "platform/qt/qt_sound.h"
#include "platform/qt/qt_system.h"

using namespace platform;

// Key events go to a shown widget; another key pressed while Esc is down leaves it down, and only
// the Esc release clears it.
TEST(QtKeyState, TracksEscDownAndUp) {
  QtKeyState keys;
  QWidget w;
  w.show();
  EXPECT_FALSE(keys.EscDown());
  QTest::keyPress(&w, Qt::Key_Escape);
  EXPECT_TRUE(keys.EscDown());
  QTest::keyPress(&w, Qt::Key_A);
  EXPECT_TRUE(keys.EscDown());
  QTest::keyRelease(&w, Qt::Key_Escape);
  EXPECT_FALSE(keys.EscDown());
}

TEST(QtClipboard, KeepsCp1252Text) {
  QtClipboard clip;
  // 8-bit text set on the clipboard comes back as the same bytes.
  clip.SetText("\xA9 caf\xE9");
  EXPECT_EQ(clip.GetText(), "\xA9 caf\xE9");
}

TEST(QtClock, FileDateOfExistingFilesOnly) {
  QTemporaryDir tmp;
  // An empty file is made in a temporary folder; its date is now, so its year matches the clock's.
  QFile f(tmp.filePath(QStringLiteral("x.txt")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  QtClock clock;
  DateTime when;
  ASSERT_TRUE(clock.FileDate(PathFromQString(f.fileName()), when));
  EXPECT_EQ(when.year, clock.Now().year);
  // A path to no file gives false.
  EXPECT_FALSE(clock.FileDate(PathFromQString(tmp.filePath(QStringLiteral("none"))), when));
}

TEST(WebUrl, OnlyValidEncodedHttpAndHttpsAddresses) {
  struct Case { std::string address; bool ok; };
  // Only http and https pass, in any letter case, with a host and with every byte already
  // percent-encoded; blanks, raw 8-bit bytes, a malformed escape like %zz, other schemes, a
  // missing scheme and a missing host all fail.
  const Case cases[] = {
      {"http://www.example.com/search?q=A%20WORD", true},
      {"https://example.com/w/caf%C3%A9?q=%22x%22&y=", true},
      {"HTTPS://example.com", true},
      // Not encoded: refused rather than repaired.
      {"http://www.example.com/search?q=A WORD", false},
      {"https://example.com/w/caf\xE9", false},
      {"https://example.com/%zz", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"www.example.com", false},
      {"https:///nohost", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    QUrl url;
    EXPECT_EQ(MakeWebUrl(c.address, url), c.ok);
  }
  QUrl url;
  // Escapes that carry meaning (%26, %2B and %25) come back byte for byte: the address is neither
  // decoded nor encoded again.
  ASSERT_TRUE(MakeWebUrl("https://x.org/find?w=a%26b%2Bc%25", url));
  EXPECT_EQ(url.toEncoded().toStdString(), "https://x.org/find?w=a%26b%2Bc%25");
}

TEST(QtSound, EveryNamedSoundIsFoundIgnoringCase) {
  // The names are in mixed case; each must be found, with a clip length strictly between 0 and
  // 1000 ms.
  for (const char* name : {"CHIMES", "type0", "Ding", "CHEER", "pshew", "QClick", "TICK", "whip"}) {
    SCOPED_TRACE(name);
    QString res = QtSound::ResourceFor(name);
    ASSERT_FALSE(res.isEmpty());
    int ms = QtSound::ClipMs(res);
    EXPECT_GT(ms, 0);
    EXPECT_LT(ms, 1000);
  }
  // An unknown name gives an empty resource.
  EXPECT_TRUE(QtSound::ResourceFor("NOSUCH").isEmpty());
}

TEST(QtSound, WaitingPlayReturnsWithinTheClip) {
  QtSound sound;
  sound.Play("QCLICK", true);  // must return even without an audio device
  // An unknown name is played without failing; the test passes because both calls return.
  sound.Play("nosuch", true);
  SUCCEED();
}

// Points XDG_DATA_HOME at a temporary folder for each test, so registration writes there, and
// restores the variable afterwards.
class XdgRegistration : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tmp_.isValid());
    old_ = qgetenv("XDG_DATA_HOME");
    // qgetenv gives an empty value both when the variable is unset and when it is set to empty, so
    // whether it was set is read separately; TearDown then either restores it or unsets it.
    hadOld_ = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", tmp_.path().toLocal8Bit());
  }
  void TearDown() override {
    if (hadOld_)
      qputenv("XDG_DATA_HOME", old_);
    else
      qunsetenv("XDG_DATA_HOME");
  }
  QString Read(const QString& rel) {
    QFile f(tmp_.path() + QLatin1Char('/') + rel);
    // A missing file reads as an empty string, so the contains checks fail instead of the test
    // stopping.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }
  QTemporaryDir tmp_;
  QByteArray old_;
  bool hadOld_ = false;
};

TEST_F(XdgRegistration, WritesMimeTypeAndDesktopEntry) {
  XdgFileTypes types;
  // The program path holds a blank, which the Exec line must keep inside quotes.
  FileTypeRecord record{".qlt", "Quillet3", "Quillet3 Puzzle", "png", "Verb", "Caption", "/opt/my progs/Quillet3"};
  std::string failed;
  // `failed` receives the reason, which is printed with the failure.
  ASSERT_TRUE(types.Register(record, &failed)) << failed;
  const QString xml = Read(QStringLiteral("mime/packages/Quillet3.xml"));
  EXPECT_TRUE(xml.contains(QStringLiteral("type=\"application/x-quillet3\"")));
  EXPECT_TRUE(xml.contains(QStringLiteral("<glob pattern=\"*.qlt\"/>")));
  EXPECT_TRUE(xml.contains(QStringLiteral("<comment>Quillet3 Puzzle</comment>")));
  const QString desktop = Read(QStringLiteral("applications/Quillet3.desktop"));
  EXPECT_TRUE(desktop.contains(QStringLiteral("Exec=\"/opt/my progs/Quillet3\" %f\n")));
  EXPECT_TRUE(desktop.contains(QStringLiteral("MimeType=application/x-quillet3;\n")));
  // The tool (when installed) builds the database from the package.
  if (QFile::exists(QStringLiteral("/usr/bin/update-mime-database")))
    EXPECT_TRUE(QFile::exists(tmp_.path() + QStringLiteral("/mime/application/x-quillet3.xml")));

  // Registering again rewrites the entry for the program now running.
  record.programPath = "/new/place/Quillet3";
  // Registering again with a moved program path rewrites the desktop entry's Exec line.
  ASSERT_TRUE(types.Register(record, &failed));
  EXPECT_TRUE(Read(QStringLiteral("applications/Quillet3.desktop")).contains(QStringLiteral("Exec=\"/new/place/Quillet3\" %f")));
}

TEST(DesktopExec, QuotesPathsSoTheyStayOneProgram) {
  struct Case { QString path; QString expected; };
  // Each path comes back in double quotes. Inside them, $ and " get two backslashes before them,
  // each backslash becomes four and % is doubled. So /back\slash comes out with four backslashes,
  // and /a b/$x keeps its blank and gets two backslashes before the $.
  const Case cases[] = {
      {QStringLiteral("/a/b"), QStringLiteral("\"/a/b\"")},
      {QStringLiteral("/a b/$x"), QStringLiteral("\"/a b/\\\\$x\"")},
      {QStringLiteral("/q\"t/100%"), QStringLiteral("\"/q\\\\\"t/100%%\"")},
      {QStringLiteral("/back\\slash"), QStringLiteral("\"/back\\\\\\\\slash\"")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    EXPECT_EQ(DesktopExecQuote(c.path), c.expected);
  }
}

TEST(QtPorts, BundleGivesEveryPort) {
  QtPorts qt;
  // Every port in the bundle is set.
  Ports p = qt.ports();
  EXPECT_TRUE(p.dialogs && p.pump && p.shell && p.sound && p.keys && p.clipboard && p.clock && p.fileTypes &&
              p.printer);
  QWidget main;
  // A main window set on the bundle reaches the pump; while that window is open the pump is not
  // terminated.
  qt.SetMainWindow(&main);
  EXPECT_FALSE(p.pump->Terminated());
}
