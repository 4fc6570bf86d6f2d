/*
 * Draws the engine's items in list order, setting each one's clip and passing it on to the shape
 * or the text code. Decoded pictures and opened fonts are kept between frames, while the textures
 * of texts are made and destroyed at each draw. The engine's y runs up and SDL's runs down, so
 * positions are flipped with height_, which Draw refreshes before anything uses it. The painter
 * does not own the renderer; both it and SDL_ttf must outlive the painter, whose destructor frees
 * textures and fonts.
 */
#include "Painter.h"

#include <SDL_image.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>

#include "engine/util/Log.h"

namespace korvel::window {

namespace {

// The CJK font's file as fontconfig matches it (it draws Chinese and English).
std::string FindFont() {
  std::string file;
  if (!FcInit()) return file;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("Noto Sans CJK SC"));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  // Both substitutions have to come before FcFontMatch. The match is the nearest installed font,
  // so the file may belong to another family than the one asked for.
  FcDefaultSubstitute(pattern);
  FcResult result;
  if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
    FcChar8* path = nullptr;
    // The path belongs to the matched pattern, so it is copied into file before that pattern is
    // destroyed.
    if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) file = reinterpret_cast<const char*>(path);
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return file;
}

// Adding 0.5 rounds to the nearest value instead of cutting off: 0.5 becomes 127.5, then 128. The
// clamp keeps the result within a byte.
Uint8 Byte(float v) { return Uint8(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
SDL_Color ToSdl(engine::Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

}  // namespace

Painter::Painter(SDL_Renderer* renderer) : renderer_(renderer) {
  fontFile_ = FindFont();
  if (fontFile_.empty()) engine::Log::Warning("no font found through fontconfig: texts are not drawn");
}

Painter::~Painter() {
  for (auto& [size, f] : fonts_) TTF_CloseFont(f);
  for (auto& [key, c] : textures_) SDL_DestroyTexture(c.texture);
  FcFini();  // fontconfig's caches
}

// In an output 800 high, an engine y of 100 becomes 700.
SDL_FPoint Painter::ToWindow(engine::Vector2 p) const { return {p.x, float(height_) - p.y}; }

void Painter::Draw(const std::vector<engine::Draw::Item>& items) {
  int w = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &height_);
  for (const auto& item : items) {
    if (item.clip) {
      const engine::Rect& c = *item.clip;
      // SDL wants the top edge, which in the engine is y plus height: with an output of 800, a
      // clip at y 100 and 50 high starts at 650.
      SDL_Rect r{int(std::floor(c.x)), int(std::floor(float(height_) - c.y - c.height)), int(std::ceil(c.width)),
                 int(std::ceil(c.height))};
      // An empty clip hides the whole item. Leaving here is fine for the next one, as no clip has
      // been set yet.
      if (r.w <= 0 || r.h <= 0) continue;
      SDL_RenderSetClipRect(renderer_, &r);
    }
    if (item.kind == engine::Draw::Item::Kind::Shape)
      DrawShape(item.shape);
    else
      DrawText(item.text);
    if (item.clip) SDL_RenderSetClipRect(renderer_, nullptr);
  }
}

SDL_Texture* Painter::TextureOf(const std::shared_ptr<engine::Texture2D>& t, bool grey) {
  // The grey form of a picture is a texture of its own, hence the flag in the key. The address
  // alone can't identify a picture, since it may be reused after a free; the weak owner stored
  // with the entry tells whether it still stands for the same one.
  const auto key = std::make_pair(t.get(), grey);
  auto it = textures_.find(key);
  if (it != textures_.end()) {
    if (!it->second.owner.expired()) return it->second.texture;
    SDL_DestroyTexture(it->second.texture);  // a new texture at a freed one's address
    textures_.erase(it);
  }
  SDL_Texture* made = nullptr;
  const std::string& png = t->pngBytes();
  // The stream only points at the PNG bytes, which t keeps alive during the call; the final 1 has
  // SDL_image close the stream.
  if (SDL_Surface* s = IMG_Load_RW(SDL_RWFromConstMem(png.data(), int(png.size())), 1)) {
    // RGBA32 puts the bytes in the order R, G, B, A on any machine, which the grey loop relies on
    // when it indexes them.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (rgba) {
      if (grey) {
        auto* px = static_cast<Uint8*>(rgba->pixels);
        for (int y = 0; y < rgba->h; ++y)
          for (int x = 0; x < rgba->w; ++x) {
            Uint8* p = px + y * rgba->pitch + x * 4;
            // The weights add up to 256, so the shift by 8 brings the sum back to a byte: white
            // stays 255, and pure red gives 255 * 77 >> 8 = 76. Alpha, in p[3], is left as it was.
            const Uint8 l = Uint8((p[0] * 77 + p[1] * 150 + p[2] * 29) >> 8);
            p[0] = p[1] = p[2] = l;
          }
      }
      made = SDL_CreateTextureFromSurface(renderer_, rgba);
      SDL_FreeSurface(rgba);
    }
  }
  if (!made) engine::Log::Warning("cannot decode the picture " + t->name() + ": " + SDL_GetError());
  // A failed decode is stored as null too, so the warning is not repeated at every frame;
  // DrawShape then paints the triangles in their vertex colours alone.
  textures_[key] = {t, made};
  return made;
}

void Painter::DrawShape(const engine::Draw::Shape& s) {
  std::vector<SDL_Vertex> v;
  v.reserve(s.vertices.size());
  for (const auto& p : s.vertices) {
    engine::Color c = p.color;
    // Only for shapes without a picture, as TextureOf greys the pixels of the others. The right
    // side is worked out in full before c changes.
    if (s.grey && !s.texture) c.r = c.g = c.b = c.r * 0.3f + c.g * 0.59f + c.b * 0.11f;
    v.push_back({ToWindow(p.position), ToSdl(c), {p.uv.x, p.uv.y}});
  }
  SDL_Texture* tex = s.texture ? TextureOf(s.texture, s.grey) : nullptr;
  if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, tex, v.data(), int(v.size()), s.indices.data(), int(s.indices.size()));
}

TTF_Font* Painter::FontOf(int pixels) {
  // The clamp also bounds the cache to sizes 4 to 256. A font that fails to open is kept as null,
  // and DrawText skips its runs.
  pixels = std::clamp(pixels, 4, 256);
  auto it = fonts_.find(pixels);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(fontFile_.c_str(), pixels);
  fonts_[pixels] = f;
  return f;
}

void Painter::DrawText(const engine::Draw::TextBlock& t) {
  if (fontFile_.empty()) return;
  // The alignment counts along the rows: 5 gives column 2 and row 1, which is right and middle.
  const int col = int(t.alignment) % 3, row = int(t.alignment) / 3;  // left/centre/right, upper/middle/lower
  const float total = t.lineHeight * float(t.lines.size());
  // For a rect at y 100 that is 60 high with 40 of text, the first line's top is at 160 for upper,
  // 150 for middle and 140 for lower.
  float top = t.rect.y + t.rect.height;  // engine y of the first line's top
  if (row == 1) top = t.rect.y + (t.rect.height + total) / 2;
  if (row == 2) top = t.rect.y + total;
  for (const auto& line : t.lines) {
    // Measure the runs, then place them by the alignment.
    std::vector<std::pair<SDL_Texture*, SDL_Rect>> parts;
    int width = 0;
    for (const auto& run : line) {
      TTF_Font* f = FontOf(int(std::lround(run.size)));
      if (!f || run.text.empty()) continue;
      SDL_Surface* s = TTF_RenderUTF8_Blended(f, run.text.c_str(), ToSdl(run.color));
      if (!s) continue;
      SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, s);
      // Kept even if the texture could not be made: the run's width still counts, so the runs
      // after it stay in place.
      parts.push_back({tex, {0, 0, s->w, s->h}});
      width += s->w;
      SDL_FreeSurface(s);
    }
    float x = t.rect.x;
    if (col == 1) x = t.rect.x + (t.rect.width - float(width)) / 2;
    if (col == 2) x = t.rect.x + t.rect.width - float(width);
    const float yTop = float(height_) - top;
    for (auto& [tex, r] : parts) {
      r.x = int(std::lround(x));
      // Each run is centred in the line by its own height, so runs of different sizes share a
      // middle, not a baseline.
      r.y = int(std::lround(yTop + (t.lineHeight - float(r.h)) / 2));
      if (tex) {
        SDL_SetTextureAlphaMod(tex, 255);
        SDL_RenderCopy(renderer_, tex, nullptr, &r);
        SDL_DestroyTexture(tex);
      }
      x += float(r.w);
    }
    top -= t.lineHeight;
  }
}

}  // namespace korvel::window
