/*
 * Reads the shell's texts and picture paths from one data asset and checks them once read. The
 * checks only log, so a caller still gets an asset with gaps in it and has to cope with empty
 * lists.
 */
#include "shell/menu/ShellContent.h"

#include "engine/core/Application.h"
#include "engine/data/Assets.h"
#include "foundation/log/ConsoleLog.h"

namespace Vornel::Menu {

ENGINE_REGISTER_ASSET(ShellContent);

// Null is passed on after the error, so callers test the result, as the scene builders do.
ShellContent* ShellContent::Load() {
    auto* content = Engine::Assets::Load<ShellContent>(DATA_LOCATION);
    if (content == nullptr) Qev::ConsoleLog::PrintError("No shell content at " + DATA_LOCATION);
    return content;
}

// The strings are the keys in the stored data; renaming one means renaming it there too.
void ShellContent::VisitFields(Engine::FieldVisitor& v) {
    v("privacyPolicyLink", privacyPolicyLink);
    v("consentTitle", consentTitle);
    v("consentText", consentText);
    v("aboutText", aboutText);
    v("credits", credits);
    v("conceptImages", conceptImages);
    v("forenames", forenames);
    v("surnames", surnames);
}

void ShellContent::OnAfterRead() {
    using Qev::ConsoleLog;
    if (!Engine::Application::IsOpenableUrl(privacyPolicyLink))
        ConsoleLog::PrintError(DATA_LOCATION + ": privacyPolicyLink must be an https:// address");
    if (forenames.empty() || surnames.empty()) ConsoleLog::PrintError(DATA_LOCATION + ": forenames and surnames need entries");
    if (conceptImages.empty()) ConsoleLog::PrintError(DATA_LOCATION + ": the concept gallery needs pictures");
}

}  // namespace Vornel::Menu
