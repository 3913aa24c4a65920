// platform/net/HttpGet.cpp
#include "platform/net/HttpGet.h"

#include <mutex>
#include <utility>

#include <curl/curl.h>

namespace platform {

namespace {

// Runs one GET on its own thread and publishes the outcome through an atomic flag. The constructor
// prepares libcurl and starts the worker; run() fills a local result, stores it and only then
// raises m_done. A reader that has seen done() hold therefore sees the whole result.
constexpr long kMaxRedirects = 5;

// The body is not wanted: only whether an answer came, and its status.
std::size_t dropBody(char* /*data*/, std::size_t size, std::size_t count, void* /*user*/) {
    // Claiming fewer bytes than were handed over would make libcurl abort the transfer with a
    // write error.
    return size * count;
}

void initialiseCurlOnce() {
    static std::once_flag s_once;
    // Global set-up happens before the first worker starts, so no two requests race through it.
    std::call_once(s_once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

HttpGet::HttpGet(std::string url, std::int32_t timeoutSeconds) {
    initialiseCurlOnce();
    m_worker =
        std::thread([this, url = std::move(url), timeoutSeconds] { run(url, timeoutSeconds); });
}

HttpGet::~HttpGet() {
    // The worker writes to this object's members, so they must outlive it.
    m_worker.join();
}

void HttpGet::run(std::string url, std::int32_t timeoutSeconds) {
    HttpResult result;
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = "the HTTP client could not start";
    } else {
        char errorText[CURL_ERROR_SIZE] = {};
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(timeoutSeconds));
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // a worker thread: no alarm signals
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, dropBody);
        const CURLcode code = curl_easy_perform(curl);
        if (code != CURLE_OK) {
            // The buffer can stay empty on failure, so the code's general text stands in; kind
            // keeps its NETWORK_ERROR default.
            result.error = errorText[0] != '\0' ? errorText : curl_easy_strerror(code);
        } else {
            long status = 0;
            curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
            result.status = status;
            // Redirects are followed, so this is the last answer's status: 204 succeeds, 404 is an
            // HTTP_ERROR.
            if (status >= 400) {
                result.kind = HttpResult::Kind::HTTP_ERROR;
                result.error = "HTTP status " + std::to_string(status);
            } else {
                result.kind = HttpResult::Kind::SUCCESS;
            }
        }
        curl_easy_cleanup(curl);
    }
    m_result = std::move(result);
    m_done.store(true, std::memory_order_release);
}

}  // namespace platform
