/*
 * Turns an input script into a timeline of actions keyed by absolute frame number and replays it
 * through Input's inject calls. Install builds the timeline and injects the first frame; from then
 * on LateFrame queues the coming frame's input, and Render takes the screenshots of the frame just
 * run and drops what has been played. Both hooks count on Time::FrameCount() having moved past the
 * running frame.
 */
#include "engine/input/ScriptPlayer.h"

#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"

namespace Engine {

ScriptPlayer& ScriptPlayer::Install(World& world, const InputScript& script) {
    InputSystem::Install(world);
    auto* player = world.GetSystem<ScriptPlayer>();
    if (!player) player = world.AddSystem(std::make_unique<ScriptPlayer>());
    // The timeline has to exist before the first injection, and that injection is needed because
    // LateFrame only ever queues the frame after its own.
    player->Build(script);
    // Frame numbers count the frames run so far: this is the one about to run.
    player->InjectFrame(Time::FrameCount());
    return *player;
}

void ScriptPlayer::Build(const InputScript& script) {
    // Script frames are relative to this: with a frame count of 100, a command at frame 5 is
    // stored under 105. Actions sharing a frame keep the script's order.
    const auto base = Time::FrameCount();
    auto at = [&](long frame) -> std::vector<Action>& { return timeline_[base + static_cast<std::uint64_t>(frame)]; };
    auto touch = [&](long frame, int finger, TouchPhase phase, glm::vec2 p) {
        Action a;
        a.kind = Action::Kind::Touch;
        a.fingerId = finger;
        a.phase = phase;
        a.position = p;
        at(frame).push_back(a);
    };
    for (const auto& c : script.Commands()) {
        switch (c.kind) {
            case InputScript::Command::Kind::Tap:
                touch(c.frame, c.fingerId, TouchPhase::Began, c.from);
                touch(c.frame + 1, c.fingerId, TouchPhase::Ended, c.from);
                break;
            case InputScript::Command::Kind::Drag:
                touch(c.frame, c.fingerId, TouchPhase::Began, c.from);
                // The last step has t = 1 and lands on the end point. A drag from x = 0 to 100
                // over 4 frames, starting at frame 10, moves to 25, 50, 75 and 100 in frames 11 to
                // 14 and lifts in 15. With 0 frames the loop is skipped, so nothing divides by
                // zero.
                for (long i = 1; i <= c.frames; ++i) {
                    const float t = static_cast<float>(i) / static_cast<float>(c.frames);
                    touch(c.frame + i, c.fingerId, TouchPhase::Moved, c.from + (c.to - c.from) * t);
                }
                touch(c.frame + c.frames + 1, c.fingerId, TouchPhase::Ended, c.to);
                break;
            case InputScript::Command::Kind::Key: {
                Action down;
                down.kind = Action::Kind::Key;
                down.key = c.key;
                down.pressed = true;
                at(c.frame).push_back(down);
                Action up = down;
                up.pressed = false;
                at(c.frame + 1).push_back(up);
                break;
            }
            case InputScript::Command::Kind::Text: {
                Action typed;
                typed.kind = Action::Kind::Text;
                typed.file = c.text;
                at(c.frame).push_back(typed);
                break;
            }
            case InputScript::Command::Kind::Screenshot: {
                Action shot;
                shot.kind = Action::Kind::Screenshot;
                shot.file = c.file;
                at(c.frame).push_back(shot);
                break;
            }
        }
    }
}

// Leaves the entry in the timeline, since Render still needs its screenshots.
void ScriptPlayer::InjectFrame(std::uint64_t frame) {
    auto it = timeline_.find(frame);
    if (it == timeline_.end()) return;
    for (const Action& a : it->second) {
        if (a.kind == Action::Kind::Touch) Input::InjectTouch(a.fingerId, a.phase, a.position);
        if (a.kind == Action::Kind::Key) Input::InjectKey(a.key, a.pressed);
        if (a.kind == Action::Kind::Text) Input::InjectText(a.file);
    }
}

void ScriptPlayer::LateFrame(World& world) {
    (void)world;
    // This frame's input has been read by now; queue the next frame's.
    InjectFrame(Time::FrameCount());
}

void ScriptPlayer::Render(World& world) {
    (void)world;
    auto it = timeline_.find(Time::FrameCount() - 1);
    if (it == timeline_.end()) return;
    for (const Action& a : it->second) {
        if (a.kind != Action::Kind::Screenshot) continue;
        // Stays set once a screenshot has failed, even if later ones succeed.
        if (!RenderSystem::SaveScreenshotOfCurrentWorld(a.file)) failed_ = true;
    }
    // Drops this frame and the ones before it; later entries stay.
    timeline_.erase(timeline_.begin(), std::next(it));
}

}  // namespace Engine
