/*
 * Reads a WAV file's header by walking its RIFF chunks until the samples are found, then keeps the
 * whole file as the clip's payload. The format chunk has to come before the data chunk, because
 * the length is worked out from its byte rate.
 */
#include "engine/assets/AudioClip.h"

#include <cstdint>

namespace engine {

namespace {

// The caller checks that four bytes are there. Going through uint8_t stops bytes above 127 from
// sign-extending.
uint32_t Little32(const std::string& b, size_t at) {
  return uint32_t(uint8_t(b[at])) | (uint32_t(uint8_t(b[at + 1])) << 8) | (uint32_t(uint8_t(b[at + 2])) << 16) |
         (uint32_t(uint8_t(b[at + 3])) << 24);
}
uint16_t Little16(const std::string& b, size_t at) { return uint16_t(uint8_t(b[at]) | (uint8_t(b[at + 1]) << 8)); }

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Decode(std::string name, std::string bytes, std::string* error) {
  auto fail = [&](const char* why) {
    if (error) *error = "'" + name + "' is not a usable WAV sound: " + why;
    return nullptr;
  };
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
    return fail("no RIFF/WAVE header");
  uint16_t channels = 0;
  uint32_t rate = 0, byteRate = 0;
  bool haveFormat = false;
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    uint32_t size = Little32(bytes, at + 4);
    size_t body = at + 8;
    // Compared by subtraction, which cannot wrap as the loop condition keeps body within the file.
    if (size > bytes.size() - body) return fail("a chunk runs past the end of the file");
    if (bytes.compare(at, 4, "fmt ") == 0) {
      if (size < 16) return fail("short format chunk");
      channels = Little16(bytes, body + 2);
      rate = Little32(bytes, body + 4);
      byteRate = Little32(bytes, body + 8);
      haveFormat = true;
    } else if (bytes.compare(at, 4, "data") == 0) {
      if (!haveFormat || channels == 0 || rate == 0 || byteRate == 0) return fail("no format before the samples");
      // For example, 88200 bytes at 176400 bytes per second last 0.5 s.
      float length = float(double(size) / double(byteRate));
      return std::make_shared<AudioClip>(std::move(name), length, channels, int(rate), std::move(bytes));
    }
    // Chunks are padded to an even size: a body of 5 bytes at 20 puts the next chunk at 26.
    at = body + size + (size & 1);
  }
  return fail("no sample data");
}

}  // namespace engine
