/*
 * Checks how the device identifier is put together from a network address and the engine's own
 * identifier, and when it is logged. The tests replace the interfaces and the engine identifier
 * through SystemInfo, then compare the exact strings. The last test covers the engine identifier
 * itself, which is kept in a file.
 */
#include "engine/platform/SystemInfo.h"
#include "game/core/device/UniqueID.h"
#include "tests/core/CoreTest.h"

using namespace Korvel;
using engine::SystemInfo::NetworkInterface;

namespace {

class UniqueIDTest : public korvel::test::CoreTest {
 protected:
  UniqueIDTest() { engine::SystemInfo::SetDeviceUniqueIdentifier("dev-1"); }
};

TEST_F(UniqueIDTest, TheAddressComesFromTheFirstInterfaceThatQualifies) {
  const std::vector<uint8_t> mac{0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0x5e};
  const std::vector<uint8_t> other{0xde, 0xad, 0xbe, 0xef, 0x00, 0x01};
  struct Case {
    const char* what;
    std::vector<NetworkInterface> interfaces;
    std::string address;
  };
  // The search goes in list order and ends at the first interface that has an address or is called
  // en0, so eth1 is not reached in the second case and eth0 not in the third.
  const Case cases[] = {
      {"none", {}, ""},
      {"first empty, second has one", {{"lo", "lo", {}}, {"eth0", "eth0", mac}, {"eth1", "eth1", other}}, "001A2B3C4D5E"},
      {"en0 stops the search even without an address", {{"en0", "en0", {}}, {"eth0", "eth0", mac}}, ""},
      {"none qualifies: the last one's", {{"a", "a", {}}, {"b", "b", {}}}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::SystemInfo::SetNetworkInterfaces(c.interfaces);
    EXPECT_EQ(UniqueID::GetMacAddress(), c.address);
    // The part before the first colon is empty here: 001A2B3C4D5E gives ":001A2B3C4D5E:dev-1", and
    // no address gives "::dev-1".
    EXPECT_EQ(UniqueID::GetUniqueID(), ":" + c.address + ":dev-1");
  }
  EXPECT_EQ(UniqueID::GetIOSUniqueID(), "");
  EXPECT_EQ(UniqueID::GetAndroidID(), "") << "no settings provider on this platform";
}

TEST_F(UniqueIDTest, TheIdentifierIsLoggedOnlyInTheDebugModel) {
  engine::SystemInfo::SetNetworkInterfaces(std::vector<NetworkInterface>{});
  UseSettings(GameModel::Debug);
  UniqueID::GetAndroidUniqueID();
  EXPECT_EQ(log_.Count("安卓唯一ID：::dev-1"), 1);
  log_.Clear();
  UseSettings(GameModel::Release);
  // The value is the same in both models; the model decides just whether it is logged.
  EXPECT_EQ(UniqueID::GetAndroidUniqueID(), "::dev-1");
  EXPECT_FALSE(log_.Contains("dev-1"));
}

TEST_F(UniqueIDTest, TheEnginesIdentifierIsMadeOnceAndKept) {
  // Drops the "dev-1" set by the fixture, so that the engine has to make an identifier of its own:
  // 32 lowercase hex digits.
  engine::SystemInfo::SetDeviceUniqueIdentifier(std::nullopt);
  const std::string id = engine::SystemInfo::deviceUniqueIdentifier();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
  engine::SystemInfo::SetDeviceUniqueIdentifier(std::nullopt);  // forget the cached one: read back from the file
  EXPECT_EQ(engine::SystemInfo::deviceUniqueIdentifier(), id);
  EXPECT_EQ(engine::Files::Read(dataDir_ / "device-id").value_or(""), id);
}

}  // namespace
