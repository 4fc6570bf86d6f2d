#pragma once
// The one door through which subsystems open, find and close screens by type,
// take objects from and return them to the pool, make templates, put sprites
// from bundles into images, and reach a few shared helpers. Each operation is
// a fixed composition of calls on the screen manager, the pool and the asset
// manager; the icon loaders fix their bundle names here. Its amount and time
// texts share one implementation with GlobalFunction's (game/core/numbers).
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/assets/Texture.h"
#include "engine/core/GameObject.h"
#include "engine/time/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/extensions/CollectionExtention.h"
#include "game/core/music/MusicEffType.h"
#include "game/core/numbers/BigInt.h"
#include "game/core/numbers/NumberText.h"
#include "game/core/numbers/Rounding.h"
#include "game/core/numbers/TimeText.h"
#include "game/core/ui/UIMgr.h"
#include "game/platform/AdPlacement.h"

namespace Korvel {

struct HeroicRoleSave;
class CombatFloatText;

class FunctionMerge : public NumberText::AmountTextForms {
 public:
  FunctionMerge() = delete;

  using ObjectAction = std::function<void(engine::GameObject*)>;
  using SpriteAction = std::function<void(std::shared_ptr<engine::Sprite>)>;

  // Shared waits for timed routines anywhere in the game.
  static constexpr engine::WaitForSeconds waitSeconds_02S{0.2f};
  static constexpr engine::WaitForSeconds waitSeconds_03S{0.3f};
  static constexpr engine::WaitForSeconds waitSeconds_05S{0.5f};
  static constexpr engine::WaitForSeconds waitSeconds_1S{1.0f};

  static std::string TimeToString(int32_t time) { return TimeText::TimeToString(time); }
  static std::string TimeToString(float time) { return TimeText::TimeToString(time); }
  // Below a day as TimeToString; else whole days and hours: "{0}{1}/{2}{3}"
  // with the texts (1, 27) and (1, 1).
  static std::string TimeToString_Day(int32_t time);
  static float CorrectFloat(float value, int keepNum) { return Rounding::CorrectFloat(value, keepNum); }
  static int32_t CeilToInt(float value) { return Rounding::CeilToInt(value); }

  // ---- Screens, by type ----
  template <class T>
  static T* ShowUI(std::shared_ptr<UIDataBase> data = nullptr) {
    return UIMgr::Ins()->ShowUI<T>(std::move(data));
  }
  // The callback (or none) runs at once, when the screen is closed.
  template <class T>
  static void HideUI(std::function<void()> action = nullptr) {
    UIMgr::Ins()->HideUI<T>(std::move(action));
  }
  // The screen of T if it was ever made (showing or hidden), else none.
  template <class T>
  static T* GetUI() {
    return UIMgr::Ins()->GetUIByAllUIDic<T>();
  }
  template <class T>
  static T* GetShowingUI() {
    return UIMgr::Ins()->GetShowingUI<T>();
  }
  template <class T>
  static bool CheckUIIsShow() {
    return UIMgr::Ins()->CheckUIIsShow<T>();
  }
  static void HideAllUI(bool isHideAbove) { UIMgr::Ins()->HideAllUI(isHideAbove); }

  // ---- Object pool ("parent" keeps the object's world placement) ----
  static engine::GameObject* Spawn(const std::string& objName);
  // Parented, then local position 0, scale 1, no rotation.
  static engine::GameObject* Spawn(const std::string& objName, engine::Transform* parent);
  static engine::GameObject* Spawn(const std::string& objName, engine::Vector3 worldPos);
  // Under the pool's object at world position 0.
  static engine::GameObject* Spawn(const std::string& objName, ObjectAction action);
  static engine::GameObject* Spawn(const std::string& objName, engine::Vector3 worldPos, ObjectAction action);
  static engine::GameObject* Spawn(const std::string& objName, engine::Vector3 worldPos, engine::Transform* parent,
                                   ObjectAction action);
  // Parented, placed at worldPos, scaled; the rotation is left as the pool gave it.
  static engine::GameObject* Spawn(const std::string& objName, engine::Vector3 worldPos, engine::Transform* parent,
                                   engine::Vector3 locaScale, ObjectAction action);
  static engine::GameObject* Spawn(const std::string& objName, engine::Transform* parent, ObjectAction action);
  static engine::GameObject* Spawn(const std::string& objName, engine::Transform* parent, engine::Vector3 locaPos,
                                   ObjectAction action);
  // Parented, local position and scale set, no rotation.
  static engine::GameObject* Spawn(const std::string& objName, engine::Transform* parent, engine::Vector3 locaPos,
                                   engine::Vector3 locaScale, ObjectAction action);
  // Back under the pool's object and into its pool; none, so that a caller
  // can clear its reference in the same statement.
  static engine::Transform* Despawn(engine::Transform* trans);
  static engine::GameObject* Despawn(engine::GameObject* gameObject);
  // Back under the pool's object at once, into its pool after delayTime seconds.
  static engine::Transform* Despawn(engine::Transform* trans, float delayTime);
  // A combat number from the pool "CombatFloatText"; none without the template.
  static Korvel::CombatFloatText* CombatFloatText();

  // ---- Templates (a new object at each call; none without the template) ----
  static engine::GameObject* LoadGameobj(const std::string& name);
  static engine::GameObject* LoadGameobj(const std::string& name, ObjectAction action);
  static engine::GameObject* LoadGameobj(const std::string& name, engine::Transform* paren, ObjectAction action);
  static engine::GameObject* LoadGameobj(const std::string& name, engine::Vector3 wordPos, ObjectAction action);
  static engine::GameObject* LoadGameobj(const std::string& name, engine::Transform* paren, engine::Vector3 locaPos,
                                         ObjectAction action);
  static engine::GameObject* LoadGameobj(const std::string& name, engine::Transform* paren, engine::Vector3 locaPos,
                                         engine::Vector3 locaScale, ObjectAction action);

  // ---- Sprites: a missing one leaves the image as it was and skips the callback ----
  static void LoadSprite(engine::Image* image, const std::string& abName, const std::string& assetName,
                         std::function<void()> action = nullptr);
  static void LoadSprite(const std::string& abName, const std::string& assetName, SpriteAction action);

  using IconAction = std::function<void()>;
  static void LoadHeroIcon(engine::Image* image, int size, int id);
  static void CellType(engine::Image* image, int size, int quilty);
  static void LoadCurrentIcon(engine::Image* image, int itemID);
  static void RoleIcon32x32(engine::Image* image, const std::string& spName, IconAction action = nullptr);
  static void RoleIcon108x108(engine::Image* image, const std::string& spName, IconAction action = nullptr);
  static void RoleIcon90x90(engine::Image* image, const std::string& spName, IconAction action = nullptr);
  // From the 100-pixel bundle: there is no 92-pixel one.
  static void RoleIcon92x92(engine::Image* image, const std::string& spName, IconAction action = nullptr);
  static void RoleIcon76x76(engine::Image* image, const std::string& spName, IconAction action = nullptr);
  static void HeroPieces52x52(engine::Image* image, const std::string& spName, IconAction action = nullptr);
  static void RewardIcon(engine::Image* image, const std::string& spName, IconAction action = nullptr);
  static void GoldIcon(engine::Image* image, const std::string& spName, IconAction action = nullptr);
  static void CraftsmanHouse(engine::Image* image, const std::string& spName, IconAction action = nullptr);
  static void Lottery(engine::Image* image, const std::string& spName, IconAction action = nullptr);
  static void RoleCard(engine::Image* image, const std::string& spName, IconAction action = nullptr);
  static void RoleCombat(engine::Image* image, const std::string& spName, IconAction action = nullptr);
  static void SoldierIcon(engine::Image* image, const std::string& spName, IconAction action = nullptr);
  static void TechSkill(engine::Image* image, const std::string& spName, IconAction action = nullptr);
  static void WeaponIconbg(engine::Image* image, const std::string& spName, IconAction action = nullptr);
  static void HeroicSkillIcon(engine::Image* image, const std::string& spName, IconAction action = nullptr);
  // The per-chapter bundles carry the current chapter's number.
  static void RoomSkill176x176_(engine::Image* image, const std::string& spName, IconAction action = nullptr);
  static void HeroRoomSkill_(engine::Image* image, const std::string& spName, IconAction action = nullptr);
  static void RoomStage_(engine::Image* image, const std::string& spName, IconAction action = nullptr);
  static void RoomIcon_(engine::Image* image, const std::string& spName, IconAction action = nullptr);

  // ---- Sound ----
  static void PlayMusicEff(MusicEffType musicEff);
  static void PlayMusicEff(MusicEffType musicEff, float value);
  static void PlayMusicEff(const std::string& name, float value);

  // ---- Rewarded ads ----
  // AdsManager::RequestAd with the same three arguments.
  static void PlayAd(std::function<void()> onSuccess, std::function<void()> onFail, AdPlacement placement);

  // ---- Other helpers ----
  // A weighted index: entry i with probability w[i] / total; -1 when every weight is 0.
  static int CheckWeight(std::span<const int> weightArr);
  template <class T>
  static int GetIndex(const std::vector<T>& array, const T& item) {
    for (size_t i = 0; i < array.size(); ++i)
      if (array[i] == item) return static_cast<int>(i);
    return -1;
  }
  template <class T>
  static const T& GetRandIndex(const std::vector<T>& array) {
    return CollectionExtention::GetRandomItem(array);
  }
  // The nearest element closer than 1000 world units; the earlier one on a tie.
  static engine::GameObject* GetShortDistance(const std::vector<engine::GameObject*>& arr,
                                              engine::Transform* objTrans);
  template <class T>
  static T* GetShortDistance(const std::vector<T*>& arr, engine::Transform* objTrans) {
    T* best = nullptr;
    float bestDistance = kNearLimit;
    if (!engine::Alive(objTrans)) return nullptr;
    for (T* item : arr)
      if (engine::Alive(item) && Closer(item->transform(), objTrans, bestDistance)) best = item;
    return best;
  }
  template <class T>
  static engine::Transform* Parent(T* item) {
    if (!engine::Alive(item)) throw std::invalid_argument("item");
    return item->transform()->parent();
  }
  static void SetAnchoredPos(engine::GameObject* obj, engine::Vector3 pos);
  template <class T>
  static void SetAnchoredPos(T* obj, engine::Vector3 pos) {
    if (engine::Alive(obj)) SetAnchoredPos(obj->gameObject(), pos);
  }
  static void Reset(engine::Transform* transform);
  static void SetSkinName(engine::SkeletonAnimation* spine, const std::string& skinName);
  static void PlayAnimation(engine::SkeletonAnimation* spine, const std::string& animationName, bool loop,
                            const std::string& skinName = "");
  // Shows obj exactly when the current chapter's gold covers the amount (and,
  // with star, the building value covers star too).
  static void CheckGold(engine::GameObject* obj, const BigInt& gold);
  static void CheckGold(engine::GameObject* obj, const BigInt& gold, int star);
  // A hero's record at the top of its growth (every star rank, every level,
  // skills at 5), made once per hero and kept; never part of the save.
  static HeroicRoleSave& GetMaxRoleSave(int id);
  // Places a canvas rectangle over a world point (anchors at the canvas's lower
  // left); the canvas is found once and kept.
  static void SetScreenPos(engine::Transform* targetPos, engine::RectTransform* img);
  // The canvas position of a scene object's world position, as (x, y, 0).
  static engine::Vector3 SetScreenPos(engine::Transform* targetPos);

  static constexpr float kNearLimit = 1000;

 private:
  static void ChapterIcon(const std::string& bundle, engine::Image* image, const std::string& spName,
                          IconAction action);
  static bool Closer(engine::Transform* candidate, engine::Transform* objTrans, float& bestDistance);
  // Without a main camera or a canvas there is no position: false.
  static bool CanvasPosOf(engine::Transform* targetPos, engine::Vector2* out);
};

}  // namespace Korvel
