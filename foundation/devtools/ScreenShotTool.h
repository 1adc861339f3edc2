#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Camera.h"

namespace Qev {

// A developer key that saves what a camera sees as a PNG of a fixed size, under the data
// folder's "../screenshots/" (made when missing), named by size and the local time to the
// second: two shots in one second share the name, the second replacing the first.
class ScreenShotTool : public Engine::Component {
public:
    ScreenShotTool() = default;
    ~ScreenShotTool() override = default;

    void TakeScreenShot();
    static std::string ScreenShotName(int width, int height);

    int imageWidth = 1920;
    int imageHeight = 1080;
    Engine::Ref<Engine::Camera> screenShotCam{};
    Engine::KeyCode screenShotButton = Engine::KeyCode::Equals;

protected:
    void OnFrame() override;
};

}  // namespace Qev
