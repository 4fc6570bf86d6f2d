#pragma once
// A GET (or POST) request that runs on its own thread while the game polls isDone()
// frame by frame (routines wait with WaitUntil). The body is kept as text or
// written to a file; a file is written beside its target under a temporary
// name and moved over it only when the request succeeds, so a failed request
// leaves the old file. Destroying the request stops it and waits for its thread.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class WebRequest {
 public:
  enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

  explicit WebRequest(std::string url);
  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  static std::unique_ptr<WebRequest> Get(std::string url) { return std::make_unique<WebRequest>(std::move(url)); }
  // A POST of the body, sent as it stands, with its Content-Type.
  static std::unique_ptr<WebRequest> Post(std::string url, std::string body, const std::string& contentType);

  // Before SendWebRequest. Seconds for the whole request, 0 for none.
  int timeout = 0;
  // Accepts file addresses (the packaged files).
  bool allowFile = false;
  // Milliseconds, when above 0: until the response begins (the connection
  // included), and for the whole request (in place of timeout).
  long connectTimeoutMs = 0;
  long timeoutMs = 0;
  // Body bytes accepted; more fails the request (negative: no cap).
  int64_t maxBytes = -1;
  // The authorities this request trusts (a PEM file), in place of the process's.
  std::string caFile;
  // "Name: value"; a value holding a line break refuses the request.
  void SetRequestHeader(const std::string& name, const std::string& value);
  void SetDownloadFile(std::filesystem::path path) { downloadFile_ = std::move(path); }

  void SendWebRequest();
  void Abort() { abort_ = true; }

  // The fields below are read once isDone() is true.
  bool isDone() const { return done_.load(); }
  Result result() const { return result_; }
  const std::string& error() const { return error_; }
  long responseCode() const { return responseCode_; }
  const std::string& text() const { return text_; }
  const std::string& url() const { return url_; }

 private:
  void Run();

  std::string url_;
  std::optional<std::string> postBody_;
  std::vector<std::string> headers_;
  std::filesystem::path downloadFile_;
  std::thread thread_;
  std::atomic<bool> abort_{false};
  std::atomic<bool> done_{false};
  Result result_ = Result::InProgress;
  std::string error_;
  long responseCode_ = 0;
  std::string text_;
};

}  // namespace engine
