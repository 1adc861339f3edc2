/*
 * Runs an HTTP request through libcurl on a detached worker thread. Start checks the address and
 * headers, then the worker's Run fills a Response and Finish publishes it through an atomic flag.
 * Refusals go straight to Finish on the caller's thread, so a poller handles them like any other
 * finished request. Each request finishes once, and its response must not change afterwards.
 */
#include "engine/services/HttpRequest.h"

#include <mutex>
#include <thread>

#include <curl/curl.h>

namespace Engine {

namespace {

// Runs before the first worker starts, and call_once keeps simultaneous Start calls from
// initialising libcurl twice.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Searching backwards from position 0 can match only at the start, so the rest of the text is not
// scanned.
bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// Header lines are built from these: a line break would smuggle in a header of its own.
bool IsCleanHeaderText(const std::string& text) {
    for (unsigned char c : text)
        if (c == '\r' || c == '\n' || c == 0) return false;
    return true;
}

// libcurl calls this for each chunk, which is not null-terminated, hence the explicit length.
// Returning any other count than it passed would abort the transfer.
std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

}  // namespace

std::shared_ptr<HttpRequest> HttpRequest::Start(Method method, const std::string& url,
                                                const std::map<std::string, std::string>& headers,
                                                const std::string& body, double timeoutSeconds) {
    auto request = std::shared_ptr<HttpRequest>(new HttpRequest());
    const bool schemeOk = (StartsWith(url, "http://") && url.size() > 7) || (StartsWith(url, "https://") && url.size() > 8);
    if (!schemeOk || !IsCleanHeaderText(url)) {
        request->Finish({0, {}, "Refused to request '" + url + "': only http:// and https:// addresses are fetched"});
        return request;
    }
    // A colon in a name would move the point where the line splits into name and value.
    for (const auto& [name, value] : headers)
        if (name.empty() || name.find(':') != std::string::npos || !IsCleanHeaderText(name) || !IsCleanHeaderText(value)) {
            request->Finish({0, {}, "Refused to request '" + url + "': the header '" + name + "' is not a plain header"});
            return request;
        }
    GlobalInit();
    // The thread keeps the request alive until it has answered, whoever else lets go of it.
    std::thread([request, method, url, headers, body, timeoutSeconds] {
        // The lambda holds its own copies, because the references given to Start may be gone by
        // the time this runs.
        request->Run(method, url, headers, body, timeoutSeconds);
    }).detach();
    return request;
}

void HttpRequest::Run(Method method, std::string url, std::map<std::string, std::string> headers, std::string body,
                      double timeoutSeconds) {
    CURL* curl = curl_easy_init();
    if (curl == nullptr) {
        Finish({0, {}, "Could not start an HTTP request"});
        return;
    }
    Response response;
    char errorText[CURL_ERROR_SIZE] = {};
    curl_slist* headerList = nullptr;
    // libcurl copies the string, so the temporary may die at once.
    for (const auto& [name, value] : headers) headerList = curl_slist_append(headerList, (name + ": " + value).c_str());

    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect is therefore delivered as it came: a 302 gives code 302 and, being below 400, no
    // error.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    // Worker threads must not take signals for timeouts.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Covers the whole transfer, connecting included; 2.5 seconds becomes 2500.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000.0));
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
    if (headerList != nullptr) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headerList);
    switch (method) {
        case Method::Get: break;
        case Method::Post:
            curl_easy_setopt(curl, CURLOPT_POST, 1L);
            // libcurl keeps only this pointer, so `body` must live until the transfer ends. The
            // explicit size lets it contain zero bytes.
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
            break;
        case Method::Delete: curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "DELETE"); break;
    }

    const CURLcode result = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.code);
    // A transfer can break after the status line, so an error may come with code 200 and a partial
    // body. The buffer holds the detailed reason, and the generic text fills in when it is empty.
    if (result != CURLE_OK) {
        response.error = errorText[0] != '\0' ? errorText : curl_easy_strerror(result);
    } else if (response.code >= 400) {
        response.error = "HTTP error " + std::to_string(response.code);
    }
    // Freed only now, since the transfer reads the list in place.
    curl_slist_free_all(headerList);
    curl_easy_cleanup(curl);
    Finish(std::move(response));
}

// The response is stored before the flag is released, so a thread that sees IsDone return true
// also sees the complete response.
void HttpRequest::Finish(Response response) {
    response_ = std::move(response);
    done_.store(true, std::memory_order_release);
}

}  // namespace Engine
