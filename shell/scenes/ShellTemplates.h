#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameui/GameUiKit.h"
#include "presentation/widgets/GraphicalButton.h"

namespace Vornel::Shell {

// The shell's own pieces, built from the game's kit (GameUiKit) in its look (Theme): the scene
// transition, the screen backdrop, round icon buttons and the art paths the shell's screens use.
// Every shell screen composes these, so a change of style is a change here or in the kit.
class ShellTemplates {
public:
    // The scene loader's full-screen transition: a canvas over everything with the cover its
    // animator fades in ("in") and out ("out").
    static constexpr const char* kSceneTransition = "SceneTransition";
    // The transition's line, under its root; the scene loader writes where it leads.
    static constexpr const char* kSceneTransitionCaption = "Cover/Caption";
    static constexpr int kTransitionSortingOrder = 100;

    struct Art {
        static constexpr const char* kStudioLogo = "Shell/Art/StudioLogo";
        static constexpr const char* kGameMark = "Shell/Art/GameMark";
        static constexpr const char* kCell = "Shell/Art/Cell";
        static constexpr const char* kTrash = "Shell/Art/IconTrash";
        static constexpr const char* kArrowLeft = "Shell/Art/IconArrowLeft";
        static constexpr const char* kArrowRight = "Shell/Art/IconArrowRight";
        static constexpr const char* kDice = "Shell/Art/IconDice";
        static constexpr const char* kSkip = "Shell/Art/IconSkip";
        static constexpr const char* kPlay = "Shell/Art/IconPlay";
        static constexpr const char* kPause = "Shell/Art/IconPause";
        static constexpr const char* kFast = "Shell/Art/IconFast";
        static constexpr const char* kDish = "Shell/Art/IconDish";
        static constexpr const char* kResearch = "Shell/Art/IconResearch";
        static constexpr const char* kHappy = "Shell/Art/IconHappy";
        static constexpr const char* kGear = "Shell/Art/IconGear";
        static constexpr const char* kFreezer = "Shell/Art/IconFreezer";
        static constexpr const char* kMenu = "Shell/Art/IconMenu";
        static constexpr const char* kSuppliers = "Shell/Art/IconSuppliers";
        static constexpr const char* kEquipment = "Shell/Art/IconEquipment";
        static constexpr const char* kTrophy = "Shell/Art/IconTrophy";
        static constexpr const char* kTeam = "Shell/Art/IconTeam";
        static constexpr const char* kClockFace = "Shell/Art/ClockFace";
        static constexpr const char* kHourHand = "Shell/Art/HourHand";
        static constexpr const char* kMinuteHand = "Shell/Art/MinuteHand";
        static constexpr const char* kSquare = "Shell/Art/Square";
        static constexpr const char* kMoon = "Shell/Art/Moon";
    };
    struct Anim {
        static constexpr const char* kSceneTransition = "Shell/Anim/SceneTransition";
        static constexpr const char* kMainMenu = "Shell/Anim/MainMenu";
        static constexpr const char* kLabBorder = "Shell/Anim/LabBorder";
        static constexpr const char* kClockPanel = "Shell/Anim/ClockPanel";
        static constexpr const char* kClockDeadline = "Shell/Anim/ClockDeadline";
        static constexpr const char* kClockProjectPrompt = "Shell/Anim/ClockProjectPrompt";
        static constexpr const char* kBadge = "Shell/Anim/StationBadge";
        static constexpr const char* kHoverText = "Shell/Anim/RoomHoverText";
        static constexpr const char* kSlidingMenu = "Shell/Anim/SlidingMenu";
    };

    ShellTemplates() = delete;

    static void BuildSceneTransition(Engine::Node& root);

    // A screen-space canvas at the reference resolution as a new root node.
    static Engine::Node& MakeCanvas(Engine::World& world, const std::string& name, int sortingOrder);
    // The menus' backdrop over the whole parent: the lab's blues with soft cells drifting about.
    static void Backdrop(Engine::Node& parent);
    // A round button with a flat icon on a coloured disc, diameter at least a tap target.
    static Engine::Button* IconButton(Engine::Node& parent, const std::string& name, const std::string& art,
                                      Engine::Color disc, glm::vec2 position, float diameter);
    // A round icon button with its caption underneath, as in a bar of buttons.
    static Engine::Button* CaptionedIconButton(Engine::Node& parent, const std::string& name, const std::string& art,
                                               const std::string& caption, Engine::Color disc, glm::vec2 position);
    // The same for a slot of the given width in a crowded bar: a smaller disc, and a caption that
    // may take two lines and shrinks a little to stay inside its slot.
    static Engine::Button* SlotIconButton(Engine::Node& parent, const std::string& name, const std::string& art,
                                          const std::string& caption, Engine::Color disc, float slotWidth);
    // A text label with its rectangle placed in one call.
    static Engine::Text* PlacedLabel(Engine::Node& parent, const std::string& name, const std::string& text, UI::TextStyle style,
                                     Engine::Color color, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                                     bool bold = false);
};

}  // namespace Vornel::Shell
