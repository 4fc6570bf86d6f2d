/*
 * Converts between raw bytes and padded Base64 text with OpenSSL's block functions, sizing each
 * buffer before the call and trimming it afterwards.
 */
#include "game/core/serialize/Base64.h"

#include <openssl/evp.h>

namespace Korvel::Base64 {

std::string Encode(std::string_view bytes) {
  // Each started group of 3 bytes gives 4 characters: 4 bytes need 4 * ((4 + 2) / 3) = 8.
  std::string out(4 * ((bytes.size() + 2) / 3), '\0');
  int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                          reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  out.resize(static_cast<size_t>(n));
  return out;
}

std::optional<std::string> Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  if (text.empty()) return std::string();
  std::string out(text.size() / 4 * 3, '\0');
  // EVP_DecodeBlock counts the padding as zero bytes: take them off again.
  int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                          reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (n < 0) return std::nullopt;
  size_t pad = 0;
  if (text.back() == '=') ++pad;
  if (text.size() >= 2 && text[text.size() - 2] == '=') ++pad;
  // For "TQ==" n is 3 and pad is 2, which leaves the single byte "M".
  out.resize(static_cast<size_t>(n) - pad);
  return out;
}

}  // namespace Korvel::Base64
