/*
 * Serves HTTP or HTTPS to tests from a background thread and writes the certificates that HTTPS
 * needs. Handlers are registered first, then Start binds a port and launches the thread; the
 * registered wrappers note each request before they pass it on. One mutex guards both the list of
 * requests and the stopping flag, which the server's threads and the test share. The certificate
 * helpers are independent of the server and leave PEM files whose paths can be given to its HTTPS
 * constructor.
 */
#include "tests/support/LoopbackServer.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <utility>
#include <vector>

namespace korvel::test {

LoopbackServer::LoopbackServer() : server_(std::make_unique<httplib::Server>()) {}

LoopbackServer::LoopbackServer(const std::string& certFile, const std::string& keyFile)
    : server_(std::make_unique<httplib::SSLServer>(certFile.c_str(), keyFile.c_str())), https_(true) {
  // An unreadable or mismatched certificate or key shows up here rather than as a connection that
  // fails later.
  if (!server_->is_valid()) throw std::runtime_error("cannot start the https server");
}

LoopbackServer::~LoopbackServer() {
  {
    // The flag changes under the mutex the waiting handler uses, so the handler cannot check it,
    // miss the notification and then go to sleep.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  // Held requests are let go before the server stops; otherwise the join below could wait for them
  // until their minute is over.
  release_.notify_all();
  server_->stop();
  // There is no thread to join when Start was never called.
  if (thread_.joinable()) thread_.join();
}

void LoopbackServer::Get(const std::string& pattern, Handler handler) {
  server_->Get(pattern, [this, handler](const httplib::Request& req, httplib::Response& res) {
    {
      // The lock ends before the handler runs. A handler that takes the mutex itself, as the one
      // that never answers does, would otherwise deadlock.
      std::lock_guard lock(mutex_);
      seen_.push_back({req.method, req.path, req.get_header_value("Range"), req.get_header_value("Content-Type"),
                       req.body});
    }
    handler(req, res);
  });
}

void LoopbackServer::Post(const std::string& pattern, Handler handler) {
  server_->Post(pattern, [this, handler](const httplib::Request& req, httplib::Response& res) {
    {
      std::lock_guard lock(mutex_);
      seen_.push_back({req.method, req.path, "", req.get_header_value("Content-Type"), req.body});
    }
    handler(req, res);
  });
}

void LoopbackServer::PostNeverAnswering(const std::string& pattern) {
  Post(pattern, [this](const httplib::Request&, httplib::Response&) {
    std::unique_lock lock(mutex_);
    // Waiting gives the mutex up, so other requests are still recorded meanwhile. The predicate
    // also covers a server that is already stopping when the request comes in.
    release_.wait_for(lock, std::chrono::minutes(1), [this] { return stopping_; });
  });
}

void LoopbackServer::Start() {
  // Binding happens on the caller's thread, so the port is known, and a failure is thrown, before
  // the server thread exists. Start then returns once the server is running.
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("cannot bind the loopback server");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

std::string LoopbackServer::Base(const std::string& host) const {
  return std::string(https_ ? "https" : "http") + "://" + host + ":" + std::to_string(port_) + "/";
}

// Returns a copy, which later requests cannot change while the test reads it.
std::vector<LoopbackServer::Seen> LoopbackServer::seen() const {
  std::lock_guard lock(mutex_);
  return seen_;
}

int LoopbackServer::Count(const std::string& method, const std::string& path) const {
  std::lock_guard lock(mutex_);
  int n = 0;
  for (const Seen& s : seen_) n += s.method == method && s.path == path;
  return n;
}

void LoopbackServer::ClearSeen() {
  std::lock_guard lock(mutex_);
  seen_.clear();
}

namespace {

// The caller owns the key and must free it; the same holds for the certificate from ReadCert.
EVP_PKEY* ReadKey(const std::string& file) {
  FILE* f = std::fopen(file.c_str(), "rb");
  if (!f) throw std::runtime_error("cannot read " + file);
  EVP_PKEY* key = PEM_read_PrivateKey(f, nullptr, nullptr, nullptr);
  std::fclose(f);
  return key;
}

X509* ReadCert(const std::string& file) {
  FILE* f = std::fopen(file.c_str(), "rb");
  if (!f) throw std::runtime_error("cannot read " + file);
  X509* cert = PEM_read_X509(f, nullptr, nullptr, nullptr);
  std::fclose(f);
  return cert;
}

// A certificate for the name, signed by the issuer (itself when none), as
// PEM files <folder>/<stem>.pem and <folder>/<keyStem>.pem.
void WriteCertificate(const std::string& folder, const std::string& stem, const std::string& keyStem,
                      const std::string& commonName, const std::string& san, bool isAuthority, X509* issuer,
                      EVP_PKEY* issuerKey, long serial) {
  EVP_PKEY* key = EVP_RSA_gen(2048);
  X509* cert = X509_new();
  ASN1_INTEGER_set(X509_get_serialNumber(cert), serial);
  // Valid from an hour ago to an hour ahead, so it must be made anew for each run.
  X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName.c_str()),
                             -1, -1, 0);
  // With no issuer the certificate names itself, and further down it is signed with its own key.
  X509_set_issuer_name(cert, issuer ? X509_get_subject_name(issuer) : name);
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  // The context gives the extension builder the issuer and the subject; it must be set before the
  // loop below.
  X509V3_set_ctx(&ctx, issuer ? issuer : cert, cert, nullptr, nullptr, 0);
  std::vector<std::pair<int, std::string>> exts;
  if (!san.empty()) exts.emplace_back(NID_subject_alt_name, san);
  exts.emplace_back(NID_basic_constraints, isAuthority ? "critical,CA:TRUE" : "critical,CA:FALSE");
  // An authority that serves no host signs certificates only.
  if (isAuthority && san.empty()) exts.emplace_back(NID_key_usage, "critical,keyCertSign,cRLSign");
  for (const auto& [nid, value] : exts) {
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
    X509_add_ext(cert, ext, -1);
    // X509_add_ext stores a copy, so this one is still ours to free.
    X509_EXTENSION_free(ext);
  }
  // Signing comes last because the signature covers all the fields and extensions set above.
  X509_sign(cert, issuerKey ? issuerKey : key, EVP_sha256());
  FILE* f = std::fopen((folder + "/" + stem + ".pem").c_str(), "wb");
  PEM_write_X509(f, cert);
  std::fclose(f);
  f = std::fopen((folder + "/" + keyStem + ".pem").c_str(), "wb");
  PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr);
  std::fclose(f);
  X509_free(cert);
  EVP_PKEY_free(key);
}

}  // namespace

void MakeSelfSignedCertificate(const std::string& folder, const std::string& hostName) {
  // Marked as an authority so that a client can take it as its own trust anchor. As it has a host
  // name, it gets no key usage limit.
  WriteCertificate(folder, "cert", "key", hostName, "DNS:" + hostName, true, nullptr, nullptr, 1);
}

void MakeCertificateAuthority(const std::string& folder) {
  WriteCertificate(folder, "ca", "ca-key", "Korvel Test Authority", "", true, nullptr, nullptr, 1);
}

void MakeIssuedCertificate(const std::string& folder, const std::string& caFolder, const std::string& hostName) {
  X509* ca = ReadCert(caFolder + "/ca.pem");
  EVP_PKEY* caKey = ReadKey(caFolder + "/ca-key.pem");
  // Serial 2, since the authority's own certificate already carries 1 under the same issuer name.
  WriteCertificate(folder, "cert", "key", hostName, "DNS:" + hostName, false, ca, caKey, 2);
  X509_free(ca);
  EVP_PKEY_free(caKey);
}

}  // namespace korvel::test
