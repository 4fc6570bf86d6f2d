#pragma once
// A text naming the device: its network hardware address and the engine's
// device identifier. The identifier is written to the log only in the debug
// game model.
#include <string>

namespace Korvel {

class UniqueID {
 public:
  UniqueID() = delete;
  static std::string GetUniqueID();
  // ":" + GetMacAddress() + ":" + the engine's device identifier.
  static std::string GetAndroidUniqueID();
  // The hardware address of the first interface named "en0" or having one;
  // else the last interface's; "" without interfaces.
  static std::string GetMacAddress();
  static std::string GetIOSUniqueID();
  // The settings provider's "android_id" ("" where there is none).
  static std::string GetAndroidID();
};

}  // namespace Korvel
