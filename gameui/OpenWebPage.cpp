/*
 * Reports the asset's name to analytics, then passes its url to the application and returns that
 * call's result unchanged.
 */
#include "gameui/OpenWebPage.h"

#include "engine/core/Application.h"
#include "engine/data/Assets.h"
#include "foundation/analytics/AnalyticsWrapper.h"

namespace Vornel::Util {

ENGINE_REGISTER_ASSET(OpenWebPage);

bool OpenWebPage::OpenUrl() {
    Qev::Analytics::AnalyticsWrapper::SendDesignEventUpdate("WebLinks", GetName());
    return Engine::Application::OpenURL(url);
}

void OpenWebPage::VisitFields(Engine::FieldVisitor& v) { v("url", url); }

}  // namespace Vornel::Util
