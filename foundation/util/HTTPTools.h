#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/core/Routine.h"

namespace Qev::HTTP {

// Two HTTP requests as timed routines for the caller to start: the routine waits, frame by frame,
// for the request running on its own thread, then calls the response once on the main thread.
// The error text is empty when the request went through and the server answered below 400.
class HTTPTools {
public:
    using Headers = std::map<std::string, std::string>;
    using BodyResponse = std::function<void(const std::string& body, const std::string& error)>;
    using CodeResponse = std::function<void(std::int64_t code, const std::string& error)>;

    HTTPTools() = delete;

    // The body is two zero bytes.
    static Engine::Routine SentHttpPostRequest(std::string url, Headers headers, BodyResponse response);
    static Engine::Routine SentHttpDeleteRequest(std::string url, Headers headers, CodeResponse response);
};

}  // namespace Qev::HTTP
