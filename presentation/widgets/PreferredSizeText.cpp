/*
 * Fits the rectangle's height to the text's preferred height, looking the rectangle up when none
 * is set.
 */
#include "presentation/widgets/PreferredSizeText.h"

namespace Qev::UI {

void PreferredSizeText::SetLayoutVertical() {
    if (!rect) rect = &GetRectTransform();
    rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, PreferredHeight());
}

}  // namespace Qev::UI
