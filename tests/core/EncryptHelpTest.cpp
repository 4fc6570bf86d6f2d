#include "game/core/serialize/EncryptHelp.h"

#include <vector>

#include "game/core/serialize/Base64.h"
#include "tests/core/CoreTest.h"

using namespace Korvel;

namespace {

class EncryptHelpTest : public korvel::test::CoreTest {};

const std::string kChinese = "商店里的金币：{0}，武器";

TEST_F(EncryptHelpTest, ScrambleTwiceRestoresAndWorksOnRawBytes) {
  for (int key : {17, 0, 255, 17 + 256, -3}) {
    std::string once = EncryptHelp::GetSimpleEncyptString(kChinese, key);
    EXPECT_EQ(EncryptHelp::GetSimpleEncyptString(once, key), kChinese) << key;
  }
  // Only the low 8 bits count.
  EXPECT_EQ(EncryptHelp::SimpleEncypt(kChinese, 17 + 256), EncryptHelp::SimpleEncypt(kChinese, 17));
  // Key 0 changes nothing.
  EXPECT_EQ(EncryptHelp::SimpleEncypt(kChinese, 0), kChinese);
  // With the shipped key the scrambled bytes of Chinese are no valid UTF-8 (a
  // lead byte 0xE5 becomes 0xF4 followed by bytes that do not continue it),
  // which is why nothing may decode them as text in between.
  std::string scrambled = EncryptHelp::SimpleEncypt(kChinese, 17);
  EXPECT_EQ(static_cast<uint8_t>(scrambled[0]), 0xE5 ^ 0x11);
  std::vector<uint8_t> bytes = {0x00, 0x11, 0xFF};
  EncryptHelp::SimpleEncypt(std::span<uint8_t>(bytes), 17);
  EXPECT_EQ(bytes, (std::vector<uint8_t>{0x11, 0x00, 0xEE}));
}

TEST_F(EncryptHelpTest, KeyComesFromTheSettingsRecord) {
  UseSettings(GameModel::Release, 23);
  EXPECT_EQ(EncryptHelp::GetKey(), 23);
}

TEST_F(EncryptHelpTest, Md5AsLowerCaseHex) {
  EXPECT_EQ(EncryptHelp::GetMD5Hash(std::span<const uint8_t>()), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(EncryptHelp::GetMD5HashFromString("abc"), "900150983cd24fb0d6963f7d28e17f72");
  // A digest with a leading zero nibble keeps its "0".
  EXPECT_EQ(EncryptHelp::GetMD5HashFromString("jk8ssl"), "0000000018e6137ac2caab16074784a6");
  auto file = dataDir_ / "f.txt";
  ASSERT_TRUE(engine::Files::WriteAtomic(file, "abc"));
  EXPECT_EQ(EncryptHelp::GetMD5Hash(file), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(EncryptHelp::GetMD5Hash(dataDir_ / "missing.txt"), "");
  EXPECT_EQ(log_.Count("想要获取的MD5文件不存在！"), 1);
}

TEST_F(EncryptHelpTest, AesUsesTheFirst24BytesOfThePassPhrase) {
  const std::string key24 = "0123456789abcdefghijklmn";
  // The same as any AES-192-ECB with PKCS#7 padding would give.
  EXPECT_EQ(EncryptHelp::AES_Encrypt("hello", key24), "+Gft4pjWZ5Ae4V0S13ReSA==");
  EXPECT_EQ(EncryptHelp::AES_Encrypt("", key24), "A2Z1rBt2U1vHNjhgw2aSaQ==");
  EXPECT_EQ(EncryptHelp::AES_Encrypt("商店里的金币", key24), "/ep3S3+qEKhx2BnNQVhg3dzvBhzLaLf927/8OtAOUpE=");
  EXPECT_EQ(EncryptHelp::AES_Decrypt("/ep3S3+qEKhx2BnNQVhg3dzvBhzLaLf927/8OtAOUpE=", key24), "商店里的金币");
  // Longer phrases sharing their first 24 bytes encrypt alike.
  EXPECT_EQ(EncryptHelp::AES_Encrypt("hello", key24 + "XYZ"), EncryptHelp::AES_Encrypt("hello", key24 + "uvw"));
  EXPECT_EQ(EncryptHelp::AES_Decrypt("+Gft4pjWZ5Ae4V0S13ReSA==", key24 + "tail"), "hello");
  // Too short a phrase is refused; so are bad Base64 and a cut-off block.
  EXPECT_EQ(EncryptHelp::AES_Encrypt("hello", key24.substr(0, 23)), std::nullopt);
  EXPECT_EQ(EncryptHelp::AES_Decrypt("+Gft4pjWZ5Ae4V0S13ReSA==", key24.substr(0, 23)), std::nullopt);
  EXPECT_EQ(EncryptHelp::AES_Decrypt("not base64!", key24), std::nullopt);
  EXPECT_EQ(EncryptHelp::AES_Decrypt("+Gft4pjWZ5Ae", key24), std::nullopt);
}

TEST_F(EncryptHelpTest, Base64RoundTripsTheStandardVectors) {
  struct Case {
    const char* plain;
    const char* encoded;
  } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"foobar", "Zm9vYmFy"}};
  for (const auto& c : cases) {
    EXPECT_EQ(Base64::Encode(c.plain), c.encoded);
    EXPECT_EQ(Base64::Decode(c.encoded), c.plain);
  }
  std::string zeros("\0\0\x01", 3);
  EXPECT_EQ(Base64::Decode(Base64::Encode(zeros)), zeros);
  EXPECT_EQ(Base64::Decode("Zg="), std::nullopt);
  EXPECT_EQ(Base64::Decode("Z$=="), std::nullopt);
}

}  // namespace
