/*
 * Tests the HTTP helpers against a real socket on loopback. A small server thread takes one
 * request, stores its raw bytes and sends back a canned reply. The test starts a request as a
 * routine on a component, then steps frames until the callback has set its flag. After that it
 * compares what the callback was given with what the server received. The last test needs no
 * server, as each of its requests is expected to fail.
 */
#include "foundation/util/HTTPTools.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

#include "support/TestWorld.h"

namespace {

using Qev::HTTP::HTTPTools;

// A listener on loopback that answers one request with a fixed reply and keeps what it was sent.
class OneShotServer {
public:
    // The socket is bound and listening before the thread starts, so a client may connect as soon
    // as the constructor returns, even if accept has not been reached yet.
    explicit OneShotServer(std::string reply) : reply_(std::move(reply)) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port; getsockname then reads back which one it was,
        // for use in Url.
        address.sin_port = 0;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        socklen_t length = sizeof(address);
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        ::listen(fd_, 1);
        thread_ = std::thread([this] { Serve(); });
    }
    // If no request ever came, the thread is still blocked in accept. On Linux the shutdown makes
    // that call return, so the join can finish. The join has to come before the members go,
    // because the thread uses them.
    ~OneShotServer() {
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        if (thread_.joinable()) thread_.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    // Only once the reply went out.
    const std::string& Received() const { return received_; }

private:
    void Serve() {
        const int client = ::accept(fd_, nullptr, nullptr);
        // Reached when the listener is shut down without a client.
        if (client < 0) return;
        char buffer[4096];
        // Headers, then as many body bytes as they announce.
        while (true) {
            // TCP may split the request anywhere, so the bytes are collected and the whole text is
            // examined again after each read. Zero or less means the peer closed or the read
            // failed.
            const ssize_t n = ::recv(client, buffer, sizeof(buffer), 0);
            if (n <= 0) break;
            received_.append(buffer, static_cast<std::size_t>(n));
            const auto end = received_.find("\r\n\r\n");
            if (end == std::string::npos) continue;
            std::size_t body = 0;
            // 16 is the length of the searched text including its space, so the number starts
            // right after it. Without that header the body counts as empty.
            if (const auto at = received_.find("Content-Length: "); at != std::string::npos)
                body = std::stoul(received_.substr(at + 16));
            // The 4 skips the blank line that ends the headers. With the header end found at 100
            // and a 2-byte body, reading stops once 106 bytes are in. Replying earlier could cut
            // off a body still on its way.
            if (received_.size() >= end + 4 + body) break;
        }
        ::send(client, reply_.data(), reply_.size(), 0);
        ::close(client);
    }

    std::string reply_;
    int fd_ = -1;
    int port_ = 0;
    std::string received_;
    std::thread thread_;
};

class HTTPToolsTest : public ::testing::Test {
protected:
    // Steps frames (and lets the request's thread run) until the response came, a few seconds at most.
    template <class Done>
    void StepUntil(Done done) {
        // The sleep gives the request's own thread real time to work, since stepping frames alone
        // could use up all 3000 turns before the reply arrives.
        for (int i = 0; i < 3000 && !done(); ++i) {
            tw.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A failed ASSERT leaves only this helper; the calling test goes on with its own checks.
        ASSERT_TRUE(done());
    }
    Testing::TestWorld tw;
    // Must follow the world, whose node it is created on. It hosts the request routines.
    Engine::Component* runner = tw.World().CreateNode("Runner")->AddComponent<Engine::Component>();
};

TEST_F(HTTPToolsTest, APostSendsItsHeadersAndTwoZeroBytesAndHandsBackTheBody) {
    OneShotServer server("HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello");
    bool answered = false;
    std::string body, error;
    // The callback writes to locals by reference, so the test has to wait for it before they go
    // out of scope.
    runner->StartRoutine(HTTPTools::SentHttpPostRequest(server.Url("/scores"), {{"X-Game", "Vornel"}},
                                                        [&](const std::string& b, const std::string& e) {
                                                            answered = true;
                                                            body = b;
                                                            error = e;
                                                        }));
    StepUntil([&] { return answered; });
    EXPECT_EQ(body, "hello");
    EXPECT_EQ(error, "");
    // A backward search limited to position 0 tests whether the text starts with the request line.
    EXPECT_EQ(server.Received().rfind("POST /scores HTTP/1.1\r\n", 0), 0u);
    EXPECT_NE(server.Received().find("X-Game: Vornel\r\n"), std::string::npos);
    // The length is given explicitly because a plain literal of zero bytes would be read as an
    // empty string.
    EXPECT_EQ(server.Received().substr(server.Received().size() - 2), std::string(2, '\0'));
}

TEST_F(HTTPToolsTest, ADeleteHandsBackTheCodeAndAnErrorForAnErrorCode) {
    OneShotServer server("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    bool answered = false;
    std::int64_t code = 0;
    std::string error;
    runner->StartRoutine(HTTPTools::SentHttpDeleteRequest(server.Url("/save/3"), {}, [&](std::int64_t c, const std::string& e) {
        answered = true;
        code = c;
        error = e;
    }));
    StepUntil([&] { return answered; });
    // An error status still delivers its code, next to the error text.
    EXPECT_EQ(code, 404);
    EXPECT_EQ(error, "HTTP error 404");
    EXPECT_EQ(server.Received().rfind("DELETE /save/3 HTTP/1.1\r\n", 0), 0u);
}

TEST_F(HTTPToolsTest, ARefusedConnectionAndUnsafeRequestsGiveAClearError) {
    // A port that was just free and is closed again: the connection is refused.
    int port = 0;
    {
        // Bind and read back the port the system chose, then close the socket without listening on
        // it.
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        socklen_t length = sizeof(address);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        ::close(fd);
    }
    struct Case {
        std::string url;
        HTTPTools::Headers headers;
        std::string error;
    };
    // The first fragment leaves out its initial letter so that it matches the word with or without
    // a capital. The third request carries a line break in a header value, which would begin a
    // second header line if it were sent as given.
    const Case cases[] = {{"http://127.0.0.1:" + std::to_string(port) + "/", {}, "onnect"},
                          {"file:///etc/passwd", {}, "only http:// and https://"},
                          {"http://127.0.0.1:1/", {{"X-Game", "a\r\nX-Other: b"}}, "not a plain header"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        bool answered = false;
        // Starts as a non-empty marker, so the empty body checked below must have come from the
        // callback.
        std::string body = "unset", error;
        runner->StartRoutine(HTTPTools::SentHttpPostRequest(c.url, c.headers, [&](const std::string& b, const std::string& e) {
            answered = true;
            body = b;
            error = e;
        }));
        StepUntil([&] { return answered; });
        EXPECT_EQ(body, "");
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

}  // namespace
