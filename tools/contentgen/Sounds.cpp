#include "tools/contentgen/Sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <numbers>
#include <vector>

#include "tools/contentgen/Sheet.h"

namespace korvel::contentgen {

namespace {

namespace fs = std::filesystem;

// Played by name from the code, not from a sheet: the clip the music manager
// preloads and the money popup's sound.
const char* const kCodeSounds[] = {"click", "money"};

constexpr int kRate = 8000;

void Put16(std::string& out, uint16_t v) {
  out += char(v & 0xff);
  out += char(v >> 8);
}
void Put32(std::string& out, uint32_t v) {
  Put16(out, uint16_t(v & 0xffff));
  Put16(out, uint16_t(v >> 16));
}

// Mono 16-bit PCM.
std::string Wav(const std::vector<int16_t>& samples) {
  const uint32_t data = uint32_t(samples.size() * 2);
  std::string out = "RIFF";
  Put32(out, 36 + data);
  out += "WAVEfmt ";
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, kRate);
  Put32(out, kRate * 2);
  Put16(out, 2);
  Put16(out, 16);
  out += "data";
  Put32(out, data);
  for (int16_t s : samples) Put16(out, uint16_t(s));
  return out;
}

// A stable pitch per name, so that the placeholders can be told apart by ear.
int PitchOf(const std::string& name) {
  uint32_t h = 2166136261u;
  for (unsigned char ch : name) h = (h ^ ch) * 16777619u;
  return 330 + int(h % 12) * 50;
}

// Music loops: a whole number of cycles from phase zero, no fades, so the
// loop point is seamless. Effects: 0.1 s with a short rise and a fall to silence.
std::string Tone(const std::string& name, bool music) {
  const double seconds = music ? 0.5 : 0.1;
  const int count = int(seconds * kRate);
  const int pitch = music ? 220 : PitchOf(name);  // 220 Hz: 110 whole cycles in 0.5 s
  std::vector<int16_t> samples(size_t(count), 0);
  for (int i = 0; i < count; ++i) {
    double gain = 0.25;
    if (!music) gain *= std::min(1.0, i / 80.0) * (1.0 - double(i) / count);
    samples[size_t(i)] = int16_t(std::lround(gain * 32767 * std::sin(2 * std::numbers::pi * pitch * i / kRate)));
  }
  return Wav(samples);
}

}  // namespace

void WriteSounds(const fs::path& content, const std::set<std::string>& named) {
  std::set<std::string> all = named;
  all.insert(std::begin(kCodeSounds), std::end(kCodeSounds));
  const fs::path folder = content / "sounds";
  for (const std::string& name : all) WriteFile(folder / (name + ".wav"), Tone(name, name.rfind("bgm_", 0) == 0));
  for (const auto& e : fs::directory_iterator(folder))
    if (e.path().extension() == ".wav" && !all.count(e.path().stem().string()))
      std::cerr << "contentgen: " << e.path() << " is no sound of the game; remove it\n";
}

}  // namespace korvel::contentgen
