#pragma once
// Downloads of the content server: the size of a file (HEAD), a JSON record
// from an address, and the download chain that fetches the bundles of a map
// one after another, each on its own background thread, resuming a partial
// temporary file with a byte range and checking each file's MD5 digest.
//
// Requests have a 5 s read/write time-out and a 15 s time-out for the response;
// every body is capped at the size the HEAD request reported; https peers are
// verified (engine/net/Http.h). A download stopped before its verification
// (a cut connection, a quit) keeps its temporary file for a later resume.
//
// One chain runs at a time; its state is the static state below. The chain's
// callbacks run on the background thread that finished.
#include <nlohmann/json.hpp>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/util/Log.h"
#include "game/core/download/DownloadTypes.h"

namespace Korvel {

class HttpRequest {
 public:
  using Action = std::function<void(ReturnColde)>;

  static constexpr long kReadWriteTimeoutMs = 5000;
  static constexpr long kTimeoutMs = 15000;

  // The JSON record at an address; nothing when the size is below 1, the
  // request fails, or the text is not a T ("读取Server MD5File错误 ：" logged).
  template <class T>
  static std::optional<T> GetUrlStr(const std::string& url) {
    auto text = GetUrlText(url);
    if (!text) return std::nullopt;
    try {
      auto j = nlohmann::ordered_json::parse(*text);
      if (j.is_null()) return std::nullopt;
      if (!j.is_object()) throw std::runtime_error("not a JSON object");
      return j.template get<T>();
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("读取Server MD5File错误 ：") + e.what());
      return std::nullopt;
    }
  }
  // The body of an address as text, capped at its HEAD size; nothing on any failure.
  static std::optional<std::string> GetUrlText(const std::string& url);

  // Main thread. Downloads every file of the map into the download folder;
  // action is called once.
  static void DownLoadAssetsAsync(const Md5Dic& md5Dic, Action action);
  // Main thread. Downloads one address and goes on with the rest of the list;
  // "" ends the list with Complete.
  static void DownLoadAssetsAsync(const std::string& url, Action action);
  // The address of the next listed file, removed from the list; "" when none is left.
  static std::string GetNextDownloadUrl();
  // The content length a HEAD request reports; 0 on any failure or a non-HTTP answer.
  static int64_t GetTotalLenth(const std::string& url);
  static void Application_quitting();

  // The bundle address of a file name and back.
  static std::string BundleUrl(const std::string& fileName);
  static std::string FileNameOfUrl(const std::string& url);

  // Blocks until no download thread is left (hosts at exit, tests).
  static void WaitIdle();

  static inline std::vector<std::string> downLoadList;
  static inline Md5Dic m_md5Dic;
  static inline std::atomic<bool> m_gameQuite{false};

 private:
  static void StartOne(const std::string& url, Action action);
  static void DownloadOne(const std::string& url, const Action& action);
  static void StartThread(std::function<void()> body);

  static inline std::recursive_mutex lock_;  // downLoadList, m_md5Dic and the folder below
  static inline std::string downloadFolder_;
  static inline std::string baseUrl_;
  static inline std::atomic<int> quitListener_{0};
  static inline std::atomic<bool> quitHandlerActive_{false};
};

}  // namespace Korvel
