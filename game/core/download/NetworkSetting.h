#pragma once
// The addresses of the outside services, a build setting shipped as the
// packaged resource "ModulesAssets/NetworkSetting" ({"assetServerUrl": ..,
// "phoneLocationUrl": .., and the optional members below}): the content
// server's base address (ending with "/"), the geolocation service's JSON
// endpoint, the support address and the gift-code server. Read once per running
// game; a host or a test may put its own in place.
#include <string>

namespace Korvel {

struct NetworkSetting {
  std::string assetServerUrl{};
  std::string phoneLocationUrl{};
  // The publisher's support address for the feedback mail ("supportEmail").
  std::string supportEmail{};
  // The gift-code server ("cdkUrl", https only), its time-outs in milliseconds
  // ("cdkConnectTimeoutMs", "cdkTotalTimeoutMs") and the PEM file of the
  // authorities it is checked against ("cdkCaFile"; empty: the system's).
  std::string cdkUrl{};
  long cdkConnectTimeoutMs = 10000;
  long cdkTotalTimeoutMs = 20000;
  std::string cdkCaFile{};

  static constexpr const char* kAssetPath = "ModulesAssets/NetworkSetting";
  // The packaged setting; empty addresses (logged) when it is missing or malformed.
  static const NetworkSetting& Get();
  static void Set(NetworkSetting setting);
};

}  // namespace Korvel
