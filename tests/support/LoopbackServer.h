#pragma once
// A real HTTP (or HTTPS) server on the loopback interface, on a free port,
// running on its own thread for the life of the object, recording every
// request it gets. It listens on 127.0.0.1 only.
#include <httplib.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace korvel::test {

class LoopbackServer {
 public:
  struct Seen {
    std::string method;
    std::string path;
    std::string range;  // the Range header, "" without one
    std::string contentType;
    std::string body;
  };
  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

  // Plain HTTP, or HTTPS with the certificate and key of PEM files.
  LoopbackServer();
  LoopbackServer(const std::string& certFile, const std::string& keyFile);
  ~LoopbackServer();

  // Before Start. GET handlers answer HEAD too.
  void Get(const std::string& pattern, Handler handler);
  void Post(const std::string& pattern, Handler handler);
  // A POST handler that never answers: it holds the request until the
  // server stops (or a minute has passed, so that it ends by itself).
  void PostNeverAnswering(const std::string& pattern);
  void Start();

  int port() const { return port_; }
  // "http://127.0.0.1:<port>/" (or https with the host name given).
  std::string Base(const std::string& host = "127.0.0.1") const;
  std::vector<Seen> seen() const;
  int Count(const std::string& method, const std::string& path) const;
  void ClearSeen();

 private:
  std::unique_ptr<httplib::Server> server_;
  bool https_ = false;
  int port_ = 0;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::vector<Seen> seen_;
  std::condition_variable release_;
  bool stopping_ = false;
};

// A self-signed certificate for a host name (its own trust anchor),
// written as PEM files in a folder: <folder>/cert.pem, <folder>/key.pem.
void MakeSelfSignedCertificate(const std::string& folder, const std::string& hostName);
// A certificate authority (<folder>/ca.pem, <folder>/ca-key.pem), and a
// certificate for a host name issued by it (<folder>/cert.pem, <folder>/key.pem).
void MakeCertificateAuthority(const std::string& folder);
void MakeIssuedCertificate(const std::string& folder, const std::string& caFolder, const std::string& hostName);

}  // namespace korvel::test
