/*
 * Demangles the type's name, or keeps the raw one if that fails, and drops the leading namespaces.
 */
#include "engine/util/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string ShortTypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  std::string full = status == 0 && demangled ? demangled.get() : type.name();
  // Only the part before the template arguments is searched, so a::B<c::D> gives B<c::D>, not D>.
  size_t lt = full.find('<');
  std::string head = full.substr(0, lt);
  size_t colon = head.rfind("::");
  return colon == std::string::npos ? full : full.substr(colon + 2);
}

}  // namespace engine
