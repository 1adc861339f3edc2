/*
 * Routes touches to gestures through owned_, which remembers from frame to frame which finger
 * belongs to which gestures and which layer picked it. BeforeFrame copies the input, cancels
 * gestures whose layer went off, lands new touches by raycast, runs each gesture once, and then
 * prunes owned_. The order matters: lifted fingers must reach their gestures before their entries
 * are erased.
 */
#include "engine/input/GestureSystem.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/ScratchVector.h"
#include "engine/input/Gesture.h"
#include "engine/input/InputSystem.h"
#include "engine/input/TouchLayer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"

namespace Engine {

namespace {
// The layer is null when the reference held in owned_ no longer resolves, which counts as switched
// off.
bool IsOn(const TouchLayer* layer, const World& world) {
    return layer && layer->IsActiveAndEnabled() && &layer->GetWorld() == &world;
}

// The gestures of the first node, from the collider's up, that has any.
std::vector<Ref<Gesture>> GesturesFor(Collider& collider) {
    // Disabled gestures do not count: a node with nothing but disabled ones is passed over and the
    // search goes on to its parent.
    std::vector<Ref<Gesture>> out;
    for (Node* node = &collider.GetNode(); node && out.empty(); node = node->Parent())
        for (Gesture* g : node->GetComponents<Gesture>())
            if (g->IsActiveAndEnabled()) out.emplace_back(g);
    return out;
}
}  // namespace

GestureSystem& GestureSystem::Install(World& world) {
    InputSystem::Install(world);
    if (auto* existing = world.GetSystem<GestureSystem>()) return *existing;
    return *world.AddSystem(std::make_unique<GestureSystem>());
}

GestureSystem* GestureSystem::Current() {
    World* world = World::TryCurrent();
    return world ? world->GetSystem<GestureSystem>() : nullptr;
}

GestureSystem::Picked GestureSystem::PickThroughLayers(glm::vec2 screenPoint) {
    Picked best;
    World* world = World::TryCurrent();
    if (!world) return best;
    // The camera drawn last is in front: it picks first (equal depths in the order enabled).
    ScratchVector<TouchLayer*> layers;
    for (TouchLayer* layer : TouchLayer::Enabled()) {
        if (!IsOn(layer, *world) || !layer->GetCamera()) continue;
        // Insertion sort by falling depth. The strict comparison keeps equals in enabled order:
        // depths 0, 2, 0 become 2, first 0, second 0.
        auto at = layers->end();
        while (at != layers->begin() && (*(at - 1))->GetCamera()->depth < layer->GetCamera()->depth) --at;
        layers->insert(at, layer);
    }
    for (TouchLayer* layer : *layers) {
        Camera* camera = layer->GetCamera();
        if (!camera->PixelRect().Contains(screenPoint)) continue;
        const Ray ray = camera->ScreenPointToRay(screenPoint);
        // Far 100 and near 1 give a reach of 99; the clamp keeps it from going negative when the
        // planes are swapped.
        const float reach = std::max(0.0f, camera->farClipPlane - camera->nearClipPlane);
        RaycastHit hit;
        const bool hit3D = Physics::Raycast(ray, hit, reach, layer->layerMask);
        const RaycastHit2D hit2D = Physics2D::GetRayIntersection(ray, reach, layer->layerMask);
        // A camera that sees no collider here lets the touch through to the next one behind it.
        if (!hit3D && !hit2D) continue;
        // The nearer hit wins and a tie goes to 3D: 2D at 3 against 3D at 5 picks the 2D collider,
        // 5 against 5 the 3D one.
        best.collider = hit2D && (!hit3D || hit2D.distance < hit.distance) ? static_cast<Collider*>(hit2D.collider)
                                                                          : hit.collider;
        best.camera = camera;
        best.layer = layer;
        return best;
    }
    return best;
}

Collider* GestureSystem::Pick(glm::vec2 screenPoint, Camera** camera) {
    const Picked picked = PickThroughLayers(screenPoint);
    // Written on a miss too, as null, so the caller's old value does not survive.
    if (camera) *camera = picked.camera;
    return picked.collider;
}

// A touch that is refused, hits nothing or finds no gesture leaves no entry in owned_. As landing
// is tried only in the Began phase, sliding onto a collider later does not start a gesture.
void GestureSystem::Land(const Touch& touch, glm::vec2 screenPoint) {
    if (filter_ && !filter_(touch)) return;
    const Picked picked = PickThroughLayers(screenPoint);
    if (!picked.collider) return;
    auto gestures = GesturesFor(*picked.collider);
    if (gestures.empty()) return;
    for (auto& g : gestures) g->GiveTouch(touch.fingerId, picked.camera);
    owned_.push_back(Owned{touch.fingerId, picked.layer, std::move(gestures), screenPoint});
}

void GestureSystem::BeforeFrame(World& world) {
    InputSystem* input = world.GetSystem<InputSystem>();
    // A copy: landing a touch runs outside code. Into a kept buffer, so no allocation once warm.
    auto& touches = touches_;
    touches.clear();
    // Without an input system the list stays empty, and touches still owned are then handled as
    // lost below.
    if (input) touches.assign(input->Touches().begin(), input->Touches().end());

    // A touch layer switched off takes its touches away.
    for (auto it = owned_.begin(); it != owned_.end();) {
        if (IsOn(it->layer.Get(), world)) {
            ++it;
            continue;
        }
        // The entry is taken out before Cancel raises events, so listeners run when the touch is
        // no longer owned. Cancel drops the gesture's other fingers as well; their entries are
        // cleared up by the pruning at the end.
        auto gestures = std::move(it->gestures);
        it = owned_.erase(it);
        for (auto& g : gestures)
            if (Gesture* gesture = g.Get()) gesture->Cancel();
    }

    for (const Touch& t : touches) {
        if (t.phase != TouchPhase::Began) continue;
        // A finger that still has an entry is not landed twice.
        const bool known = std::any_of(owned_.begin(), owned_.end(), [&](const Owned& o) { return o.fingerId == t.fingerId; });
        if (!known) Land(t, Input::ToScreenPoint(t.position));
    }

    // Each gesture once, with every touch it holds.
    auto& order = order_;
    // Gathered before any recognition runs, because two fingers on one gesture must arrive in a
    // single Process call, not in two.
    order.clear();
    for (const Owned& o : owned_)
        for (const auto& g : o.gestures)
            if (g && std::find(order.begin(), order.end(), g) == order.end()) order.push_back(g);

    for (auto& ref : order) {
        Gesture* gesture = ref.Get();
        // Checked again here, since a listener of an earlier gesture may have destroyed or
        // disabled this one.
        if (!gesture || !gesture->IsActiveAndEnabled()) continue;
        auto& mine = mine_;
        mine.clear();
        for (Owned& o : owned_) {
            // An earlier listener may have made this gesture let go of its touches; mine then
            // stays empty and Process returns at once.
            if (!gesture->HasTouch(o.fingerId)) continue;
            GestureTouch gt;
            gt.fingerId = o.fingerId;
            auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == o.fingerId; });
            if (it == touches.end()) {
                // The finger vanished without an end (a new world state): treat it as lost.
                gt.position = gt.previousPosition = o.last;
                // Both positions are the last known one, so the loss does not look like movement.
                gt.cancelled = true;
            } else {
                gt.position = Input::ToScreenPoint(it->position);
                // A landing finger may already have moved within the frame, so its start is the
                // previous point. Otherwise the delta is taken off: x 120 with delta 5 gives 115,
                // before conversion to screen points.
                gt.previousPosition = it->phase == TouchPhase::Began ? Input::ToScreenPoint(it->startPosition)
                                                                     : Input::ToScreenPoint(it->position - it->deltaPosition);
                gt.began = it->phase == TouchPhase::Began;
                gt.ended = it->phase == TouchPhase::Ended;
                gt.cancelled = it->phase == TouchPhase::Canceled;
            }
            mine.push_back(gt);
        }
        gesture->Process(mine);
    }

    // Runs after all gestures have had the frame, so an ended or vanished finger is reported to
    // them once before its entry goes.
    for (auto it = owned_.begin(); it != owned_.end();) {
        auto t = std::find_if(touches.begin(), touches.end(), [&](const Touch& x) { return x.fingerId == it->fingerId; });
        if (t == touches.end() || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) {
            it = owned_.erase(it);
            continue;
        }
        // Kept for the next frame, in case the finger is missing from the input by then.
        it->last = Input::ToScreenPoint(t->position);
        // A gesture that was reset has released the finger. When none still holds it the entry
        // goes, although the finger may still be down.
        std::erase_if(it->gestures, [&](const Ref<Gesture>& g) { return !g || !g->HasTouch(it->fingerId); });
        if (it->gestures.empty()) {
            it = owned_.erase(it);
            continue;
        }
        ++it;
    }

    // Lets go of the references but keeps the buffer's capacity. The event comes last, when owned_
    // is already settled for this frame.
    order.clear();
    frameFinished.Raise();
}

}  // namespace Engine
