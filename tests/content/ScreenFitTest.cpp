// Every screen template fits the 720 x 1280 canvas of the UI root: laid out at
// that size, no control it draws (shown now or later, clipped by the masks
// above it) reaches past the canvas's edges. A screen drawn in the units of a
// larger canvas runs off the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/camera/Screen.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Files.h"
#include "tests/content/ContentCheck.h"
#include "tests/support/EngineTest.h"

namespace fs = std::filesystem;

namespace korvel::test {
namespace {

constexpr float kWidth = 720, kHeight = 1280;

// Screens being reworked on other branches (names that start so); each
// leaves this list once it fits.
const std::vector<std::string> kReworkedElsewhere = {
    "BattlePanel_PVP",  "BattlePvp", "BattlePanel_Scene_Over", "BoxRewaed",
    "BossBox",          "Arena",     "HomePageEventPanel_SceneMonster", "GameGuide",
};

// Controls parked off the screen on purpose, with the screen that moves them in.
const std::set<std::pair<std::string, std::string>> kParked = {
    {"DivinationPanel", "ChooseOver_obj/choseGiftParent"},  // the drawn cards wait at x -1000 until the draw ends
};

// Pages the screen's code scrolls up and down (to a tab's section): only their
// sides must stay on the canvas.
const std::set<std::pair<std::string, std::string>> kScrolledByCode = {
    {"StorePanel", "Content"},
};

// The template with the engine's components alone: a screen's own logic
// starts in Awake and looks for the running game, and only the engine's
// controls, layout groups and masks place and draw rectangles. Bindings to the
// screen's methods go with it.
void KeepEngineComponents(nlohmann::json& node) {
  if (auto c = node.find("components"); c != node.end() && c->is_array()) {
    nlohmann::json kept = nlohmann::json::array();
    for (nlohmann::json& component : *c) {
      const engine::ComponentType* type = engine::ComponentRegistry::Find(component.value("type", std::string()));
      if (!type || !std::string_view(type->type.name()).starts_with("N6engine")) continue;
      for (const char* event : {"onClick", "onValueChanged", "onEndEdit"}) component.erase(event);
      kept.push_back(std::move(component));
    }
    *c = std::move(kept);
  }
  if (auto c = node.find("children"); c != node.end() && c->is_array())
    for (nlohmann::json& child : *c) KeepEngineComponents(child);
}

struct Box {
  float x0, y0, x1, y1;
};

Box WorldBox(const engine::RectTransform* rt) {
  engine::Vector3 c[4];
  rt->GetWorldCorners(c);
  Box b{c[0].x, c[0].y, c[0].x, c[0].y};
  for (const engine::Vector3& p : c)
    b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
  return b;
}

std::string PathOf(engine::Transform* t, engine::Transform* root) {
  std::string path;
  for (; t && t != root; t = t->parent()) path = t->gameObject()->name() + (path.empty() ? "" : "/" + path);
  return path;
}

// Each drawn control of the tree whose rectangle, clipped by the masks above
// it, pokes out of the canvas by more than a unit.
void FindOverflows(const std::string& screen, engine::Transform* t, engine::Transform* root, Box clip,
                   std::vector<std::string>& out, bool scrolled = false) {
  if (kParked.count({screen, PathOf(t, root)})) return;
  scrolled = scrolled || kScrolledByCode.count({screen, PathOf(t, root)});
  auto* rt = dynamic_cast<engine::RectTransform*>(t);
  if (rt) {
    const Box own = WorldBox(rt);
    const Box seen{std::max(own.x0, clip.x0), std::max(own.y0, clip.y0), std::min(own.x1, clip.x1),
                   std::min(own.y1, clip.y1)};
    const bool visible = seen.x1 > seen.x0 && seen.y1 > seen.y0;
    if (visible && t->gameObject()->GetComponent<engine::Graphic>() &&
        (seen.x0 < -1 || seen.x1 > kWidth + 1 || (!scrolled && (seen.y0 < -1 || seen.y1 > kHeight + 1)))) {
      std::ostringstream line;
      line << PathOf(t, root) << " spans (" << seen.x0 << ", " << seen.y0 << ")-(" << seen.x1 << ", " << seen.y1
           << ")";
      out.push_back(line.str());
    }
    if (t->gameObject()->GetComponent<engine::Mask>() || t->gameObject()->GetComponent<engine::RectMask2D>()) {
      if (!visible) return;  // nothing below it shows
      clip = seen;
    }
  }
  for (engine::Transform* child : t->children()) FindOverflows(screen, child, root, clip, out, scrolled);
}

class ScreenFitTest : public EngineTest {};

TEST_F(ScreenFitTest, EveryScreenTemplateFitsTheCanvas) {
  engine::Screen::SetResolution(int(kWidth), int(kHeight));
  engine::GameObject* ui = engine::RectTransform::CreateObject("UIRoot");
  ui->AddComponent<engine::Canvas>()->referenceResolution = {kWidth, kHeight};
  Frames(1);

  size_t checked = 0;
  std::ostringstream report;
  for (const fs::directory_entry& file : fs::directory_iterator(content::SourceContent() / "templates" / "screens")) {
    const std::string name = file.path().filename().string();
    if (!name.ends_with(".prefab.json")) continue;
    const std::string screen = name.substr(0, name.size() - std::string(".prefab.json").size());
    if (std::any_of(kReworkedElsewhere.begin(), kReworkedElsewhere.end(),
                    [&](const std::string& start) { return screen.starts_with(start); }))
      continue;
    nlohmann::json tree = nlohmann::json::parse(engine::Files::Read(file.path()).value_or("{}"));
    KeepEngineComponents(tree);
    std::string error;
    auto made = engine::Template::Decode(screen, tree.dump(), &error);
    ASSERT_TRUE(made) << screen << ": " << error;
    engine::GameObject* root = made->Instantiate(ui->transform(), &error);
    ASSERT_TRUE(root) << screen << ": " << error;
    Frames(1);  // the layout groups place their children
    std::vector<std::string> overflows;
    FindOverflows(screen, root->transform(), root->transform(), {-1e9f, -1e9f, 1e9f, 1e9f}, overflows);
    if (!overflows.empty()) {
      report << screen << ", " << overflows.size() << " controls:\n";
      for (size_t i = 0; i < overflows.size() && i < 5; ++i) report << "  " << overflows[i] << "\n";
    }
    engine::DestroyImmediate(root);
    ++checked;
  }
  EXPECT_GE(checked, 40u) << "the screen templates were not found";
  EXPECT_EQ(report.str(), "") << "screens that run off the canvas";
}

}  // namespace
}  // namespace korvel::test
