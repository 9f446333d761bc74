/*
 * Maps libcurl at run time and fills a table of its functions, which the rest of the network code
 * calls instead of linking to the library. The table is all or nothing, so a caller that gets a
 * pointer from find can use every member without a check.
 */
#include "framework/src/network/client/Curl.h"

#include <optional>

#include "engine/src/core/SharedLibrary.h"

namespace qv {

namespace {

std::optional<Curl> load() {
    // Static, because the pointers copied into the table are valid only while the library stays
    // mapped.
    static const engine::SharedLibrary library(PLUMEO_CURL_LIBRARY);
    Curl curl{};
    if (!library.hasAll({
            library.find(curl.global_init, "curl_global_init"),
            library.find(curl.free, "curl_free"),
            library.find(curl.strequal, "curl_strequal"),
            library.find(curl.easy_init, "curl_easy_init"),
            library.find(curl.easy_cleanup, "curl_easy_cleanup"),
            library.find(curl.easy_setopt, "curl_easy_setopt"),
            library.find(curl.easy_getinfo, "curl_easy_getinfo"),
            library.find(curl.easy_strerror, "curl_easy_strerror"),
            library.find(curl.easy_escape, "curl_easy_escape"),
            library.find(curl.easy_unescape, "curl_easy_unescape"),
            library.find(curl.slist_append, "curl_slist_append"),
            library.find(curl.slist_free_all, "curl_slist_free_all"),
            library.find(curl.url, "curl_url"),
            library.find(curl.url_cleanup, "curl_url_cleanup"),
            library.find(curl.url_set, "curl_url_set"),
            library.find(curl.url_get, "curl_url_get"),
            library.find(curl.multi_init, "curl_multi_init"),
            library.find(curl.multi_cleanup, "curl_multi_cleanup"),
            library.find(curl.multi_add_handle, "curl_multi_add_handle"),
            library.find(curl.multi_remove_handle, "curl_multi_remove_handle"),
            library.find(curl.multi_perform, "curl_multi_perform"),
            library.find(curl.multi_poll, "curl_multi_poll"),
            library.find(curl.multi_wakeup, "curl_multi_wakeup"),
            library.find(curl.multi_info_read, "curl_multi_info_read"),
        })) {
        return std::nullopt;
    }
    return curl;
}

}  // namespace

const Curl* Curl::find() {
    // The language runs this initialisation once, even when several threads arrive together. A
    // failure is kept as well: later calls return null without another attempt to load.
    static const std::optional<Curl> curl = load();
    return curl ? &*curl : nullptr;
}

}  // namespace qv
