#include "tools/contentgen/Art.h"

#include <zlib.h>

#include <cstdint>
#include <map>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/contentgen/Sheet.h"

namespace korvel::contentgen {

namespace {

namespace fs = std::filesystem;

// FNV-1a, wrapping modulo 2^32. The unsigned loop variable matters: a signed char would
// sign-extend bytes above 0x7f and change the hash of non-ASCII names.
uint32_t Fnv(const std::string& text) {
  uint32_t h = 2166136261u;
  for (unsigned char ch : text) h = (h ^ ch) * 16777619u;
  return h;
}

// Most significant byte first, as PNG requires: 13 becomes 00 00 00 0d.
void Put32(std::string& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out += char((v >> shift) & 0xff);
}

// The length counts the data alone, while the CRC covers type and data, hence the joined body. The
// type must have four characters.
void Chunk(std::string& png, const char* type, const std::string& data) {
  Put32(png, uint32_t(data.size()));
  std::string body = std::string(type, 4) + data;
  png += body;
  Put32(png, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
}

struct Rgb {
  uint8_t r, g, b;
};

// A bright colour from a hash: one of 12 hues at one of two strengths.
Rgb Colour(uint32_t h) {
  static const Rgb kHues[12] = {{230, 80, 70},  {235, 150, 60}, {225, 205, 70}, {150, 205, 75},
                                {80, 190, 100}, {70, 195, 175}, {70, 165, 225}, {90, 110, 225},
                                {150, 95, 220}, {205, 85, 200}, {225, 90, 140}, {160, 130, 100}};
  Rgb c = kHues[h % 12];
  // The hash modulo 24 decides the colour: 17 takes hue 5 and dims it to {52, 146, 131}.
  if ((h / 12) % 2) c = {uint8_t(c.r * 3 / 4), uint8_t(c.g * 3 / 4), uint8_t(c.b * 3 / 4)};
  return c;
}

// An indexed PNG: the bundle's colour as ground, a dark border, and in the
// middle a 5 x 5 grid of cells lit by the bits of the name's hash, so that
// neighbouring pictures of a bundle differ at a glance.
std::string Picture(int width, int height, const std::string& bundle, const std::string& name) {
  const Rgb ground = Colour(Fnv(bundle));
  // Keeps 25 bits, one per cell, so two names that agree in those bits draw the same picture.
  const uint32_t marks = Fnv(name) & 0x1ffffffu;
  std::string pixels;
  pixels.reserve(size_t(height) * size_t(width + 1));
  const int side = std::min(width, height);
  // At 128 x 128 a cell is 16 pixels and the grid starts at 24. The minimum of 1 keeps tiny
  // pictures from dividing by zero below.
  const int cell = std::max(1, side / 8), gridX = (width - 5 * cell) / 2, gridY = (height - 5 * cell) / 2;
  const int border = std::max(1, side / 32);
  for (int y = 0; y < height; ++y) {
    pixels += char(0);  // no filter
    for (int x = 0; x < width; ++x) {
      uint8_t index = 0;
      if (x < border || y < border || x >= width - border || y >= height - border) {
        index = 1;
      } else if (x >= gridX && x < gridX + 5 * cell && y >= gridY && y < gridY + 5 * cell) {
        const int bit = ((y - gridY) / cell) * 5 + (x - gridX) / cell;
        index = (marks >> bit) & 1u ? 2 : 0;
      }
      pixels += char(index);
    }
  }
  // Starts as the worst-case size; compress2 overwrites it with the real one, to which the buffer
  // is then cut.
  uLongf size = compressBound(uLong(pixels.size()));
  std::string packed(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(pixels.data()),
                uLong(pixels.size()), 9) != Z_OK)
    throw std::runtime_error("cannot compress the picture " + name);
  packed.resize(size);

  std::string png("\x89PNG\r\n\x1a\n", 8);
  std::string header;
  Put32(header, uint32_t(width));
  Put32(header, uint32_t(height));
  header += std::string{char(8), char(3), char(0), char(0), char(0)};  // 8-bit palette indices
  Chunk(png, "IHDR", header);
  std::string palette;
  // The order must match the indices written above: 0 ground, 1 border, 2 lit cell.
  for (Rgb c : {ground, Rgb{40, 40, 48}, Rgb{250, 250, 245}}) palette += std::string{char(c.r), char(c.g), char(c.b)};
  Chunk(png, "PLTE", palette);
  Chunk(png, "IDAT", packed);
  Chunk(png, "IEND", "");
  return png;
}

// A bundle named for its pictures' size ("roleIcon100x100", "RoomSkill176x176_1")
// holds pictures of that size; others are 128 x 128.
std::pair<int, int> SizeOf(const std::string& bundle) {
  static const std::regex kSize(R"((\d+)x(\d+))");
  std::smatch m;
  if (std::regex_search(bundle, m, kSize)) return {std::stoi(m[1]), std::stoi(m[2])};
  return {128, 128};
}

std::string Skeleton() {
  return Json{{"animations", Json::array({Json{{"name", "Idle"}, {"duration", 1.0}}})}, {"skins", Json::array({"default"})}}
             .dump(1) +
         "\n";
}

}  // namespace

void WritePlaceholderArt(const fs::path& content, const AssetList& assets) {
  for (const auto& [bundle, names] : assets.sprites) {
    const auto [width, height] = SizeOf(bundle);
    std::map<std::string, std::string> seen;  // picture bytes -> name
    for (const std::string& name : names) {
      std::string png = Picture(width, height, bundle, name);
      // Checked before this picture is written, though earlier ones are already on disk by then.
      if (auto [it, fresh] = seen.emplace(png, name); !fresh)
        throw std::runtime_error("the placeholder pictures " + it->second + " and " + name + " of " + bundle +
                                 " look the same");
      WriteFile(content / "sprites" / bundle / (name + ".png"), png);
    }
  }
  for (const std::string& name : assets.skeletons)
    WriteFile(content / "skeletons" / name / (name + "_SkeletonData.asset.skel.json"), Skeleton());
}

}  // namespace korvel::contentgen
