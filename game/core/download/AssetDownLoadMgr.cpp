#include "game/core/download/AssetDownLoadMgr.h"

#include <filesystem>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/net/Http.h"
#include "engine/net/WebRequest.h"
#include "engine/util/Log.h"
#include "game/core/download/HttpRequest.h"
#include "game/core/download/NetworkSetting.h"
#include "game/core/paths/PlatformLoadPath.h"
#include "game/core/serialize/EncryptHelp.h"
#include "game/core/serialize/JsonSerializ.h"

namespace fs = std::filesystem;

namespace Korvel {

std::string AssetDownLoadMgr::GetServerUrl() { return NetworkSetting::Get().assetServerUrl; }

std::string AssetDownLoadMgr::GetServerMD5Url() {
  return GetServerUrl() + PlatformLoadPath::GetRunTimePlatformName() + "/MD5File.txt";
}

std::string AssetDownLoadMgr::GetMD5LoaclSavePath() { return PlatformLoadPath::GetAssetBundleLocalPath() + "/MD5File.txt"; }

bool AssetDownLoadMgr::IsSameMD5(const std::string& localFilePath, const std::string& targetMD5) {
  std::error_code ec;
  if (!fs::is_regular_file(localFilePath, ec)) return false;
  return EncryptHelp::GetMD5Hash(localFilePath) == targetMD5;
}

std::optional<MD5Info> AssetDownLoadMgr::GetLocalMD5File() {
  const std::string path = GetMD5LoaclSavePath();
  std::error_code ec;
  if (!fs::exists(path, ec)) return std::nullopt;
  std::string error;
  try {
    if (auto j = JsonSerializ::ReadJson(path, error)) {
      MD5Info info = j->get<MD5Info>();
      RefuseUnsafeNames(info, "本地MD5文件");
      return info;
    }
  } catch (const std::exception& e) {
    error = e.what();
  }
  engine::Log::Error("读取Local MD5Info出错" + error);
  return std::nullopt;
}

std::optional<MD5Info> AssetDownLoadMgr::GetBuildInMD5File() {
  std::string error;
  try {
    if (auto asset = engine::Resources::Load<engine::TextAsset>(kBuildInMD5Asset, &error)) {
      MD5Info info = nlohmann::ordered_json::parse(asset->text()).get<MD5Info>();
      RefuseUnsafeNames(info, "包体MD5文件");
      return info;
    }
  } catch (const std::exception& e) {
    error = e.what();
  }
  engine::Log::Error("包体内部没有打入MD5文件" + error);
  return std::nullopt;
}

void AssetDownLoadMgr::SaveLocalMD5File(const MD5Info& md5Info) {
  JsonSerializ::SerializeObj(GetMD5LoaclSavePath(), md5Info);
}

void AssetDownLoadMgr::CheckDownload(Action downLoadAction) {
  engine::Routines::Start(CheckRoutine(std::move(downLoadAction)), this);
}

engine::Routine AssetDownLoadMgr::CheckRoutine(Action downLoadAction) {
  std::optional<ReturnColde> copied;
  co_await CopyExcleABToLocal([&copied](ReturnColde code) { copied = code; });
  if (copied != ReturnColde::Complete) {
    if (downLoadAction) downLoadAction(copied.value_or(ReturnColde::Fail));
    co_return;
  }
  CheckAsset(std::move(downLoadAction), true);
}

engine::Routine AssetDownLoadMgr::CopyExcleABToLocal(Action downLoadAction) {
  m_localMD5Info = GetLocalMD5File();
  m_buildInMD5Info = GetBuildInMD5File();
  if (!m_buildInMD5Info) {
    if (downLoadAction) downLoadAction(ReturnColde::Fail);
    co_return;
  }
  if (m_localMD5Info) {
    lastGameVersion = m_localMD5Info->gameVersion;
    isCoverd = m_localMD5Info->gameVersion.versionCode < m_buildInMD5Info->gameVersion.versionCode;
    if (isCoverd) {
      m_localMD5Info = m_buildInMD5Info;
      SaveLocalMD5File(*m_localMD5Info);
    }
  } else {
    m_localMD5Info = m_buildInMD5Info;
    SaveLocalMD5File(*m_localMD5Info);
    isCoverd = false;
    lastGameVersion = m_buildInMD5Info->gameVersion;
  }
  curGameVersion = m_localMD5Info->gameVersion;

  const std::string folder = PlatformLoadPath::GetAssetBundleLocalPath();
  const std::string packaged = PlatformLoadPath::GetAssetBundleDirPath();
  const Md5Dic entries = m_localMD5Info->md5Dic;
  for (const auto& [name, digest] : entries) {
    const std::string local = folder + "/" + name;
    if (IsSameMD5(local, digest)) continue;
    auto request = engine::WebRequest::Get(engine::Http::FileUrl(packaged + name));
    request->timeout = kCopyTimeoutSeconds;
    request->allowFile = true;
    request->SetDownloadFile(local);
    request->SendWebRequest();
    while (!request->isDone()) co_await engine::NextFrame{};
    if (request->result() != engine::WebRequest::Result::Success) {
      engine::Log::Error("复制文件出错:" + request->error());
      if (downLoadAction) downLoadAction(ReturnColde::Fail);
      co_return;
    }
    co_await engine::NextFrame{};
    engine::Log::Error("复制文件:" + name);
  }
  if (downLoadAction) downLoadAction(ReturnColde::Complete);
}

void AssetDownLoadMgr::CheckAsset(Action requestAction) { CheckAsset(std::move(requestAction), false); }

void AssetDownLoadMgr::CheckAsset(Action requestAction, bool saveServerManifest) {
  m_serverMD5Info = HttpRequest::GetUrlStr<MD5Info>(GetServerMD5Url());
  if (!m_serverMD5Info) {
    if (requestAction) requestAction(ReturnColde::ServerError);
    return;
  }
  RefuseUnsafeNames(*m_serverMD5Info, "服务器MD5文件");
  const std::string folder = PlatformLoadPath::GetAssetBundleLocalPath();
  Md5Dic needed;
  for (const auto& [name, digest] : m_serverMD5Info->md5Dic)
    if (!IsSameMD5(folder + "/" + name, digest)) needed.Set(name, digest);
  if (needed.empty()) {
    engine::Log::Error("没有需要更新的资源");
    if (requestAction) requestAction(ReturnColde::DontNeedUpdate);
    return;
  }
  engine::Log::Error("开始下载更新资源");
  std::optional<MD5Info> save;
  if (saveServerManifest) save = *m_serverMD5Info;
  HttpRequest::DownLoadAssetsAsync(needed, [requestAction, save, path = GetMD5LoaclSavePath()](ReturnColde code) {
    if (code == ReturnColde::Complete && save) JsonSerializ::SerializeObj(path, *save);
    if (requestAction) requestAction(code);
  });
}

}  // namespace Korvel
