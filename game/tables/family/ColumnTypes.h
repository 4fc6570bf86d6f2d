#pragma once
// The eight types a sheet column can have, as the row records hold them.
// A cell the sheet leaves out stays at the type's zero value: 0, an empty
// text or an empty array.
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "game/core/numbers/BigInt.h"

namespace Korvel {

using IntArray = std::vector<int32_t>;
using FloatArray = std::vector<float>;
using LongArray = std::vector<int64_t>;
using BigIntArray = std::vector<BigInt>;

namespace tables {

template <class T>
struct IsArrayColumn : std::false_type {};
template <class E>
struct IsArrayColumn<std::vector<E>> : std::true_type {};

// What a column list holds for one row: the value itself, except for array
// columns, whose lists refer to the rows' own arrays (a change made through
// the list is a change of the row).
template <class T>
using ColumnListItem = std::conditional_t<IsArrayColumn<T>::value, std::reference_wrapper<T>, T>;

}  // namespace tables
}  // namespace Korvel
