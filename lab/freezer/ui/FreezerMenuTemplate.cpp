// The freezer menu of the menu bar, on the menus' shared frame: IN STOCK lists every cell type
// with its frozen count, counted up each time the menu opens; DISCOVERED shows a tile per type
// that follows the freezer as it changes, locked until the type is first frozen.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "gameui/GameUiKit.h"
#include "gameui/GameUiTemplates.h"
#include "gameui/Theme.h"
#include "gameui/menus/ClosedAtStart.h"
#include "gameui/menus/MenuTemplates.h"
#include "base/scenes/LabSceneParts.h"
#include "lab/farm/BaseCellData.h"
#include "lab/freezer/ui/FreezerCellUI.h"
#include "lab/freezer/ui/FreezerMenuTemplate.h"
#include "lab/freezer/ui/FreezerUI.h"
#include "presentation/widgets/IntSlidingNumberText.h"

namespace Vornel::Lab {

namespace {

using Engine::Node;
using Engine::RectTransform;
using Engine::TextAlignment;
using Kit = UI::GameUiKit;
using UI::MenuTemplates;
using UI::TextStyle;
namespace Theme = UI::Theme;

constexpr const char* kLockArt = "Farm/UI/Art/IconLock";
constexpr glm::vec2 kCentre{0.5f, 0.5f};

// The types a player can keep frozen, stem cells first, then in key order.
std::vector<Farm::BaseCellData*> FreezableTypes() {
    std::vector<Farm::BaseCellData*> all = Engine::Assets::LoadAll<Farm::BaseCellData>(Farm::BaseCellData::DATA_LOCATION);
    // Null pointers and the types CELL_Unknown and CELL_NULL go first, so the sort and both pages
    // can use each pointer without a test.
    std::erase_if(all, [](const Farm::BaseCellData* c) {
        return c == nullptr || c->attachedEnum == Farm::BaseCellDataEnum::CELL_Unknown ||
               c->attachedEnum == Farm::BaseCellDataEnum::CELL_NULL;
    });
    // Stem cells are set apart before the enum order applies: when one side is Stem, aStem and
    // bStem differ and aStem is the answer. Two stem entries fall through to equal enum values and
    // compare as false, as a strict ordering needs.
    std::stable_sort(all.begin(), all.end(), [](const Farm::BaseCellData* a, const Farm::BaseCellData* b) {
        const bool aStem = a->attachedEnum == Farm::BaseCellDataEnum::CELL_Stem;
        const bool bStem = b->attachedEnum == Farm::BaseCellDataEnum::CELL_Stem;
        if (aStem != bStem) return aStem;
        return a->attachedEnum < b->attachedEnum;
    });
    return all;
}

// Makes one row per type and records its parts in freezerEntries, in the order of types. The texts
// in the row are starting values; the entry is what gives FreezerUI access to them.
void BuildStockPage(Node& page, FreezerUI& freezerUI, const std::vector<Farm::BaseCellData*>& types) {
    const float intro = MenuTemplates::PageIntro(page, "Frozen cells keep for as long as you need them.");
    RectTransform& list = Kit::Fill(page, "Rows", 0.0f, 0.0f, 0.0f, intro);
    auto* layout = list.GetNode().AddComponent<Engine::VerticalLayoutGroup>();
    layout->spacing = 12.0f;
    layout->childAlignment = Engine::ChildAlignment::UpperCenter;
    // Without forced expansion the rows keep their own size and gather at the top, however few
    // there are.
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    for (Farm::BaseCellData* type : types) {
        MenuTemplates::ListRow row =
            MenuTemplates::MakeListRow(list.GetNode(), type->GetName(), Theme::Art::kIconCells, "???", "cells in the freezer", "0");
        // The sliding number sits on the same node as the row's value text and is given that text
        // to write to; the entry below keeps the sliding number, not the text.
        auto* count = row.value->GetNode().AddComponentWith<Qev::UI::IntSlidingNumberText>(
            [&](Qev::UI::IntSlidingNumberText& t) { t.numberText = row.value; });
        FreezerUI::FreezerEntry entry;
        entry.cellType = type;
        entry.baseEntryTransform = row.node;
        entry.cellImage = row.picture;
        entry.cellNameText = row.title;
        entry.cellCountText = count;
        freezerUI.freezerEntries.push_back(entry);
    }
}

// Stacks two faces over the whole tile, Discovered and Locked, and hands both to a FreezerCellUI,
// which shows one at a time.
void BuildTile(Node& grid, Farm::BaseCellData& type) {
    Node& tile = *grid.AddChild(type.GetName());
    RectTransform::Of(tile);
    auto* face = tile.AddComponent<Engine::Image>();
    face->sprite = Kit::Art(Theme::Art::kButton);
    face->type = Engine::Image::Type::Sliced;
    face->color = Theme::kPanelAlt;
    face->raycastTarget = false;

    RectTransform& known = Kit::Fill(tile, "Discovered");
    Engine::Image* disc = Kit::Icon(known.GetNode(), "PictureDisc", Theme::Art::kCircle, {0.0f, 40.0f}, 150.0f);
    disc->color = Theme::kPanel;
    // A general cell icon until FreezerCellUI puts in the type's own sprite. It hangs under the
    // disc's node, so it moves along with the disc.
    Engine::Image* picture = Kit::Icon(disc->GetNode(), "Picture", Theme::Art::kIconCells, {0.0f, 0.0f}, 118.0f);
    Engine::Text* name = Kit::Label(known.GetNode(), "Name", type.DisplayName(), TextStyle::Heading, Theme::kInk);
    name->GetRectTransform().Set({0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 56.0f}, {400.0f, 56.0f});
    // Kept on one line and sized between the label and heading sizes, so a long name shrinks
    // instead of breaking.
    name->wrap = false;
    name->bestFit = true;
    name->minSize = Theme::kLabelSize;
    name->maxSize = Theme::kHeadingSize;
    Engine::Text* count = Kit::Label(known.GetNode(), "Count", "0", TextStyle::Label, Theme::kPrimary, TextAlignment::MiddleRight);
    count->fontStyle = Engine::FontStyle::Bold;
    count->wrap = false;
    // Pinned by its right edge at -40 while the word beside it starts at -30, which leaves a gap
    // of 10; with right alignment the digits grow to the left and the word stays put.
    count->GetRectTransform().Set({0.5f, 0.0f}, {0.5f, 0.0f}, {1.0f, 0.5f}, {-40.0f, 30.0f}, {160.0f, 40.0f});
    Engine::Text* words = Kit::Label(known.GetNode(), "Frozen", "frozen", TextStyle::Caption, Theme::kMutedText,
                                     TextAlignment::MiddleLeft);
    words->GetRectTransform().Set({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.5f}, {-30.0f, 30.0f}, {200.0f, 40.0f});

    RectTransform& locked = Kit::Fill(tile, "Locked");
    Engine::Image* lockDisc = Kit::Icon(locked.GetNode(), "LockDisc", Theme::Art::kCircle, {0.0f, 40.0f}, 150.0f);
    lockDisc->color = Theme::kBorder;
    Engine::Image* lock = Kit::Icon(lockDisc->GetNode(), "Lock", kLockArt, {0.0f, 0.0f}, 84.0f);
    lock->color = Theme::kMutedText;
    Engine::Text* mystery = Kit::Label(locked.GetNode(), "Name", "???", TextStyle::Heading, Theme::kMutedText);
    // The same box as the name on the other face, so the text keeps its place when the tile
    // unlocks.
    mystery->GetRectTransform().Set({0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 56.0f}, {400.0f, 56.0f});
    Engine::Text* hint = Kit::Label(locked.GetNode(), "Hint", "not discovered yet", TextStyle::Caption, Theme::kMutedText);
    hint->GetRectTransform().Set({0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.5f}, {0.0f, 30.0f}, {400.0f, 40.0f});
    // The tile starts on its known face with a count of 0. The first UpdateUI picks the right
    // face; without a freezer it returns early and this one stays.
    locked.GetNode().SetActive(false);

    // The cell has to be set before OnStarted, which subscribes to the type once; with one set
    // later, the type's own changes would not be heard.
    tile.AddComponentWith<FreezerCellUI>([&](FreezerCellUI& c) {
        c.cellImage = picture;
        c.cellCountText = count;
        c.cellNameText = name;
        c.cell = &type;
        c.cellUnlockedContainer = &known.GetNode();
        c.cellLockedContainer = &locked.GetNode();
    });
}

void BuildDiscoveredPage(Node& page, const std::vector<Farm::BaseCellData*>& types) {
    const float intro = MenuTemplates::PageIntro(page, "Freeze a new kind of cell to add it to your collection.");
    RectTransform& grid = Kit::Fill(page, "Tiles", 0.0f, 0.0f, 0.0f, intro);
    auto* layout = grid.GetNode().AddComponent<Engine::GridLayoutGroup>();
    // Two columns of 444 take 888 plus one gap, out of the frame's width of 984.
    layout->cellSize = {444.0f, 268.0f};
    layout->spacing = {Theme::kGap, Theme::kGap};
    layout->constraint = Engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 2;
    layout->childAlignment = Engine::ChildAlignment::UpperCenter;
    for (Farm::BaseCellData* type : types) BuildTile(grid.GetNode(), *type);
}

void AddFreezerMenu(const LabSceneParts::Context& context) {
    Engine::Node* menus = context.world.Find(std::string(UI::GameUiTemplates::kGameUiCanvas) + "/" + UI::GameUiTemplates::kMenuLayer);
    // Without the menu layer there is nowhere to hang the menu, and the scene goes on without it.
    if (menus == nullptr) return;
    context.world.Instantiate(FreezerMenuTemplate::kFreezerMenu, menus);
}

// After the freezer and the UI canvas, before the HUD gives the menu bar its menus.
const LabScenePart freezerMenuPart(230, "FreezerMenu", AddFreezerMenu);

}  // namespace

void FreezerMenuTemplate::Build(Node& root) {
    // Titles and pages go by position: IN STOCK is filled as pages[0] and DISCOVERED as pages[1],
    // so a change of order here has to be made below too.
    MenuTemplates::Frame frame = MenuTemplates::BuildFrame(root, {"Freezer", {"IN STOCK", "DISCOVERED"}, {984.0f, 1600.0f}, {0.0f, -40.0f}});
    auto* menu = root.AddComponent<UI::PopUpMenuEditorController>();
    MenuTemplates::Wire(*menu, frame);
    // Loaded once for both pages, so rows and tiles come in the same order.
    const std::vector<Farm::BaseCellData*> types = FreezableTypes();
    auto* freezerUI = root.AddComponent<FreezerUI>();
    // FreezableTypes leaves CELL_Unknown out, so FreezerUI gets it separately, loaded by its path.
    freezerUI->mysteryCellType = Engine::Assets::Load<Farm::BaseCellData>(std::string(Farm::BaseCellData::DATA_LOCATION) + "CELL_Unknown");
    BuildStockPage(*frame.pages[0], *freezerUI, types);
    BuildDiscoveredPage(*frame.pages[1], types);
    root.AddComponent<UI::ClosedAtStart>();
}

namespace {
// Constructing this static object ties the menu's name to Build, and AddFreezerMenu instantiates
// the menu by that name.
const Engine::TemplateRegistrar registerFreezerMenu(FreezerMenuTemplate::kFreezerMenu, FreezerMenuTemplate::Build);
}  // namespace

}  // namespace Vornel::Lab
