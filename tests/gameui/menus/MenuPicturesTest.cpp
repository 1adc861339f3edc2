// The lab's menus over the greyed lab, drawn in software at the reference size and written as PNGs
// for a person to look at. The checks only make sure each frame shows what it must.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gameui/GameUiPictures.h"
#include "lab/farm/ui/CellSelectUI.h"
#include "gameui/menus/InformationGlossary.h"
#include "gameui/menus/MenuTemplates.h"
#include "staff/ui/StaffSelectUI.h"
#include "gameui/menus/SupplierUIMenu.h"
#include "lab/freezer/Freezer.h"
#include "staff/character/StaffMemberHeadRender.h"
#include "staff/roster/SavedStaffMember.h"
#include "staff/roster/StaffManager.h"
#include "staff/roster/StaffMember.h"

namespace {

using GameUiTesting::GameUiPictures;
using Vornel::UI::MenuTemplates;
namespace Theme = Vornel::UI::Theme;

// Shared steps for the picture tests: a test makes the menu, fills and opens it, lets game time
// pass so that it can settle, then saves a frame. The few pixel and problem checks around that
// catch a blank or complaining menu, not a badly laid out one.
class MenuPictures : public GameUiPictures {
protected:
    template <class T>
    T* Make(const char* name) {
        // The name must be one that Instantiate knows, since the node is used without a check. The
        // step gives the new menu its first frame, so the caller gets one that has started and can
        // be filled.
        Engine::Node* node = tw.World().Instantiate(name, ui->FindChild(Vornel::UI::GameUiTemplates::kMenuLayer));
        tw.Step();
        return node->GetComponent<T>();
    }
    // The menu's panel is white where it has no content.
    void ExpectPanelAt(int x, int y) { EXPECT_GT(PixelAt(x, y).g, 0.9f) << x << "," << y; }
};

// With rows in its first page's list, as the suppliers' offers fill it.
TEST_F(MenuPictures, TheSuppliersTabbedMenu) {
    // Declared before the menu is made, so it is already in place while the menu is built, opened
    // and drawn. The last line then demands a count of zero over all of that.
    Testing::ReportCapture reports;
    auto* menu = Make<Vornel::UI::SupplierUIMenu>(MenuTemplates::kSupplierUIMenu);
    Engine::Node* offers = menu->page_1->Find("OffersView/Offers");
    ASSERT_NE(offers, nullptr);
    const char* names[] = {"Stem Cells R Us", "Stemporary Cells", "The Stem Cell Shop", "Cells Direct", "Budget Bio"};
    const char* details[] = {"About half arrive alive", "Quick, if a little rough", "Cheapest in town", "Boxes of fifty",
                             "Collect from the loading bay"};
    const char* prices[] = {"$800", "$950", "$700", "$1,100", "$650"};
    // The bound has to match the three arrays above, which hold five entries apiece and are read
    // at the same index.
    for (int i = 0; i < 5; ++i)
        MenuTemplates::MakeListRow(*offers, names[i], "Farm/Cells/Art/StemCell", names[i], details[i], prices[i]);
    menu->OpenMenu();
    tw.StepSeconds(1.0);
    Save("menu_1a_suppliers_first_tab.png");
    ExpectPanelAt(540, 500);
    // The corner lies outside the panel, so the wall shows there through the grey. A wall red of
    // 0.9, say, would have to drop below 0.63 to pass.
    EXPECT_LT(PixelAt(10, 10).r, Theme::kLabWall.r * 0.7f) << "the lab behind is greyed";
    menu->TabThreePressed();
    tw.StepSeconds(0.5);
    Save("menu_1b_suppliers_third_tab.png");
    EXPECT_EQ(reports.Problems(), 0u);
}

TEST_F(MenuPictures, TheCellPicker) {
    Testing::ReportCapture reports;
    auto* freezer = tw.World().CreateNode("Freezer")->AddComponentWith<Vornel::Shared::Freezer>(
        [](Vornel::Shared::Freezer& f) { f.doNotDestoryOnLoad = false; });
    tw.Step();
    auto* picker = Make<Vornel::UI::CellSelectUI>(MenuTemplates::kCellSelectUI);
    // Two of the types get stock, 24 and 8, and the others stay at nothing, so one picture shows
    // filled and empty counts side by side.
    freezer->AddToFreezer(picker->cellTypes[0].Get(), 24);
    freezer->AddToFreezer(picker->cellTypes[3].Get(), 8);
    picker->PickCell();
    tw.StepSeconds(1.5);
    Save("menu_2_cell_picker.png");
    EXPECT_EQ(reports.Problems(), 0u);
}

TEST_F(MenuPictures, TheStaffPickerWithPortraits) {
    Testing::ReportCapture reports;
    auto* manager = tw.World().CreateNode("Staff")->AddComponentWith<Vornel::Staff::StaffManager>(
        [](Vornel::Staff::StaffManager& m) { m.doNotDestoryOnLoad = false; });
    auto* picker = Make<Vornel::UI::StaffSelectUI>(MenuTemplates::kStaffSelectUI);
    // Owns the saved records while the manager and the characters hold plain pointers to them.
    // Each record is allocated by itself, so its address stays put when the vector grows.
    std::vector<std::unique_ptr<Vornel::Staff::SavedStaffMember>> records;
    const char* people[] = {"STAFF_AishaBello", "STAFF_DanielOkoro", "STAFF_HelenaNovak", "STAFF_IbrahimDiallo"};
    for (int i = 0; i < 4; ++i) {
        auto* definition = Engine::Assets::Load<Vornel::Staff::StaffMemberDataAsset>(
            std::string(Vornel::Staff::StaffMemberDataAsset::DATA_LOCATION) + people[i]);
        ASSERT_NE(definition, nullptr) << people[i];
        records.push_back(std::make_unique<Vornel::Staff::SavedStaffMember>(definition));
        // Gives 0.15, 0.35, 0.55 and 0.75, so the four rows differ in the picture.
        records.back()->currentExperience = 0.15f + 0.2f * static_cast<float>(i);
        manager->employedStaffMembers.push_back(records.back().get());
        auto* member = tw.World().CreateNode(people[i])->AddComponent<Vornel::Staff::StaffMember>();
        member->staffMember = records.back().get();
        manager->labStaffMembers.emplace_back(member);
        Engine::Node* rig = tw.World().Instantiate(Vornel::Staff::StaffMemberHeadRender::TEMPLATE_NAME);
        // The rigs stand at x -1000, -1010, -1020 and -1030, far from the origin and ten units
        // apart, which keeps one head clear of the next.
        rig->GetTransform().SetPosition({-1000.0f - 10.0f * static_cast<float>(i), 0.0f, 0.0f});
        picker->headRenderers.emplace_back(rig->GetComponent<Vornel::Staff::StaffMemberHeadRender>());
    }
    // Gives the new characters and head rigs a frame before the picker is asked to list them.
    tw.Step();
    picker->PickStaff();
    tw.StepSeconds(1.0);
    Save("menu_3_staff_picker.png");
    EXPECT_EQ(reports.Problems(), 0u);
}

TEST_F(MenuPictures, TheGlossary) {
    Testing::ReportCapture reports;
    auto* glossary = Make<Vornel::UI::InformationGlossary>(MenuTemplates::kInformationGlossary);
    glossary->OpenMenu();
    tw.StepSeconds(0.5);
    // The glossary opens on its first term, so pressing the fourth title shows that a choice
    // changes the page.
    glossary->titleButtons[3]->Press();
    tw.StepSeconds(0.5);
    Save("menu_4_glossary.png");
    EXPECT_EQ(reports.Problems(), 0u);
}

}  // namespace
