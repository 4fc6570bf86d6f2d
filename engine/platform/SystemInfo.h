#pragma once
// Facts of the device: its network interfaces, its unique identifier and the
// Android settings provider. Hosts and tests may put their own interfaces and
// identifier in place for the running world.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::SystemInfo {

struct NetworkInterface {
  std::string name;
  std::string description;
  std::vector<uint8_t> physicalAddress;
  // Upper-case hexadecimal digits without separators; empty for no address.
  std::string PhysicalAddressText() const;
};

// In the order the system lists them (this machine's, unless replaced).
std::vector<NetworkInterface> networkInterfaces();
void SetNetworkInterfaces(std::optional<std::vector<NetworkInterface>> interfaces);

// 32 hexadecimal digits made at random on the first call of an installation and
// kept in the persistent data folder, so that it names this installation and
// tells nothing of the machine.
std::string deviceUniqueIdentifier();
void SetDeviceUniqueIdentifier(std::optional<std::string> id);

// A secure setting of the Android settings provider; this platform has no
// such provider and gives the empty text.
std::string AndroidSecureSetting(std::string_view name);

}  // namespace engine::SystemInfo
