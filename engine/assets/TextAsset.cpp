/*
 * Wraps the bytes unchanged as a text asset, so no input is refused.
 */
#include "engine/assets/TextAsset.h"

namespace engine {

std::shared_ptr<TextAsset> TextAsset::Decode(std::string name, std::string bytes, std::string*) {
  return std::make_shared<TextAsset>(std::move(name), std::move(bytes));
}

}  // namespace engine
