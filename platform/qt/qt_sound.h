// The named sounds, compiled in as WAV resources and played with QSoundEffect.
#pragma once
#include <QString>
#include <map>
#include <memory>
#include "platform/ports/sound.h"

class QSoundEffect;

namespace platform {

class QtSound : public Sound {
 public:
  QtSound();
  ~QtSound() override;
  // The resource path of a sound, found ignoring case; empty when there is none.
  static QString ResourceFor(const std::string& name);
  // The clip's length in milliseconds from its WAV header (0 when unreadable).
  static int ClipMs(const QString& resource);

  void Play(const std::string& name, bool wait) override;

 private:
  std::map<QString, std::unique_ptr<QSoundEffect>> effects_;
};

}  // namespace platform
