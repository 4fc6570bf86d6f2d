/*
 * Keeps two sound switches, both off in a default-built record and both on in one made for a new
 * game.
 */
#pragma once
#include "game/save/records/RecordFields.h"
#include "game/save/records/SaveFieldTypes.h"

namespace Korvel {

// The player's music and sound switches.
struct GameSetting {
  static constexpr const char* kTypeName = "Korvel.GameSetting";
  bool isMusicOn = false;
  bool isEffectOn = false;

  GameSetting() = default;
  // The int is ignored and only selects this overload; PlayerData::Init passes 0.
  explicit GameSetting(int) : isMusicOn(true), isEffectOn(true) {}

  template <class V>
  void Fields(V& v) {
    KORVEL_FIELD(isMusicOn);
    KORVEL_FIELD(isEffectOn);
  }
  bool operator==(const GameSetting&) const = default;
};

}  // namespace Korvel
