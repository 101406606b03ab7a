// Synthesises the eight short sounds the programs play (tones, clicks and
// noise bursts) and writes them as 22050 Hz mono 16-bit WAV files.
// Usage: makesounds <output folder>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// The one sample rate sets both how many samples each length in seconds becomes and the rate
// fields of the WAV header, so the two always agree.
constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<double>;  // -1..1

// The sample count is truncated, so 0.05 s gives 1102 samples, not 1102.5.
Samples Silence(double seconds) { return Samples(static_cast<size_t>(seconds * kRate), 0.0); }

// A sine tone with a short attack and an exponential decay.
Samples Tone(double freq, double seconds, double decay, double volume = 0.6) {
  Samples s(static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < s.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    // Ramps the level linearly from 0 to full over the first 4 ms, about 88 samples at this rate.
    double attack = std::min(1.0, t / 0.004);
    // With decay 6, the level after 0.22 s is exp(-1.32), about 0.27 of its start.
    s[i] = volume * attack * std::exp(-decay * t) * std::sin(2 * kPi * freq * t);
  }
  return s;
}

// A tone whose frequency slides from f0 to f1.
Samples Sweep(double f0, double f1, double seconds, double volume = 0.5) {
  Samples s(static_cast<size_t>(seconds * kRate));
  double phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    // u runs from 0 toward 1 across the sound, so the frequency moves linearly from f0 to f1.
    double u = static_cast<double>(i) / s.size();
    double f = f0 + (f1 - f0) * u;
    // The phase is summed sample by sample because f keeps changing; this keeps the wave
    // continuous as the pitch slides.
    phase += 2 * kPi * f / kRate;
    // The half-sine envelope is 0 at both ends and full in the middle.
    double env = std::sin(kPi * u);
    s[i] = volume * env * std::sin(phase);
  }
  return s;
}

// Deterministic noise so that every build makes the same files.
Samples Noise(double seconds, double decay, double volume, uint32_t seed) {
  Samples s(static_cast<size_t>(seconds * kRate));
  double low = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    // A linear congruential step that wraps modulo 2^32, so a given seed always yields the same
    // sequence.
    seed = seed * 1664525u + 1013904223u;
    // The top 24 bits are scaled into [0, 1) and then mapped onto [-1, 1).
    double n = (static_cast<double>(seed >> 8) / (1 << 24)) * 2 - 1;
    // This one-pole filter keeps 60% of the previous value and adds 40% of the new sample.
    low = low * 0.6 + n * 0.4;  // softens the hiss a little
    double t = static_cast<double>(i) / kRate;
    s[i] = volume * std::exp(-decay * t) * low;
  }
  return s;
}

Samples Mix(const Samples& a, const Samples& b) {
  // The shorter input is padded with zeros. The sums are not clamped here, so they can pass 1.
  Samples out(std::max(a.size(), b.size()), 0.0);
  for (size_t i = 0; i < a.size(); ++i) out[i] += a[i];
  for (size_t i = 0; i < b.size(); ++i) out[i] += b[i];
  return out;
}

// Because a is taken by value, b is appended to a copy.
Samples Then(Samples a, const Samples& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

bool WriteWav(const std::string& path, const Samples& samples) {
  std::vector<int16_t> pcm(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    // Clamping catches mixes whose sum passed the -1..1 range.
    double v = std::max(-1.0, std::min(1.0, samples[i]));
    // Full scale maps to ±32000, which stays inside the int16 range.
    pcm[i] = static_cast<int16_t>(std::lround(v * 32000));
  }
  uint32_t dataBytes = static_cast<uint32_t>(pcm.size() * 2);
  std::ofstream out(path, std::ios::binary);
  if (!out) return false;
  // Writes bytes lowest first, as WAV requires, whatever the host byte order.
  auto u32 = [&](uint32_t v) { for (int k = 0; k < 4; ++k) out.put(static_cast<char>((v >> (8 * k)) & 0xFF)); };
  auto u16 = [&](uint16_t v) { out.put(static_cast<char>(v & 0xFF)); out.put(static_cast<char>(v >> 8)); };
  out.write("RIFF", 4);
  // The RIFF size is the 4 bytes of "WAVE", the 24-byte fmt chunk and the 8-byte data header, that
  // is 36, plus the data.
  u32(36 + dataBytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);              // PCM
  u16(1);              // mono
  u32(kRate);
  // For mono 16-bit audio this is 22050 × 2 = 44100.
  u32(kRate * 2);      // bytes per second
  u16(2);              // block align
  u16(16);             // bits
  out.write("data", 4);
  u32(dataBytes);
  // The cast keeps the two's-complement bits of negative samples.
  for (int16_t v : pcm) u16(static_cast<uint16_t>(v));
  // False if any put or write failed.
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: makesounds <output folder>\n");
    return 2;
  }
  std::string dir = argv[1];
  // An empty folder stays empty, so the files go to the current folder.
  if (!dir.empty() && dir.back() != '/') dir += '/';

  struct Sound { const char* name; std::function<Samples()> make; };
  const Sound sounds[] = {
      {"CHIMES", [] {
         // The three tones play one after another, 0.84 s in all.
         return Then(Then(Tone(1046.5, 0.22, 6), Tone(1318.5, 0.22, 6)), Tone(1568.0, 0.4, 5));
       }},
      {"TYPE0", [] { return Mix(Noise(0.04, 90, 0.7, 7), Tone(1800, 0.04, 120, 0.3)); }},
      {"DING", [] { return Mix(Tone(1760, 0.6, 6), Tone(3520, 0.6, 10, 0.15)); }},
      {"CHEER", [] {
         Samples s = Noise(0.7, 3, 0.35, 99);
         // Leading silence delays the sweep by 0.05 s within the mix.
         s = Mix(s, Then(Silence(0.05), Sweep(500, 900, 0.3, 0.3)));
         return Mix(s, Then(Silence(0.3), Sweep(700, 1100, 0.35, 0.3)));
       }},
      {"PSHEW", [] { return Mix(Sweep(2400, 200, 0.45, 0.45), Noise(0.45, 5, 0.25, 42)); }},
      {"QCLICK", [] { return Then(Tone(2200, 0.015, 200, 0.7), Silence(0.03)); }},
      {"TICK", [] { return Mix(Tone(4000, 0.02, 250, 0.6), Noise(0.02, 250, 0.3, 5)); }},
      {"WHIP", [] { return Then(Sweep(300, 3000, 0.12, 0.5), Noise(0.1, 40, 0.6, 13)); }},
  };
  for (const auto& s : sounds) {
    std::string path = dir + s.name + ".wav";
    // Stops at the first failure and leaves earlier files in place.
    if (!WriteWav(path, s.make())) {
      std::fprintf(stderr, "makesounds: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
