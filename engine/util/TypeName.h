#pragma once
#include <string>
#include <typeinfo>

namespace engine {

// The short name of a type, without namespaces ("Korvel::PoolMgr" -> "PoolMgr").
std::string ShortTypeName(const std::type_info& type);

template <class T>
const std::string& ShortTypeName() {
  static const std::string name = ShortTypeName(typeid(T));
  return name;
}

}  // namespace engine
