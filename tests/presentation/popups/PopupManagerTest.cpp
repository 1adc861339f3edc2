/*
 * Drives the popup manager and its two popups, a fading text message and a list picker, through
 * the calls a game would make. The fixture builds a small canvas with both popups hidden, wires
 * them to the manager and steps one frame, so each test starts with no popup showing. The tests
 * then follow a popup from being shown, through its listeners, to being hidden, and check that the
 * manager is free again at that moment. The last part runs the example script, which chains popups
 * from inside their own listeners, with a manager and without one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConsoleLines.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/UiFixture.h"
#include "engine/data/Assets.h"
#include "foundation/variables/FloatVariable.h"
#include "presentation/popups/PopupExampleScript.h"
#include "presentation/popups/PopupManager.h"
#include "support/TestWorld.h"
#include "presentation/widgets/FadeTransition.h"
#include "presentation/widgets/GraphicalButton.h"

namespace {

using namespace Qev::UI;
using Engine::Node;

// A 40-high option button for the pickers below.
const Engine::TemplateRegistrar registerOption("TestPopupOption", [](Node& root) {
    // The 300 by 40 size feeds the expected content sizes in the picker tests, so changing it
    // changes their sums.
    Engine::RectTransform::Of(root).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 40});
    root.AddComponent<Engine::Image>();
    auto* button = root.AddComponent<GraphicalButton>();
    Node* label = root.AddChild("Label");
    Engine::RectTransform::Of(*label).Stretch();
    // Gives the button its label, so that the picker tests can read an option's caption back from
    // the button.
    button->textComponent = label->AddComponent<Engine::Text>();
});

// A popup manager with its block, a text popup that fades and a list picker, as a scene holds them.
class PopupFramework : public UiTesting::UiTest {
protected:
    PopupFramework() {
        Node& root = MakeCanvas()->GetNode();
        block = &MakeImage(root, "Block", {0, 0}, {1080, 1920})->GetNode();
        block->SetActive(false);

        Node& textNode = MakeBox(root, "Text", {0, 0}, {800, 500}).GetNode();
        // The text popup starts fully transparent and has a transition, so closing it takes some
        // frames. The picker below gets none.
        textNode.AddComponent<Engine::CanvasGroup>()->alpha = 0.0f;
        auto* fade = textNode.AddComponent<Qev::FadeTransition>();
        text = textNode.AddComponent<PopupText>();
        text->transition = fade;
        text->messageBox = MakeLabel(textNode, "Message");
        text->cancelButtonText = MakeLabel(textNode, "CancelCaption");
        text->confirmButtonText = MakeLabel(textNode, "ConfirmCaption");
        text->confirmationButton = &MakeBox(textNode, "Confirm", {0, -100}, {200, 100}).GetNode();
        // Both popups are switched off before the manager is added, as an active popup counts as
        // one that is showing.
        textNode.SetActive(false);

        Node& pickerNode = MakeBox(root, "Picker", {0, 0}, {800, 1200}).GetNode();
        picker = pickerNode.AddComponent<PopupScrollViewSelect>();
        auto& view = MakeBox(pickerNode, "View", {0, 0}, {800, 1000});
        // Anchored along the view's top edge with its pivot at the top, so it spans the view's
        // width and grows downwards. Its height starts at 0 and is set by the picker when it fills
        // the list.
        auto& content = MakeRect(view.GetNode(), "Content", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
        content.GetNode().AddComponent<Engine::VerticalLayoutGroup>()->spacing = 10.0f;
        auto* scroll = view.GetNode().AddComponent<Engine::ScrollRect>();
        scroll->content = &content;
        picker->scrollRect = scroll;
        picker->titleText = MakeLabel(pickerNode, "Title");
        // The template button lives among the options in the content, so code that walks the
        // children must leave it out.
        Node* templ = World().Instantiate("TestPopupOption", &content.GetNode());
        picker->templateButton = templ->GetComponent<Engine::Button>();
        picker->templateButtonTemplate = "TestPopupOption";
        pickerNode.SetActive(false);

        manager = root.AddComponentWith<PopupManager>([&](PopupManager& m) {
            m.doNotDestoryOnLoad = false;
            m.popUpText = text;
            m.popUpScrollSelect = picker;
            m.backgroundBlock = block;
        });
        // Lets the components start with their references already in place before a test uses
        // them.
        Step();
    }

    Engine::Text* MakeLabel(Node& parent, const std::string& name) {
        return MakeBox(parent, name, {0, 0}, {300, 60}).GetNode().AddComponent<Engine::Text>();
    }

    std::vector<PopupScrollViewSelect::ScrollViewOption> Options(int n) {
        std::vector<PopupScrollViewSelect::ScrollViewOption> out;
        for (int i = 0; i < n; ++i) out.push_back({nullptr, "Option " + std::to_string(i), nullptr});
        return out;
    }

    // The option buttons now in the list, in child order. A destroyed child stays in the child
    // list until destroys are flushed, so children waiting for that are skipped, as is the
    // template.
    std::vector<Node*> OptionButtons() {
        std::vector<Node*> out;
        for (Node* child : picker->scrollRect->content->GetNode().Children())
            if (!child->IsPendingDestroy() && child != &picker->templateButton->GetNode()) out.push_back(child);
        return out;
    }

    Node* block = nullptr;
    PopupText* text = nullptr;
    PopupScrollViewSelect* picker = nullptr;
    PopupManager* manager = nullptr;
};

TEST_F(PopupFramework, OnePopupAtATimeAndFreeAgainTheMomentItHides) {
    PopupTesting::ConsoleLines console;
    PopupText* shown = manager->ShowTextPopUp("Hello");
    ASSERT_EQ(shown, text);
    EXPECT_TRUE(manager->isPopupActive());
    EXPECT_TRUE(block->IsActiveSelf());
    EXPECT_EQ(text->messageBox->text, "Hello");

    // While a popup shows, a request for either kind returns null and logs one line, which makes
    // the two counted below.
    EXPECT_EQ(manager->ShowTextPopUp("Second"), nullptr);
    EXPECT_EQ(manager->ShowScrollViewSelectPopUp(Options(2)), nullptr);
    EXPECT_EQ(console.Count("Popup object is already active"), 2u);
    EXPECT_EQ(text->messageBox->text, "Hello") << "a refused request changes nothing";

    // Gives the fade-in some frames first, so that the close has something visible to fade out.
    Step(6);
    text->ClosePopup();
    EXPECT_FALSE(block->IsActiveSelf());
    EXPECT_TRUE(text->GetNode().IsActiveSelf()) << "still fading out";
    // The manager is free once the close begins, not once the fade ends, although the node is
    // still active here.
    EXPECT_FALSE(manager->isPopupActive());
    // Accepted during the other's exit fade.
    EXPECT_NE(manager->ShowScrollViewSelectPopUp(Options(2), "Pick"), nullptr);
    world_.StepSeconds(0.5);
    EXPECT_FALSE(text->GetNode().IsActiveSelf()) << "off once its fade ended";

    // A popup switched off by other means no longer counts.
    picker->GetNode().SetActive(false);
    // The picker was never closed, so the manager can't rely on a close call alone: a popup whose
    // node is inactive doesn't block the next one.
    EXPECT_FALSE(manager->isPopupActive());
    EXPECT_NE(manager->ShowTextPopUp("Again"), nullptr);
}

TEST_F(PopupFramework, TextPopupButtonsAndItsOneShotEvents) {
    int exits = 0, confirms = 0;
    PopupText* popup = manager->ShowTextPopUp("Sure?");
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->confirmationButton->IsActiveSelf()) << "no answer asked for";
    EXPECT_EQ(popup->cancelButtonText->text, "OK");
    Engine::Subscription onExit = popup->OnExitPopup.Add([&] { ++exits; });
    popup->ClosePopup();
    // A second close of the same showing must not reach the listener again, so the count stays at
    // 1.
    popup->ClosePopup();
    EXPECT_EQ(exits, 1) << "listeners run once";
    EXPECT_FALSE(popup->popupOpen);

    // The second argument captions the cancel button and the third the confirm button, so here
    // "Yes" stands on cancel and "No" on confirm. The last one asks for the confirm button to be
    // shown.
    popup = manager->ShowTextPopUp("Really?", "Yes", "No", true);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->confirmationButton->IsActiveSelf());
    EXPECT_EQ(popup->cancelButtonText->text, "Yes");
    EXPECT_EQ(popup->confirmButtonText->text, "No");
    Engine::Subscription onExitAgain = popup->OnExitPopup.Add([&] { ++exits; });
    Engine::Subscription onConfirm = popup->OnConfirmPopup.Add([&] { ++confirms; });
    popup->ConfirmPopup();
    EXPECT_EQ(confirms, 1);
    EXPECT_FALSE(manager->isPopupActive());
    // The popup is already hidden and its confirm listeners are used up, so this repeat raises
    // nothing.
    popup->ConfirmPopup();
    EXPECT_EQ(confirms, 1);
    EXPECT_EQ(exits, 1) << "a confirm is not an exit";
}

// A listener left on a popup that was hidden without a close (a confirm, a pick) belonged to that
// showing: it must not fire when a later showing closes.
TEST_F(PopupFramework, AHideWithoutACloseDropsTheExitListeners) {
    int staleExits = 0, laterExits = 0;
    PopupText* popup = manager->ShowTextPopUp("First", "OK", "Go", true);
    Engine::Subscription stale = popup->OnExitPopup.Add([&] { ++staleExits; });
    popup->ConfirmPopup();

    popup = manager->ShowTextPopUp("Second");
    Engine::Subscription later = popup->OnExitPopup.Add([&] { ++laterExits; });
    popup->ClosePopup();
    EXPECT_EQ(staleExits, 0);
    EXPECT_EQ(laterExits, 1);

    PopupScrollViewSelect* list = manager->ShowScrollViewSelectPopUp(Options(2));
    ASSERT_NE(list, nullptr);
    Engine::Subscription staleOnPicker = list->OnExitPopup.Add([&] { ++staleExits; });
    // Called directly, without a button press. A pick hides the picker without raising
    // OnExitPopup, so the exit listener added above is still waiting unless the hide drops it.
    list->ObjectSelected({nullptr, "A", nullptr});
    list = manager->ShowScrollViewSelectPopUp(Options(2));
    list->ClosePopup();
    EXPECT_EQ(staleExits, 0);
}

TEST_F(PopupFramework, AListenerThatAddsItselfAgainHearsTheNextClose) {
    int exits = 0;
    PopupText* popup = manager->ShowTextPopUp("One");
    // Declared outside the listener, because the subscription made during one close has to last
    // until the next.
    Engine::Subscription again;
    // Captures itself by reference so it can add itself again. It has to be a named std::function
    // for that, and must outlive both closes.
    std::function<void()> listen = [&] {
        ++exits;
        // Adds to the event while that event is being raised. The new entry must neither run in
        // the same close nor be swept away with the old ones.
        again = popup->OnExitPopup.Add(listen);
    };
    Engine::Subscription first = popup->OnExitPopup.Add(listen);
    popup->ClosePopup();
    manager->ShowTextPopUp("Two");
    popup->ClosePopup();
    // One call for each close. A third would mean the new entry ran at once, and a total of 1 that
    // it was lost.
    EXPECT_EQ(exits, 2);
}

TEST_F(PopupFramework, PickerFillsSizesAndPicks) {
    PopupScrollViewSelect* list = manager->ShowScrollViewSelectPopUp(Options(5), "Choose");
    ASSERT_EQ(list, picker);
    EXPECT_EQ(list->titleText->text, "Choose");
    EXPECT_EQ(OptionButtons().size(), 5u);
    EXPECT_FALSE(list->templateButton->GetNode().IsActiveSelf());
    // Each option counts its height plus one spacing, the last one included: 5 * (40 + 10) = 250,
    // not 240.
    EXPECT_FLOAT_EQ(list->scrollRect->content->Size().y, 5.0f * (40.0f + 10.0f));
    // The scroll direction follows the kind of layout group found on the content, here a vertical
    // one.
    EXPECT_TRUE(list->scrollRect->vertical);
    EXPECT_FALSE(list->scrollRect->horizontal);
    auto* caption = OptionButtons()[2]->GetComponent<GraphicalButton>();
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->Text().value_or(""), "Option 2");

    // Shown again: only the new buttons are left once the old ones are gone.
    list->ClosePopup();
    list = manager->ShowScrollViewSelectPopUp(Options(3));
    // Refilling destroys the earlier five buttons, but they leave the tree only when destroys are
    // flushed.
    World().FlushDestroys();
    EXPECT_EQ(OptionButtons().size(), 3u);
    // Opening the picker again forgets the earlier choice, so a caller can tell a fresh pick from
    // an old one.
    EXPECT_FALSE(list->lastSelectedOption.has_value());

    int picks = 0;
    Engine::Subscription s = list->AddButtonSelected([&] {
        ++picks;
        // The choice is stored before the listeners run, so a listener can read it from the
        // picker.
        EXPECT_EQ(list->lastSelectedOption->optionText, "Option 1");
    });
    OptionButtons()[1]->GetComponent<Engine::Button>()->Press();
    EXPECT_EQ(picks, 1);
    EXPECT_FALSE(manager->isPopupActive());

    // A pick nobody listens to still closes the picker and is kept.
    list = manager->ShowScrollViewSelectPopUp(Options(3));
    World().FlushDestroys();
    OptionButtons()[0]->GetComponent<Engine::Button>()->Press();
    // Still 1, although the subscription from the earlier showing is in scope: pick listeners also
    // last for a single showing.
    EXPECT_EQ(picks, 1);
    EXPECT_EQ(list->lastSelectedOption->optionText, "Option 0");
    EXPECT_FALSE(manager->isPopupActive());
}

TEST_F(PopupFramework, AHorizontalPickerSizesItsWidth) {
    Node& content = picker->scrollRect->content->GetNode();
    World().Destroy(content.GetComponent<Engine::VerticalLayoutGroup>());
    // The vertical group has to be really gone before the horizontal one is added, or the content
    // would hold two layout groups when the picker looks for one.
    World().FlushDestroys();
    content.AddComponent<Engine::HorizontalLayoutGroup>()->spacing = 20.0f;
    ASSERT_NE(manager->ShowScrollViewSelectPopUp(Options(4)), nullptr);
    // The same sum along the other axis: 4 * (300 + 20) = 1280.
    EXPECT_FLOAT_EQ(picker->scrollRect->content->Size().x, 4.0f * (300.0f + 20.0f));
    EXPECT_TRUE(picker->scrollRect->horizontal);
    EXPECT_FALSE(picker->scrollRect->vertical);
}

// A picker that cannot be set up hides again and leaves the manager free, instead of holding
// the block up and refusing every popup after it.
TEST_F(PopupFramework, APickerThatCannotBeSetUpFreesTheManager) {
    PopupTesting::ConsoleLines console;
    picker->templateButton = nullptr;
    EXPECT_EQ(manager->ShowScrollViewSelectPopUp(Options(2)), nullptr);
    // A failed setup logs two lines: the exact cause, and the general failure to activate the
    // view.
    EXPECT_EQ(console.Count("Template button component not set"), 1u);
    EXPECT_EQ(console.Count("Can't activate scroll view"), 1u);
    EXPECT_FALSE(manager->isPopupActive());
    EXPECT_FALSE(block->IsActiveSelf());
    EXPECT_FALSE(picker->GetNode().IsActiveSelf());
    EXPECT_NE(manager->ShowTextPopUp("Still works"), nullptr);
    text->ClosePopup();

    picker->scrollRect = nullptr;
    // The template button is still null from above, yet the log names the scroll rect.
    EXPECT_EQ(manager->ShowScrollViewSelectPopUp(Options(2)), nullptr);
    EXPECT_EQ(console.Count("Scroll rect component not set"), 1u);
    EXPECT_FALSE(manager->isPopupActive());
}

TEST_F(PopupFramework, CloseAllClosesTheTextPopupOnly) {
    ASSERT_NE(manager->ShowScrollViewSelectPopUp(Options(2)), nullptr);
    manager->CloseAllPopups();
    EXPECT_TRUE(manager->isPopupActive());
    // The picker is left showing and remains the current popup, so it still has to be closed by
    // itself.
    EXPECT_EQ(manager->currentPopup.Get(), picker);
    picker->ClosePopup();
    ASSERT_NE(manager->ShowTextPopUp("Bye"), nullptr);
    manager->CloseAllPopups();
    EXPECT_FALSE(manager->isPopupActive());
}

}  // namespace

namespace {

// The library's example: a pick echoed in a text popup; a message that leads to a two-button one.
TEST_F(PopupFramework, TheExampleEchoesAPickAndChainsItsTwoMessages) {
    Node* node = World().CreateNode("Example");
    auto* example = node->AddComponent<Qev::Example::UI::PopupExampleScript>();
    // The names given to these assets become the option captions, in the order of
    // scrollViewOptions.
    auto* a = Engine::Assets::Create<Qev::Variables::FloatVariable>("Centrifuge");
    auto* b = Engine::Assets::Create<Qev::Variables::FloatVariable>("Incubator");
    example->scrollViewOptions = {a, b};
    Step();

    example->DisplaySelectPopup();
    ASSERT_TRUE(picker->popupOpen);
    EXPECT_EQ(picker->titleText->text, "List of options");
    World().FlushDestroys();
    ASSERT_EQ(OptionButtons().size(), 2u);
    EXPECT_EQ(OptionButtons()[1]->GetComponent<GraphicalButton>()->Text().value_or(""), "Incubator");
    // The example answers this press by opening a text popup from inside the pick listener. That
    // works only if the picker has already freed the manager when its listeners run; otherwise the
    // request would be refused.
    OptionButtons()[1]->GetComponent<Engine::Button>()->Press();
    EXPECT_EQ(text->messageBox->text, "You selected option: Incubator");
    EXPECT_EQ(manager->currentPopup.Get(), text);
    text->ClosePopup();

    example->DisplayDefaultPopup();
    EXPECT_EQ(text->messageBox->text, "This is a default popup");
    EXPECT_FALSE(text->confirmationButton->IsActiveSelf());
    // Closing the first message opens the second from its exit listener, in the same text popup
    // object. That is why the new text can be read straight after the close, without a frame
    // between.
    text->ClosePopup();
    EXPECT_EQ(text->messageBox->text, "This is a default popup with two options");
    EXPECT_EQ(text->cancelButtonText->text, "Yes");
    EXPECT_EQ(text->confirmButtonText->text, "No");
    EXPECT_TRUE(text->confirmationButton->IsActiveSelf());
    EXPECT_TRUE(manager->isPopupActive());
    // This close has to end the chain: a listener left over from the first message would open the
    // two-button popup again.
    text->ClosePopup();
    EXPECT_FALSE(manager->isPopupActive()) << "the second message leads nowhere";
}

TEST(PopupExample, WithoutAPopupManagerDoesNothing) {
    Testing::TestWorld tw;
    auto* example = tw.World().CreateNode("Example")->AddComponent<Qev::Example::UI::PopupExampleScript>();
    tw.Step();
    example->DisplaySelectPopup();
    example->DisplaySelectedPopup();
    example->DisplayDefaultPopup();
    example->DefaultPopupWithTwoOptions();
    // The four calls must also not create a manager on demand.
    EXPECT_FALSE(Qev::UI::PopupManager::Exist());
}

}  // namespace
