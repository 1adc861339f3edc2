#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"

namespace EngineTests {

// What the probes saw, in order: "a.created a.enabled b.created ...".
class CallLog {
public:
    void Add(const std::string& line) { lines_.push_back(line); }
    std::string Text() const {
        std::string out;
        for (auto& l : lines_) out += (out.empty() ? "" : " ") + l;
        return out;
    }
    // The lines since the last Take.
    std::string Take() {
        std::string out = Text();
        lines_.clear();
        return out;
    }
    std::size_t Size() const { return lines_.size(); }

private:
    std::vector<std::string> lines_;
};

// A component that logs its steps under its label and runs an optional action in each.
class Probe : public Engine::Component {
public:
    std::string label = "p";
    CallLog* log = nullptr;
    bool allowCreation = true;
    // Keyed by step name: "created", "enabled", "disabled", "started", "frame", "late", "destroyed".
    std::map<std::string, std::function<void(Probe&)>> on;
    int frames = 0;

    void OnCreated() override { Step("created"); }
    void OnEnabled() override { Step("enabled"); }
    void OnDisabled() override { Step("disabled"); }
    void OnStarted() override { Step("started"); }
    void OnFrame() override {
        ++frames;
        Step("frame");
    }
    void OnLateFrame() override { Run("late"); }
    void OnDestroyed() override { Step("destroyed"); }
    void OnAppPause(bool paused) override { Step(paused ? "paused" : "resumed"); }
    void OnAppQuit() override { Step("quit"); }

protected:
    bool AllowCreation() override {
        Step("allow");
        return allowCreation;
    }

private:
    void Step(const std::string& name) {
        if (log) log->Add(label + "." + name);
        Run(name);
    }
    void Run(const std::string& name) {
        if (auto it = on.find(name); it != on.end() && it->second) it->second(*this);
    }
};

inline Probe* AddProbe(Engine::Node* node, const std::string& label, CallLog& log,
                       std::function<void(Probe&)> configure = {}) {
    return node->AddComponentWith<Probe>([&](Probe& p) {
        p.label = label;
        p.log = &log;
        if (configure) configure(p);
    });
}

}  // namespace EngineTests
