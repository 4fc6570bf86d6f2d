#pragma once
// Puts the engine's draw list on an SDL renderer: shapes as triangles (their
// pictures decoded once from the packed PNG bytes), texts through SDL2_ttf
// with the CJK font fontconfig finds.
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/draw/DrawList.h"

namespace korvel::window {

class Painter {
 public:
  explicit Painter(SDL_Renderer* renderer);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  void Draw(const std::vector<engine::Draw::Item>& items);
  // The font file in use, or empty when none was found (texts are not drawn).
  const std::string& fontFile() const { return fontFile_; }

 private:
  void DrawShape(const engine::Draw::Shape& s);
  void DrawText(const engine::Draw::TextBlock& t);
  SDL_Texture* TextureOf(const std::shared_ptr<engine::Texture2D>& t, bool grey);
  TTF_Font* FontOf(int pixels);
  SDL_FPoint ToWindow(engine::Vector2 p) const;

  SDL_Renderer* renderer_;
  int height_ = 0;  // of the output, to turn the engine's y up into SDL's y down
  std::string fontFile_;
  std::map<int, TTF_Font*> fonts_;
  struct Cached {
    std::weak_ptr<engine::Texture2D> owner;
    SDL_Texture* texture = nullptr;
  };
  std::map<std::pair<const engine::Texture2D*, bool>, Cached> textures_;
};

}  // namespace korvel::window
