#include "game/core/download/HttpRequest.h"

#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/net/Http.h"
#include "engine/platform/Application.h"
#include "game/core/download/AssetDownLoadMgr.h"
#include "game/core/paths/PlatformLoadPath.h"
#include "game/core/serialize/EncryptHelp.h"

namespace fs = std::filesystem;

namespace Korvel {

namespace {

engine::Http::Options RequestOptions() {
  engine::Http::Options o;
  o.responseTimeoutMs = HttpRequest::kTimeoutMs;
  o.stallTimeoutMs = HttpRequest::kReadWriteTimeoutMs;
  return o;
}

// The chain's threads: each new one first joins the one before it (which
// started it and is ending), so that no thread is ever left unjoined.
struct ThreadChain {
  std::mutex mutex;
  std::thread last;
  void JoinAll() {
    for (;;) {
      std::thread t;
      {
        std::lock_guard lock(mutex);
        t = std::move(last);
      }
      if (!t.joinable()) return;
      t.join();
    }
  }
  ~ThreadChain() {
    HttpRequest::m_gameQuite = true;
    JoinAll();
  }
};
ThreadChain& Chain() {
  static ThreadChain chain;
  return chain;
}

}  // namespace

std::optional<std::string> HttpRequest::GetUrlText(const std::string& url) {
  const int64_t total = GetTotalLenth(url);
  if (total < 1) return std::nullopt;
  std::string body;
  auto o = RequestOptions();
  o.maxBytes = total;
  o.onData = [&](std::string_view block) {
    body.append(block);
    return true;
  };
  if (!engine::Http::Perform(url, o).ok) return std::nullopt;
  return body;
}

int64_t HttpRequest::GetTotalLenth(const std::string& url) {
  auto o = RequestOptions();
  o.head = true;
  const auto r = engine::Http::Perform(url, o);
  if (!r.ok || !r.isHttp || r.contentLength < 0) return 0;
  return r.contentLength;
}

void HttpRequest::Application_quitting() {
  engine::Log::Error("退出游戏");
  m_gameQuite = true;
}

std::string HttpRequest::BundleUrl(const std::string& fileName) {
  std::lock_guard lock(lock_);
  return baseUrl_ + PlatformLoadPath::GetRunTimePlatformName() + "/AssetBundle/" + engine::Http::Escape(fileName);
}

std::string HttpRequest::FileNameOfUrl(const std::string& url) {
  const size_t slash = url.find_last_of('/');
  return engine::Http::Unescape(slash == std::string::npos ? url : std::string_view(url).substr(slash + 1));
}

std::string HttpRequest::GetNextDownloadUrl() {
  std::string name;
  {
    std::lock_guard lock(lock_);
    if (downLoadList.empty()) return "";
    name = downLoadList.front();
    downLoadList.erase(downLoadList.begin());
  }
  return BundleUrl(name);
}

void HttpRequest::DownLoadAssetsAsync(const Md5Dic& md5Dic, Action action) {
  if (md5Dic.empty()) {
    if (action) action(ReturnColde::DontNeedUpdate);
    return;
  }
  {
    std::lock_guard lock(lock_);
    m_md5Dic = md5Dic;
    downloadFolder_ = PlatformLoadPath::GetAssetBundleLocalPath();
    baseUrl_ = AssetDownLoadMgr::GetServerUrl();
    downLoadList.clear();
    for (const auto& [name, digest] : md5Dic) downLoadList.push_back(name);
  }
  // The handler stays registered with the world; it acts only while this chain runs.
  if (int old = quitListener_.exchange(0)) engine::Application::RemoveListener(old);
  quitHandlerActive_ = true;
  quitListener_ = engine::Application::AddQuitListener([] {
    if (quitHandlerActive_) Application_quitting();
  });
  Action wrapped = [action](ReturnColde code) {
    quitHandlerActive_ = false;
    engine::Log::Error("下载完毕：" + std::string(ReturnColdeName(code)));
    if (action) action(code);
  };
  StartOne(GetNextDownloadUrl(), std::move(wrapped));
}

void HttpRequest::DownLoadAssetsAsync(const std::string& url, Action action) {
  {
    std::lock_guard lock(lock_);
    downloadFolder_ = PlatformLoadPath::GetAssetBundleLocalPath();
    if (baseUrl_.empty()) baseUrl_ = AssetDownLoadMgr::GetServerUrl();
  }
  StartOne(url, std::move(action));
}

void HttpRequest::StartOne(const std::string& url, Action action) {
  if (url.empty()) {
    engine::Log::Error("下载完毕");
    if (action) action(ReturnColde::Complete);
    return;
  }
  m_gameQuite = false;
  StartThread([url, action = std::move(action)] { DownloadOne(url, action); });
}

void HttpRequest::DownloadOne(const std::string& url, const Action& action) {
  ReturnColde code = ReturnColde::Fail;
  bool next = false;
  try {
    const std::string name = FileNameOfUrl(url);
    if (!IsPlainFileName(name)) throw std::runtime_error("文件名不合法，已拒绝：" + name);
    fs::path folder;
    {
      std::lock_guard lock(lock_);
      folder = downloadFolder_;
    }
    const fs::path target = folder / name;
    const fs::path temp = folder / (name + "Temp");
    std::ofstream out(temp, std::ios::binary | std::ios::app);
    if (!out) throw std::runtime_error("无法打开临时文件 " + temp.string());
    int64_t offset = int64_t(fs::file_size(temp));

    const int64_t total = GetTotalLenth(url);
    if (total <= 0) {
      out.close();
      if (action) action(ReturnColde::ServerError);
      return;
    }
    if (offset < total) {
      bool writeFailed = false;
      int64_t written = offset;
      auto o = RequestOptions();
      o.rangeFrom = offset;
      o.cancelled = [] { return m_gameQuite.load(); };
      o.onStatus = [&](long status) {
        // A server that ignores the range sends the whole file: start again.
        if (status == 200 && offset > 0) {
          out.close();
          out.open(temp, std::ios::binary | std::ios::trunc);
          written = 0;
        }
        return static_cast<bool>(out);
      };
      o.onData = [&](std::string_view block) {
        if (written + int64_t(block.size()) > total) return false;
        if (!out.write(block.data(), std::streamsize(block.size()))) writeFailed = true;
        written += int64_t(block.size());
        return !writeFailed;
      };
      const auto r = engine::Http::Perform(url, o);
      out.close();
      if (writeFailed || !out) throw std::runtime_error("写入临时文件失败 " + temp.string());
      if (!r.ok && r.stopped && m_gameQuite) throw std::runtime_error("退出游戏，下载中断：" + name);
      if (!r.ok && r.stopped) {
        std::error_code ec;
        fs::remove(temp, ec);  // more than the announced size: not the file the manifest names
        throw std::runtime_error("数据超出文件大小 " + std::to_string(total) + "：" + name);
      }
      if (!r.ok) throw std::runtime_error(r.error);
      if (r.bodyBytes == 0) {
        if (action) action(ReturnColde::ServerError);
        return;
      }
    }
    out.close();

    std::optional<std::string> expected;
    {
      std::lock_guard lock(lock_);
      if (const std::string* digest = m_md5Dic.Find(name)) expected = *digest;
    }
    std::error_code ec;
    if (expected && EncryptHelp::GetMD5Hash(temp) == *expected) {
      fs::rename(temp, target, ec);
      if (ec) throw std::runtime_error("无法替换 " + target.string() + "：" + ec.message());
      engine::Log::Error("下载AB包：" + name);
      next = true;
    } else {
      fs::remove(temp, ec);
      code = ReturnColde::Fail;
    }
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("下载ab包失败：") + e.what());
    code = ReturnColde::Fail;
  }
  if (next)
    StartOne(GetNextDownloadUrl(), action);
  else if (action)
    action(code);
}

void HttpRequest::StartThread(std::function<void()> body) {
  ThreadChain& chain = Chain();
  std::lock_guard lock(chain.mutex);
  std::thread previous = std::move(chain.last);
  chain.last = std::thread([previous = std::move(previous), body = std::move(body)]() mutable {
    if (previous.joinable()) previous.join();
    body();
  });
}

void HttpRequest::WaitIdle() { Chain().JoinAll(); }

}  // namespace Korvel
