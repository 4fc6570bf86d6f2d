/*
 * Lends out template instances and takes them back for reuse. Spawn and LoadAi find the pool by
 * name, take an idle object or make one, and Lend notes it; the Despawn calls lead to Return,
 * which makes it idle again. Three records must agree: the pool's two lists, lentFrom_ for the
 * owning pool, and returns_, whose counts let a delayed despawn tell whether its object has been
 * returned since.
 */
#include "game/core/pool/PoolMgr.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/util/Log.h"
#include "game/core/assets/AssetMgr.h"
#include "game/core/templates/GameComponents.h"

namespace Korvel {

void PoolMgr::Init() {
  GameComponents::RegisterAll();
  clearPool = true;
  engine::DontDestroyOnLoad(gameObject());
  // A second Init keeps the running timer, so trims do not double up.
  if (!trimTimer_)
    trimTimer_ = engine::Timer::Every(120, [this] { ClearPool(); }, engine::TimeKind::Scaled, this, 120);
}

engine::GameObject* PoolMgr::InstantiateObj(PoolItem& pool, engine::Transform* parent, engine::Vector3 pos,
                                            engine::Quaternion rot) {
  if (!pool.prefab) return nullptr;
  engine::GameObject* made = parent ? pool.prefab->Instantiate(pos, rot, parent) : pool.prefab->Instantiate(pos, rot);
  if (!made) return nullptr;
  // Without a parent the object is moved under the pool's own after creation; true keeps it at pos
  // and rot in the world.
  if (!parent) made->transform()->SetParent(transform(), true);
  Lend(pool, made->transform());
  made->SetActive(true);
  return made;
}

// Both records change together: Despawn finds the pool through lentFrom_, then the object in that
// pool's list. The stored address holds because elements of a std::map do not move when others are
// added.
void PoolMgr::Lend(PoolItem& pool, engine::Transform* t) {
  pool.spwanedList.emplace_back(t);
  lentFrom_[t->GetInstanceID()] = &pool;
}

engine::Transform* PoolMgr::TakeIdle(PoolItem& pool) {
  while (!pool.dispawnedQue.empty()) {
    engine::Transform* t = pool.dispawnedQue.front().get();
    pool.dispawnedQue.pop_front();
    if (!t) continue;  // destroyed behind the pool's back: dropped
    Lend(pool, t);
    t->gameObject()->SetActive(true);
    return t;
  }
  return nullptr;
}

// Called only when objName has no pool yet. A missing template leaves no pool behind, so the next
// request tries to load again; a failed first instance still keeps the pool and its template.
engine::GameObject* PoolMgr::NewPool(const std::string& objName, std::shared_ptr<engine::Template> prefab,
                                     engine::Transform* parent, engine::Vector3 pos, engine::Quaternion rot) {
  if (!prefab) {
    engine::Log::Error("找不到对应的资源：" + objName);
    return nullptr;
  }
  PoolItem pool;
  pool.prefab = std::move(prefab);
  engine::GameObject* made = InstantiateObj(pool, parent, pos, rot);
  // Only once its first object is made; the object is lent by the kept pool.
  PoolItem& kept = poolItemDic.emplace(objName, std::move(pool)).first->second;
  // InstantiateObj noted the address of the local pool, which ends with this call, so the entry is
  // pointed at the kept one.
  if (made) lentFrom_[made->transform()->GetInstanceID()] = &kept;
  return made;
}

engine::GameObject* PoolMgr::Spawn(const std::string& objName, engine::Transform* parent, engine::Vector3 pos,
                                   engine::Quaternion rot) {
  auto it = poolItemDic.find(objName);
  if (it == poolItemDic.end()) return NewPool(objName, AssetMgr::Ins()->LoadObjPfefab(objName), parent, pos, rot);
  PoolItem& pool = it->second;
  if (engine::Transform* t = TakeIdle(pool)) {
    if (parent) t->SetParent(parent, true);
    // Placed after the change of parent, so pos and rot have the last word.
    t->setPosition(pos);
    t->setRotation(rot);
    return t->gameObject();
  }
  return InstantiateObj(pool, parent, pos, rot);
}

engine::GameObject* PoolMgr::LoadAi(const std::string& pathName, const std::string& objName) {
  const engine::Vector3 origin = engine::Vector3::zero();
  const engine::Quaternion none = engine::Quaternion::identity();
  auto it = poolItemDic.find(objName);
  if (it == poolItemDic.end())
    return NewPool(objName, engine::Resources::Load<engine::Template>("Ai/" + pathName + "/" + objName), nullptr,
                   origin, none);
  if (engine::Transform* t = TakeIdle(it->second)) return t->gameObject();
  return InstantiateObj(it->second, nullptr, origin, none);
}

void PoolMgr::Return(PoolItem& pool, size_t index) {
  // Copied first, because the erase below destroys the list's own reference. The index must name a
  // living object, as t is used without a check.
  engine::Ref<engine::Transform> t = pool.spwanedList[index];
  pool.spwanedList.erase(pool.spwanedList.begin() + static_cast<std::ptrdiff_t>(index));
  pool.dispawnedQue.push_back(t);
  lentFrom_.erase(t->GetInstanceID());
  // Makes pending delayed despawns of this object out of date.
  ++returns_[t->GetInstanceID()];
  t->gameObject()->SetActive(false);
}

uint64_t PoolMgr::Returns(const engine::Transform* trans) const {
  auto it = returns_.find(trans->GetInstanceID());
  return it == returns_.end() ? 0 : it->second;
}

void PoolMgr::Despawn(engine::Transform* trans) {
  if (!engine::Alive(trans)) {
    engine::Log::Error("删除的物体为空");
    return;
  }
  auto lent = lentFrom_.find(trans->GetInstanceID());
  // Also catches a second Despawn of the same object, since Return has removed its entry.
  if (lent == lentFrom_.end()) return;
  PoolItem& pool = *lent->second;
  auto& list = pool.spwanedList;
  auto found = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r.get() == trans; });
  if (found != list.end()) Return(pool, static_cast<size_t>(found - list.begin()));
}

// Looks only in the named pool and logs an unknown pool or an object that is not out from it,
// where the version without a name stays silent.
void PoolMgr::Despawn(const std::string& poolName, engine::Transform* trans) {
  if (!engine::Alive(trans)) {
    engine::Log::Error("删除的物体为空");
    return;
  }
  auto it = poolItemDic.find(poolName);
  if (it == poolItemDic.end()) {
    engine::Log::Error("找不到该池子：" + poolName);
    return;
  }
  auto& list = it->second.spwanedList;
  auto found = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r.get() == trans; });
  if (found == list.end()) {
    engine::Log::Error("池子：" + poolName + " 里找不到物体：" + trans->gameObject()->name());
    return;
  }
  Return(it->second, static_cast<size_t>(found - list.begin()));
}

void PoolMgr::Despawn(engine::Transform* trans, float delayTime) {
  if (!engine::Alive(trans)) {
    engine::Log::Error("延时删除的物体为空");
    return;
  }
  engine::Ref<engine::Transform> later(trans);
  engine::Ref<PoolMgr> self(this);
  // Say the count is 2 when the delay starts. If the object is returned early the count becomes 3,
  // and even if it is out again when the timer fires, 3 differs from 2 and it stays out.
  const uint64_t life = Returns(trans);
  engine::Timer::After(delayTime, [self, later, life] {
    PoolMgr* pool = self.get();
    engine::Transform* t = later.get();
    if (pool && t && pool->Returns(t) == life) pool->Despawn(t);
  });
}

// Returns objects in the order they were handed out, so the earliest lent of each pool is also the
// first to be reused or trimmed.
void PoolMgr::DespawnAll() {
  for (auto& [name, pool] : poolItemDic) {
    while (!pool.spwanedList.empty()) {
      engine::Ref<engine::Transform> t = pool.spwanedList.front();
      pool.spwanedList.erase(pool.spwanedList.begin());
      if (!t) continue;  // destroyed behind the pool's back
      pool.dispawnedQue.push_back(t);
      lentFrom_.erase(t->GetInstanceID());
      ++returns_[t->GetInstanceID()];
      t->gameObject()->SetActive(false);
    }
  }
}

void PoolMgr::ClearPool() {
  for (auto& [name, pool] : poolItemDic) {
    // Measured once, before anything is removed: 4 idle objects lose none, 5 lose 2, 9 lose 4.
    // References to objects already destroyed count towards that share.
    const size_t idle = pool.dispawnedQue.size();
    if (idle < 5) continue;
    for (size_t i = 0; i < idle / 2; ++i) {
      engine::Ref<engine::Transform> t = pool.dispawnedQue.front();
      pool.dispawnedQue.pop_front();
      if (!t) continue;
      // The count goes with the object, or returns_ would keep an entry for each one trimmed.
      returns_.erase(t->GetInstanceID());
      engine::Destroy(t->gameObject());
    }
  }
}

}  // namespace Korvel
