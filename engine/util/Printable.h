#pragma once
// Names, keys and texts that come from a file or a script, made fit for one
// line of output: control characters and bytes that are not UTF-8 escaped
// (Utf8::Escaped), and a name longer than kMostNameChars characters cut there
// with its whole length said, so that a 10 MB name costs one short line.
#include <string>
#include <string_view>

namespace engine::Printable {

inline constexpr size_t kMostNameChars = 200;

std::string Name(std::string_view name);

}  // namespace engine::Printable
