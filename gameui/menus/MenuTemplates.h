#pragma once

#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gameui/GameUiKit.h"
#include "gameui/menus/PopUpMenuEditorController.h"

namespace Vornel::UI {

// The tabbed menus as object templates, all on one frame: a full-screen tap-away area behind a
// rounded panel with its title bar and close button, up to three tabs on a track whose highlight
// slides under the open one, and the pages below. Menus are built shown and close themselves
// before their first frame; scenes put them in the UI canvas's menu layer.
class MenuTemplates {
public:
    static constexpr const char* kCellSelectUI = "CellSelectUI";
    static constexpr const char* kStaffSelectUI = "StaffSelectUI";
    static constexpr const char* kInformationGlossary = "InformationGlossary";
    static constexpr const char* kSupplierUIMenu = "SupplierUIMenu";
    static constexpr const char* kGlossaryTitleButton = "GlossaryTitleButton";
    static constexpr int kCellEntries = 6;
    static constexpr int kStaffRows = 6;

    struct FrameSpec {
        std::string title;
        // None, or two or three captions.
        std::vector<std::string> tabs{};
        glm::vec2 size{984.0f, 1600.0f};
        glm::vec2 position{0.0f, -40.0f};
    };
    struct Frame {
        GameUiKit::Panel panel{};
        Engine::Text* title = nullptr;
        Engine::Button* close = nullptr;
        Engine::Button* tapAway = nullptr;
        Engine::Node* highlight = nullptr;
        std::array<Engine::Node*, 3> tabs{};
        std::array<Engine::Text*, 3> tabCaptions{};
        std::array<Engine::Node*, 3> pages{};
        int tabCount = 0;
    };

    MenuTemplates() = delete;

    // The frame under a template's root (which it stretches over the screen); the menu component
    // goes on the root after it, then Wire.
    static Frame BuildFrame(Engine::Node& root, const FrameSpec& shape);
    // Gives the menu its frame's parts and hooks up the tabs, the close buttons and the highlight;
    // the menu must not have been created yet (templates hold activation).
    static void Wire(PopUpMenuEditorController& menu, const Frame& frame);
    // A muted line across the top of a page; the space it takes.
    static float PageIntro(Engine::Node& page, const std::string& text);
    // One row of a page's list (an offer, an item, a person): a card with a picture, a title and a
    // line under it, and a value pill at its right. The list's layout places it.
    struct ListRow {
        Engine::Node* node = nullptr;
        Engine::Image* picture = nullptr;
        Engine::Text* title = nullptr;
        Engine::Text* detail = nullptr;
        Engine::Text* value = nullptr;
    };
    static ListRow MakeListRow(Engine::Node& list, const std::string& name, const std::string& picture,
                               const std::string& title, const std::string& detail, const std::string& value);
    static constexpr float kListRowHeight = 148.0f;
    // A card that is one big button: a soft face, one shade down while pressed.
    static Engine::Button* CardButton(Engine::Node& node);

    // The cell and staff pickers (kCellSelectUI, kStaffSelectUI) are built beside their screens,
    // in lab/farm/ui and staff/ui, on this frame.
    static void BuildInformationGlossary(Engine::Node& root);
    static void BuildSupplierUIMenu(Engine::Node& root);
    static void BuildGlossaryTitleButton(Engine::Node& root);
};

}  // namespace Vornel::UI
