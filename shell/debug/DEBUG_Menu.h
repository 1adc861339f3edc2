#pragma once

#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "presentation/widgets/AUICloseIfNotSelected.h"

namespace Vornel::DebugMenu {

// One tab of the debug menu: its button and the page it shows.
class DebugMenu {
public:
    void SetIndex(int newIndex) { index = newIndex; }

    Engine::Ref<Engine::Button> tab{};
    Engine::Ref<Engine::Node> container{};
    int index = 0;
};

// The developers' tabbed menu: one page at a time, the first at start. A press outside does not
// close it; its close button does.
class DEBUG_Menu : public Qev::UI::AUICloseIfNotSelected {
public:
    DEBUG_Menu() = default;
    ~DEBUG_Menu() override = default;

    void Open() { GetNode().SetActive(true); }
    void Close() { GetNode().SetActive(false); }
    // Hides every page, then shows the one at newIndex when there is one; the tabs call it.
    void ChangeMenu(int newIndex);
    // The page shown; -1 for none.
    int ShownPage() const { return shown_; }

    std::vector<DebugMenu> debugMenus{};

protected:
    void OnCreated() override;
    void ClickedAway() override {}

private:
    int shown_ = -1;
};

}  // namespace Vornel::DebugMenu
