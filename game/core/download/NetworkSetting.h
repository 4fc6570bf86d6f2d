#pragma once
// The addresses of the outside services, a build setting shipped as the
// packaged resource "ModulesAssets/NetworkSetting" ({"assetServerUrl": ..,
// "phoneLocationUrl": ..}): the content server's base address (ending with
// "/") and the geolocation service's JSON endpoint. Read once per running
// game; a host or a test may put its own in place.
#include <string>

namespace Korvel {

struct NetworkSetting {
  std::string assetServerUrl;
  std::string phoneLocationUrl;

  static constexpr const char* kAssetPath = "ModulesAssets/NetworkSetting";
  // The packaged setting; empty addresses (logged) when it is missing or malformed.
  static const NetworkSetting& Get();
  static void Set(NetworkSetting setting);
};

}  // namespace Korvel
