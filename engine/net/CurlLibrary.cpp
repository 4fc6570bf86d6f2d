/*
 * Fills a table of function pointers from libcurl at run time, so that callers reach curl through
 * Curl() and not through linked symbols. Load opens the library, resolves the entries one by one
 * and runs curl's global initialisation last, when the table is complete.
 */
#include "engine/net/CurlLibrary.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace engine::Http {

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "korvel: cannot load %s: %s\n", KORVEL_CURL_SONAME, what ? what : "unknown error");
  std::abort();
}

template <class Fn>
void Resolve(void* handle, const char* name, Fn& out) {
  void* symbol = dlsym(handle, name);
  if (!symbol) Fail(dlerror());
  // Fn comes from the field passed in, and the cast checks nothing, so each name must be paired
  // with the field of the same function.
  out = reinterpret_cast<Fn>(symbol);
}

CurlLibrary Load() {
  // Kept open for the rest of the process, as a linked library would be.
  void* handle = dlopen(KORVEL_CURL_SONAME, RTLD_NOW | RTLD_LOCAL);
  if (!handle) Fail(dlerror());
  CurlLibrary c{};
  Resolve(handle, "curl_global_init", c.global_init);
  Resolve(handle, "curl_easy_init", c.easy_init);
  Resolve(handle, "curl_easy_cleanup", c.easy_cleanup);
  Resolve(handle, "curl_easy_setopt", c.easy_setopt);
  Resolve(handle, "curl_easy_getinfo", c.easy_getinfo);
  Resolve(handle, "curl_easy_perform", c.easy_perform);
  Resolve(handle, "curl_easy_strerror", c.easy_strerror);
  Resolve(handle, "curl_easy_escape", c.easy_escape);
  Resolve(handle, "curl_easy_unescape", c.easy_unescape);
  Resolve(handle, "curl_free", c.free);
  Resolve(handle, "curl_slist_append", c.slist_append);
  Resolve(handle, "curl_slist_free_all", c.slist_free_all);
  Resolve(handle, "curl_url", c.url);
  Resolve(handle, "curl_url_cleanup", c.url_cleanup);
  Resolve(handle, "curl_url_get", c.url_get);
  Resolve(handle, "curl_url_set", c.url_set);
  c.global_init(CURL_GLOBAL_DEFAULT);
  return c;
}

}  // namespace

const CurlLibrary& Curl() {
  // Initialisation of a local static runs once even when several threads arrive together; the
  // others wait for it.
  static const CurlLibrary library = Load();
  return library;
}

}  // namespace engine::Http
