#pragma once
// The one text encoding of files, scrambled texts and downloaded manifests:
// UTF-8 without a byte-order mark. Our strings hold UTF-8 bytes as they are,
// so the setting is a fact to rely on rather than an object to pass around.
#include <string_view>

namespace Korvel {

struct ModuleConstSetting {
  static constexpr std::string_view utf8Encoding = "utf-8";
  static constexpr bool Android_IOS_Spilt = false;
  static constexpr std::string_view ReadExcleFolderName = "";
  // The byte-order mark that readers drop from the start of a text file.
  static constexpr std::string_view utf8Bom = "\xEF\xBB\xBF";
};

}  // namespace Korvel
