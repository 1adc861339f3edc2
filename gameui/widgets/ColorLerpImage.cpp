/*
 * Polls the image's fill each frame and tints the image from the colour list. OnFrame passes the
 * fill to FillAmount, which drops repeats and hands a new value to LerpColor.
 */
#include "gameui/widgets/ColorLerpImage.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "foundation/log/ConsoleLog.h"

namespace Vornel::UI {

void ColorLerpImage::OnCreated() { image = GetComponent<Engine::Image>(); }

void ColorLerpImage::OnFrame() {
    if (image) FillAmount(image->FillAmount());
}

void ColorLerpImage::FillAmount(float value) {
    // lastFillAmount starts at -1, outside the 0 to 1 range, so the first fill paints even when it
    // is 0.
    if (value == lastFillAmount) return;
    lastFillAmount = value;
    if (colors.empty()) {
        if (!warned_) Qev::ConsoleLog::PrintWarning("ColorLerpImage on " + GetNode().GetName() + " has no colours; its colour stays");
        warned_ = true;
        return;
    }
    if (image) image->color = LerpColor(colors, value);
}

Engine::Color ColorLerpImage::LerpColor(const std::vector<Engine::Color>& colors, float t) {
    if (colors.empty()) return Engine::Color::White();
    // With three colours and t = 0.75, x is 1.5: low is 1, high is 2 and f is 0.5, halfway between
    // the second and third.
    const float x = static_cast<float>(colors.size() - 1) * std::clamp(t, 0.0f, 1.0f);
    const auto low = static_cast<std::size_t>(std::floor(x));
    const auto high = static_cast<std::size_t>(std::ceil(x));
    const float f = x - std::floor(x);
    const Engine::Color& a = colors[low];
    const Engine::Color& b = colors[std::min(high, colors.size() - 1)];
    return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, a.a + (b.a - a.a) * f};
}

}  // namespace Vornel::UI
