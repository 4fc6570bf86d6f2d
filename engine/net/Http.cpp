/*
 * Runs one blocking transfer through libcurl and reports how it ended. Perform checks the address
 * and headers, sets up an easy handle and gives curl three callbacks that share one Transfer:
 * OnHeader and OnBody note activity and pass the body on, while OnProgress applies cancellation
 * and the time limits. A callback that ends the transfer first writes stopReason, which Perform
 * prefers to curl's own message. The trust file is shared by all transfers and guarded by
 * trustLock.
 */
#include "engine/net/Http.h"

#include <arpa/inet.h>

#include <chrono>
#include <memory>
#include <mutex>

#include "engine/net/CurlLibrary.h"

namespace engine::Http {

namespace {

using Clock = std::chrono::steady_clock;

std::mutex trustLock;
std::optional<std::string> trustFile;

struct Transfer {
  const Options* options = nullptr;
  CURL* curl = nullptr;
  Clock::time_point start = Clock::now();
  Clock::time_point lastData = start;
  bool begun = false;     // a response has begun (headers or data)
  bool statusSeen = false;
  std::string stopReason;
  Response* response = nullptr;
};

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  // From here on OnProgress stops applying responseTimeoutMs and applies stallTimeoutMs, counted
  // from lastData.
  t->begun = true;
  t->lastData = Clock::now();
  std::string_view line(data, size * count);
  if (line.starts_with("HTTP/")) t->statusSeen = false;  // a new response (after a redirect or 100)
  return size * count;
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  t->begun = true;
  t->lastData = Clock::now();
  // The status is judged at the first body block, so the body of an error response never reaches
  // onData. A response without a body does not come through here, which is why Perform looks at
  // the status again.
  if (!t->statusSeen) {
    t->statusSeen = true;
    long status = 0;
    Curl().easy_getinfo(t->curl, CURLINFO_RESPONSE_CODE, &status);
    if (status != 0 && (status < 200 || status > 299)) {
      t->response->protocolError = true;
      t->stopReason = "HTTP " + std::to_string(status);
      // Returning a count other than the block's size makes curl fail the transfer.
      return 0;
    }
    if (t->options->onStatus && !t->options->onStatus(status)) {
      t->response->stopped = true;
      t->stopReason = "stopped";
      return 0;
    }
  }
  const Options& o = *t->options;
  // Tested before the block is counted or handed on: with maxBytes 100 and 90 received, a block of
  // 20 is refused whole and bodyBytes stays at 90.
  if (o.maxBytes >= 0 && t->response->bodyBytes + int64_t(n) > o.maxBytes) {
    t->response->tooLarge = true;
    t->stopReason = "more data than the " + std::to_string(o.maxBytes) + " bytes expected";
    return 0;
  }
  t->response->bodyBytes += int64_t(n);
  if (o.onData && !o.onData(std::string_view(data, n))) {
    t->response->stopped = true;
    t->stopReason = "stopped";
    return 0;
  }
  return n;
}

// curl calls this regularly even while no data flows, so a silent peer can still be timed out or
// cancelled. The limits take effect at the next call, not to the exact millisecond. A non-zero
// return aborts the transfer.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto* t = static_cast<Transfer*>(user);
  const Options& o = *t->options;
  const auto now = Clock::now();
  auto ms = [&](Clock::time_point from) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(now - from).count();
  };
  if (o.cancelled && o.cancelled()) {
    t->response->stopped = true;
    t->stopReason = "stopped";
    return 1;
  }
  if (!t->begun && o.responseTimeoutMs > 0 && ms(t->start) > o.responseTimeoutMs) {
    t->stopReason = "no response within " + std::to_string(o.responseTimeoutMs) + " ms";
    return 1;
  }
  if (t->begun && o.stallTimeoutMs > 0 && ms(t->lastData) > o.stallTimeoutMs) {
    t->stopReason = "no data for " + std::to_string(o.stallTimeoutMs) + " ms";
    return 1;
  }
  return 0;
}

bool IsLoopbackHost(std::string host) {
  if (!host.empty() && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  if (host == "localhost" || host == "::1") return true;
  in_addr v4{};
  return inet_pton(AF_INET, host.c_str(), &v4) == 1 && (ntohl(v4.s_addr) >> 24) == 127;
}

// The deleters go through the Curl() table too, as the library is not linked; unique_ptr does not
// call them for a null pointer.
struct UrlDeleter {
  void operator()(CURLU* u) const { Curl().url_cleanup(u); }
};
struct EasyDeleter {
  void operator()(CURL* c) const { Curl().easy_cleanup(c); }
};
struct SlistDeleter {
  void operator()(curl_slist* l) const { Curl().slist_free_all(l); }
};

}  // namespace

bool IsAllowedUrl(const std::string& url, bool allowFile, std::string* why) {
  std::unique_ptr<CURLU, UrlDeleter> u(Curl().url());
  // With no flags set, curl rejects text that lacks a scheme, so a bare host name ends here.
  if (!u || Curl().url_set(u.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
    if (why) *why = "not an address: " + url;
    return false;
  }
  char* scheme = nullptr;
  char* host = nullptr;
  Curl().url_get(u.get(), CURLUPART_SCHEME, &scheme, 0);
  Curl().url_get(u.get(), CURLUPART_HOST, &host, 0);
  // The parts are allocated by curl: copy them, then give them back through curl's own free, which
  // accepts null.
  const std::string s = scheme ? scheme : "";
  const std::string h = host ? host : "";
  Curl().free(scheme);
  Curl().free(host);
  if (s == "https") return true;
  if (s == "http" && IsLoopbackHost(h)) return true;
  if (s == "file" && allowFile) return true;
  if (why) *why = "address refused (https only, plain http for the loopback host): " + url;
  return false;
}

void SetTrustAnchorsFile(std::optional<std::string> pemFile) {
  std::lock_guard lock(trustLock);
  trustFile = std::move(pemFile);
}

Response Perform(const std::string& url, const Options& options) {
  Response r;
  if (!IsAllowedUrl(url, options.allowFile, &r.error)) {
    r.refused = true;
    return r;
  }
  for (const std::string& h : options.headers) {
    // curl sends a header string as it stands, so a line break inside would turn one header into
    // two.
    if (h.find_first_of("\r\n") != std::string::npos) {
      r.refused = true;
      r.error = "a request header holds a line break";
      return r;
    }
  }
  std::unique_ptr<CURL, EasyDeleter> curl(Curl().easy_init());
  if (!curl) {
    r.error = "cannot start a transfer";
    return r;
  }
  Transfer t;
  t.options = &options;
  t.curl = curl.get();
  t.response = &r;
  CURL* c = curl.get();
  char errbuf[CURL_ERROR_SIZE] = {0};
  Curl().easy_setopt(c, CURLOPT_URL, url.c_str());
  Curl().easy_setopt(c, CURLOPT_ERRORBUFFER, errbuf);
  // Keeps curl from using signals for its timeouts, which does not suit a process with several
  // threads.
  Curl().easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  Curl().easy_setopt(c, CURLOPT_PROTOCOLS_STR, options.allowFile ? "http,https,file" : "http,https");
  Curl().easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  Curl().easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
  // Applies to redirect targets only, so even a loopback http server cannot redirect to another
  // http address.
  Curl().easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  Curl().easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  Curl().easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  {
    // curl copies string options, so the lock is needed only while trustFile is read. The
    // transfer's own caFile wins over the process-wide file. Clearing CAPATH matters as well:
    // otherwise curl's default certificate directory would still be accepted beside the chosen
    // file.
    std::lock_guard lock(trustLock);
    if (!options.caFile.empty()) {
      Curl().easy_setopt(c, CURLOPT_CAINFO, options.caFile.c_str());
      Curl().easy_setopt(c, CURLOPT_CAPATH, nullptr);
    } else if (trustFile) {
      Curl().easy_setopt(c, CURLOPT_CAINFO, trustFile->c_str());
      Curl().easy_setopt(c, CURLOPT_CAPATH, nullptr);
    }
  }
  std::unique_ptr<curl_slist, SlistDeleter> headers;
  for (const std::string& h : options.headers) {
    curl_slist* next = Curl().slist_append(headers.get(), h.c_str());
    // A failed append leaves the old list alone, so headers still owns it and frees it on return.
    if (!next) {
      r.error = "cannot add a request header";
      return r;
    }
    // Append normally returns the same head it was given. Without the release, reset would free
    // the very list it is about to hold.
    headers.release();
    headers.reset(next);
  }
  if (headers) Curl().easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
  if (options.postBody) {
    Curl().easy_setopt(c, CURLOPT_POST, 1L);
    // curl keeps this pointer without copying, so the body must stay unchanged until easy_perform
    // returns. The explicit size lets it contain zero bytes.
    Curl().easy_setopt(c, CURLOPT_POSTFIELDS, options.postBody->data());
    Curl().easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(options.postBody->size()));
  }
  if (options.head) Curl().easy_setopt(c, CURLOPT_NOBODY, 1L);
  const std::string range = options.rangeFrom >= 0 ? std::to_string(options.rangeFrom) + "-" : "";
  if (!range.empty()) Curl().easy_setopt(c, CURLOPT_RANGE, range.c_str());
  if (options.responseTimeoutMs > 0) Curl().easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, options.responseTimeoutMs);
  if (options.totalTimeoutMs > 0) Curl().easy_setopt(c, CURLOPT_TIMEOUT_MS, options.totalTimeoutMs);
  Curl().easy_setopt(c, CURLOPT_HEADERFUNCTION, OnHeader);
  Curl().easy_setopt(c, CURLOPT_HEADERDATA, &t);
  Curl().easy_setopt(c, CURLOPT_WRITEFUNCTION, OnBody);
  Curl().easy_setopt(c, CURLOPT_WRITEDATA, &t);
  // Progress calls are off by default; without this line OnProgress would not run, and neither
  // cancelled nor the stall limit would work.
  Curl().easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  Curl().easy_setopt(c, CURLOPT_XFERINFOFUNCTION, OnProgress);
  Curl().easy_setopt(c, CURLOPT_XFERINFODATA, &t);

  const CURLcode code = Curl().easy_perform(c);
  // Read before the result code is looked at, so a transfer that failed midway still reports the
  // status it received.
  Curl().easy_getinfo(c, CURLINFO_RESPONSE_CODE, &r.status);
  char* scheme = nullptr;
  Curl().easy_getinfo(c, CURLINFO_SCHEME, &scheme);
  const std::string s = scheme ? scheme : "";
  r.isHttp = r.status > 0 && (s == "HTTP" || s == "HTTPS" || s == "http" || s == "https");
  curl_off_t length = -1;
  if (Curl().easy_getinfo(c, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK) r.contentLength = length;
  if (code != CURLE_OK) {
    r.error = !t.stopReason.empty() ? t.stopReason : (errbuf[0] ? std::string(errbuf) : Curl().easy_strerror(code));
    return r;
  }
  // Catches error responses that brought no body, such as the answer to a HEAD request.
  if (r.isHttp && (r.status < 200 || r.status > 299)) {
    r.protocolError = true;
    r.error = "HTTP " + std::to_string(r.status);
    return r;
  }
  r.ok = true;
  return r;
}

std::string Escape(std::string_view text) {
  if (text.empty()) return "";  // a length of 0 would make curl measure the text itself
  char* e = Curl().easy_escape(nullptr, text.data(), int(text.size()));
  std::string out = e ? e : "";
  Curl().free(e);
  return out;
}

std::string Unescape(std::string_view text) {
  if (text.empty()) return "";
  // The length is taken from curl because decoded text may contain a zero byte, as "%00" does.
  int n = 0;
  char* u = Curl().easy_unescape(nullptr, text.data(), int(text.size()), &n);
  std::string out = u ? std::string(u, size_t(n)) : "";
  Curl().free(u);
  return out;
}

std::string FileUrl(const std::string& absolutePath) {
  std::string url = "file://";
  size_t start = 0;
  while (start < absolutePath.size()) {
    size_t slash = absolutePath.find('/', start);
    if (slash == std::string::npos) slash = absolutePath.size();
    url += Escape(std::string_view(absolutePath).substr(start, slash - start));
    if (slash < absolutePath.size()) url += '/';
    start = slash + 1;
  }
  return url;
}

}  // namespace engine::Http
