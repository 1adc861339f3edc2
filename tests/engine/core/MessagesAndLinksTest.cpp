/*
 * Covers two ways the engine hands text on: messages sent to the receivers on one node, and web
 * addresses given to the platform to open. The message test compares what each listener heard. The
 * link test replaces the real opener with one that records, so nothing is launched, and runs a
 * table of addresses through both the check and the open call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Messages.h"
#include "engine/core/World.h"
#include "support/ReportCapture.h"
#include "support/TestWorld.h"

namespace {

class Listener : public Engine::Component, public Engine::IMessageReceiver {
public:
    // Copies the text into a string of its own, because a string_view does not keep the characters
    // it points to alive.
    void OnMessage(std::string_view message) override { heard.emplace_back(message); }
    std::vector<std::string> heard{};
};

TEST(Messages, ReachEveryEnabledReceiverOnTheNodeOnly) {
    Testing::TestWorld tw;
    Engine::Node* node = tw.World().CreateNode("Target");
    auto* first = node->AddComponent<Listener>();
    auto* second = node->AddComponent<Listener>();
    auto* off = node->AddComponent<Listener>();
    auto* child = node->AddChild("Child")->AddComponent<Listener>();
    tw.Step();
    off->SetEnabled(false);
    EXPECT_TRUE(Engine::SendMessage(*node, "OnPointerDown"));
    EXPECT_EQ(first->heard, std::vector<std::string>{"OnPointerDown"});
    EXPECT_EQ(second->heard, std::vector<std::string>{"OnPointerDown"});
    EXPECT_TRUE(off->heard.empty());
    EXPECT_TRUE(child->heard.empty());
    // The result tells whether a receiver was reached, and this node has none.
    EXPECT_FALSE(Engine::SendMessage(*tw.World().CreateNode("Nobody"), "OnPointerDown"));
}

TEST(Links, OnlyPlainHttpsAddressesAreOpened) {
    struct Case {
        const char* url;
        bool opened;
    };
    // Refused are other schemes, an address without a host, one with a space or line break in it,
    // and an empty one.
    const Case cases[] = {{"https://qevstudio.example/privacy", true},
                          {"https://qevstudio.example/a?b=c#d", true},
                          {"http://qevstudio.example/privacy", false},
                          {"javascript:alert(1)", false},
                          {"file:///etc/passwd", false},
                          {"https://", false},
                          {"https://qev studio.example", false},
                          {"https://qevstudio.example/\n--flag", false},
                          {"", false}};
    std::vector<std::string> opened;
    Engine::Application::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    Testing::ReportCapture reports;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(Engine::Application::IsOpenableUrl(c.url), c.opened);
        EXPECT_EQ(Engine::Application::OpenURL(c.url), c.opened);
    }
    // Takes the recorder out before the vector it captured by reference goes out of scope.
    Engine::Application::SetUrlOpener({});
    EXPECT_EQ(opened.size(), 2u);
    // Each address went through both functions, yet the seven refused ones give seven reports, not
    // fourteen.
    EXPECT_EQ(reports.Count("Refused to open"), 7u);
}

}  // namespace
