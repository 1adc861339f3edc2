#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <string>

namespace Engine {

// One HTTP request, run on a worker thread so the frame never waits on the network; the main
// thread polls IsDone and then reads the response. Only http:// and https:// addresses are
// fetched (no file:// or other schemes, no redirects), and every request ends within its timeout.
class HttpRequest {
public:
    enum class Method { Get, Post, Delete };

    struct Response {
        // The HTTP status; 0 when no answer came.
        long code = 0;
        std::string body{};
        // Empty when the request went through and the server answered below 400.
        std::string error{};
    };

    static constexpr double kDefaultTimeoutSeconds = 10.0;

    // Starts the request at once. A bad address or header is refused without a thread: the
    // request is done, with the reason as its error.
    static std::shared_ptr<HttpRequest> Start(Method method, const std::string& url,
                                              const std::map<std::string, std::string>& headers,
                                              const std::string& body = {},
                                              double timeoutSeconds = kDefaultTimeoutSeconds);

    bool IsDone() const { return done_.load(std::memory_order_acquire); }
    // Only once IsDone.
    const Response& GetResponse() const { return response_; }

private:
    void Run(Method method, std::string url, std::map<std::string, std::string> headers, std::string body,
             double timeoutSeconds);
    void Finish(Response response);

    std::atomic<bool> done_{false};
    Response response_{};
};

}  // namespace Engine
