/*
 * Scrambles bytes with a one-byte XOR, computes MD5 digests as hex text and encrypts text with
 * AES-192 through OpenSSL. AES_Encrypt cuts the pass phrase to a key, runs the cipher and encodes
 * the result as Base64; AES_Decrypt derives the same key, then undoes the Base64 before the
 * cipher. A failed AES step comes back as nullopt, so callers must test the result before using
 * it.
 */
#include "game/core/serialize/EncryptHelp.h"

#include <openssl/evp.h>

#include <memory>

#include "engine/Engine.h"
#include "game/core/boot/GameConfig.h"
#include "game/core/serialize/Base64.h"

namespace Korvel {

namespace {

template <class Byte>
void Scramble(std::span<Byte> bytes, int key) {
  // A key of 0x1234 works as 0x34, and a multiple of 256 leaves the bytes unchanged.
  const auto k = static_cast<uint8_t>(key & 0xFF);
  for (Byte& b : bytes) b = static_cast<Byte>(static_cast<uint8_t>(b) ^ k);
}

std::string Hex(const unsigned char* digest, unsigned len) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  out.reserve(32);
  for (unsigned i = 0; i < len; ++i) {
    // The high half goes first, so 0x3F gives "3f".
    out.push_back(digits[digest[i] >> 4]);
    out.push_back(digits[digest[i] & 0xF]);
  }
  return out;
}

std::string Md5(const void* data, size_t size) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned len = 0;
  EVP_Digest(data, size, digest, &len, EVP_md5(), nullptr);
  return Hex(digest, len);
}

std::optional<std::string> RunCipher(const std::string& key, std::string_view in, bool encrypt) {
  // The deleter frees the context on each of the early returns below.
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  if (!ctx) return std::nullopt;
  const auto* k = reinterpret_cast<const unsigned char*>(key.data());
  // OpenSSL reads 24 key bytes from k without being told a length, so the key must hold at least
  // that many; CreateAES ensures it through GetSecretKey.
  if (EVP_CipherInit_ex(ctx.get(), EVP_aes_192_ecb(), nullptr, k, nullptr, encrypt ? 1 : 0) != 1) return std::nullopt;
  EVP_CIPHER_CTX_set_padding(ctx.get(), 1);
  // Padding adds 1 to 16 bytes, so one spare block is enough: 5 bytes encrypt to 16, and 16 bytes
  // to 32.
  std::string out(in.size() + 16, '\0');
  int n1 = 0, n2 = 0;
  auto* o = reinterpret_cast<unsigned char*>(out.data());
  if (EVP_CipherUpdate(ctx.get(), o, &n1, reinterpret_cast<const unsigned char*>(in.data()),
                       static_cast<int>(in.size())) != 1)
    return std::nullopt;
  // The last block goes behind the n1 bytes already written. When decrypting, this step checks the
  // padding, so a wrong key usually fails here, though it can pass by chance and give garbage.
  if (EVP_CipherFinal_ex(ctx.get(), o + n1, &n2) != 1) return std::nullopt;
  out.resize(static_cast<size_t>(n1 + n2));
  return out;
}

}  // namespace

int EncryptHelp::GetKey() {
  const GameConfig* config = GameConfig::GameSetting();
  return config ? config->scrambleKey : 0;
}

void EncryptHelp::SimpleEncypt(std::span<uint8_t> targetData, int Key) { Scramble(targetData, Key); }

std::string EncryptHelp::SimpleEncypt(std::string_view s, int Key) {
  std::string out(s);
  Scramble(std::span<char>(out), Key);
  return out;
}

std::string EncryptHelp::GetSimpleEncyptString(std::string_view contens, int Key) { return SimpleEncypt(contens, Key); }

std::string EncryptHelp::GetMD5Hash(const std::filesystem::path& filePath) {
  std::error_code ec;
  // With an error_code the test gives false for a missing path instead of throwing, and a folder
  // is never opened.
  auto bytes = std::filesystem::is_regular_file(filePath, ec) ? engine::Files::Read(filePath) : std::nullopt;
  if (!bytes) {
    engine::Log::Error("想要获取的MD5文件不存在！");
    return "";
  }
  return Md5(bytes->data(), bytes->size());
}

std::string EncryptHelp::GetMD5Hash(std::span<const uint8_t> bytes) { return Md5(bytes.data(), bytes.size()); }

std::string EncryptHelp::GetMD5HashFromString(std::string_view contens) { return Md5(contens.data(), contens.size()); }

std::optional<std::string> EncryptHelp::GetSecretKey(std::string_view password) {
  // The length counts bytes, not characters: eight Chinese characters of 3 UTF-8 bytes each just
  // reach 24.
  if (password.size() < 24) return std::nullopt;
  return std::string(password.substr(0, 24));
}

std::optional<AesCipher> EncryptHelp::CreateAES(std::string_view key) {
  auto secret = GetSecretKey(key);
  if (!secret) return std::nullopt;
  return AesCipher(std::move(*secret));
}

std::optional<std::string> AesCipher::Encrypt(std::string_view plain) const { return RunCipher(key_, plain, true); }
std::optional<std::string> AesCipher::Decrypt(std::string_view cipher) const { return RunCipher(key_, cipher, false); }

std::optional<std::string> EncryptHelp::AES_Encrypt(std::string_view data, std::string_view key) {
  auto aes = CreateAES(key);
  if (!aes) return std::nullopt;
  // Empty data still encrypts to one full padding block, 16 bytes, which becomes 24 Base64
  // characters.
  auto bytes = aes->Encrypt(data);
  if (!bytes) return std::nullopt;
  return Base64::Encode(*bytes);
}

std::optional<std::string> EncryptHelp::AES_Decrypt(std::string_view data, std::string_view key) {
  auto aes = CreateAES(key);
  if (!aes) return std::nullopt;
  auto bytes = Base64::Decode(data);
  if (!bytes) return std::nullopt;
  // Empty data passes the Base64 step but fails here, because there is no padding block to remove.
  return aes->Decrypt(*bytes);
}

}  // namespace Korvel
