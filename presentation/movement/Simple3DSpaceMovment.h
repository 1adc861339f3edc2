#pragma once

#include "engine/core/Component.h"
#include "engine/input/KeyCode.h"

namespace Qev::Movement {

// Flies a camera's node with the keypad: 4 and 6 sideways, 8 and 5 up and down in the world, 7
// and 9 closer and further along the view. Of two keys held together the first of the pair wins.
class Simple3DSpaceMovment : public Engine::Component {
public:
    Simple3DSpaceMovment() = default;
    ~Simple3DSpaceMovment() override = default;

    void Movement();

    void OnFrame() override { Movement(); }

    // Units a second.
    float movementSpeed = 5.0f;
    Engine::KeyCode cameraSpaceUp = Engine::KeyCode::Keypad8;
    Engine::KeyCode cameraSpaceDown = Engine::KeyCode::Keypad5;
    Engine::KeyCode cameraSpaceLeft = Engine::KeyCode::Keypad4;
    Engine::KeyCode cameraSpaceRight = Engine::KeyCode::Keypad6;
    Engine::KeyCode cameraSpaceMoveCloser = Engine::KeyCode::Keypad7;
    Engine::KeyCode cameraSpaceMoveFurther = Engine::KeyCode::Keypad9;
};

}  // namespace Qev::Movement
