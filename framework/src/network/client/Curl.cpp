#include "framework/src/network/client/Curl.h"

#include <optional>

#include "engine/src/core/SharedLibrary.h"

namespace qv {

namespace {

std::optional<Curl> load() {
    static const engine::SharedLibrary library(PLUMEO_CURL_LIBRARY);
    if (!library.isMapped()) return std::nullopt;
    bool isWhole = true;
    const auto find = [&]<class Function>(Function*& function, const char* name) {
        function = library.find<Function>(name);
        isWhole = isWhole && function;
    };
    Curl curl{};
    find(curl.global_init, "curl_global_init");
    find(curl.free, "curl_free");
    find(curl.strequal, "curl_strequal");
    find(curl.easy_init, "curl_easy_init");
    find(curl.easy_cleanup, "curl_easy_cleanup");
    find(curl.easy_setopt, "curl_easy_setopt");
    find(curl.easy_getinfo, "curl_easy_getinfo");
    find(curl.easy_strerror, "curl_easy_strerror");
    find(curl.easy_escape, "curl_easy_escape");
    find(curl.easy_unescape, "curl_easy_unescape");
    find(curl.slist_append, "curl_slist_append");
    find(curl.slist_free_all, "curl_slist_free_all");
    find(curl.url, "curl_url");
    find(curl.url_cleanup, "curl_url_cleanup");
    find(curl.url_set, "curl_url_set");
    find(curl.url_get, "curl_url_get");
    find(curl.multi_init, "curl_multi_init");
    find(curl.multi_cleanup, "curl_multi_cleanup");
    find(curl.multi_add_handle, "curl_multi_add_handle");
    find(curl.multi_remove_handle, "curl_multi_remove_handle");
    find(curl.multi_perform, "curl_multi_perform");
    find(curl.multi_poll, "curl_multi_poll");
    find(curl.multi_wakeup, "curl_multi_wakeup");
    find(curl.multi_info_read, "curl_multi_info_read");
    if (!isWhole) return std::nullopt;
    return curl;
}

}  // namespace

const Curl* Curl::find() {
    static const std::optional<Curl> curl = load();
    return curl ? &*curl : nullptr;
}

}  // namespace qv
