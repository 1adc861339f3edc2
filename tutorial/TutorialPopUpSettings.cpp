/*
 * Registers the popup settings as a loadable asset and names the fields of the settings and their
 * pages for the visitor.
 */
#include "tutorial/TutorialPopUpSettings.h"

#include "engine/data/Assets.h"

namespace Vornel::Tutorial {

ENGINE_REGISTER_ASSET(TutorialPopUpSettings);

void TutorialPageObjects::VisitFields(Engine::FieldVisitor& v) {
    v("image", image);
    v("bulletPoints", bulletPoints);
}

void TutorialPopUpSettings::VisitFields(Engine::FieldVisitor& v) {
    v("title", title);
    v("pages", pages);
}

}  // namespace Vornel::Tutorial
