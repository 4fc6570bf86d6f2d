/*
 * Bundles calls on the pool, asset, save, table and UI managers into single static operations. The
 * shorter Spawn overloads with a callback forward to one of two full versions, one placing in
 * world space and one in local space, and both run the callback last, on an object already in
 * place. The icon loaders build a bundle and an asset name and end in LoadSprite. Between calls
 * the code keeps only FacadeState: the canvas found by CanvasPosOf, the last position it worked
 * out, and the fully grown hero records of GetMaxRoleSave.
 */
#include "game/core/facade/FunctionMerge.h"

#include <map>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Runtime.h"
#include "engine/util/Random.h"
#include "game/battle/CombatFloatText.h"
#include "game/core/assets/AssetMgr.h"
#include "game/core/format/CompositeFormat.h"
#include "game/core/language/LanguageMgr.h"
#include "game/core/music/MusicMgr.h"
#include "game/core/pool/PoolMgr.h"
#include "game/platform/AdsManager.h"
#include "game/save/PlayerDataMgr.h"
#include "game/save/records/HeroicRoleSave.h"
#include "game/tables/sheets/ResMoney.h"
#include "game/tables/sheets/StoreManager.h"

namespace Korvel {

namespace {

// What the facade keeps between calls, for the running game.
struct FacadeState {
  // While this is empty, CanvasPosOf looks the canvas up again at each call, so a lookup made too
  // early is not remembered as a failure.
  engine::Ref<engine::RectTransform> canvasRtm;
  engine::Vector2 uguiPos;
  // Keyed by hero id. GetMaxRoleSave hands out references to these records, so an entry must not
  // be erased or replaced while someone may hold one; adding other ids does not move them.
  std::map<int, std::unique_ptr<HeroicRoleSave>> maxLvRole;
};
FacadeState& State() { return engine::Runtime::Get().Extension<FacadeState>(); }

engine::Transform* PoolHolder() { return PoolMgr::Ins()->transform(); }

// A null parent is skipped, not passed on, so the object stays under whatever parent it already
// has.
void Parented(engine::GameObject* g, engine::Transform* parent) {
  if (parent) g->transform()->SetParent(parent, true);
}

std::string CurrentChapter() {
  // With no save loaded, the chapter of a default-built PlayerData is used, so the bundle names
  // still end in a number.
  const PlayerData* save = PlayerDataMgr::Ins()->data.get();
  return std::to_string(save ? save->curChapter : PlayerData{}.curChapter);
}

}  // namespace

std::string FunctionMerge::TimeToString_Day(int32_t time) {
  if (time < 86400) return TimeToString(time);
  // For 100000 seconds: 100000 / 86400 is 1 day, and the remaining 13600 / 3600 gives 3 hours.
  // Minutes and seconds are dropped, not rounded.
  return CompositeFormat("{0}{1}/{2}{3}", {time / 86400, LanguageMgr::GetTranstion(1, 27), (time % 86400) / 3600,
                                           LanguageMgr::GetTranstion(1, 1)});
}

// ---- Object pool ----

engine::GameObject* FunctionMerge::Spawn(const std::string& objName) { return PoolMgr::Ins()->Spawn(objName); }

engine::GameObject* FunctionMerge::Spawn(const std::string& objName, engine::Transform* parent) {
  engine::GameObject* g = PoolMgr::Ins()->Spawn(objName);
  if (!g) return nullptr;
  Parented(g, parent);
  // Has to follow the parenting: SetParent keeps the world placement by rewriting the local
  // values, which would undo an earlier reset.
  Reset(g->transform());
  return g;
}

engine::GameObject* FunctionMerge::Spawn(const std::string& objName, engine::Vector3 worldPos) {
  engine::GameObject* g = PoolMgr::Ins()->Spawn(objName);
  if (g) g->transform()->setPosition(worldPos);
  return g;
}

engine::GameObject* FunctionMerge::Spawn(const std::string& objName, ObjectAction action) {
  return Spawn(objName, engine::Vector3::zero(), PoolHolder(), std::move(action));
}

engine::GameObject* FunctionMerge::Spawn(const std::string& objName, engine::Vector3 worldPos, ObjectAction action) {
  return Spawn(objName, worldPos, PoolHolder(), std::move(action));
}

engine::GameObject* FunctionMerge::Spawn(const std::string& objName, engine::Vector3 worldPos,
                                         engine::Transform* parent, ObjectAction action) {
  return Spawn(objName, worldPos, parent, engine::Vector3::one(), std::move(action));
}

// The world-space version that the overloads taking a worldPos and a callback end in. An empty
// callback is allowed, and none is run when the pool gives no object.
engine::GameObject* FunctionMerge::Spawn(const std::string& objName, engine::Vector3 worldPos,
                                         engine::Transform* parent, engine::Vector3 locaScale, ObjectAction action) {
  engine::GameObject* g = PoolMgr::Ins()->Spawn(objName);
  if (!g) return nullptr;
  Parented(g, parent);
  g->transform()->setPosition(worldPos);
  // The scale is local, so it is set after the parenting, which would otherwise recompute it to
  // keep the object's world size.
  g->transform()->setLocalScale(locaScale);
  if (action) action(g);
  return g;
}

engine::GameObject* FunctionMerge::Spawn(const std::string& objName, engine::Transform* parent, ObjectAction action) {
  return Spawn(objName, parent, engine::Vector3::zero(), std::move(action));
}

engine::GameObject* FunctionMerge::Spawn(const std::string& objName, engine::Transform* parent,
                                         engine::Vector3 locaPos, ObjectAction action) {
  return Spawn(objName, parent, locaPos, engine::Vector3::one(), std::move(action));
}

// The local-space version. Position, scale and rotation are relative to the parent, so the
// parenting comes first; with a null parent they apply to the parent the object already has.
engine::GameObject* FunctionMerge::Spawn(const std::string& objName, engine::Transform* parent,
                                         engine::Vector3 locaPos, engine::Vector3 locaScale, ObjectAction action) {
  engine::GameObject* g = PoolMgr::Ins()->Spawn(objName);
  if (!g) return nullptr;
  Parented(g, parent);
  g->transform()->setLocalPosition(locaPos);
  g->transform()->setLocalScale(locaScale);
  g->transform()->setLocalRotation(engine::Quaternion::identity());
  if (action) action(g);
  return g;
}

engine::Transform* FunctionMerge::Despawn(engine::Transform* trans) {
  // A dead or null transform skips this move but is still handed to PoolMgr, which decides what to
  // do with it.
  if (engine::Alive(trans)) trans->SetParent(PoolHolder(), true);
  PoolMgr::Ins()->Despawn(trans);
  return nullptr;
}

engine::GameObject* FunctionMerge::Despawn(engine::GameObject* gameObject) {
  // A dead object is passed on as a null transform, since its transform() must not be called any
  // more.
  Despawn(engine::Alive(gameObject) ? gameObject->transform() : nullptr);
  return nullptr;
}

engine::Transform* FunctionMerge::Despawn(engine::Transform* trans, float delayTime) {
  // The move is made now and not after the delay, so during the wait the object no longer depends
  // on its former parent and is not destroyed along with it.
  if (engine::Alive(trans)) trans->SetParent(PoolHolder(), true);
  PoolMgr::Ins()->Despawn(trans, delayTime);
  return nullptr;
}

Korvel::CombatFloatText* FunctionMerge::CombatFloatText() {
  engine::GameObject* g = Spawn("CombatFloatText");
  // The Korvel:: prefix is needed: inside this class the plain name CombatFloatText means the
  // method, which hides the class of the same name.
  return g ? g->GetComponent<Korvel::CombatFloatText>() : nullptr;
}

// ---- Templates ----

engine::GameObject* FunctionMerge::LoadGameobj(const std::string& name) { return AssetMgr::Ins()->LoadGameobj(name); }

engine::GameObject* FunctionMerge::LoadGameobj(const std::string& name, ObjectAction action) {
  engine::GameObject* g = LoadGameobj(name);
  // The callback runs only for an object that was really made, so it need not test its argument
  // for null.
  if (g && action) action(g);
  return g;
}

engine::GameObject* FunctionMerge::LoadGameobj(const std::string& name, engine::Transform* paren,
                                               ObjectAction action) {
  engine::GameObject* g = LoadGameobj(name);
  if (!g) return nullptr;
  Parented(g, paren);
  if (action) action(g);
  return g;
}

engine::GameObject* FunctionMerge::LoadGameobj(const std::string& name, engine::Vector3 wordPos, ObjectAction action) {
  engine::GameObject* g = LoadGameobj(name);
  if (!g) return nullptr;
  g->transform()->setPosition(wordPos);
  if (action) action(g);
  return g;
}

engine::GameObject* FunctionMerge::LoadGameobj(const std::string& name, engine::Transform* paren,
                                               engine::Vector3 locaPos, ObjectAction action) {
  engine::GameObject* g = LoadGameobj(name);
  if (!g) return nullptr;
  Parented(g, paren);
  g->transform()->setLocalPosition(locaPos);
  if (action) action(g);
  return g;
}

engine::GameObject* FunctionMerge::LoadGameobj(const std::string& name, engine::Transform* paren,
                                               engine::Vector3 locaPos, engine::Vector3 locaScale,
                                               ObjectAction action) {
  engine::GameObject* g = LoadGameobj(name);
  if (!g) return nullptr;
  // Parent first, then the local values, as in Spawn. Unlike the local-space Spawn, the local
  // rotation is not reset here, so the object keeps the world rotation it was made with.
  Parented(g, paren);
  g->transform()->setLocalPosition(locaPos);
  g->transform()->setLocalScale(locaScale);
  if (action) action(g);
  return g;
}

// ---- Sprites ----

void FunctionMerge::LoadSprite(engine::Image* image, const std::string& abName, const std::string& assetName,
                               std::function<void()> action) {
  // The sprite is returned directly, so the callback runs before LoadSprite returns and not at
  // some later time.
  auto sprite = AssetMgr::Ins()->LoadTexture(abName, assetName);
  if (!sprite) return;
  // Only the assignment depends on the image. If the image is dead or null but the sprite was
  // found, the callback still runs.
  if (engine::Alive(image)) image->sprite = std::move(sprite);
  if (action) action();
}

void FunctionMerge::LoadSprite(const std::string& abName, const std::string& assetName, SpriteAction action) {
  auto sprite = AssetMgr::Ins()->LoadTexture(abName, assetName);
  if (sprite && action) action(std::move(sprite));
}

void FunctionMerge::LoadHeroIcon(engine::Image* image, int size, int id) {
  // Size 90 and id 12 give the bundle "roleIcon90x90" and the asset "role90x90_12".
  LoadSprite(image, CompositeFormat("roleIcon{0}x{1}", {size, size}), CompositeFormat("role{0}x{1}_{2}", {size, size, id}));
}

void FunctionMerge::CellType(engine::Image* image, int size, int quilty) {
  // Both values are capped from above only: size 120 with quilty 6 asks for "Cell100x100_4", while
  // size 76 with quilty 2 stays "Cell76x76_2".
  const int side = std::min(size, 100);
  LoadSprite(image, "CellType", CompositeFormat("Cell{0}x{1}_{2}", {side, side, std::min(quilty, 4)}));
}

void FunctionMerge::LoadCurrentIcon(engine::Image* image, int itemID) {
  LoadSprite(image, "RewardIcon", ResMoney_DataGetter::GetDataByID(itemID).MaxIcon);
}

// The loaders from here to HeroicSkillIcon differ only in the bundle string and pass the asset
// name on unchanged. The string counts, not the method name: WeaponIconbg, for one, reads a bundle
// that starts with a small letter.
void FunctionMerge::RoleIcon32x32(engine::Image* i, const std::string& n, IconAction a) { LoadSprite(i, "roleIcon32x32", n, std::move(a)); }
void FunctionMerge::RoleIcon108x108(engine::Image* i, const std::string& n, IconAction a) { LoadSprite(i, "roleIcon108x108", n, std::move(a)); }
void FunctionMerge::RoleIcon90x90(engine::Image* i, const std::string& n, IconAction a) { LoadSprite(i, "roleIcon90x90", n, std::move(a)); }
void FunctionMerge::RoleIcon92x92(engine::Image* i, const std::string& n, IconAction a) { LoadSprite(i, "roleIcon100x100", n, std::move(a)); }
void FunctionMerge::RoleIcon76x76(engine::Image* i, const std::string& n, IconAction a) { LoadSprite(i, "roleIcon76x76", n, std::move(a)); }
void FunctionMerge::HeroPieces52x52(engine::Image* i, const std::string& n, IconAction a) { LoadSprite(i, "HeroPieces52x52", n, std::move(a)); }
void FunctionMerge::RewardIcon(engine::Image* i, const std::string& n, IconAction a) { LoadSprite(i, "RewardIcon", n, std::move(a)); }
void FunctionMerge::GoldIcon(engine::Image* i, const std::string& n, IconAction a) { LoadSprite(i, "GoldIcon", n, std::move(a)); }
void FunctionMerge::CraftsmanHouse(engine::Image* i, const std::string& n, IconAction a) { LoadSprite(i, "CraftsmanHouse", n, std::move(a)); }
void FunctionMerge::Lottery(engine::Image* i, const std::string& n, IconAction a) { LoadSprite(i, "Lottery", n, std::move(a)); }
void FunctionMerge::RoleCard(engine::Image* i, const std::string& n, IconAction a) { LoadSprite(i, "RoleCard", n, std::move(a)); }
void FunctionMerge::RoleCombat(engine::Image* i, const std::string& n, IconAction a) { LoadSprite(i, "RoleCombat", n, std::move(a)); }
void FunctionMerge::SoldierIcon(engine::Image* i, const std::string& n, IconAction a) { LoadSprite(i, "SoldierIcon", n, std::move(a)); }
void FunctionMerge::TechSkill(engine::Image* i, const std::string& n, IconAction a) { LoadSprite(i, "TechSkill", n, std::move(a)); }
void FunctionMerge::WeaponIconbg(engine::Image* i, const std::string& n, IconAction a) { LoadSprite(i, "weaponIconbg", n, std::move(a)); }
void FunctionMerge::HeroicSkillIcon(engine::Image* i, const std::string& n, IconAction a) { LoadSprite(i, "HeroicSkillIcon", n, std::move(a)); }

void FunctionMerge::ChapterIcon(const std::string& bundle, engine::Image* image, const std::string& spName,
                                IconAction action) {
  // In chapter 3, "roomIcon_" becomes "roomIcon_3". The chapter is read at each call, so an image
  // filled earlier keeps its old sprite until it is loaded again.
  LoadSprite(image, bundle + CurrentChapter(), spName, std::move(action));
}
void FunctionMerge::RoomSkill176x176_(engine::Image* i, const std::string& n, IconAction a) { ChapterIcon("RoomSkill176x176_", i, n, std::move(a)); }
void FunctionMerge::HeroRoomSkill_(engine::Image* i, const std::string& n, IconAction a) { ChapterIcon("heroRoomSkill_", i, n, std::move(a)); }
void FunctionMerge::RoomStage_(engine::Image* i, const std::string& n, IconAction a) { ChapterIcon("roomStage_", i, n, std::move(a)); }
void FunctionMerge::RoomIcon_(engine::Image* i, const std::string& n, IconAction a) { ChapterIcon("roomIcon_", i, n, std::move(a)); }

// ---- Sound ----

void FunctionMerge::PlayMusicEff(MusicEffType musicEff) { MusicMgr::Ins()->PlayMusicEff(musicEff); }
void FunctionMerge::PlayMusicEff(MusicEffType musicEff, float value) { MusicMgr::Ins()->PlayMusicEff(musicEff, value); }
void FunctionMerge::PlayMusicEff(const std::string& name, float value) { MusicMgr::Ins()->PlayMusicEff(name, value); }

// ---- Rewarded ads ----

void FunctionMerge::PlayAd(std::function<void()> onSuccess, std::function<void()> onFail, AdPlacement placement) {
  AdsManager::Ins()->RequestAd(std::move(onSuccess), std::move(onFail), placement);
}

// ---- Other helpers ----

int FunctionMerge::CheckWeight(std::span<const int> weightArr) {
  if (weightArr.empty()) return -1;
  std::vector<int64_t> sums(weightArr.size());
  int64_t running = 0;
  // Running totals split the range among the entries: weights {2, 0, 3} give {2, 2, 5}. A draw of
  // 0 or 1 picks index 0 and a draw of 2 to 4 picks index 2, while the entry of weight 0 is never
  // picked. Weights must not be negative, or the totals stop rising.
  for (size_t i = 0; i < weightArr.size(); ++i) sums[i] = running += weightArr[i];
  // The totals are 64-bit so that adding large weights does not overflow. The draw is an int, so
  // its upper bound is capped at INT32_MAX.
  const int r = engine::Random::Global().IntHalfOpen(0, static_cast<int>(std::min<int64_t>(sums.back(), INT32_MAX)));
  for (size_t i = 0; i < sums.size(); ++i)
    if (r < sums[i]) return static_cast<int>(i);
  // Reached when the weights are all 0: every total is then 0 and no draw lies below it.
  return -1;
}

// bestDistance is both input and output. The caller starts it at kNearLimit and passes the same
// variable for each candidate, so it shrinks to the nearest distance met so far.
bool FunctionMerge::Closer(engine::Transform* candidate, engine::Transform* objTrans, float& bestDistance) {
  const float distance = engine::Vector3::Distance(candidate->position(), objTrans->position());
  // An equal distance is refused, which keeps the earlier element and shuts out one at exactly
  // kNearLimit. In this negated form a NaN distance is refused as well, where a plain <= test
  // would let it through.
  if (!(bestDistance > distance)) return false;
  bestDistance = distance;
  return true;
}

engine::GameObject* FunctionMerge::GetShortDistance(const std::vector<engine::GameObject*>& arr,
                                                    engine::Transform* objTrans) {
  engine::GameObject* best = nullptr;
  float bestDistance = kNearLimit;
  if (!engine::Alive(objTrans)) return nullptr;
  for (engine::GameObject* item : arr)
    if (engine::Alive(item) && Closer(item->transform(), objTrans, bestDistance)) best = item;
  return best;
}

void FunctionMerge::SetAnchoredPos(engine::GameObject* obj, engine::Vector3 pos) {
  if (!engine::Alive(obj)) return;
  // An object with a plain Transform has no anchored position and is left alone. The z of pos is
  // ignored.
  if (auto* rect = dynamic_cast<engine::RectTransform*>(obj->transform())) rect->setAnchoredPosition({pos.x, pos.y});
}

void FunctionMerge::Reset(engine::Transform* transform) {
  transform->setLocalScale(engine::Vector3::one());
  transform->setLocalRotation(engine::Quaternion::identity());
  transform->setLocalPosition(engine::Vector3::zero());
}

void FunctionMerge::SetSkinName(engine::SkeletonAnimation* spine, const std::string& skinName) {
  spine->initialSkinName = skinName;
  // The skin is named before this call because the forced initialisation is what makes the new
  // name take effect.
  spine->Initialize(true);
}

void FunctionMerge::PlayAnimation(engine::SkeletonAnimation* spine, const std::string& animationName, bool loop,
                                  const std::string& skinName) {
  // The skin goes first, since SetSkinName initialises the component anew and the animation has to
  // start on the result. An empty skinName keeps the current skin and avoids that work.
  if (!skinName.empty()) SetSkinName(spine, skinName);
  spine->AnimationState().SetAnimation(0, animationName, loop);
}

void FunctionMerge::CheckGold(engine::GameObject* obj, const BigInt& gold) {
  if (engine::Alive(obj)) obj->SetActive(PlayerDataMgr::Ins()->CheckGold(gold, false));
}

void FunctionMerge::CheckGold(engine::GameObject* obj, const BigInt& gold, int star) {
  if (!engine::Alive(obj)) return;
  PlayerDataMgr* save = PlayerDataMgr::Ins();
  // Both conditions must hold, and the building value is checked only once the gold suffices.
  obj->SetActive(save->CheckGold(gold, false) && save->CheckBuildingValue(star, false));
}

HeroicRoleSave& FunctionMerge::GetMaxRoleSave(int id) {
  auto& cache = State().maxLvRole;
  // The same record is returned each time and by non-const reference, so a caller that writes to
  // it changes what later callers get.
  if (auto it = cache.find(id); it != cache.end()) return *it->second;
  HeroicRoleSave& record = *(cache[id] = std::make_unique<HeroicRoleSave>(id, 1));
  const auto& row = StoreManager_DataGetter::GetDataByID(id);
  PlayerDataMgr* save = PlayerDataMgr::Ins();
  // Growth goes through the save manager's own upgrade calls, one per star rank and then one per
  // level, so the record is built step by step and not by setting its rank and level here.
  for (int i = 0; i < row.MaxRank; ++i) save->UpHeroicRoleStar(record);
  const int levels = row.RankUpLv * (row.MaxRank + 1);
  // Counting starts at 1, so one call fewer than levels is made. With RankUpLv 10 and MaxRank 5,
  // levels is 10 * 6 = 60 and the loop runs 59 times.
  for (int i = 1; i < levels; ++i) save->UpHeroicRoleLevel(record);
  // Touches the first three skills at most, and fewer when the record has a shorter list.
  for (size_t i = 0; i < 3 && i < record.skillLv.size(); ++i) record.skillLv[i] = 5;
  return record;
}

bool FunctionMerge::CanvasPosOf(engine::Transform* targetPos, engine::Vector2* out) {
  FacadeState& s = State();
  if (!s.canvasRtm) {
    // The canvas root holds the layers, which hold the screens: the home
    // screen's grandparent, or the UI root's first child before it exists.
    engine::Transform* canvas = nullptr;
    if (UIBase* home = UIMgr::Ins()->GetUIByAllUIDic(UIMgr::Key("HomeScreenPanel"));
        home && home->transform()->parent())
      canvas = home->transform()->parent()->parent();
    else if (UIMgr::Ins()->transform()->childCount() > 0)
      canvas = UIMgr::Ins()->transform()->GetChild(0);
    // The cast gives null both when no canvas was found and when the object found is not a
    // RectTransform; the next call then searches again.
    s.canvasRtm = dynamic_cast<engine::RectTransform*>(canvas);
  }
  engine::Camera* camera = engine::Camera::main();
  engine::RectTransform* canvas = s.canvasRtm.get();
  // On failure *out is left unwritten, so callers must test the result before they use it.
  if (!camera || !canvas || !engine::Alive(targetPos)) return false;
  const engine::Vector3 screen = camera->WorldToScreenPoint(targetPos->position());
  const engine::Rect size = canvas->rect();
  // Scales screen pixels to canvas units on each axis. On a 1080 x 1920 screen with a 720 x 1280
  // canvas, pixel (540, 960) becomes (360, 640). Nothing is clamped, so a point outside the view
  // gives a position outside the canvas.
  s.uguiPos = {screen.x * size.width / static_cast<float>(engine::Screen::width()),
               screen.y * size.height / static_cast<float>(engine::Screen::height())};
  *out = s.uguiPos;
  return true;
}

engine::Vector3 FunctionMerge::SetScreenPos(engine::Transform* targetPos) {
  engine::Vector2 at;
  // Zero also stands for failure here, so a caller cannot tell it from a point at the canvas
  // origin.
  if (!CanvasPosOf(targetPos, &at)) return engine::Vector3::zero();
  return {at.x, at.y, 0};
}

void FunctionMerge::SetScreenPos(engine::Transform* targetPos, engine::RectTransform* img) {
  engine::Vector2 at;
  // Without a position, img stays where it was. The order matters too, as CanvasPosOf fills at
  // before it is used.
  if (CanvasPosOf(targetPos, &at) && engine::Alive(img)) img->setAnchoredPosition(at);
}

}  // namespace Korvel
