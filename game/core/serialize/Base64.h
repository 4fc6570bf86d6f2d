#pragma once
// Standard Base64 (RFC 4648 alphabet, with padding).
#include <optional>
#include <string>
#include <string_view>

namespace Korvel::Base64 {

std::string Encode(std::string_view bytes);
// Nothing when the text is not valid padded Base64.
std::optional<std::string> Decode(std::string_view text);

}  // namespace Korvel::Base64
