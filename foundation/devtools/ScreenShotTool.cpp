/*
 * Waits for a key press, draws the chosen camera into a texture of its own and writes the pixels
 * as a PNG. The camera is borrowed: its target is swapped for the draw and put back before the
 * result is looked at. A missing camera, a size of zero or less or an empty picture ends the shot
 * silently, while a failed save is logged.
 */
#include "foundation/devtools/ScreenShotTool.h"

#include <ctime>

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/Node.h"
#include "engine/data/Files.h"
#include "engine/input/Input.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "foundation/log/ConsoleLog.h"

namespace Qev {

void ScreenShotTool::OnFrame() {
    if (Engine::Input::GetKeyDown(screenShotButton)) TakeScreenShot();
}

std::string ScreenShotTool::ScreenShotName(int width, int height) {
    const std::time_t now = std::chrono::system_clock::to_time_t(Engine::Application::Now());
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0; 7 March 2024, 09:05:02 at 1920 by 1080 ends in
    // screen_1920x1080_2024-03-07_09-05-02.png.
    return fmt::format("{0}/../screenshots/screen_{1}x{2}_{3:04}-{4:02}-{5:02}_{6:02}-{7:02}-{8:02}.png",
                       Engine::Application::PersistentDataPath(), width, height, local.tm_year + 1900, local.tm_mon + 1,
                       local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

void ScreenShotTool::TakeScreenShot() {
    Engine::Camera* camera = screenShotCam.Get();
    if (camera == nullptr || imageWidth <= 0 || imageHeight <= 0) return;
    Engine::RenderTexture target(imageWidth, imageHeight, "ScreenShot");
    Engine::Ref<Engine::RenderTexture> previous = camera->targetTexture;
    camera->targetTexture = &target;
    Engine::PixelImage pixels;
    const bool drawn = Engine::RenderSystem::Of(camera->GetWorld()).RenderCamera(*camera, &pixels);
    // Put back before any return below: target dies with this call, and the camera must not keep
    // it.
    camera->targetTexture = previous;
    if (!drawn || pixels.IsEmpty()) return;
    // An RGB picture: whatever the camera left see-through is shown solid.
    for (std::size_t i = 3; i < pixels.Bytes().size(); i += 4) pixels.Bytes()[i] = 255;
    const std::string path = ScreenShotName(imageWidth, imageHeight);
    if (!Engine::Files::CreateDirectories(Engine::Files::ParentOf(path)) || !pixels.SavePng(path)) {
        ConsoleLog::Print("Could not save the screen shot at " + path, &LogMessageType::IO);
        return;
    }
    ConsoleLog::Print(fmt::format("Taking Screen Shot at:{0} ", path));
}

}  // namespace Qev
