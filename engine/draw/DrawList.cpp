/*
 * Flattens the scene and its canvases into one list of shapes and texts in screen coordinates,
 * ordered so that later items cover earlier ones. Frame gathers the world first and then the
 * canvases that are not in the world. World renderers are collected with a depth and sorted far to
 * near, while each canvas is walked down its transform tree in sibling order. Both paths project
 * corners through OnScreen into a Quad, from which vertices and texture coordinates are worked out
 * by fractions across and up. Clip rectangles are handed down the walk by value.
 */
#include "engine/draw/DrawList.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/draw/RichText.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"

namespace engine::Draw {

namespace {

// Where a point of a canvas's plane or of the world lands on the screen;
// nothing behind the camera.
std::optional<Vector2> OnScreen(const Camera* cam, Vector3 p) {
  // Without a camera the point's x and y are taken as screen coordinates already.
  if (!cam) return Vector2{p.x, p.y};
  const Vector3 s = cam->WorldToScreenPoint(p);
  if (s.z < cam->nearClipPlane) return std::nullopt;
  return Vector2{s.x, s.y};
}

// A quad's four screen corners (lower left, upper left, upper right, lower
// right) and a point of it by its fractions across and up.
struct Quad {
  Vector2 c[4];
  // Built from the two edges that leave the lower left corner; c[2] is not read, so the quad is
  // treated as a parallelogram. With corners (0, 0), (0, 10), (20, 10), (20, 0), At(0.5, 1) is
  // (10, 10).
  Vector2 At(float fx, float fy) const {
    const Vector2 across = c[3] - c[0], up = c[1] - c[0];
    return c[0] + across * fx + up * fy;
  }
  Rect Bounds() const {
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector2& p : c) {
      x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
  }
};

std::optional<Quad> QuadOf(const RectTransform* rt, const Camera* cam) {
  Vector3 w[4];
  rt->GetWorldCorners(w);
  Quad q;
  for (int i = 0; i < 4; ++i) {
    auto p = OnScreen(cam, w[i]);
    // One corner nearer than the near plane drops the whole quad; nothing is cut at the plane.
    if (!p) return std::nullopt;
    q.c[i] = *p;
  }
  return q;
}

// The picture's part of its texture, in uv (v down from the top).
struct UvRect {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};
// The sprite must have a texture; the callers test for it. A sprite's rectangle counts y from the
// bottom and v runs from the top, hence the flip: in a 100 by 100 texture, the rectangle (0, 0,
// 50, 25) gives u 0 to 0.5 and v 0.75 to 1.
UvRect UvOf(const Sprite& s) {
  const Texture2D& t = *s.texture();
  if (t.width() <= 0 || t.height() <= 0) return {};
  const Rect r = s.rect();
  return {r.x / t.width(), 1 - (r.y + r.height) / t.height(), (r.x + r.width) / t.width(), 1 - r.y / t.height()};
}

// The same fractions pick the place and the texture point, so a partial rectangle shows part of
// the picture instead of squeezing it. As v runs down, fy 0 takes v1 and fy 1 takes v0.
Vertex V(const Quad& q, const UvRect& uv, float fx, float fy, Color c) {
  return {q.At(fx, fy), c, {uv.u0 + (uv.u1 - uv.u0) * fx, uv.v1 + (uv.v0 - uv.v1) * fy}};
}

void AddRectangle(Shape& s, const Quad& q, const UvRect& uv, float x0, float y0, float x1, float y1, Color c) {
  // Indices count from the shape's first vertex, so earlier vertices have to be allowed for. The
  // two triangles share the diagonal from lower left to upper right.
  const int b = int(s.vertices.size());
  s.vertices.push_back(V(q, uv, x0, y0, c));
  s.vertices.push_back(V(q, uv, x0, y1, c));
  s.vertices.push_back(V(q, uv, x1, y1, c));
  s.vertices.push_back(V(q, uv, x1, y0, c));
  s.indices.insert(s.indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
}

// A radial fill: a fan from the middle, from the top (origin 2) or the
// origin's side, going round by the fill amount.
void AddRadial(Shape& s, const Quad& q, const UvRect& uv, float amount, int origin, bool clockwise, Color c) {
  constexpr int kSteps = 48;
  const float start = float(origin) * 90.0f - 180.0f;  // 0 bottom, 1 left... as seen from the middle
  const int centre = int(s.vertices.size());
  s.vertices.push_back(V(q, uv, 0.5f, 0.5f, c));
  // The steps shrink with the amount to keep the angle between them near 7.5 degrees: an amount of
  // 0.25 takes 12 steps over 90 degrees. At least one step is needed to form a triangle.
  const int steps = std::max(1, int(std::ceil(kSteps * amount)));
  for (int i = 0; i <= steps; ++i) {
    const float deg = start + (clockwise ? 1 : -1) * 360.0f * amount * float(i) / float(steps);
    const float a = deg * 3.14159265f / 180.0f;
    // Sine goes across and cosine up, so 0 degrees points to the top and growing angles turn
    // clockwise.
    const float dx = std::sin(a), dy = std::cos(a);
    // Stretches the direction until it meets the edge of the unit square: at 45 degrees both parts
    // are about 0.707, t is about 0.707, and the point is the corner (1, 1). The larger part is at
    // least about 0.7, so the divisor cannot be zero.
    const float t = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
    s.vertices.push_back(V(q, uv, 0.5f + dx * t, 0.5f + dy * t, c));
    // Point i sits at centre + 1 + i, so this joins the middle, the previous point and the new
    // one. The first point has no previous one.
    if (i > 0) s.indices.insert(s.indices.end(), {centre, centre + i, centre + i + 1});
  }
}

bool Grey(const Graphic& g) { return g.material && g.material->HasProperty("_IsGray") && g.material->GetInt("_IsGray") == -1; }

void AddImage(const Image& img, const Quad& q, std::optional<Rect> clip, std::vector<Item>& out) {
  Color c = img.color;
  c.a = img.EffectiveAlpha();
  if (c.a <= 0) return;
  Item item;
  item.clip = clip;
  Shape& s = item.shape;
  const auto& sprite = img.activeSprite();
  // A texture without PNG bytes is left out, and the shape carries just its colour.
  if (sprite && sprite->texture() && !sprite->texture()->pngBytes().empty()) s.texture = sprite->texture();
  const UvRect uv = sprite && sprite->texture() ? UvOf(*sprite) : UvRect{};
  s.grey = Grey(img);
  const float f = img.fillAmount();
  if (img.type != Image::Type::Filled || f >= 1) {
    AddRectangle(s, q, uv, 0, 0, 1, 1, c);
  } else if (f <= 0) {
    return;
  } else if (img.fillMethod == Image::FillMethod::Horizontal) {
    // Origin 1 fills from the far end: an amount of 0.25 covers 0.75 to 1 across, otherwise 0 to
    // 0.25.
    img.fillOrigin == 1 ? AddRectangle(s, q, uv, 1 - f, 0, 1, 1, c) : AddRectangle(s, q, uv, 0, 0, f, 1, c);
  } else if (img.fillMethod == Image::FillMethod::Vertical) {
    img.fillOrigin == 1 ? AddRectangle(s, q, uv, 0, 1 - f, 1, 1, c) : AddRectangle(s, q, uv, 0, 0, 1, f, c);
  } else {
    AddRadial(s, q, uv, f, img.fillOrigin, img.fillClockwise, c);
  }
  out.push_back(std::move(item));
}

void AddText(const Text& t, const Quad& q, std::optional<Rect> clip, std::vector<Item>& out) {
  Color c = t.color;
  c.a = t.EffectiveAlpha();
  if (c.a <= 0 || t.text.empty()) return;
  const Rect r = t.rectTransform()->rect();
  // Text is laid out in the upright bounds of its quad, so a turned control still gets level
  // lines.
  const Rect box = q.Bounds();
  // Screen size over layout size: a rectangle 50 high that covers 100 on screen gives 2. A flat
  // rectangle falls back to 1 to avoid dividing by zero.
  const float scale = r.height > 0 ? box.height / r.height : 1;
  const TextLayout::Settings settings = t.layoutSettings();
  Item item;
  item.kind = Item::Kind::Text;
  item.clip = clip;
  item.text.rect = box;
  item.text.alignment = t.alignment;
  item.text.lineHeight = settings.metrics.lineHeight * float(t.fontSize) * t.lineSpacing * scale;
  // Lines are broken at the unscaled width and the scale is passed on separately, so the breaks do
  // not depend on the size on screen.
  item.text.lines = StyledLines(t.text, t.supportRichText, TextLayout::Lines(t.text, r.width, settings), c,
                                float(t.fontSize), scale);
  out.push_back(std::move(item));
}

// No clip means unlimited, so the first mask's rectangle is taken whole. Rectangles that do not
// meet give one of zero size, not an empty optional, which would lift the clip: 0 to 10 with 20 to
// 30 gives x 20 and width 0.
std::optional<Rect> Intersect(std::optional<Rect> a, Rect b) {
  if (!a) return b;
  const float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
  const float x1 = std::min(a->x + a->width, b.x + b.width), y1 = std::min(a->y + a->height, b.y + b.height);
  return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// A control and the active ones below it, in the order they are drawn.
void AddControls(const Transform* t, const Camera* cam, std::optional<Rect> clip, std::vector<Item>& out) {
  const GameObject* g = t->gameObject();
  // An inactive object ends the walk here, so nothing below it is visited.
  if (!g->activeInHierarchy()) return;
  if (const auto* rt = FastCast<const RectTransform>(t)) {
    if (auto q = QuadOf(rt, cam)) {
      const Mask* mask = g->GetComponent<Mask>();
      const bool masked = (mask && mask->enabled()) || g->GetComponent<RectMask2D>();
      if (const Image* img = g->GetComponent<Image>(); img && img->enabled() && !(mask && !mask->showMaskGraphic))
        AddImage(*img, *q, clip, out);
      if (const Text* text = g->GetComponent<Text>(); text && text->enabled()) AddText(*text, *q, clip, out);
      // Narrowed after the control's own image and text are added, so a mask limits its children
      // but not itself. As clip is a copy, siblings keep the wider one.
      if (masked) clip = Intersect(clip, q->Bounds());
    }
  }
  for (const Transform* c : t->children()) AddControls(c, cam, clip, out);
}

// A colour of its own for each kind of world object, from its name's first word.
Color KindColor(std::string_view name) {
  // The name is cut at the first space, underscore, bracket or digit, so "Room (2)" and "Room_7"
  // both hash "Room" and share a colour.
  const size_t end = name.find_first_of(" _(0123456789");
  const std::string_view kind = name.substr(0, end == std::string_view::npos ? name.size() : end);
  uint32_t h = 2166136261u;
  for (char ch : kind) h = (h ^ uint8_t(ch)) * 16777619u;
  // Each channel takes one byte of the hash and lies between 0.35 and about 0.99, which keeps the
  // colours from going dark.
  return {0.35f + float(h & 0xff) / 400.0f, 0.35f + float((h >> 8) & 0xff) / 400.0f,
          0.35f + float((h >> 16) & 0xff) / 400.0f, 0.85f};
}

// An item with its distance from the camera, which AddWorld sorts by and then drops.
struct Deep {
  float depth;
  Item item;
};

void AddRenderer(const Renderer& r, const Camera& cam, std::vector<Deep>& out) {
  const GameObject* g = r.gameObject();
  // The mask has one bit for each layer: layer 3 is drawn if the bit of value 8 is set.
  if (!(cam.cullingMask & (1 << g->layer()))) return;
  const Transform* t = r.transform();
  const Vector3 centre = cam.WorldToScreenPoint(t->position());
  // The depth range is tested on the object's position alone; the corners are tested against the
  // near plane later.
  if (centre.z < cam.nearClipPlane || centre.z > cam.farClipPlane) return;
  Deep d{centre.z, {}};
  Shape& s = d.item.shape;
  Color c = KindColor(g->name());
  Quad q;
  bool named = false;
  const auto* sr = FastCast<const SpriteRenderer>(&r);
  const BoxCollider* box = g->GetComponent<BoxCollider>();
  if (sr && sr->sprite) {
    // A sprite at its own size in world units, in the object's plane.
    const Sprite& sp = *sr->sprite;
    const float w = sp.rect().width / sp.pixelsPerUnit(), h = sp.rect().height / sp.pixelsPerUnit();
    // The pivot is a fraction of the size and lands on the object's origin: a 100 by 50 sprite at
    // 100 pixels per unit with pivot (0.5, 0.5) spans -0.5 to 0.5 across and -0.25 to 0.25 up.
    const float x0 = -sp.pivot().x * w, y0 = -sp.pivot().y * h;
    const Vector3 local[4] = {{x0, y0, 0}, {x0, y0 + h, 0}, {x0 + w, y0 + h, 0}, {x0 + w, y0, 0}};
    for (int i = 0; i < 4; ++i) {
      auto p = OnScreen(&cam, t->TransformPoint(local[i]));
      if (!p) return;
      q.c[i] = *p;
    }
    if (sp.texture() && !sp.texture()->pngBytes().empty()) s.texture = sp.texture();
    c = sr->color;
    AddRectangle(s, q, sp.texture() ? UvOf(sp) : UvRect{}, sr->flipX ? 1.0f : 0.0f, 0, sr->flipX ? 0.0f : 1.0f, 1, c);
  } else if (box) {
    // A room, building or site: its tap box as seen, tinted, with its name.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    // The low three bits of i choose the side on x, y and z, so 5 is the corner at +x, -y, +z. The
    // eight projected corners are then enclosed in an upright screen rectangle.
    for (int i = 0; i < 8; ++i) {
      const Vector3 corner{box->center.x + box->size.x * ((i & 1) ? 0.5f : -0.5f),
                           box->center.y + box->size.y * ((i & 2) ? 0.5f : -0.5f),
                           box->center.z + box->size.z * ((i & 4) ? 0.5f : -0.5f)};
      auto p = OnScreen(&cam, t->TransformPoint(corner));
      if (!p) return;
      x0 = std::min(x0, p->x), x1 = std::max(x1, p->x), y0 = std::min(y0, p->y), y1 = std::max(y1, p->y);
    }
    q = {{{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}}};
    c.a = 0.55f;
    AddRectangle(s, q, {}, 0, 0, 1, 1, c);
    named = true;
  } else {
    // A figure: a small upright body and a head, coloured by its kind.
    const float k = 9;
    const Vector2 at{centre.x, centre.y};
    // Measured in screen units, 18 wide and 27 high with its foot at the projected position, so a
    // figure does not shrink with distance.
    q = {{{at.x - k, at.y}, {at.x - k, at.y + 3 * k}, {at.x + k, at.y + 3 * k}, {at.x + k, at.y}}};
    AddRectangle(s, q, {}, 0, 0, 1, 0.7f, c);
    AddRectangle(s, q, {}, 0.2f, 0.72f, 0.8f, 1, {1, 0.86f, 0.72f, 1});
  }
  out.push_back(std::move(d));
  if (named) {
    // Slightly nearer than its box, so the far-first sort puts the name after it. Where the
    // difference is lost to rounding, the stable sort still keeps the order in which they were
    // added.
    Deep label{centre.z - 1e-3f, {}};
    label.item.kind = Item::Kind::Text;
    label.item.text.rect = q.Bounds();
    label.item.text.alignment = TextAnchor::MiddleCenter;
    label.item.text.lineHeight = 18;
    label.item.text.lines = {{{g->name(), Color::white(), 16}}};
    out.push_back(std::move(label));
  }
}

}  // namespace

void AddWorld(const Camera& cam, std::vector<Item>& out) {
  std::vector<Deep> deep;
  for (const Renderer* r : Runtime::Get().FindObjectsOfType<Renderer>())
    if (r->enabled()) AddRenderer(*r, cam, deep);
  // Far ones first, so that near ones cover them.
  std::stable_sort(deep.begin(), deep.end(), [](const Deep& a, const Deep& b) { return a.depth > b.depth; });
  for (Deep& d : deep) out.push_back(std::move(d.item));
  // The canvases in the world (bubbles, bars, popups) over the scene, far first.
  std::vector<std::pair<float, Canvas*>> inWorld;
  for (Canvas* c : Runtime::Get().FindObjectsOfType<Canvas>())
    if (c->enabled() && c->isRootCanvas() && c->renderMode == RenderMode::WorldSpace)
      inWorld.emplace_back(cam.WorldToScreenPoint(c->transform()->position()).z, c);
  std::stable_sort(inWorld.begin(), inWorld.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  // These are added after the sorted scene items, so a canvas covers them even if it stands
  // farther away.
  for (auto& [z, c] : inWorld) {
    const Camera* through = c->eventCamera() ? c->eventCamera() : &cam;
    AddControls(c->transform(), through, std::nullopt, out);
  }
}

void AddCanvases(std::vector<Item>& out) {
  std::vector<Canvas*> roots;
  for (Canvas* c : Runtime::Get().FindObjectsOfType<Canvas>())
    if (c->enabled() && c->isRootCanvas() && c->renderMode != RenderMode::WorldSpace) roots.push_back(c);
  // Lower sorting orders come first and so end up underneath; equal ones stay in the order they
  // were found.
  std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  for (Canvas* c : roots) AddControls(c->transform(), c->eventCamera(), std::nullopt, out);
}

std::vector<Item> Frame(const Camera* world) {
  std::vector<Item> out;
  // A null camera falls back to the main one. If there is none either, the list holds just the
  // canvases that are not in the world.
  if (!world) world = Camera::main();
  if (world) AddWorld(*world, out);
  AddCanvases(out);
  return out;
}

}  // namespace engine::Draw
