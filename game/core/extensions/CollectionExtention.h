#pragma once
// Random picks, shuffles and map helpers shared by the game. Every draw comes
// from the one seeded random source, as a half-open integer range. Maps are
// walked in their own iteration order (insertion order for the ordered maps
// the game keeps).
#include <algorithm>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "game/core/extensions/MathExtension.h"

namespace Korvel {

class CollectionExtention {
 public:
  CollectionExtention() = delete;

  // The element at a draw from [0, count); the list must not be empty.
  template <class T>
  static const T& GetRandomItem(const std::vector<T>& list) {
    return list[static_cast<size_t>(engine::Random::Global().IntHalfOpen(0, static_cast<int>(list.size())))];
  }

  // A new list in uniformly random order: each element is inserted at a
  // position drawn from [0, length + 1).
  template <class T>
  static std::vector<T> RandomList(const std::vector<T>& list) {
    std::vector<T> result;
    result.reserve(list.size());
    auto& random = engine::Random::Global();
    for (const T& item : list) {
      const int at = random.IntHalfOpen(0, static_cast<int>(result.size()) + 1);
      result.push_back(item);
      std::rotate(result.begin() + at, result.end() - 1, result.end());
    }
    return result;
  }

  // count distinct elements (by position) in random order.
  template <class T>
  static std::vector<T> GetRandomItemList(const std::vector<T>& list, int count) {
    if (count > static_cast<int>(list.size())) {
      engine::Log::Error("拿取的个数大于数组长度");
      count = static_cast<int>(list.size());
    }
    if (count < 0) count = 0;
    std::vector<T> shuffled = RandomList(list);
    shuffled.resize(static_cast<size_t>(count));
    return shuffled;
  }

  // In place: each position swaps with a draw from [0, length) (not uniform).
  template <class T>
  static std::span<T> RandomArray(std::span<T> numArray) {
    auto& random = engine::Random::Global();
    const int n = static_cast<int>(numArray.size());
    for (int i = 0; i < n; ++i) std::swap(numArray[i], numArray[random.IntHalfOpen(0, n)]);
    return numArray;
  }
  template <class T>
  static std::vector<T>& RandomArray(std::vector<T>& numArray) {
    RandomArray(std::span<T>(numArray));
    return numArray;
  }

  // A key drawn with probability weight / total weight; weights must sum above 0.
  template <class Map>
  static typename Map::key_type GetRandomWithPower(const Map& powersDict) {
    std::vector<typename Map::key_type> keys;
    std::vector<int> weights;
    for (const auto& [key, weight] : powersDict) {
      keys.push_back(key);
      weights.push_back(weight);
    }
    const int index = MathExtension::GetIndexByWeight(weights, -1);
    if (index < 0) return typename Map::key_type{};
    return keys[static_cast<size_t>(index)];
  }

  // A new map with every pair of dictionary and of each map of dictionaries. A
  // key that comes with two different values is the caller's fault: it is
  // logged and the first value kept.
  template <class Map>
  static Map Merge(const Map& dictionary, const std::vector<Map>& dictionaries) {
    Map acc = dictionary;
    for (const Map& d : dictionaries) {
      for (const auto& [key, value] : d) {
        auto it = acc.find(key);
        if (it == acc.end()) acc.emplace(key, value);
        else if (!(it->second == value)) engine::Log::Error("合并字典时键重复且值不同");
      }
    }
    return acc;
  }

  // Copies addInDict into dict; an existing key changes only with isOverride.
  template <class Map>
  static void AddRange(Map& dict, const Map& addInDict, bool isOverride) {
    for (const auto& [key, value] : addInDict) {
      auto it = dict.find(key);
      if (it == dict.end()) dict.emplace(key, value);
      else if (isOverride) it->second = value;
    }
  }

  template <class T, class F>
  static std::vector<T>& ForEach(std::vector<T>& selfArray, F&& action) {
    for (T& item : selfArray) action(item);
    return selfArray;
  }

  // The first (firstOrEnd) or last pair matching func; default key and value when none.
  template <class Map, class F>
  static std::pair<typename Map::key_type, typename Map::mapped_type> Find(const Map& selfDict, F&& func, bool firstOrEnd) {
    std::pair<typename Map::key_type, typename Map::mapped_type> found{};
    for (const auto& [key, value] : selfDict) {
      if (!func(key, value)) continue;
      found = {key, value};
      if (firstOrEnd) break;
    }
    return found;
  }

  template <class Map, class F>
  static Map FindAll(const Map& selfDict, F&& func) {
    Map out;
    for (const auto& [key, value] : selfDict)
      if (func(key, value)) out.emplace(key, value);
    return out;
  }
};

class ClassExtention {
 public:
  template <class T>
  static bool IsNull(const T* selfObj) {
    return selfObj == nullptr;
  }
  template <class T>
  static bool IsNotNull(const T* selfObj) {
    return selfObj != nullptr;
  }
};

class AssemblyExtension {
 public:
  // t1 itself seen as the interface T2, when its class implements it; else none.
  template <class T1, class T2>
  static T2* GetInterFaceInstance(T1* t1) {
    return dynamic_cast<T2*>(t1);
  }
};

}  // namespace Korvel
