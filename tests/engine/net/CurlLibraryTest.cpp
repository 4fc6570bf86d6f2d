// libcurl is opened by the first use of the HTTP layer, not at start (it and
// the libraries it brings cost some 4 MB of resident memory in a run that
// never goes on the network), and what is opened is wired to the right calls.
#include <gtest/gtest.h>

#include <link.h>

#include <string>
#include <string_view>

#include "engine/net/Http.h"

namespace {

bool Loaded(std::string_view library) {
  struct Search {
    std::string_view name;
    bool found = false;
  } search{library};
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* data) {
        auto* s = static_cast<Search*>(data);
        if (info->dlpi_name && std::string_view(info->dlpi_name).find(s->name) != std::string_view::npos) s->found = true;
        return 0;
      },
      &search);
  return search.found;
}

// No other test of this binary goes through the HTTP layer, so the first
// check sees the process as it started.
TEST(CurlLibraryTest, OpenedByTheFirstUseAndWiredToTheRightCalls) {
  ASSERT_FALSE(Loaded("libcurl.so"));

  EXPECT_EQ(engine::Http::Escape("a b/~é"), "a%20b%2F~%C3%A9");
  EXPECT_TRUE(Loaded("libcurl.so"));

  EXPECT_EQ(engine::Http::Unescape("a%20b%2f%C3%A9+"), "a b/é+");
  std::string why;
  EXPECT_TRUE(engine::Http::IsAllowedUrl("https://example.org/x", false, &why));
  EXPECT_FALSE(engine::Http::IsAllowedUrl("http://example.org/x", false, &why));
  EXPECT_NE(why.find("http://example.org/x"), std::string::npos) << why;
  EXPECT_TRUE(engine::Http::IsAllowedUrl("http://127.0.0.1:8080/x", false, nullptr));
}

}  // namespace
