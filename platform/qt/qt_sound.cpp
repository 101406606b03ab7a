// Sound lookup and playing. Without an audio device isPlaying may never turn
// false, so a waiting play stops waiting after the clip's length.
#include "platform/qt/qt_sound.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

// Registers the compiled-in sound resources; the static ResourceFor calls it too, so a lookup made
// without a QtSound object still finds the files.
static void InitSoundResources() { Q_INIT_RESOURCE(quillet_sounds); }

namespace platform {

QtSound::QtSound() { InitSoundResources(); }
QtSound::~QtSound() = default;

QString QtSound::ResourceFor(const std::string& name) {
  InitSoundResources();
  // The name is upper-cased and each entry is upper-cased before comparing, so "beep" finds
  // "Beep.wav" or "BEEP.WAV".
  const QString wanted = QString::fromLatin1(name.c_str()).toUpper() + QStringLiteral(".WAV");
  const QDir dir(QStringLiteral(":/sounds"));
  for (const QString& entry : dir.entryList(QDir::Files)) {
    if (entry.toUpper() == wanted) return QStringLiteral(":/sounds/") + entry;
  }
  return QString();
}

int QtSound::ClipMs(const QString& resource) {
  QFile f(resource);
  if (!f.open(QIODevice::ReadOnly)) return 0;
  const QByteArray head = f.read(44);
  // A missing, short or non-RIFF header gives 0, and Play then does not wait at all.
  if (head.size() < 44 || !head.startsWith("RIFF")) return 0;
  auto u32 = [&](int at) {
    return static_cast<quint32>(static_cast<unsigned char>(head[at])) |
           static_cast<quint32>(static_cast<unsigned char>(head[at + 1])) << 8 |
           static_cast<quint32>(static_cast<unsigned char>(head[at + 2])) << 16 |
           static_cast<quint32>(static_cast<unsigned char>(head[at + 3])) << 24;
  };
  // Offsets 28 and 40 of the canonical 44-byte WAV header hold the byte rate and the data size,
  // read little-endian; for example, 88200 bytes per second and 44100 data bytes give 500 ms.
  const quint32 bytesPerSecond = u32(28);
  const quint32 dataBytes = u32(40);
  if (bytesPerSecond == 0) return 0;
  // The product is taken in 64 bits, so a large data size times 1000 cannot overflow.
  return static_cast<int>(static_cast<quint64>(dataBytes) * 1000 / bytesPerSecond);
}

void QtSound::Play(const std::string& name, bool wait) {
  const QString resource = ResourceFor(name);
  if (resource.isEmpty()) return;
  // One QSoundEffect per resource path is made on first use and kept for later plays.
  auto& effect = effects_[resource];
  if (!effect) {
    effect = std::make_unique<QSoundEffect>();
    effect->setSource(QUrl(QStringLiteral("qrc") + resource));
  }
  // Stopping first restarts a sound that is still playing.
  effect->stop();
  effect->play();
  if (!wait) return;
  const int limit = ClipMs(resource);
  QElapsedTimer timer;
  timer.start();
  // Playing starts asynchronously: the clip has ended once it was seen
  // playing and no longer is.
  bool started = false;
  while (timer.elapsed() < limit) {
    if (effect->isPlaying())
      started = true;
    else if (started)
      break;
    // A source that failed to load never starts, so the wait ends at once.
    if (effect->status() == QSoundEffect::Error) break;
    // The short nested loop lets events run, and QSoundEffect needs them to update its playing
    // state.
    QEventLoop loop;
    QTimer::singleShot(10, &loop, &QEventLoop::quit);
    loop.exec();
  }
}

}  // namespace platform
