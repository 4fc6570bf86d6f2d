#include "engine/platform/SystemInfo.h"

#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <sys/socket.h>

#include <fmt/format.h>

#include <random>

#include "engine/core/Runtime.h"
#include "engine/platform/Paths.h"
#include "engine/util/Files.h"
#include "engine/util/Log.h"

namespace engine::SystemInfo {

namespace {

struct SystemInfoState {
  std::optional<std::vector<NetworkInterface>> interfaces;
  std::optional<std::string> deviceId;
};

SystemInfoState& S() { return Runtime::Get().Extension<SystemInfoState>(); }

std::vector<NetworkInterface> MachineInterfaces() {
  std::vector<NetworkInterface> out;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return out;
  for (ifaddrs* a = list; a; a = a->ifa_next) {
    if (!a->ifa_addr || a->ifa_addr->sa_family != AF_PACKET) continue;
    const auto* ll = reinterpret_cast<const sockaddr_ll*>(a->ifa_addr);
    NetworkInterface ni;
    ni.name = a->ifa_name;
    ni.description = a->ifa_name;
    ni.physicalAddress.assign(ll->sll_addr, ll->sll_addr + std::min<size_t>(ll->sll_halen, sizeof ll->sll_addr));
    out.push_back(std::move(ni));
  }
  freeifaddrs(list);
  return out;
}

bool IsHexId(const std::string& s) {
  return s.size() == 32 && s.find_first_not_of("0123456789abcdef") == std::string::npos;
}

}  // namespace

std::string NetworkInterface::PhysicalAddressText() const {
  std::string s;
  for (uint8_t b : physicalAddress) s += fmt::format("{:02X}", b);
  return s;
}

std::vector<NetworkInterface> networkInterfaces() {
  if (S().interfaces) return *S().interfaces;
  return MachineInterfaces();
}

void SetNetworkInterfaces(std::optional<std::vector<NetworkInterface>> interfaces) {
  S().interfaces = std::move(interfaces);
}

std::string deviceUniqueIdentifier() {
  SystemInfoState& s = S();
  if (s.deviceId) return *s.deviceId;
  const auto path = Paths::persistentDataPath() / "device-id";
  if (auto stored = Files::Read(path); stored && IsHexId(*stored)) {
    s.deviceId = *stored;
    return *stored;
  }
  std::random_device rd;
  std::string id;
  for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", uint32_t(rd()));
  std::string error;
  if (!Files::WriteAtomic(path, id, &error)) Log::Warning("device id not kept: " + error);
  s.deviceId = id;
  return id;
}

void SetDeviceUniqueIdentifier(std::optional<std::string> id) { S().deviceId = std::move(id); }

std::string AndroidSecureSetting(std::string_view) { return {}; }

}  // namespace engine::SystemInfo
