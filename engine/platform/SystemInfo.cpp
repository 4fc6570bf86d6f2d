/*
 * Answers questions about the device, the application and the memory in use. Device and
 * application facts live in a Runtime extension, where setters can replace them; network
 * interfaces and the device id fall back to the machine and to a stored file. The Profiler
 * functions keep no state and read the allocator's counters on each call.
 */
#include "engine/platform/SystemInfo.h"

#include <ifaddrs.h>
#include <malloc.h>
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
  // Unset means ask the machine; a set but empty list means there are no interfaces.
  std::optional<std::vector<NetworkInterface>> interfaces;
  std::optional<std::string> deviceId;
  std::string productName = "Korvel";
  std::string identifier = "com.korvel.game";
  std::string installerName;
  std::string deviceModel;
};

SystemInfoState& S() { return Runtime::Get().Extension<SystemInfoState>(); }

std::vector<NetworkInterface> MachineInterfaces() {
  std::vector<NetworkInterface> out;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return out;
  for (ifaddrs* a = list; a; a = a->ifa_next) {
    // ifa_addr may be null. Only AF_PACKET entries carry the hardware address, so an interface's
    // IP entries are skipped.
    if (!a->ifa_addr || a->ifa_addr->sa_family != AF_PACKET) continue;
    const auto* ll = reinterpret_cast<const sockaddr_ll*>(a->ifa_addr);
    NetworkInterface ni;
    ni.name = a->ifa_name;
    ni.description = a->ifa_name;
    // The length is capped at the size of the address array, so the copy stays inside it.
    ni.physicalAddress.assign(ll->sll_addr, ll->sll_addr + std::min<size_t>(ll->sll_halen, sizeof ll->sll_addr));
    out.push_back(std::move(ni));
  }
  // The names and addresses were copied above, so nothing in out points into the freed list.
  freeifaddrs(list);
  return out;
}

bool IsHexId(const std::string& s) {
  return s.size() == 32 && s.find_first_not_of("0123456789abcdef") == std::string::npos;
}

}  // namespace

std::string NetworkInterface::PhysicalAddressText() const {
  std::string s;
  // Two digits per byte and no separators: bytes 0x0A, 0x1B give "0A1B".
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

// Looks in memory, then in the device-id file, and only then draws a new id, so the id stays the
// same between runs as long as the file can be kept.
std::string deviceUniqueIdentifier() {
  SystemInfoState& s = S();
  if (s.deviceId) return *s.deviceId;
  const auto path = Paths::persistentDataPath() / "device-id";
  // Anything but exactly 32 lowercase hex digits is rejected, even a trailing newline, and then
  // replaced by a new id.
  if (auto stored = Files::Read(path); stored && IsHexId(*stored)) {
    s.deviceId = *stored;
    return *stored;
  }
  std::random_device rd;
  std::string id;
  // Four 32-bit values at eight padded digits each make the 32 characters IsHexId expects.
  for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", uint32_t(rd()));
  std::string error;
  if (!Files::WriteAtomic(path, id, &error)) Log::Warning("device id not kept: " + error);
  // Cached even if the write failed, so later calls agree while this state lives.
  s.deviceId = id;
  return id;
}

// The given id is neither checked nor written to the file; passing nullopt makes the next read go
// back to the file.
void SetDeviceUniqueIdentifier(std::optional<std::string> id) { S().deviceId = std::move(id); }

std::string AndroidSecureSetting(std::string_view) { return {}; }

const std::string& productName() { return S().productName; }
void setProductName(std::string name) { S().productName = std::move(name); }
const std::string& identifier() { return S().identifier; }
void setIdentifier(std::string id) { S().identifier = std::move(id); }
const std::string& installerName() { return S().installerName; }
void setInstallerName(std::string name) { S().installerName = std::move(name); }
const std::string& deviceModel() { return S().deviceModel; }
void setDeviceModel(std::string model) { S().deviceModel = std::move(model); }

std::string graphicsDeviceType() { return "Null"; }
std::string graphicsDeviceVersion() { return "NULL 1.0 [1.0]"; }
int graphicsMemorySize() { return 0; }
bool graphicsMultiThreaded() { return false; }
std::string renderingThreadingMode() { return "Direct"; }

}  // namespace engine::SystemInfo

namespace engine::Profiler {

namespace {
struct mallinfo2 Now() { return ::mallinfo2(); }
int64_t I(size_t v) { return static_cast<int64_t>(v); }
}  // namespace

bool supported() { return true; }
bool enabled() { return false; }
int64_t GetMonoUsedSizeLong() { return I(Now().uordblks); }
int64_t GetMonoHeapSizeLong() { return I(Now().arena); }
// Large blocks that malloc maps directly are counted in hblkhd, not in arena or uordblks, so they
// are added here.
int64_t usedHeapSizeLong() {
  auto m = Now();
  return I(m.uordblks + m.hblkhd);
}
int64_t GetTotalAllocatedMemoryLong() { return usedHeapSizeLong(); }
// With an 8 MB arena, 6 MB of it in use, and 4 MB mapped, this gives 12 MB, usedHeapSizeLong 10 MB
// and the unused figure 2 MB.
int64_t GetTotalReservedMemoryLong() {
  auto m = Now();
  return I(m.arena + m.hblkhd);
}
int64_t GetTotalUnusedReservedMemoryLong() { return I(Now().fordblks); }
int64_t GetAllocatedMemoryForGraphicsDriver() { return 0; }
int64_t GetTempAllocatorSize() { return 0; }

}  // namespace engine::Profiler
