/*
 * Ties libcurl's global set-up and clean-up to one function-local static, so repeated calls do
 * nothing more.
 */
#include "platform/net/CurlHandle.h"

namespace platform::curl {

void ensureGlobalInit() {
    struct Global {
        Global() { curl_global_init(CURL_GLOBAL_DEFAULT); }
        ~Global() { curl_global_cleanup(); }
        Global(const Global&) = delete;
        Global& operator=(const Global&) = delete;
    };
    static const Global global;
}

} // namespace platform::curl
