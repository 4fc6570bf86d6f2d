#pragma once
// The game's scramble key and byte-wise scramble, MD5 digests as text, and
// AES-192 text encryption with a pass phrase. Safe from any thread, except
// that the first GetKey of a running game reads the settings record.
//
// The scramble works on bytes only: a scrambled text is never decoded as text
// (scrambling can turn valid UTF-8 such as Chinese into invalid sequences), so
// callers unscramble the bytes first and read them as UTF-8 once.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Korvel {

// AES-192 in ECB mode with PKCS#7 padding, no initialisation vector.
class AesCipher {
 public:
  explicit AesCipher(std::string key24) : key_(std::move(key24)) {}
  std::optional<std::string> Encrypt(std::string_view plain) const;
  std::optional<std::string> Decrypt(std::string_view cipher) const;

 private:
  std::string key_;
};

class EncryptHelp {
 public:
  // The scramble key of the settings record (0 without one).
  static int GetKey();

  // Each byte exclusive-or the key's low 8 bits; twice restores the input.
  static void SimpleEncypt(std::span<uint8_t> targetData, int Key);
  // The scrambled UTF-8 bytes of a text.
  static std::string SimpleEncypt(std::string_view s, int Key);
  // Scrambles or unscrambles the bytes of a text (the same call does both).
  static std::string GetSimpleEncyptString(std::string_view contens, int Key);

  // 32 lower-case hexadecimal digits. A missing file logs and gives "".
  static std::string GetMD5Hash(const std::filesystem::path& filePath);
  static std::string GetMD5Hash(std::span<const uint8_t> bytes);
  static std::string GetMD5HashFromString(std::string_view contens);

  // Base64 of the encrypted UTF-8 bytes; nothing when the pass phrase is shorter than 24 bytes.
  static std::optional<std::string> AES_Encrypt(std::string_view data, std::string_view key);
  // Nothing on a short pass phrase, bad Base64 or a wrong key or padding.
  static std::optional<std::string> AES_Decrypt(std::string_view data, std::string_view key);
  static std::optional<AesCipher> CreateAES(std::string_view key);
  // The first 24 bytes of the pass phrase; nothing when it is shorter.
  static std::optional<std::string> GetSecretKey(std::string_view password);
};

}  // namespace Korvel
