/*
 * Builds the bytes of tiny PNG and WAV files in memory, writes them into a content folder and runs
 * the packer on it through the shell. The number helpers append to the string being built, so the
 * order of calls is the layout of the file.
 */
#include "tests/support/AssetSamples.h"

#include <sys/wait.h>

#include <cstdio>
#include <fstream>

namespace korvel::test {

namespace {
// PNG stores its numbers with the high byte first, WAV with the low byte first.
void Put32(std::string& s, uint32_t v, bool big) {
  for (int i = 0; i < 4; ++i) s += char(big ? (v >> (24 - 8 * i)) & 0xFF : (v >> (8 * i)) & 0xFF);
}
void Put16(std::string& s, uint16_t v) {
  s += char(v & 0xFF);
  s += char(v >> 8);
}
}  // namespace

std::string SamplePng(uint32_t width, uint32_t height) {
  std::string s("\x89PNG\r\n\x1a\n", 8);
  Put32(s, 13, true);
  s += "IHDR";
  Put32(s, width, true);
  Put32(s, height, true);
  // The length is given because the bytes include zeros, which would otherwise end the string
  // early.
  s += std::string("\x08\x06\x00\x00\x00", 5);
  Put32(s, 0, true);  // CRC, unchecked
  Put32(s, 0, true);
  s += "IEND";
  Put32(s, 0xAE426082u, true);
  return s;
}

std::string SampleWav(float seconds, uint32_t rate) {
  uint32_t samples = uint32_t(seconds * float(rate));
  uint32_t data = samples * 2;
  std::string s = "RIFF";
  // The size leaves out the first 8 bytes: one second at 8000 Hz is 16000 bytes of data and gives
  // 16036.
  Put32(s, 36 + data, false);
  s += "WAVEfmt ";
  Put32(s, 16, false);
  Put16(s, 1);  // PCM
  Put16(s, 1);  // mono
  Put32(s, rate, false);
  Put32(s, rate * 2, false);
  Put16(s, 2);
  Put16(s, 16);
  s += "data";
  Put32(s, data, false);
  s += std::string(data, '\0');
  return s;
}

void WriteSample(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

int RunPacker(const std::filesystem::path& content, const std::filesystem::path& out, std::string* output) {
  // The single quotes keep paths with spaces whole, so a path must not contain a single quote.
  std::string cmd = std::string(KORVEL_BUILD_DIR) + "/bin/korvel-packer --content '" + content.string() + "' --out '" +
                    out.string() + "' 2>&1";
  FILE* pipe = popen(cmd.c_str(), "r");
  if (!pipe) return -1;
  char buf[512];
  output->clear();
  while (size_t n = fread(buf, 1, sizeof buf, pipe)) output->append(buf, n);
  int status = pclose(pipe);
  // A packer ended by a signal has no exit status and gives -1, as does a pipe that could not be
  // opened.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace korvel::test
