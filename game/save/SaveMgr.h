#pragma once
// Timed saves, focus handling and the offline-time check. The instance the
// start-up initialises belongs to the start-up scene: its timers stop when the
// first chapter scene replaces that scene. A chapter scene's instance is made
// on first use, without timers, and handles focus returns while it lives.
#include "game/core/singleton/Singleton.h"

namespace Korvel {

class OfflineRewardsPanel;

class SaveMgr : public Singleton<SaveMgr> {
 public:
  SaveMgr() { DisableFrameCalls(); }

  // The arena catch-up has run since the last focus loss.
  bool focusExecute = false;

  // Main file every 120 s after 60 s, backup every 61 s after 12 s, on the game clock.
  void Init();
  // The offline stamp of the current chapter, then a write of the main file.
  static void SaveGameData();
  static void SaveBackUpData();
  // Leaving the game: the arena and offline stamps and a write of the main
  // file. Called on focus loss and quit in every scene.
  static void SaveOnLeave();

  void OnApplicationFocus(bool focus) override;
  void OnLostFocus_WQ();
  void OnFocus_WQ();
  void DoubleCheckOfflineTime();
  void CaculatRankSystemOffline();
  // Opens the offline earnings after an absence of AFKDuration or more.
  void ShowOfflinePanel();
  void OpenOfflineUI();
  // Catches the arena up with the time since its last stamp.
  void HandleArena();
  // One second later, refreshes the arena screen's challenge count if it shows.
  void LaterHandleArenaPanelFlash();

 private:
  static void StampArena();
  OfflineRewardsPanel* OfflinePanel();
  engine::Ref<OfflineRewardsPanel> offlinePanel_;
};

}  // namespace Korvel
