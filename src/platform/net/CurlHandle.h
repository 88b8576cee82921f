#pragma once

#include <curl/curl.h>

#include <memory>

namespace platform::curl {

/// Owning wrappers of libcurl's handles, so that no path out of a transfer can leak or double-free one.
struct EasyDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct MultiDeleter {
    void operator()(CURLM* handle) const { curl_multi_cleanup(handle); }
};
struct UrlDeleter {
    void operator()(CURLU* handle) const { curl_url_cleanup(handle); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
struct TextDeleter {
    void operator()(char* text) const { curl_free(text); }
};

using Easy = std::unique_ptr<CURL, EasyDeleter>;
using Multi = std::unique_ptr<CURLM, MultiDeleter>;
using Url = std::unique_ptr<CURLU, UrlDeleter>;
using List = std::unique_ptr<curl_slist, ListDeleter>;
using Text = std::unique_ptr<char, TextDeleter>;

/// Runs libcurl's process-wide set-up once, before the first handle is made, and its tear-down at exit.
void ensureGlobalInit();

} // namespace platform::curl
