#pragma once
// libcurl, opened on the first transfer instead of at start: most runs never
// go on the network, and loading it brings in some twenty TLS, Kerberos, LDAP
// and SSH libraries (about 4 MB of resident memory) for nothing.
#include <curl/curl.h>

namespace engine::Http {

// The libcurl entry points the game uses, resolved from the loaded library.
struct CurlLibrary {
  decltype(&::curl_global_init) global_init;
  decltype(&::curl_easy_init) easy_init;
  decltype(&::curl_easy_cleanup) easy_cleanup;
  decltype(&::curl_easy_setopt) easy_setopt;
  decltype(&::curl_easy_getinfo) easy_getinfo;
  decltype(&::curl_easy_perform) easy_perform;
  decltype(&::curl_easy_strerror) easy_strerror;
  decltype(&::curl_easy_escape) easy_escape;
  decltype(&::curl_easy_unescape) easy_unescape;
  decltype(&::curl_free) free;
  decltype(&::curl_slist_append) slist_append;
  decltype(&::curl_slist_free_all) slist_free_all;
  decltype(&::curl_url) url;
  decltype(&::curl_url_cleanup) url_cleanup;
  decltype(&::curl_url_get) url_get;
  decltype(&::curl_url_set) url_set;
};

// Loads and initialises libcurl once (any thread); a missing library or entry
// point ends the program with a message, as a missing library did at start.
const CurlLibrary& Curl();

}  // namespace engine::Http
