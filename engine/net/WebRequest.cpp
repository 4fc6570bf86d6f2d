/*
 * Runs Http::Perform on a thread owned by the request and turns the outcome into a Result, an
 * error text and a body in memory or in a file. Run fills in the result fields first and sets
 * done_ last, so a reader that has seen isDone() finds them complete. abort_ goes the other way:
 * the transfer polls it through the cancelled callback.
 */
#include "engine/net/WebRequest.h"

#include <fstream>
#include <system_error>

#include "engine/net/Http.h"

namespace engine {

WebRequest::WebRequest(std::string url) : url_(std::move(url)) {}

std::unique_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, const std::string& contentType) {
  auto r = std::make_unique<WebRequest>(std::move(url));
  r->postBody_ = std::move(body);
  r->SetRequestHeader("Content-Type", contentType);
  return r;
}

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
  headers_.push_back(name + ": " + value);
}

WebRequest::~WebRequest() {
  // Set before the join, which would otherwise last as long as the transfer. The thread uses this
  // object's members, so it must end before they do.
  abort_ = true;
  if (thread_.joinable()) thread_.join();
}

void WebRequest::SendWebRequest() {
  // A request is sent once; the thread stays joinable after Run ends, so later calls do nothing.
  if (thread_.joinable() || done_) return;
  thread_ = std::thread([this] { Run(); });
}

void WebRequest::Run() {
  namespace fs = std::filesystem;
  Http::Options o;
  o.allowFile = allowFile;
  // Milliseconds win over seconds: timeoutMs 0 with timeout 5 gives 5000.
  o.totalTimeoutMs = timeoutMs > 0 ? timeoutMs : timeout > 0 ? long(timeout) * 1000 : 0;
  o.responseTimeoutMs = connectTimeoutMs;
  o.maxBytes = maxBytes;
  o.caFile = caFile;
  o.postBody = postBody_;
  o.headers = headers_;
  o.cancelled = [this] { return abort_.load(); };
  std::ofstream file;
  fs::path temp;
  bool writeFailed = false;
  if (!downloadFile_.empty()) {
    temp = downloadFile_;
    temp += ".download";
    std::error_code ec;
    fs::create_directories(downloadFile_.parent_path(), ec);
    file.open(temp, std::ios::binary | std::ios::trunc);
    if (!file) {
      error_ = "cannot write " + temp.string();
      result_ = Result::DataProcessingError;
      done_ = true;
      return;
    }
    o.onData = [&](std::string_view block) {
      if (!file.write(block.data(), std::streamsize(block.size()))) writeFailed = true;
      return !writeFailed;
    };
  } else {
    o.onData = [this](std::string_view block) {
      text_.append(block);
      return true;
    };
  }
  Http::Response r = Http::Perform(url_, o);
  responseCode_ = r.status;
  if (file.is_open()) {
    file.close();
    // Closing flushes the last buffered bytes, so a full disk may show only here, before the
    // rename.
    if (!file) writeFailed = true;
  }
  if (r.ok && !writeFailed) {
    result_ = Result::Success;
    if (!temp.empty()) {
      std::error_code ec;
      fs::rename(temp, downloadFile_, ec);
      if (ec) {
        result_ = Result::DataProcessingError;
        error_ = "cannot replace " + downloadFile_.string() + ": " + ec.message();
      }
    }
  } else {
    result_ = writeFailed ? Result::DataProcessingError
              : r.protocolError ? Result::ProtocolError
                                : Result::ConnectionError;
    error_ = writeFailed ? "cannot write " + temp.string() : r.error;
  }
  if (result_ != Result::Success && !temp.empty()) {
    std::error_code ec;
    fs::remove(temp, ec);
  }
  done_ = true;
}

}  // namespace engine
