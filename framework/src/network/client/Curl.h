#pragma once

#include <curl/curl.h>

namespace qv {

/// The functions of libcurl that the game calls. The library is mapped at the first call of `find`, a transfer's or
/// an escaping's, rather than at the start: an offline game never holds its pages, nor those of the many libraries
/// beneath it.
struct Curl {
    decltype(&curl_global_init) global_init;
    decltype(&curl_free) free;
    decltype(&curl_strequal) strequal;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_easy_escape) easy_escape;
    decltype(&curl_easy_unescape) easy_unescape;
    decltype(&curl_slist_append) slist_append;
    decltype(&curl_slist_free_all) slist_free_all;
    decltype(&curl_url) url;
    decltype(&curl_url_cleanup) url_cleanup;
    decltype(&curl_url_set) url_set;
    decltype(&curl_url_get) url_get;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_cleanup) multi_cleanup;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_poll) multi_poll;
    decltype(&curl_multi_wakeup) multi_wakeup;
    decltype(&curl_multi_info_read) multi_info_read;

    /// Null, and logged once, when the library or one of these functions is missing. From any thread.
    static const Curl* find();
};

}  // namespace qv
