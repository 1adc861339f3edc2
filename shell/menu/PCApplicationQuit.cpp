/*
 * Polls Escape each frame and quits when it goes down.
 */
#include "shell/menu/PCApplicationQuit.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"

void PCApplicationQuit::OnFrame() {
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) Engine::Application::Quit();
}
