// The developers' panel and menu: hidden from players, their buttons locked while something they
// started plays, the dilemma list in ID order, and the editors of actions and variables.
#include <gtest/gtest.h>

#include <string>

#include "base/debug/DebugTools.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/data/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/log/ConsoleLog.h"
#include "foundation/util/TransformExtension.h"
#include "gameui/AreYouSurePopup.h"
#include "foundation/variables/FloatVariable.h"
#include "lab/clock/DaySimulator.h"
#include "progression/story/MainStoryManager.h"
#include "shell/debug/DEBUG_GeneratedActionItem.h"
#include "shell/debug/DEBUG_Menu.h"
#include "shell/debug/DEBUG_SharedVariableItem.h"
#include "shell/debug/DEBUG_SharedVariablesMenu.h"
#include "shell/debug/DebugToolsPanel.h"
#include "shell/debug/FontSwitchingTesting.h"
#include "support/ConsoleCapture.h"
#include "support/LabOpening.h"
#include "support/TestWorld.h"

namespace {

using Vornel::DebugToolsPanel;
using namespace Vornel::DebugMenu;

// Opens the lab as a player or as a developer, depending on the flag given to Open(), which a test
// calls before it touches the panel.
class DebugLab : public ::testing::Test {
protected:
    // The log level is static and outlives the world, so whatever a test's debug mode did to it is
    // undone here for the tests that follow.
    void TearDown() override { Qev::ConsoleLog::BuildVerboseLevel = logLevel; }
    void Open(bool debug) {
        ASSERT_TRUE(Testing::OpenTheLab(tw, debug));
        // The search includes inactive nodes; for a player the panel is switched off and would
        // otherwise not be found.
        panel = tw.World().FindObjectOfType<DebugToolsPanel>(true);
        ASSERT_NE(panel, nullptr);
    }
    // One button speaks for the lock. The button for the variables menu would not do, since it
    // stays usable while the dilemma menu is open.
    bool Locked() const { return !panel->playNextStory->IsInteractable(); }

    // Read while the fixture is being built and declared ahead of the world, so it holds the level
    // from before the lab opens.
    Qev::VerboseLevel logLevel = Qev::ConsoleLog::BuildVerboseLevel;
    Testing::ConsoleCapture console;
    Testing::TestWorld tw;
    DebugToolsPanel* panel = nullptr;
};

TEST_F(DebugLab, APlayerSeesNoneOfIt) {
    Open(false);
    EXPECT_FALSE(panel->GetNode().IsActiveSelf());
    EXPECT_FALSE(panel->openDebugVarMenu->IsActiveSelf());
    EXPECT_FALSE(panel->dillemaDebugMenu->IsActiveSelf());
    EXPECT_TRUE(Vornel::DebugTools::Exist()) << "the switches stay for everyone to read";
}

TEST_F(DebugLab, ItsMenusAndPlaysLockThePanelUntilTheyAreDone) {
    Open(true);
    ASSERT_TRUE(panel->GetNode().IsActiveSelf());
    EXPECT_FALSE(panel->openDebugVarMenu->IsActiveSelf());
    EXPECT_EQ(panel->versionNumberText->GetText(), "0.1.0.0");

    // Opening the dilemma menu locks the panel and its close button releases it, so the two
    // presses must leave the panel as it was.
    panel->dilemmaMenuButton->Press();
    EXPECT_TRUE(panel->dillemaDebugMenu->IsActiveSelf());
    EXPECT_TRUE(Locked());
    EXPECT_TRUE(panel->openDebugVarMenuButton->IsInteractable()) << "the variables stay reachable";
    panel->dilemmaMenuCloseButton->Press();
    EXPECT_FALSE(panel->dillemaDebugMenu->IsActiveSelf());
    EXPECT_FALSE(Locked());

    panel->openDebugVarMenuButton->Press();
    // The menu fills its pages with items after it is switched on, so some frames pass before they
    // are counted.
    tw.Step(2);
    EXPECT_TRUE(panel->openDebugVarMenu->IsActiveSelf());
    EXPECT_FALSE(panel->openDebugVarMenuButton->IsInteractable());
    EXPECT_GT(panel->openDebugVarMenu->GetComponentsInChildren<Vornel::DebugMenu::DEBUG_GeneratedActionItem>(true).size(), 0u);
    auto* menu = panel->openDebugVarMenu->GetComponent<DEBUG_Menu>();
    // The second tab holds the shared variables, the first one the actions counted above.
    menu->debugMenus[1].tab->Press();
    tw.Step(2);
    EXPECT_GT(panel->openDebugVarMenu->GetComponentsInChildren<DEBUG_SharedVariableItem>(true).size(), 0u);
    panel->openDebugVarMenuCloseButton->Press();
    EXPECT_FALSE(Locked());

    // The next story locks the panel until a story completes.
    const std::size_t listeners = Vornel::Story::MainStoryManager::instance->onStoryComplete.Count();
    panel->playNextStory->Press();
    EXPECT_TRUE(Locked());
    // Raised by hand in place of playing a whole story to its end; the panel only listens for the
    // completion.
    Vornel::Story::MainStoryManager::instance->onStoryComplete.Raise();
    EXPECT_FALSE(Locked());
    // The main story's manager may outlive the panel: its listener goes with the panel.
    tw.World().Destroy(&panel->GetNode());
    tw.Step();
    EXPECT_EQ(Vornel::Story::MainStoryManager::instance->onStoryComplete.Count(), listeners - 1);
}

TEST_F(DebugLab, TheWholeStoryIsQueuedThroughTheSettingsQuestion) {
    Open(true);
    panel->openDebugVarMenuButton->Press();
    tw.Step(2);
    // The third tab holds the button that queues the story, which is then looked up by node name
    // at any depth below the menu.
    panel->openDebugVarMenu->GetComponent<DEBUG_Menu>()->debugMenus[2].tab->Press();
    Engine::Node* queue = Qev::TransformExtension::FindDeepChild(*panel->openDebugVarMenu, "QueueStory");
    ASSERT_NE(queue, nullptr);
    queue->GetComponent<Engine::Button>()->Press();
    // Gives the question time to appear before it is searched for.
    tw.StepSeconds(0.5);
    auto* question = tw.World().FindObjectOfType<Vornel::UI::AreYouSurePopup>();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->poptext->GetText(),
              "THIS WILL QUEUE THE ENTIRE VORNEL STORY TO PLAY UNTIL IT HAS COMPLETED. ARE YOU SURE?");
    // The queue is checked after the answer has been handled, so a story queued before or despite
    // the refusal would show up.
    question->noButton->Press();
    tw.StepSeconds(0.5);
    EXPECT_TRUE(Vornel::Story::MainStoryManager::instance->storyQueue.empty()) << "no leaves the story as it was";
}

// Registered while the program starts, before any test runs, so the panel can later build entries
// from it by name. It has the least an entry needs here: a button, and a text in a child.
const Engine::TemplateRegistrar entryTemplate("DebugTest_Entry", [](Engine::Node& root) {
    Engine::RectTransform::Of(root);
    root.AddComponent<Engine::Button>();
    root.AddChild("Label")->AddComponent<Engine::Text>();
});

// Builds its own small asset folder with three dilemmas, so that order, height and labels can be
// checked against known numbers.
TEST(DebugDilemmaList, DilemmasAreListedInIdOrderEachEntryTwoHundredAndTwentyHigh) {
    Qev::VerboseLevel logLevel = Qev::ConsoleLog::BuildVerboseLevel;
    Testing::TestWorld tw;
    const std::string root = tw.DataDir() + "/assets";
    const std::string folder = root + "/StoryAndDilemmas/Dilemmas";
    ASSERT_TRUE(Engine::Files::CreateDirectories(folder));
    // Written out of order on purpose: 5, 2, 9 must come back as 2, 5, 9, which neither the
    // writing order nor chance would give.
    for (int id : {5, 2, 9})
        ASSERT_TRUE(Engine::Files::WriteAtomic(folder + "/D_Test" + std::to_string(id) + ".json",
                                               "{\"type\": \"DilemmaDataAssetBase\", \"ID\": " + std::to_string(id) + "}"));
    // Has to happen before the panel is made, as the panel lists the dilemmas it finds under the
    // current asset root.
    tw.UseAssetRoot(root);
    // The switches are set before the panel exists, so it starts up in debug mode and builds its
    // list.
    tw.World().CreateNode("Debug")->AddComponentWith<Vornel::DebugTools>([](Vornel::DebugTools& d) { d.isDebugMode = true; });
    Engine::Node* pane = tw.World().CreateNode("Pane");
    auto& paneRect = Engine::RectTransform::Of(*pane);
    // Starts with no height; the panel works out the height and must keep the width of 900.
    paneRect.SetSizeDelta({900.0f, 0.0f});
    auto* panel = tw.World().CreateNode("Panel")->AddComponentWith<DebugToolsPanel>([&](DebugToolsPanel& p) {
        p.dilemmaMenuContentPane = &paneRect;
        p.dilemmaDebugButtonTemplate = "DebugTest_Entry";
    });
    tw.Step();
    ASSERT_EQ(panel->dilemmaList.size(), 3u);
    EXPECT_EQ(panel->dilemmaList[0]->ID, 2);
    EXPECT_EQ(panel->dilemmaList[1]->ID, 5);
    EXPECT_EQ(panel->dilemmaList[2]->ID, 9);
    // Three entries of 220 each make 660.
    EXPECT_EQ(paneRect.SizeDelta(), glm::vec2(900.0f, 660.0f));
    ASSERT_EQ(pane->ChildCount(), 3u);
    // The label joins the ID with the asset's name, which comes from the file name D_Test2.json.
    EXPECT_EQ(pane->GetChild(0)->GetComponentInChildren<Engine::Text>()->GetText(), "DEBUG_ID= 2 : (D_Test2)");
    Qev::ConsoleLog::BuildVerboseLevel = logLevel;
}

// Builds one line of the variables list: a name, an input field with its own text, and the item
// component that refers to both. The children are made first, because the item's setup needs their
// pointers.
const Engine::TemplateRegistrar variableTemplate("DebugTest_Variable", [](Engine::Node& root) {
    Engine::RectTransform::Of(root);
    auto* name = root.AddChild("Name")->AddComponent<Engine::Text>();
    Engine::Node* field = root.AddChild("Field");
    auto* typed = field->AddComponent<Engine::Text>();
    auto* input = field->AddComponentWith<Engine::InputField>([&](Engine::InputField& f) { f.textComponent = typed; });
    root.AddComponentWith<DEBUG_SharedVariableItem>([&](DEBUG_SharedVariableItem& i) {
        i.varName = name;
        i.inputField = input;
    });
});

// Follows one variable, GRANT, in both directions: from the typed text into the variable, and from
// the variable back into the field.
TEST(DebugVariables, EveryVariableButTheTotalsCanBeTypedInAndEachEditTicksTheClock) {
    Testing::ConsoleCapture console;
    Testing::TestWorld tw;
    auto* clock = tw.World().CreateNode("Clock")->AddComponentWith<Vornel::DaySimulator>([](Vornel::DaySimulator& d) { d.doNotDestoryOnLoad = false; });
    int ticks = 0;
    // Held until the end of the test so that each time update is counted.
    Engine::Subscription tick = clock->onUpdateTime.Add([&] { ++ticks; });
    Engine::Node* list = tw.World().CreateNode("List");
    tw.World().CreateNode("Menu")->AddComponentWith<DEBUG_SharedVariablesMenu>([&](DEBUG_SharedVariablesMenu& m) {
        m.shareVarTemplate = "DebugTest_Variable";
        m.contentViewContainer = list;
    });
    tw.Step();
    bool grant = false;
    DEBUG_SharedVariableItem* grantLine = nullptr;
    for (auto* item : list->GetComponentsInChildren<DEBUG_SharedVariableItem>(true)) {
        EXPECT_EQ(item->varName->GetText().find("TOTAL_"), std::string::npos) << item->varName->GetText();
        // Remembers the line as well as the fact that it was found; the assertion after the loop
        // guards the later use of the pointer.
        if (item->varName->GetText() == "GRANT") grant = true, grantLine = item;
    }
    ASSERT_TRUE(grant);
    Qev::Variables::FloatVariable& variable = *grantLine->floatVar;
    // The clock may already have ticked while starting, so the edits are measured from here.
    const int ticksBefore = ticks;
    grantLine->UpdateFloatValue("12.5");
    EXPECT_EQ(variable.Value(), 12.5f);
    EXPECT_EQ(grantLine->inputField->GetText(), "12.5");
    // Text that is not a number leaves the variable at 12.5, but the clock still ticks, which
    // brings the ticks for the two edits to 2.
    grantLine->UpdateFloatValue("lots");
    EXPECT_EQ(variable.Value(), 12.5f);
    EXPECT_EQ(ticks, ticksBefore + 2) << "a tick for each edit, parsed or not";
    // Changed from outside, not through the field, which must follow each change and end on the
    // last value, shown as 5 without decimals.
    variable.Value(3.0f);
    variable.Value(5.0f);
    EXPECT_EQ(grantLine->inputField->GetText(), "5");

    const std::size_t listeners = variable.onChange.Count();
    // The lines sit under the list node, not under the menu's, so destroying the list is what
    // removes them and their listeners.
    tw.World().Destroy(list);
    tw.Step();
    EXPECT_EQ(variable.onChange.Count(), listeners - 1) << "the variables outlive the menu";
}

TEST(DebugMenuTabs, OnePageAtATimeAndNoneForAnIndexPastTheEnd) {
    Testing::TestWorld tw;
    Engine::Node* root = tw.World().CreateNode("Debug");
    std::vector<DebugMenu> tabs;
    for (int i = 0; i < 3; ++i) {
        DebugMenu entry;
        entry.tab = root->AddChild("Tab" + std::to_string(i))->AddComponent<Engine::Button>();
        entry.container = root->AddChild("Page" + std::to_string(i));
        tabs.push_back(entry);
    }
    auto* menu = root->AddComponentWith<DEBUG_Menu>([&](DEBUG_Menu& m) { m.debugMenus = tabs; });
    tw.Step();
    // One digit per page in tab order, so a single comparison shows both which page is open and
    // that the others are closed.
    auto shown = [&] {
        std::string out;
        for (const DebugMenu& d : menu->debugMenus) out += d.container->IsActiveSelf() ? "1" : "0";
        return out;
    };
    EXPECT_EQ(shown(), "100");
    menu->debugMenus[2].tab->Press();
    EXPECT_EQ(shown(), "001");
    // The entries were built without an index, so the menu itself has numbered them by their
    // position.
    EXPECT_EQ(menu->debugMenus[2].index, 2);
    // Three pages have the indices 0 to 2. Asking for 3 hides the current page without opening
    // another, and the shown page becomes -1.
    menu->ChangeMenu(3);
    EXPECT_EQ(shown(), "000");
    EXPECT_EQ(menu->ShownPage(), -1);
    // Closing and opening switch the node the menu sits on, not just the page containers.
    menu->Close();
    EXPECT_FALSE(root->IsActiveSelf());
    menu->Open();
    EXPECT_TRUE(root->IsActiveSelf());
}

TEST(FontSwitching, CountsThroughTheFontsAndRoundAgain) {
    Testing::TestWorld tw;
    Engine::Node* node = tw.World().CreateNode("Fonts");
    auto* top = node->AddChild("Top")->AddComponent<Engine::Text>();
    auto* number = node->AddChild("Number")->AddComponent<Engine::Text>();
    auto* total = node->AddChild("Total")->AddComponent<Engine::Text>();
    auto* name = node->AddChild("Name")->AddComponent<Engine::Text>();
    auto* screen = node->AddComponentWith<Vornel::Temp::FontSwitchingTesting>([&](Vornel::Temp::FontSwitchingTesting& f) {
        f.topText = top;
        f.numberText = number;
        f.totalNumberText = total;
        f.fontName = name;
        // Each entry pairs a font name with its own size, so a change of font must set both on the
        // top text.
        f.fonts = {{"DejaVuSans", 30}, {"DejaVuSerif", 40}, {"DejaVuSansMono", 50}};
    });
    tw.Step();
    EXPECT_EQ(total->GetText(), "/ 3");
    EXPECT_EQ(number->GetText(), "1");
    std::string seen = number->GetText();
    for (int i = 0; i < 3; ++i) {
        screen->NextFont();
        seen += number->GetText();
    }
    // Counting starts at 1 for people to read. Three presses give 2, 3 and then 1 again, which
    // together with the first number reads 1231.
    EXPECT_EQ(seen, "1231");
    EXPECT_EQ(top->font, "DejaVuSans");
    EXPECT_EQ(top->fontSize, 30);
    // Without fonts it does nothing at all.
    auto* empty = tw.World().CreateNode("None")->AddComponent<Vornel::Temp::FontSwitchingTesting>();
    tw.Step();
    // No expectation follows: the test passes if the call returns with neither fonts nor text
    // fields set.
    empty->NextFont();
}

}  // namespace
