#pragma once
// One HTTP(S) transfer on the calling thread, over libcurl. Peers are checked:
// an https address has its certificate verified against the trust anchors
// (chain and host name) and a failed check fails the transfer; plain http is
// accepted only for the loopback host; file addresses only where the caller
// allows them (packaged files). Redirects are followed to https only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::Http {

struct Options {
  bool head = false;
  // A POST with this body (sent as it stands), when set.
  std::optional<std::string> postBody;
  // Request headers, "Name: value" each; one holding a line break refuses the request.
  std::vector<std::string> headers;
  // The PEM file of the authorities this transfer trusts, in place of the
  // process's (SetTrustAnchorsFile) when not empty.
  std::string caFile;
  // Asks for the bytes from this offset to the end (a byte range), when not negative.
  int64_t rangeFrom = -1;
  // Until the response begins, including the connection (0: no limit).
  long responseTimeoutMs = 0;
  // Longest time without data once the response has begun (0: no limit).
  long stallTimeoutMs = 0;
  // The whole transfer (0: no limit).
  long totalTimeoutMs = 0;
  // Body bytes accepted; more fails the transfer (negative: no cap).
  int64_t maxBytes = -1;
  bool allowFile = false;
  // Called once per response before its first body byte with its status
  // (0 for a file); false stops the transfer.
  std::function<bool(long status)> onStatus;
  // Each block of the body; false stops the transfer.
  std::function<bool(std::string_view block)> onData;
  // Polled during the transfer; true stops it.
  std::function<bool()> cancelled;
};

struct Response {
  bool ok = false;       // the transfer ran to its end and the status (if any) is 2xx
  bool isHttp = false;   // an HTTP response was received
  long status = 0;
  int64_t contentLength = -1;  // as the response announced it, -1 when it did not
  int64_t bodyBytes = 0;
  bool stopped = false;  // onStatus, onData or cancelled stopped it
  bool tooLarge = false;
  bool refused = false;  // the address was not accepted
  bool protocolError = false;  // an HTTP status outside 2xx
  std::string error;     // why it failed; empty when ok
};

Response Perform(const std::string& url, const Options& options);

// Whether the address may be asked; *why says why not.
bool IsAllowedUrl(const std::string& url, bool allowFile, std::string* why);

// Replaces the system's trust anchors with the certificates of a PEM file
// (nothing: the system's). Any thread; applies to later transfers.
void SetTrustAnchorsFile(std::optional<std::string> pemFile);

// Percent-encodes a text for one part of an address, and back.
std::string Escape(std::string_view text);
std::string Unescape(std::string_view text);
// The file address of an absolute path, each of its parts percent-encoded.
std::string FileUrl(const std::string& absolutePath);

}  // namespace engine::Http
