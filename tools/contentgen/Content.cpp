/*
 * Keeps one sheet per family and writes the asset lists as JSON; Add must run for a family before
 * Get, and both throw when that rule is broken.
 */
#include "tools/contentgen/Content.h"

#include <stdexcept>

#include "tools/contentgen/Design.h"

namespace korvel::contentgen {

void AssetList::ChapterSprite(const std::string& bundlePrefix, const std::string& name) {
  for (int chapter = 1; chapter <= design::kChapters; ++chapter) Sprite(bundlePrefix + std::to_string(chapter), name);
}

std::string AssetList::Text() const {
  Json j = Json::object();
  Json s = Json::object();
  for (const auto& [bundle, names] : sprites) s[bundle] = names;
  j["sprites"] = s;
  j["templates"] = templates;
  j["sounds"] = sounds;
  j["skeletons"] = skeletons;
  return j.dump(1) + "\n";
}

Sheet& Content::Add(const std::string& family) {
  for (const Sheet& s : sheets_)
    if (s.Def().family == family) throw std::runtime_error("sheet " + family + " built twice");
  // Appending to a deque leaves references to its elements valid, so builders can hold several
  // sheets at once.
  sheets_.emplace_back(family);
  return sheets_.back();
}

Sheet& Content::Get(const std::string& family) {
  for (Sheet& s : sheets_)
    if (s.Def().family == family) return s;
  throw std::runtime_error("sheet " + family + " not built yet");
}

}  // namespace korvel::contentgen
