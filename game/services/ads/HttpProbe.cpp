/*
 * Runs one curl transfer on its own thread and hands the outcome back through atomic flags. The
 * constructor starts the worker, Run performs the request, and the destructor raises the cancel
 * flag that curl's progress callback polls, then joins.
 */
#include "game/services/ads/HttpProbe.h"

#include <curl/curl.h>

#include <mutex>

namespace game {

namespace {

// Claiming all the bytes matters: a smaller count makes curl end the transfer with a write error.
size_t DiscardBody(char*, size_t size, size_t count, void*) { return size * count; }

// A non-zero return makes curl abort, so a cancelled probe ends as a failure.
int AbortWhenCancelled(void* cancelled, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(cancelled)->load() ? 1 : 0;
}

void InitCurlOnce() {
    // libcurl's global set-up is not thread-safe: it runs once, on the thread that makes the first probe.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

HttpProbe::HttpProbe(std::string address, double timeoutSeconds) {
    InitCurlOnce();
    // curl takes whole milliseconds: 2.5 s becomes 2500, and fractions of a millisecond are cut
    // off.
    const long timeoutMilliseconds = static_cast<long>(timeoutSeconds * 1000.0);
    _worker = std::thread([this, address = std::move(address), timeoutMilliseconds]() mutable {
        Run(std::move(address), timeoutMilliseconds);
    });
}

HttpProbe::~HttpProbe() {
    _cancelled = true;
    Wait();
}

void HttpProbe::Wait() {
    if (_worker.joinable()) _worker.join();
}

void HttpProbe::Run(std::string address, long timeoutMilliseconds) {
    CURL* curl = curl_easy_init();
    if (!curl) {
        _done = true;
        return;
    }
    curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMilliseconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMilliseconds);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &DiscardBody);
    // curl calls the progress callback only while NOPROGRESS is off; without this line cancelling
    // would have no effect.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &AbortWhenCancelled);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &_cancelled);
    const CURLcode result = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    // Stored before _done, so a reader that sees Done() also sees the final result.
    _succeeded = result == CURLE_OK;
    _done = true;
}

}  // namespace game
