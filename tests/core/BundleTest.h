#pragma once
// A game world over a temp assets folder of test bundles: templates and
// sprites written per test, the manifest from what was written, and, when
// asked, the shipped UI root.
#include <map>
#include <string>
#include <vector>

#include "engine/assets/BundleArchive.h"
#include "tests/core/CoreTest.h"

namespace korvel::test {

class BundleTest : public CoreTest {
 public:
  static constexpr int kKey = 17;

 protected:
  BundleTest();

  // A bundle named after the template, holding it ("Coin" -> coin.ab with Coin.prefab.json).
  void Template(const std::string& name, const std::string& json);
  // A bundle of sprites (blank images of the given size).
  void Sprites(const std::string& bundle, const std::vector<std::string>& names, int size = 4);
  // Copies a file of the packed game assets (a path under the assets folder).
  void CopyShipped(const std::string& relativePath);
  // Writes the manifest of every bundle so far and starts the asset manager.
  void StartAssets();
  // The asset manager and the UI root of the shipped template, as the start-up leaves them.
  void StartScreens();

 private:
  void Bundle(const std::string& bundleName, const std::vector<engine::BundleArchive::Entry>& entries);
  std::map<std::string, std::vector<engine::BundleArchive::Entry>> bundles_;
};

}  // namespace korvel::test
