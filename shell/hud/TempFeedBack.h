#pragma once

#include <string>

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "foundation/singleton/Singleton.h"

// A throw-away feedback test: each call drops a copy of the feedback template somewhere along its
// node, showing blood, a cell or feed. Nothing in the game calls it. Global, as the small scene
// helpers are.
class TempFeedBack : public Qev::Singleton<TempFeedBack> {
public:
    TempFeedBack() = default;
    ~TempFeedBack() override = default;

    void BloodSpriteMade();
    void CellSpriteMade();
    void FeedSpriteMade();
    // A copy of the template as a child, moved sideways by a whole number in [-300, 300); none
    // without a template.
    Engine::Node* CreateThing();

    Engine::Ref<Engine::Sprite> bloodSprite{};
    Engine::Ref<Engine::Sprite> cellSprite{};
    Engine::Ref<Engine::Sprite> feedSprite{};
    // The registered template to copy.
    std::string feedbackObject{};

private:
    void Show(Engine::Sprite* sprite);
};
