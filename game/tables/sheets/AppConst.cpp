/*
 * Keeps the constants record in a slot on the engine Runtime, filled on first use, with a zero
 * record to fall back on.
 */
#include "game/tables/sheets/AppConst.h"

#include "engine/core/Runtime.h"
#include "game/tables/loader/SheetLoader.h"

namespace Korvel {
namespace {
struct ConstSlot {
  std::shared_ptr<AppConst_Property> data;
};
}  // namespace

const AppConst_Property& Const_DataGetter::Data() {
  auto& slot = engine::Runtime::Get().Extension<ConstSlot>();
  if (!slot.data) slot.data = SheetLoader::Get().GetExcleData<AppConst_Property>("AppConst");
  if (slot.data) return *slot.data;
  // Static, so the returned reference outlives the call.
  static const AppConst_Property zeros{};
  return zeros;
}

}  // namespace Korvel
