#pragma once

#include <string>

#include "lab/farm/FarmFixture.h"
#include "lab/freezer/Freezer.h"
#include "gameui/GameUiTemplates.h"
#include "gameui/VornelPopupManager.h"

namespace FarmActionTests {

// A farm of a main dish and an empty side dish, the game's popups, a freezer, and an action of
// the kind under test on its own node.
class ActionFixture : public FarmTests::FarmFixture {
protected:
    void SetUp() override {
        FarmFixture::SetUp();
        world.World().Instantiate(Vornel::UI::GameUiTemplates::kGameUiCanvas);
        freezer = world.World().CreateNode("Freezer")->AddComponentWith<Vornel::Shared::Freezer>(
            [](Vornel::Shared::Freezer& f) { f.doNotDestoryOnLoad = false; });
        main = MakeFilledDish("Main", 40, 10, 30.0f);
        side = MakeDish("Side");
        MakeFarm({main, side});
        world.Step();
    }

    static FarmTests::BaseCellData* Type(FarmTests::BaseCellDataEnum key) { return FarmTests::BaseCellData::GetByEnum(key); }

    template <class Action>
    Action* MakeAction() {
        return world.World().CreateNode("Action")->AddComponentWith<Action>([&](Action& a) { a.farmManager = farm; });
    }

    // The message of the popup that is up; empty with none.
    std::string Popup() const {
        auto* facade = Vornel::UI::VornelPopupManager::instance.Get();
        if (facade == nullptr || !facade->areYouSure->GetNode().IsActiveSelf()) return {};
        return facade->areYouSure->poptext->text;
    }
    // Answers the popup that is up: its OK, or its yes.
    void Confirm() {
        auto* popup = Vornel::UI::VornelPopupManager::instance->areYouSure.Get();
        if (popup->okButton->GetNode().IsActiveSelf())
            popup->okButton->Press();
        else
            popup->yesButton->Press();
        world.StepSeconds(0.5);
    }

    Vornel::Shared::Freezer* freezer = nullptr;
    FarmTests::CultureDish* main = nullptr;
    FarmTests::CultureDish* side = nullptr;
};

}  // namespace FarmActionTests
