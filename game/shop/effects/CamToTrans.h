#pragma once
// The camera's scripted targets in the town.
#include <cstdint>

namespace Korvel {

enum class CamToTrans : int32_t { CamTo_ShopRoom = 0, CamTo_ShopRoom_Foge = 1, CamTo_Door = 2, _cashDesk = 3, Enrollment = 4 };

}  // namespace Korvel
