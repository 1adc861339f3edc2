#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"

namespace Vornel::Menu {

// The concept gallery: one picture at a time; a tap on it shows the next, after the last the first.
class ScrollThroughImages : public Engine::Component, public Engine::IPointerClickHandler {
public:
    ScrollThroughImages() = default;
    ~ScrollThroughImages() override = default;

    void ShowNext();
    void OnPointerClick(Engine::PointerEventData& eventData) override;

    std::vector<Engine::Ref<Engine::Sprite>> images{};
    Engine::Ref<Engine::Image> image{};
    int currentImage = 0;

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    void Show();
};

}  // namespace Vornel::Menu
