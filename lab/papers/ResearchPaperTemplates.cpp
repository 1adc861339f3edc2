/*
 * Builds the research-paper screen as a node tree and hands its parts to one ResearchPaperUI
 * component. The helpers at the top each make one kind of piece (a cell card, a journal card, a
 * comment, the stars, a confirm button), and BuildResearchPaperUI places them on the frame's three
 * pages. It stores each piece in the screen's fields as it goes, so the screen component has to
 * exist before the pages are filled. The registrar at the end offers the whole build under the
 * template's name.
 */
#include "lab/papers/ResearchPaperTemplates.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "gameui/GameUiKit.h"
#include "gameui/Theme.h"
#include "gameui/menus/ClosedAtStart.h"
#include "gameui/menus/MenuTemplates.h"
#include "gameui/widgets/Star.h"
#include "gameui/widgets/StarRating.h"
#include "lab/farm/BaseCellData.h"
#include "lab/farm/ui/CellTypeUI.h"
#include "lab/papers/FeedbackComment.h"
#include "lab/papers/Journal.h"
#include "lab/papers/JournalUI.h"
#include "lab/papers/ResearchPaperUI.h"
#include "presentation/widgets/SlidingNumberText.h"

namespace Vornel::Lab::Papers {

namespace {

using Engine::Node;
using Engine::RectTransform;
using Engine::TextAlignment;
using Kit = UI::GameUiKit;
using UI::TextStyle;
namespace Theme = UI::Theme;

// Points used both as anchors and as pivots, with x running from the left and y from the bottom:
// {0.5, 1} is the middle of the top edge.
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kLeft{0.0f, 0.5f};
constexpr glm::vec2 kTop{0.5f, 1.0f};
// A std::string and not a plain literal, so that an art name can be joined on with +.
const std::string kArt = "Journals/Art/";

// The name must bring its own "J_": "J_PetriPost" is looked up as "Data/Journals/J_PetriPost".
Journal* LoadJournal(const char* name) { return Engine::Assets::Load<Journal>(Journal::DATA_LOCATION + name); }

// The types a paper can be about, in key order: every cell but the unknown.
std::vector<Farm::BaseCellData*> PaperTypes() {
    std::vector<Farm::BaseCellData*> all = Engine::Assets::LoadAll<Farm::BaseCellData>(Farm::BaseCellData::DATA_LOCATION);
    // Nulls have to go before the sort, whose comparison reads attachedEnum unchecked.
    std::erase_if(all, [](const Farm::BaseCellData* c) { return c == nullptr || c->attachedEnum == Farm::BaseCellDataEnum::CELL_Unknown; });
    // The order here becomes the order of the cards in the grid, whatever order the assets were
    // loaded in.
    std::stable_sort(all.begin(), all.end(),
                     [](const Farm::BaseCellData* a, const Farm::BaseCellData* b) { return a->attachedEnum < b->attachedEnum; });
    return all;
}

// Makes one cell card with an empty name, a general picture and a count of 0. The CellTypeUI it
// returns holds the parts that differ from type to type, so the same card serves any of them.
UI::CellTypeUI* BuildCellEntry(Node& node) {
    RectTransform::Of(node);
    node.AddComponent<Engine::CanvasGroup>();
    Engine::Button* button = UI::MenuTemplates::CardButton(node);
    Engine::Image* disc = Kit::Icon(node, "PictureDisc", Theme::Art::kCircle, {0.0f, 40.0f}, 170.0f);
    disc->color = Theme::kPanel;
    Engine::Image* picture = Kit::Icon(disc->GetNode(), "Picture", Theme::Art::kIconCells, {0.0f, 0.0f}, 136.0f);
    Engine::Text* name = Kit::Label(node, "Name", "", TextStyle::Body, Theme::kInk);
    name->fontStyle = Engine::FontStyle::Bold;
    name->GetRectTransform().Set({0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 64.0f}, {260.0f, 48.0f});
    name->wrap = false;
    // The name stays on one line and shrinks from body size towards caption size when it is too
    // long for its 260 units.
    name->bestFit = true;
    name->minSize = Theme::kCaptionSize;
    name->maxSize = Theme::kBodySize;
    Engine::Text* count = Kit::Label(node, "Count", "0", TextStyle::Label, Theme::kPrimary, TextAlignment::MiddleRight);
    count->fontStyle = Engine::FontStyle::Bold;
    // The count is pinned by its right edge at 30 left of the middle, and the word "frozen" by its
    // left edge at 22 left of it. The 8 between them stays the same however many digits the count
    // has, since it grows to the left.
    count->GetRectTransform().Set({0.5f, 0.0f}, {0.5f, 0.0f}, {1.0f, 0.5f}, {-30.0f, 32.0f}, {100.0f, 36.0f});
    Engine::Text* frozen = Kit::Label(node, "Frozen", "frozen", TextStyle::Caption, Theme::kMutedText, TextAlignment::MiddleLeft);
    frozen->GetRectTransform().Set({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.5f}, {-22.0f, 32.0f}, {120.0f, 36.0f});
    // The slider writes into the count's text, so the card passes on the slider and not the text
    // itself.
    auto* slider = count->GetNode().AddComponentWith<Qev::UI::SlidingNumberText>([&](Qev::UI::SlidingNumberText& s) {
        s.numberText = count;
        s.isInt = true;
    });
    return node.AddComponentWith<UI::CellTypeUI>([&](UI::CellTypeUI& e) {
        e.cellTypeImage = picture;
        e.cellTypeButton = button;
        e.cellNameText = name;
        e.cellCountText = slider;
    });
}

// A journal as a card: its cover, name and line, what it asks, and the lock over it while the
// lab's reputation is short. Without `pressable` it only shows the journal.
JournalUI* BuildJournalCard(Node& parent, const std::string& name, glm::vec2 size, bool pressable) {
    // Starts out centred in its parent; a layout group or the caller puts it in its final place.
    Node& node = Kit::Rect(parent, name, kCentre, kCentre, kCentre, {0.0f, 0.0f}, size).GetNode();
    Engine::Button* button = nullptr;
    if (pressable) {
        button = UI::MenuTemplates::CardButton(node);
    } else {
        // The card that only shows a journal gets a plain background that doesn't catch presses.
        Kit::Sliced(node, Theme::Art::kButton, Theme::kPanelAlt)->raycastTarget = false;
    }
    // The cover leaves one gap above and one below, so a card 300 high has a cover of 300 less two
    // gaps.
    const float coverHeight = size.y - 2.0f * Theme::kGap;
    Engine::Image* cover = Kit::Icon(node, "Cover", Theme::Art::kCircle, {0.0f, 0.0f}, coverHeight);
    cover->preserveAspect = true;
    cover->raycastTarget = false;
    // The cover's frame is 0.77 times as wide as it is high; preserveAspect keeps the picture's
    // own proportions inside it.
    cover->GetRectTransform().Set(kLeft, kLeft, kLeft, {Theme::kGap, 0.0f}, {coverHeight * 0.77f, coverHeight});
    // The text starts after a gap, the cover and a second gap. Changing the 0.77 here or in the
    // cover's size alone would make the text overlap the cover or drift away from it.
    const float textLeft = Theme::kGap * 2.0f + coverHeight * 0.77f;
    Engine::Text* title = Kit::Label(node, "Name", "", TextStyle::Heading, Theme::kInk, TextAlignment::MiddleLeft);
    title->wrap = false;
    title->bestFit = true;
    title->minSize = Theme::kBodySize;
    title->maxSize = Theme::kHeadingSize;
    title->GetRectTransform().Set({0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}, {textLeft, -Theme::kGap}, {size.x - textLeft - Theme::kGap, 56.0f});
    Engine::Text* need = Kit::Label(node, "Needs", "", TextStyle::Label, Theme::kReputation, TextAlignment::MiddleLeft);
    need->fontStyle = Engine::FontStyle::Bold;
    need->wrap = false;
    // The title is 56 high and this line starts 60 below the title's top, which leaves 4 between
    // them.
    need->GetRectTransform().Set({0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}, {textLeft, -Theme::kGap - 60.0f},
                                 {size.x - textLeft - Theme::kGap, 40.0f});
    // Stays null on a card that can't be pressed; JournalUI checks for that before it switches the
    // lock.
    Node* lock = nullptr;
    if (pressable) {
        RectTransform& overlay = Kit::Fill(node, "Locked");
        Kit::Sliced(overlay.GetNode(), Theme::Art::kButton, Theme::WithAlpha(Theme::kPanelAlt, 0.82f))->raycastTarget = false;
        // The badge sits 80 in from the card's right edge: on a card 920 wide that is 460 - 80 =
        // 380 right of the middle.
        Kit::Badge(overlay.GetNode(), "Lock", "Lab/Equipment/Art/IconLock", Theme::kInk, {size.x * 0.5f - 80.0f, 0.0f}, 96.0f);
        lock = &overlay.GetNode();
        // Matches storedLocked, which starts as false, until SetJournalLocked is called.
        lock->SetActive(false);
    }
    return node.AddComponentWith<JournalUI>([&](JournalUI& j) {
        j.journalButton = button;
        j.journalImage = cover;
        j.lockIndicator = lock;
        j.journalNameText = title;
        j.journalNeedText = need;
    });
}

// Makes one comment row with both thumbs already in it; SetFeedback later picks which of them
// shows. The index counts from 0 and the node's name from 1, so index 0 is "Comment1".
FeedbackComment* BuildComment(Node& list, int index) {
    Node& node = Kit::Rect(list, "Comment" + std::to_string(index + 1), kCentre, kCentre, kCentre, {0.0f, 0.0f}, {920.0f, 132.0f}).GetNode();
    Kit::Sliced(node, Theme::Art::kButton, Theme::kPanelAlt)->raycastTarget = false;
    auto mark = [&](const char* name, const char* art, Engine::Color disc) {
        RectTransform& badge = Kit::Badge(node, name, kArt + art, disc, {0.0f, 0.0f}, 88.0f);
        // Moves the badge to the row's left side. Its pivot is its centre, so half its width, 44,
        // is added to the gap to keep its left edge one gap from the border.
        badge.Set(kLeft, kLeft, kCentre, {Theme::kGap + 44.0f, 0.0f}, {88.0f, 88.0f});
        return &badge.GetNode();
    };
    Node* good = mark("Good", "IconThumbUp", Theme::kFeed);
    Node* bad = mark("Bad", "IconThumbDown", Theme::kDanger);
    // Both thumbs share one spot, so one of them has to be off from the start.
    bad->SetActive(false);
    Engine::Text* text = Kit::Label(node, "Text", "", TextStyle::Label, Theme::kInk, TextAlignment::MiddleLeft);
    // The left inset is a gap, the 88 of the thumb and another gap, which keeps long texts off the
    // badge.
    text->GetRectTransform().Stretch(Theme::kGap * 2.0f + 88.0f, 8.0f, Theme::kGap, 8.0f);
    text->lineSpacing = 1.1f;
    return node.AddComponentWith<FeedbackComment>([&](FeedbackComment& c) {
        c.feedbackText = text;
        c.goodFeedbackObjects = good;
        c.badFeedbackObjects = bad;
    });
}

// Five stars, each a grey star with its gold half and whole over it.
UI::StarRating* BuildStars(Node& parent, float y) {
    constexpr float kStar = 112.0f;
    // Five stars of 112 and four spaces of 16 make the row 560 + 64 = 624 wide.
    Node& row = Kit::Rect(parent, "Stars", {0.5f, 1.0f}, {0.5f, 1.0f}, kTop, {0.0f, y}, {5.0f * kStar + 4.0f * 16.0f, kStar}).GetNode();
    for (int i = 0; i < 5; ++i) {
        Engine::Image* back = Kit::Icon(row, "Star" + std::to_string(i + 1), kArt + "StarBack", {0.0f, 0.0f}, kStar);
        // Each star is placed by its centre, 128 apart: 56, 184, 312, 440 and 568. The last one
        // ends at 568 + 56 = 624, the row's right edge.
        back->GetRectTransform().Set(kLeft, kLeft, kCentre, {kStar * 0.5f + (kStar + 16.0f) * static_cast<float>(i), 0.0f}, {kStar, kStar});
        // The half and the whole star are children of the grey one and of the same size, so they
        // cover it exactly and move with it. Both start hidden, which reads as no stars.
        Engine::Image* half = Kit::Icon(back->GetNode(), "Half", kArt + "StarHalf", {0.0f, 0.0f}, kStar);
        Engine::Image* full = Kit::Icon(back->GetNode(), "Full", kArt + "StarFull", {0.0f, 0.0f}, kStar);
        half->GetNode().SetActive(false);
        full->GetNode().SetActive(false);
        back->GetNode().AddComponentWith<UI::Star>([&](UI::Star& s) {
            s.halfStar = &half->GetNode();
            s.fullStar = &full->GetNode();
            s.animTime = 0.3f;
            s.animScaleMultiplier = 1.35f;
        });
    }
    // Added once the five stars are in the row; it is given no references to them here.
    return row.AddComponent<UI::StarRating>();
}

// Puts the button at the middle of the page's bottom edge. It does nothing yet: the caller has to
// add the click handler.
Engine::Button* ConfirmButton(Node& page, const std::string& caption) {
    auto* button = Kit::MakeButton(page, "Confirm", caption, UI::ButtonStyle::Primary, {520.0f, Theme::kButtonHeight});
    button->GetComponent<RectTransform>()->Set({0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {520.0f, Theme::kButtonHeight});
    return button;
}

}  // namespace

// Fills the three pages by their index, which follows the captions given to the frame: 0 for the
// cells, 1 for the journals, 2 for the review. A new caption in the middle would shift the indices
// used below.
void ResearchPaperTemplates::BuildResearchPaperUI(Node& root) {
    using UI::MenuTemplates;
    MenuTemplates::Frame frame = MenuTemplates::BuildFrame(root, {"Research paper", {"CELLS", "JOURNAL", "REVIEW"}, {984.0f, 1640.0f}, {0.0f, -20.0f}});
    // One page at a time, chosen by the desk: no tabs to press.
    if (Node* tabs = frame.panel.body->GetNode().FindChild("Tabs")) tabs->SetActive(false);
    // With the tabs hidden the pages get their insets anew: the usual padding on three sides, and
    // 136 and a gap on the fourth.
    if (Node* pages = frame.panel.body->GetNode().FindChild("Pages"))
        RectTransform::Of(*pages).Stretch(Theme::kPadding, Theme::kPadding, Theme::kPadding, 136.0f + Theme::kGap);
    auto* screen = root.AddComponent<Station::ResearchPaperUI>();
    MenuTemplates::Wire(*screen, frame);
    screen->closeMenuAction = Engine::Assets::Load<GeneratedAction>(GeneratedAction::DATA_LOCATION + GeneratedAction::PREFIX + "CLOSE_MENU");

    // Page one: the cells to write about.
    Node& cells = *frame.pages[0];
    // PageIntro's result goes in as the grid's inset, so the grid makes room for the intro text.
    const float cellsIntro = MenuTemplates::PageIntro(cells, "Pick the cells to write about: every frozen cell of that type goes into the paper.");
    RectTransform& grid = Kit::Fill(cells, "Grid", 0.0f, 0.0f, 0.0f, cellsIntro);
    auto* layout = grid.GetNode().AddComponent<Engine::GridLayoutGroup>();
    // Three columns need 3 × 290 = 870 and two gaps across the page; a wider card or a fourth
    // column has to be checked against that.
    layout->cellSize = {290.0f, 330.0f};
    layout->spacing = {Theme::kGap, Theme::kGap};
    layout->constraint = Engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 3;
    layout->childAlignment = Engine::ChildAlignment::UpperCenter;
    int i = 0;
    for (Farm::BaseCellData* type : PaperTypes()) {
        // The number goes up before it is used, so the first card is "Entry1".
        UI::CellTypeUI* entry = BuildCellEntry(*grid.GetNode().AddChild("Entry" + std::to_string(++i)));
        // Type and card are stored as a pair, as the card itself isn't told its type here.
        screen->cellUIs.push_back({type, entry});
    }
    // A child of the page and not of the grid, or the layout would place it as one more card.
    Engine::Text* empty = Kit::Label(cells, "FreezerEmpty", "Freeze some cells first: a paper needs cells to write about.",
                                     TextStyle::Body, Theme::kMutedText);
    empty->GetRectTransform().Set({0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 40.0f}, {0.0f, 120.0f});
    screen->freezerEmptyObject = &empty->GetNode();
    // PaperTypes leaves the unknown type out, so the screen has to be given it separately.
    screen->unknownCellType = Farm::BaseCellData::GetByEnum(Farm::BaseCellDataEnum::CELL_Unknown);

    // Page two: the journals, from the one that takes anything to the one that takes the best.
    Node& journals = *frame.pages[1];
    const float journalsIntro = MenuTemplates::PageIntro(journals, "Your paper is written! Where will you send it? The best journals ask for a well-known lab.");
    RectTransform& list = Kit::Fill(journals, "Journals", 0.0f, 0.0f, 0.0f, journalsIntro);
    auto* column = list.GetNode().AddComponent<Engine::VerticalLayoutGroup>();
    column->spacing = Theme::kGap;
    column->childAlignment = Engine::ChildAlignment::UpperCenter;
    // Without these two the column would stretch the cards to fill its space; this way they keep
    // their 920 by 300.
    column->childForceExpandWidth = false;
    column->childForceExpandHeight = false;
    // The journals and their cards are stored side by side but not joined here: no card gets
    // SetJournal in this build, so its name and needs stay blank until then.
    screen->badJournal = LoadJournal("J_PetriPost");
    screen->mediumJournal = LoadJournal("J_StemScience");
    screen->goodJournal = LoadJournal("J_RegenerativeReview");
    screen->badJournalUI = BuildJournalCard(list.GetNode(), "Bad", {920.0f, 300.0f}, true);
    screen->mediumJournalUI = BuildJournalCard(list.GetNode(), "Medium", {920.0f, 300.0f}, true);
    screen->goodJournalUI = BuildJournalCard(list.GetNode(), "Good", {920.0f, 300.0f}, true);

    // Page three: the review, or the notice of a paper out of time.
    Node& review = *frame.pages[2];
    // The review and the failed notice both fill this one page, so they overlap and have to be
    // shown one at a time.
    Node& reviewForm = Kit::Fill(review, "Review").GetNode();
    // Passing false leaves out the button and the lock: the journal has already been chosen at
    // this point.
    screen->reviewPaperJournal = BuildJournalCard(reviewForm, "Journal", {920.0f, 200.0f}, false);
    // The card was built centred; this moves it to the top, where the offsets of the parts below
    // are counted from.
    RectTransform::Of(screen->reviewPaperJournal->GetNode()).Set({0.5f, 1.0f}, {0.5f, 1.0f}, kTop, {0.0f, 0.0f}, {920.0f, 200.0f});
    Engine::Text* verdict = Kit::Label(reviewForm, "Verdict", "The reviewers' verdict", TextStyle::Heading, Theme::kInk);
    // Each part hangs from the top at a fixed offset. The card ends at 200, the verdict runs from
    // 224 to 284, the stars from 296 to 408, the reward from 424 to 476, and the comments start at
    // 496. Making one part taller means moving those under it.
    verdict->GetRectTransform().Set({0.0f, 1.0f}, {1.0f, 1.0f}, kTop, {0.0f, -224.0f}, {0.0f, 60.0f});
    screen->reviewStarRating = BuildStars(reviewForm, -296.0f);
    Engine::Text* reward = Kit::Label(reviewForm, "Reward", "", TextStyle::Body, Theme::kPrimaryPressed);
    reward->fontStyle = Engine::FontStyle::Bold;
    reward->GetRectTransform().Set({0.0f, 1.0f}, {1.0f, 1.0f}, kTop, {0.0f, -424.0f}, {0.0f, 52.0f});
    screen->rewardText = reward;
    // The height of 600 has room for four comments: 4 × 132 and 3 spaces of 16 make 576.
    RectTransform& comments = Kit::Rect(reviewForm, "Comments", {0.0f, 1.0f}, {1.0f, 1.0f}, kTop, {0.0f, -496.0f}, {0.0f, 600.0f});
    auto* stack = comments.GetNode().AddComponent<Engine::VerticalLayoutGroup>();
    stack->spacing = 16.0f;
    stack->childAlignment = Engine::ChildAlignment::UpperCenter;
    stack->childForceExpandWidth = false;
    stack->childForceExpandHeight = false;
    // The rows are stored from top to bottom, so the first entry is the uppermost comment.
    for (int c = 0; c < kCommentSlots; ++c) screen->feedbackComments.emplace_back(BuildComment(comments.GetNode(), c));
    Engine::Button* collect = ConfirmButton(reviewForm, "COLLECT");
    screen->reviewScreen = &reviewForm;

    Node& failedForm = Kit::Fill(review, "Failed").GetNode();
    Engine::Image* clock = Kit::Icon(failedForm, "Clock", kArt + "IconOutOfTime", {0.0f, 0.0f}, 320.0f);
    clock->GetRectTransform().Set({0.5f, 1.0f}, {0.5f, 1.0f}, kTop, {0.0f, -80.0f}, {320.0f, 320.0f});
    Engine::Text* late = Kit::Label(failedForm, "Title", "Out of time", TextStyle::Title, Theme::kInk);
    late->GetRectTransform().Set({0.0f, 1.0f}, {1.0f, 1.0f}, kTop, {0.0f, -440.0f}, {0.0f, 80.0f});
    Engine::Text* why = Kit::Label(failedForm, "About",
                                   "The paper wasn't finished before its deadline, and no journal will take it now. The cells "
                                   "it used are gone, but the desk is ready for the next one.",
                                   TextStyle::Body, Theme::kMutedText);
    // The anchors span the page's width, so the -80 is taken off that width and leaves 40 free on
    // each side.
    why->GetRectTransform().Set({0.0f, 1.0f}, {1.0f, 1.0f}, kTop, {0.0f, -540.0f}, {-80.0f, 200.0f});
    why->lineSpacing = 1.15f;
    Engine::Button* ok = ConfirmButton(failedForm, "OK");
    screen->failedScreen = &failedForm;
    // The review form stays on and this one goes off, so the two don't show together at first.
    failedForm.SetActive(false);

    // COLLECT and OK run the same JournalConfirmed, so that method gets no hint of which was
    // pressed. The handler holds a bare pointer to the screen, and the same screen is given the
    // subscription to keep.
    for (Engine::Button* button : {collect, ok}) screen->Keep(button->onClick.Add([screen] { screen->JournalConfirmed(); }));
    // If the asset can't be loaded, both lists stay as they were and the rest of the screen is
    // still built.
    if (const auto* texts = Engine::Assets::Load<ReviewerComments>(Journal::DATA_LOCATION + "ReviewerComments")) {
        screen->positiveFeedbackComments = texts->positive;
        screen->negativeFeedbackComments = texts->negative;
    }
    root.AddComponent<UI::ClosedAtStart>();
}

namespace {
// Runs while the program's static objects are being set up, so the template is known by name
// before the lab scene asks for it.
const Engine::TemplateRegistrar registerPaperScreen(ResearchPaperTemplates::kResearchPaperUI, ResearchPaperTemplates::BuildResearchPaperUI);
}  // namespace

}  // namespace Vornel::Lab::Papers
