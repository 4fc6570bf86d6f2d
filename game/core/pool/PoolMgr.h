#pragma once
// Object pools by template name: a returned object is handed out again before
// a new one is made. Objects made without a parent lie under the pool's own
// object, which survives scene loads. Every 120 s of game time, pools with
// five or more idle objects lose the older half of them.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/templates/Template.h"
#include "engine/time/Timer.h"
#include "game/core/singleton/Singleton.h"

namespace Korvel {

class PoolMgr : public Singleton<PoolMgr> {
 public:
  struct PoolItem {
    std::vector<engine::Ref<engine::Transform>> spwanedList;  // handed out, in that order
    std::deque<engine::Ref<engine::Transform>> dispawnedQue;  // returned and inactive, oldest first
    std::shared_ptr<engine::Template> prefab;
  };

  PoolMgr() { DisableFrameCalls(); }

  bool clearPool = false;
  std::map<std::string, PoolItem> poolItemDic;

  void Init();

  // An active object of the template; null (logged every time) when no
  // bundle holds it. A reused object is put under the parent when one is
  // given (keeping its world placement), then placed at pos and rot.
  engine::GameObject* Spawn(const std::string& objName, engine::Transform* parent = nullptr,
                            engine::Vector3 pos = engine::Vector3::zero(),
                            engine::Quaternion rot = engine::Quaternion::identity());
  // Like Spawn, but a new pool's template is the packaged resource
  // "Ai/<pathName>/<objName>", and a reused object is only activated again.
  engine::GameObject* LoadAi(const std::string& pathName, const std::string& objName);
  // Back to whichever pool handed it out; an object of no pool is left alone.
  void Despawn(engine::Transform* trans);
  void Despawn(const std::string& poolName, engine::Transform* trans);
  // Back to its pool after delayTime seconds of game time, unless the object
  // has gone back to its pool meanwhile: the delay belonged to that earlier
  // life, so a new one (spawned again since) is left alone.
  void Despawn(engine::Transform* trans, float delayTime);
  void DespawnAll();
  // The trim: the older half of the idle objects of pools holding five or more.
  void ClearPool();
  engine::GameObject* InstantiateObj(PoolItem& pool, engine::Transform* parent, engine::Vector3 pos,
                                     engine::Quaternion rot);

 private:
  void Return(PoolItem& pool, size_t index);
  // How often each object (by instance id) has gone back to its pool.
  uint64_t Returns(const engine::Transform* trans) const;
  std::unordered_map<uint64_t, uint64_t> returns_;
  // The oldest idle object alive, handed out again (active); null when none.
  engine::Transform* TakeIdle(PoolItem& pool);
  // Puts an object on the pool's handed-out list.
  void Lend(PoolItem& pool, engine::Transform* t);
  // The pool whose handed-out list holds each object out now (by instance
  // id), so that a Despawn looks through one list, not every pool's. An
  // object lies in at most one such list.
  std::unordered_map<uint64_t, PoolItem*> lentFrom_;
  engine::GameObject* NewPool(const std::string& objName, std::shared_ptr<engine::Template> prefab,
                              engine::Transform* parent, engine::Vector3 pos, engine::Quaternion rot);
  engine::TimerId trimTimer_;
};

}  // namespace Korvel
