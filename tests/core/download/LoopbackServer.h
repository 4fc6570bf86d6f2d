#pragma once
// A real HTTP (or HTTPS) server on the loopback interface, on a free port,
// running on its own thread for the life of the object, recording every
// request it gets.
#include <httplib.h>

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
  };
  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

  // Plain HTTP, or HTTPS with the certificate and key of PEM files.
  LoopbackServer();
  LoopbackServer(const std::string& certFile, const std::string& keyFile);
  ~LoopbackServer();

  // Before Start. GET handlers answer HEAD too.
  void Get(const std::string& pattern, Handler handler);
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
};

// A self-signed certificate for a host name (its own trust anchor),
// written as PEM files in a folder: <folder>/cert.pem, <folder>/key.pem.
void MakeSelfSignedCertificate(const std::string& folder, const std::string& hostName);

}  // namespace korvel::test
