/*
 * Turns template JSON into a tree of live game objects, and live trees back into the same JSON.
 * Building takes two passes: the first creates objects and components and queues each component's
 * JSON, the second fills the fields, so a field can refer to an object that comes later in the
 * tree. The root stays inactive in between, and a failed build destroys what it made. Writing
 * walks the tree once, turning references inside it into child-index paths and those outside it
 * into indices of an ExternalRefs table, which the build of a copy must be given again.
 */
#include "engine/templates/TemplateBuilder.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Log.h"
#include "engine/util/TypeName.h"

namespace engine {

namespace {

struct ResolverState {
  Templates::AssetResolver resolver;
};

// BuildObject fails on a key outside this list, so a misspelt one is reported instead of ignored.
// A new plain value must be added here and to the keys BuildObject copies into head. "comment" is
// accepted and not read.
const std::vector<std::string> kObjectKeys{"name",  "tag",  "layer",      "active",   "position", "rotation",
                                           "scale", "rect", "components", "children", "comment"};
constexpr int kMaxDepth = 64;  // no real tree comes near; a bad file must not exhaust the stack
const std::vector<std::string> kRectKeys{"anchorMin", "anchorMax", "pivot", "sizeDelta", "anchoredPosition"};

// Walks a path of child names ("#n" picks the child at index n).
GameObject* FindByPath(GameObject* root, const std::string& path) {
  if (path == "." || path.empty()) return root;
  Transform* t = root->transform();
  size_t at = 0;
  // For "#1/Gun" the first pass reads "#1" and steps to the child at index 1; then at becomes 3
  // and the second pass looks for a child named "Gun". A missing child makes t null, which ends
  // the walk and gives null. Where siblings share a name, the first one wins.
  while (t && at <= path.size()) {
    size_t slash = path.find('/', at);
    std::string part = path.substr(at, slash == std::string::npos ? std::string::npos : slash - at);
    Transform* next = nullptr;
    if (part.size() > 1 && part[0] == '#') {
      int index = std::atoi(part.c_str() + 1);
      if (index >= 0 && index < t->childCount()) next = t->children()[size_t(index)];
    } else {
      for (Transform* c : t->children())
        if (c->name() == part) {
          next = c;
          break;
        }
    }
    t = next;
    if (slash == std::string::npos) break;
    at = slash + 1;
  }
  return t ? t->gameObject() : nullptr;
}

class Builder : public FieldContext {
 public:
  Builder(const std::string& templateName, const detail::ExternalRefs* externals)
      : templateName_(templateName), externals_(externals) {}

  GameObject* Build(const Json& j, Transform* parent, std::string* error) {
    GameObject* root = nullptr;
    // Fields wait until the whole tree exists, since a path may name an object that is created
    // later. BuildObject sets root as soon as the root object is made, so a failure further down
    // still has the partial tree to destroy.
    bool ok = BuildObject(j, parent, "", &root) && ApplyFields();
    if (ok && root) root->SetActive(rootActive_);
    if (!ok) {
      if (root) DestroyImmediate(root);
      if (error) *error = error_;
      return nullptr;
    }
    return root;
  }

  GameObject* ResolveObject(const Json& ref, std::string* why) override {
    // A null reference gives null and leaves why untouched. An external index counts only when a
    // table was passed and the index is below its size; otherwise the reference falls through to
    // the path check and fails there.
    if (ref.is_null()) return nullptr;
    if (ref.is_object() && ref.contains("external") && ref["external"].is_number_unsigned() && externals_ &&
        ref["external"].get<size_t>() < externals_->objects.size())
      return externals_->objects[ref["external"].get<size_t>()].get();
    if (!ref.is_string()) {
      *why = "expected a path of child names";
      return nullptr;
    }
    GameObject* g = FindByPath(root_, ref.get<std::string>());
    if (!g) *why = "no object at path '" + ref.get<std::string>() + "'";
    return g;
  }

  std::shared_ptr<Asset> ResolveAsset(const Json& ref, const std::type_info& type, std::string* why) override {
    if (ref.is_object() && ref.contains("external") && ref["external"].is_number_unsigned() && externals_ &&
        ref["external"].get<size_t>() < externals_->assets.size())
      return externals_->assets[ref["external"].get<size_t>()];
    if (!ref.is_object() || !ref.contains("bundle") || !ref.contains("name") || !ref["bundle"].is_string() ||
        !ref["name"].is_string()) {
      *why = "expected {\"bundle\": name, \"name\": asset}";
      return nullptr;
    }
    std::string bundle = ref["bundle"], name = ref["name"];
    auto& resolver = Runtime::Get().Extension<ResolverState>().resolver;
    std::shared_ptr<Asset> a = resolver ? resolver(bundle, name, type) : nullptr;
    // Unlike a malformed reference, a missing asset is only logged and leaves why untouched. The
    // message tells a failed lookup apart from an empty resolver.
    if (!a)
      Log::Error("template '" + templateName_ + "': " + ShortTypeName(type) + " '" + name + "' of bundle '" + bundle +
                 "' " + (resolver ? "was not found" : "cannot be loaded: no asset source is set"));
    return a;
  }

  Json ReferTo(GameObject*) override { return nullptr; }
  Json ReferTo(const std::shared_ptr<Asset>&) override { return nullptr; }

 private:
  // A component whose fields ApplyFields has still to fill. json points into the document given to
  // Build, which must therefore stay alive and unchanged until Build returns; path serves only
  // error messages.
  struct Pending {
    Component* component;
    const ComponentType* type;
    const Json* json;
    std::string path;
  };

  bool Fail(const std::string& path, const std::string& what) {
    error_ = "object '" + (path.empty() ? std::string(".") : path) + "': " + what;
    return false;
  }

  bool ReadRect(RectTransform* rt, const Json& j, const std::string& path) {
    if (!j.is_object()) return Fail(path, "\"rect\" must be an object");
    for (auto it = j.begin(); it != j.end(); ++it)
      if (std::find(kRectKeys.begin(), kRectKeys.end(), it.key()) == kRectKeys.end())
        return Fail(path, "\"rect\" has an unknown field \"" + it.key() + "\"");
    Json copy = j;
    FieldIO io(true, &copy, this);
    Vector2 anchorMin = rt->anchorMin(), anchorMax = rt->anchorMax(), pivot = rt->pivot();
    Vector2 size = rt->sizeDelta(), anchored = rt->anchoredPosition();
    io("anchorMin", anchorMin);
    io("anchorMax", anchorMax);
    io("pivot", pivot);
    io("sizeDelta", size);
    io("anchoredPosition", anchored);
    if (io.failed()) return Fail(path, "\"rect\" " + io.error());
    // Without an anchored position the object's "position" stays its local position.
    Vector3 local = rt->localPosition();
    rt->setAnchorMin(anchorMin);
    rt->setAnchorMax(anchorMax);
    rt->setPivot(pivot);
    rt->setSizeDelta(size);
    if (j.contains("anchoredPosition"))
      rt->setAnchoredPosition(anchored);
    else
      rt->setLocalPosition(local);
    return true;
  }

  // Creates the object for j and then its children, depth first; components are added but not yet
  // filled. An empty path marks the root, and made is set for the root alone. Plain values and
  // component types are checked before Create, so a fault in them is found before this object
  // exists.
  bool BuildObject(const Json& j, Transform* parent, const std::string& path, GameObject** made, int depth = 0) {
    // The root has depth 0, so an object at depth 64 is still built and one at 65 fails.
    if (depth > kMaxDepth) return Fail(path, "lies deeper than " + std::to_string(kMaxDepth) + " levels");
    if (!j.is_object()) return Fail(path, "is not a JSON object");
    for (auto it = j.begin(); it != j.end(); ++it)
      if (std::find(kObjectKeys.begin(), kObjectKeys.end(), it.key()) == kObjectKeys.end())
        return Fail(path, "unknown key \"" + it.key() + "\"");
    // FieldIO needs mutable JSON, so the plain values are copied; copying j whole would duplicate
    // the entire subtree again at each level.
    Json head = Json::object();
    for (const char* k : {"name", "tag", "layer", "active", "position", "rotation", "scale"})
      if (j.contains(k)) head[k] = j[k];
    FieldIO io(true, &head, this);
    std::string name = path.empty() ? templateName_ : "GameObject", tag = "Untagged";
    int layer = 0;
    bool active = true;
    Vector3 position, scale{1, 1, 1};
    Quaternion rotation;
    io("name", name);
    io("tag", tag);
    io("layer", layer);
    io("active", active);
    io("position", position);
    io("rotation", rotation);
    io("scale", scale);
    if (io.failed()) return Fail(path, io.error());

    // Looked up before the object is created, as their needsRect flags help decide which transform
    // it gets. types[i] must stay matched to entry i of the list, which the adding loop below
    // relies on.
    std::vector<const ComponentType*> types;
    if (j.contains("components")) {
      if (!j["components"].is_array()) return Fail(path, "\"components\" must be a list");
      for (const Json& c : j["components"]) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
          return Fail(path, "a component without a \"type\"");
        const ComponentType* t = ComponentRegistry::Find(c["type"].get<std::string>());
        if (!t) return Fail(path, "unknown component type '" + c["type"].get<std::string>() + "'");
        types.push_back(t);
      }
    }
    // A child of a rect becomes a rect too, so one "rect" near the top carries down to all objects
    // below it.
    bool rect = j.contains("rect") || dynamic_cast<RectTransform*>(parent) ||
                std::any_of(types.begin(), types.end(), [](const ComponentType* t) { return t->needsRect; });

    GameObject* g = GameObject::Create(name, parent);
    if (path.empty()) {
      // The root waits inactive until every field is in place, so Awake sees them.
      root_ = g;
      *made = g;
      g->SetActive(false);
      rootActive_ = active;
    } else {
      g->SetActive(active);
    }
    g->setTag(tag);
    g->setLayer(layer);
    Transform* t = g->transform();
    // From here on t must be the pointer Ensure returns: the cast before ReadRect depends on it,
    // and as the children's parent it passes the rect on to them.
    if (rect) t = RectTransform::Ensure(g);
    t->setLocalPosition(position);
    t->setLocalRotation(rotation);
    t->setLocalScale(scale);
    if (j.contains("rect") && !ReadRect(static_cast<RectTransform*>(t), j["rect"], path)) return false;

    if (j.contains("components")) {
      const Json& list = j["components"];
      for (size_t i = 0; i < list.size(); ++i) {
        Component* c = types[i]->add(g);
        if (!c) return Fail(path, "component '" + types[i]->name + "' cannot be added");
        pending_.push_back({c, types[i], &list[i], path});
      }
    }
    if (j.contains("children")) {
      if (!j["children"].is_array()) return Fail(path, "\"children\" must be a list");
      int index = 0;
      for (const Json& child : j["children"]) {
        std::string childName = child.is_object() && child.contains("name") && child["name"].is_string()
                                    ? child["name"].get<std::string>()
                                    : "#" + std::to_string(index);
        GameObject* ignored = nullptr;
        if (!BuildObject(child, t, path.empty() ? childName : path + "/" + childName, &ignored, depth + 1)) return false;
        ++index;
      }
    }
    return true;
  }

  // Reads each queued component's fields, then reports a key that nothing asked for, so a misspelt
  // field fails the build. "type" and "comment" are exempt. The enabled flag is applied only once
  // the component's fields have passed.
  bool ApplyFields() {
    for (const Pending& p : pending_) {
      Json fields = *p.json;
      FieldIO io(true, &fields, this);
      bool enabled = true;
      io("enabled", enabled);
      if (p.type->fields) p.type->fields(*p.component, io);
      if (io.failed()) return Fail(p.path, "component '" + p.type->name + "': " + io.error());
      auto unused = io.UnusedKeys({"type", "comment"});
      if (!unused.empty())
        return Fail(p.path, "component '" + p.type->name + "' has no field \"" + unused.front() + "\"");
      p.component->setEnabled(enabled);
    }
    return true;
  }

  std::string templateName_;
  const detail::ExternalRefs* externals_;
  GameObject* root_ = nullptr;
  bool rootActive_ = true;
  std::vector<Pending> pending_;
  std::string error_;
};

class Writer : public FieldContext {
 public:
  Writer(GameObject* root, detail::ExternalRefs* externals) : root_(root), externals_(externals) {}

  Json Write(GameObject* g) {
    Json j = Json::object();
    Transform* t = g->transform();
    j["name"] = g->name();
    j["tag"] = g->tag();
    j["layer"] = g->layer();
    j["active"] = g->activeSelf();
    Vector3 p = t->localPosition(), s = t->localScale();
    Quaternion q = t->localRotation();
    j["position"] = {p.x, p.y, p.z};
    j["rotation"] = {q.x, q.y, q.z, q.w};
    j["scale"] = {s.x, s.y, s.z};
    if (auto* rt = dynamic_cast<RectTransform*>(t)) {
      auto v = [](Vector2 x) { return Json{x.x, x.y}; };
      // anchoredPosition is left out, so ReadRect takes its other branch and a copy keeps the
      // local position written above.
      j["rect"] = {{"anchorMin", v(rt->anchorMin())},
                   {"anchorMax", v(rt->anchorMax())},
                   {"pivot", v(rt->pivot())},
                   {"sizeDelta", v(rt->sizeDelta())}};
    }
    Json comps = Json::array();
    for (auto& c : g->components()) {
      if (c.get() == t || !c->IsAlive()) continue;
      // Looked up by the exact runtime type, so a class derived from a registered one needs its
      // own registration to be copied.
      const ComponentType* type = ComponentRegistry::Find(typeid(*c));
      if (!type) {
        Log::Error("copy of '" + root_->name() + "': component " + c->TypeName() + " of '" + g->name() +
                   "' is not a registered type and is left out");
        continue;
      }
      Json cj = Json::object();
      cj["type"] = type->name;
      cj["enabled"] = c->enabled();
      FieldIO io(false, &cj, this);
      if (type->fields) type->fields(*c, io);
      comps.push_back(std::move(cj));
    }
    j["components"] = std::move(comps);
    Json kids = Json::array();
    for (Transform* child : t->children()) kids.push_back(Write(child->gameObject()));
    j["children"] = std::move(kids);
    return j;
  }

  GameObject* ResolveObject(const Json&, std::string*) override { return nullptr; }
  std::shared_ptr<Asset> ResolveAsset(const Json&, const std::type_info&, std::string*) override { return nullptr; }

  // Builds the path from the target upwards, putting each index in front: child 1 of the root's
  // child 0 gives "#1", then "#0/#1". Indices, unlike names, keep siblings of the same name apart.
  // The root itself gives ".".
  Json ReferTo(GameObject* target) override {
    if (target->transform()->IsChildOf(root_->transform())) {
      std::string path;
      for (Transform* t = target->transform(); t != root_->transform(); t = t->parent())
        path = "#" + std::to_string(t->GetSiblingIndex()) + (path.empty() ? "" : "/" + path);
      return path.empty() ? "." : path;
    }
    // Entries are not merged: two references to the same outside object take two indices, say 0
    // and 1. The table must not be null here.
    externals_->objects.emplace_back(target);
    return {{"external", externals_->objects.size() - 1}};
  }
  Json ReferTo(const std::shared_ptr<Asset>& asset) override {
    externals_->assets.push_back(asset);
    return {{"external", externals_->assets.size() - 1}};
  }

 private:
  GameObject* root_;
  detail::ExternalRefs* externals_;
};

}  // namespace

namespace detail {

// The JSON need only live for this call. externals may be null, in which case a reference by
// external index fails to resolve.
GameObject* BuildTree(const std::string& templateName, const Json& root, Transform* parent,
                      const ExternalRefs* externals, std::string* error) {
  Builder b(templateName, externals);
  return b.Build(root, parent, error);
}

Json WriteTree(GameObject* root, ExternalRefs* externals) { return Writer(root, externals).Write(root); }

}  // namespace detail

void Templates::SetAssetResolver(AssetResolver resolver) {
  Runtime::Get().Extension<ResolverState>().resolver = std::move(resolver);
}

}  // namespace engine
