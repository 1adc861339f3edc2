#include "foundation/util/HTTPTools.h"

#include "engine/services/HttpRequest.h"

namespace Qev::HTTP {

Engine::Routine HTTPTools::SentHttpPostRequest(std::string url, Headers headers, BodyResponse response) {
    auto request = Engine::HttpRequest::Start(Engine::HttpRequest::Method::Post, url, headers, std::string(2, '\0'));
    // A named predicate that holds no ownership: a temporary in the awaited expression is freed twice
    // by this compiler's coroutines.
    Engine::HttpRequest* pending = request.get();
    const auto done = [pending] { return pending->IsDone(); };
    co_await Engine::WaitUntil(done);
    const Engine::HttpRequest::Response& answer = request->GetResponse();
    if (response) response(answer.body, answer.error);
}

Engine::Routine HTTPTools::SentHttpDeleteRequest(std::string url, Headers headers, CodeResponse response) {
    auto request = Engine::HttpRequest::Start(Engine::HttpRequest::Method::Delete, url, headers);
    // A named predicate that holds no ownership: a temporary in the awaited expression is freed twice
    // by this compiler's coroutines.
    Engine::HttpRequest* pending = request.get();
    const auto done = [pending] { return pending->IsDone(); };
    co_await Engine::WaitUntil(done);
    const Engine::HttpRequest::Response& answer = request->GetResponse();
    if (response) response(static_cast<std::int64_t>(answer.code), answer.error);
}

}  // namespace Qev::HTTP
