#include "game/shop/SceneChapterCol.h"

#include "engine/core/Runtime.h"

namespace Korvel {

namespace {
struct Cards {
  std::vector<int32_t> ids;
};
}  // namespace

std::vector<int32_t>& SceneChapterCol::unlockCardId() { return engine::Runtime::Get().Extension<Cards>().ids; }

}  // namespace Korvel
