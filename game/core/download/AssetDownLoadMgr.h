#pragma once
// The content-update check: first makes the download folder match the bundles
// packaged with the game (the copy step), then compares it with the content
// server's manifest and downloads every bundle whose digest differs. The check
// and the copy step run on the main thread, one step per frame; the downloads
// run on background threads, and a check that reaches them calls back on the
// thread that finished. Destroying the manager's object stops the
// frame-stepped part without a call back.
#include <functional>
#include <optional>
#include <string>

#include "engine/time/Routine.h"
#include "game/core/download/DownloadTypes.h"
#include "game/core/singleton/Singleton.h"

namespace Korvel {

class AssetDownLoadMgr : public Singleton<AssetDownLoadMgr> {
 public:
  using Action = std::function<void(ReturnColde)>;

  std::optional<MD5Info> m_localMD5Info;
  std::optional<MD5Info> m_buildInMD5Info;
  std::optional<MD5Info> m_serverMD5Info;
  GameVersion lastGameVersion;
  GameVersion curGameVersion;
  bool isCoverd = false;

  // The content server's base address (the setting, ending with "/").
  static std::string GetServerUrl();
  // base + platform + "/MD5File.txt".
  static std::string GetServerMD5Url();

  void CheckDownload(Action downLoadAction);
  GameVersion GetLastGameVersion() const { return lastGameVersion; }

  // The copy step, to be started or awaited as a routine.
  engine::Routine CopyExcleABToLocal(Action downLoadAction);
  void CheckAsset(Action requestAction);
  static bool IsSameMD5(const std::string& localFilePath, const std::string& targetMD5);
  std::optional<MD5Info> GetLocalMD5File();
  std::optional<MD5Info> GetBuildInMD5File();
  void SaveLocalMD5File(const MD5Info& md5Info);
  static std::string GetMD5LoaclSavePath();

  static constexpr const char* kBuildInMD5Asset = "MD5File";
  static constexpr int kCopyTimeoutSeconds = 5;

 private:
  engine::Routine CheckRoutine(Action downLoadAction);
  // With saveServerManifest, a Complete saves the server manifest as the
  // local one before the call back; what that save needs is taken on the main
  // thread, so that the download thread touches nothing of the manager.
  void CheckAsset(Action requestAction, bool saveServerManifest);
};

}  // namespace Korvel
