#pragma once
// Facts of the device: its network interfaces, its unique identifier and the
// Android settings provider; the build's names, the graphics device and the
// process's memory, as an information page shows them. Hosts and tests may put
// their own interfaces and identifier in place for the running world.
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

// The build's product name and package identifier (settable, per world), and
// the installer that put the application on the device (empty when none did,
// as for a headless build).
const std::string& productName();
void setProductName(std::string name);
const std::string& identifier();
void setIdentifier(std::string id);
const std::string& installerName();
void setInstallerName(std::string name);
// The device's model text as the maker names it ("iPhone14,7"); empty on the
// desktop. Settable as the product name is.
const std::string& deviceModel();
void setDeviceModel(std::string model);

// Headless there is no graphics device: the null device, no graphics memory,
// direct (single-threaded) rendering.
std::string graphicsDeviceType();
std::string graphicsDeviceVersion();
int graphicsMemorySize();  // MB
bool graphicsMultiThreaded();
std::string renderingThreadingMode();

}  // namespace engine::SystemInfo

// Memory figures in bytes, from the process's allocator.
namespace engine::Profiler {
bool supported();
bool enabled();
int64_t GetMonoUsedSizeLong();         // bytes in use on the heap
int64_t GetMonoHeapSizeLong();         // the heap's size
int64_t usedHeapSizeLong();            // heap bytes in use, large blocks included
int64_t GetTotalAllocatedMemoryLong();
int64_t GetTotalReservedMemoryLong();
int64_t GetTotalUnusedReservedMemoryLong();
int64_t GetAllocatedMemoryForGraphicsDriver();  // 0 headless
int64_t GetTempAllocatorSize();                 // 0: no frame allocator
}  // namespace engine::Profiler
