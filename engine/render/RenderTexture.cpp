/*
 * Sets a render target's name and size; resizing to the size it already has returns early.
 */
#include "engine/render/RenderTexture.h"

namespace Engine {

RenderTexture::RenderTexture(int width, int height, std::string name) {
    SetName(std::move(name));
    SetSizeOnly(width, height);
}

void RenderTexture::Resize(int width, int height) {
    if (width == Width() && height == Height()) return;
    SetSizeOnly(width, height);
}

}  // namespace Engine
