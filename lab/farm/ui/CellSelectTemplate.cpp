// The cell-type picker as an object template, on the menus' shared frame: a grid of the types a
// stem cell can become, each with its count in the freezer.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "gameui/GameUiKit.h"
#include "gameui/Theme.h"
#include "gameui/menus/ClosedAtStart.h"
#include "gameui/menus/MenuTemplates.h"
#include "lab/farm/BaseCellData.h"
#include "lab/farm/ui/CellSelectUI.h"
#include "lab/farm/ui/CellTypeUI.h"
#include "presentation/widgets/SlidingNumberText.h"

namespace Vornel::UI {

namespace {

using Engine::Node;
using Engine::RectTransform;
using Engine::TextAlignment;
using Kit = GameUiKit;

// Builds one card and adds it to the picker's list. The card starts with an empty name and a count
// of 0; CellSelectUI fills them in when it opens.
void BuildCellEntry(Node& node, CellSelectUI& picker) {
    RectTransform::Of(node);
    node.AddComponent<Engine::CanvasGroup>();
    Engine::Button* button = MenuTemplates::CardButton(node);
    Engine::Image* disc = Kit::Icon(node, "PictureDisc", Theme::Art::kCircle, {0.0f, 48.0f}, 220.0f);
    disc->color = Theme::kPanel;
    // A child of the disc, so it moves with it; 176 within 220 leaves a rim of 22 units.
    Engine::Image* picture = Kit::Icon(disc->GetNode(), "Picture", Theme::Art::kIconCells, {0.0f, 0.0f}, 176.0f);
    Engine::Text* name = Kit::Label(node, "Name", "", TextStyle::Heading, Theme::kInk);
    name->GetRectTransform().Set({0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 72.0f}, {400.0f, 60.0f});
    name->wrap = false;
    // A long name stays on one line and shrinks from heading size towards label size to fit the
    // 400 units.
    name->bestFit = true;
    name->minSize = Theme::kLabelSize;
    name->maxSize = Theme::kHeadingSize;
    // "12 in the freezer": the number slides, the words stay.
    Engine::Text* count = Kit::Label(node, "Count", "0", TextStyle::Label, Theme::kPrimary, TextAlignment::MiddleRight);
    count->fontStyle = Engine::FontStyle::Bold;
    // The pivot is on the right edge at -82 and the words begin at -72, so a longer number grows
    // to the left and the 10-unit gap stays.
    count->GetRectTransform().Set({0.5f, 0.0f}, {0.5f, 0.0f}, {1.0f, 0.5f}, {-82.0f, 40.0f}, {120.0f, 40.0f});
    Engine::Text* words = Kit::Label(node, "InFreezer", "in the freezer", TextStyle::Caption, Theme::kMutedText,
                                     TextAlignment::MiddleLeft);
    words->GetRectTransform().Set({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.5f}, {-72.0f, 40.0f}, {240.0f, 40.0f});
    auto* slider = count->GetNode().AddComponentWith<Qev::UI::SlidingNumberText>([&](Qev::UI::SlidingNumberText& s) {
        s.numberText = count;
        s.isInt = true;
    });
    auto* entry = node.AddComponentWith<CellTypeUI>([&](CellTypeUI& e) {
        e.cellTypeImage = picture;
        e.cellTypeButton = button;
        e.cellNameText = name;
        e.cellCountText = slider;
    });
    // The order of building matters: PickCell pairs entries with cell types by index.
    picker.cellSelections.emplace_back(entry);
}

// Every type a stem cell can become, in key order.
std::vector<Engine::Ref<Farm::BaseCellData>> TargetCellTypes() {
    std::vector<Farm::BaseCellData*> all = Engine::Assets::LoadAll<Farm::BaseCellData>(Farm::BaseCellData::DATA_LOCATION);
    // The null test comes first because the tests after it, and the sort below, read through the
    // pointer.
    std::erase_if(all, [](const Farm::BaseCellData* c) {
        return c == nullptr || c->attachedEnum == Farm::BaseCellDataEnum::CELL_Stem ||
               c->attachedEnum == Farm::BaseCellDataEnum::CELL_Unknown;
    });
    // Stable, so types that share a key keep the order they were loaded in.
    std::stable_sort(all.begin(), all.end(),
                     [](const Farm::BaseCellData* a, const Farm::BaseCellData* b) { return a->attachedEnum < b->attachedEnum; });
    return {all.begin(), all.end()};
}

void BuildCellSelectUI(Node& root) {
    MenuTemplates::Frame frame = MenuTemplates::BuildFrame(root, {"Choose a cell type", {}, {984.0f, 1540.0f}, {0.0f, -40.0f}});
    auto* picker = root.AddComponent<CellSelectUI>();
    MenuTemplates::Wire(*picker, frame);
    // Relies on the frame having at least one page.
    Node& page = *frame.pages[0];
    // The value returned becomes the grid's inset, which keeps the cards clear of the intro text.
    const float intro = MenuTemplates::PageIntro(page, "Your stem cells can grow into any of these.");
    RectTransform& grid = Kit::Fill(page, "Grid", 0.0f, 0.0f, 0.0f, intro);
    auto* layout = grid.GetNode().AddComponent<Engine::GridLayoutGroup>();
    // Two columns take 888 units plus one gap, which has to fit the 984-unit frame.
    layout->cellSize = {444.0f, 380.0f};
    layout->spacing = {Theme::kGap, Theme::kGap};
    layout->constraint = Engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 2;
    layout->childAlignment = Engine::ChildAlignment::UpperCenter;
    // The number of cards is fixed here, whatever the number of types. PickCell hides cards left
    // over, and types beyond the last card are not shown, so a larger set of types needs a larger
    // kCellEntries.
    for (int i = 0; i < MenuTemplates::kCellEntries; ++i) BuildCellEntry(*grid.GetNode().AddChild("Entry" + std::to_string(i + 1)), *picker);
    // Loaded once, when the template is built; opening the picker does not load the types again.
    picker->cellTypes = TargetCellTypes();
    picker->baseColor = Theme::kPanelAlt;
    root.AddComponent<ClosedAtStart>();
}

// Constructing this constant registers the builder under the picker's template name.
const Engine::TemplateRegistrar registerCellPicker(MenuTemplates::kCellSelectUI, BuildCellSelectUI);

}  // namespace

}  // namespace Vornel::UI
