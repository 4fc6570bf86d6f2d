#include "game/core/facade/FunctionMerge.h"

#include "game/core/format/CompositeFormat.h"
#include "game/core/language/LanguageMgr.h"

namespace Korvel {

std::string FunctionMerge::TimeToString_Day(int32_t time) {
  if (time < 86400) return TimeToString(time);
  return CompositeFormat("{0}{1}/{2}{3}", {time / 86400, LanguageMgr::GetTranstion(1, 27), (time % 86400) / 3600,
                                           LanguageMgr::GetTranstion(1, 1)});
}

}  // namespace Korvel
