// Hiring collaborators from a call for them, dismissing them through a dilemma, and the refusals.
#include <algorithm>

#include "PeopleFixture.h"
#include "foundation/saveload/SaveLoadManager.h"
#include "staff/ui/StaffAdvertiseCard.h"
#include "staff/ui/StaffMemberCardUI.h"

namespace {

using namespace PeopleTesting;
using Vornel::Achivements::AchivementDataAssetEnum;

using HiringTest = PeopleTest;

// Covers the three outcomes of a call: a paid draw, a refusal for lack of grant and a draw that
// finds nobody. In the last two the grant must stay untouched.
TEST_F(HiringTest, ACallForCollaboratorsDrawsUpToThreeForThePlayersLevelAndIsPaidOnlyWhenItDraws) {
    // The player's level is the upper limit for candidates, which is what the comparison in the
    // loop checks.
    player->StaffSettings()->careerLevel = CareerLevel::PHDStudent;
    ASSERT_TRUE(hiring->PurchaseCollaborationAdvertisement());
    EXPECT_FLOAT_EQ(grant->Value(), 2000.0f - hiring->CollaborationAdvertisementCost());
    // This is a copy, so it can be compared with the manager's list after the refused second call.
    const auto drawn = hiring->PotentialCollaborationStaff();
    ASSERT_EQ(drawn.size(), 3u);
    for (StaffMemberDataAsset* d : drawn) {
        SCOPED_TRACE(d->GetName());
        EXPECT_LE(d->careerLevel, CareerLevel::PHDStudent);
        EXPECT_FALSE(d->isPlayerCharacter);
        // A count of 1 means that nobody was drawn twice.
        EXPECT_EQ(std::count(drawn.begin(), drawn.end(), d), 1);
    }

    // One short of the price, so the call is refused and the earlier candidates have to stay as
    // they were.
    grant->Value(hiring->CollaborationAdvertisementCost() - 1.0f);
    EXPECT_FALSE(hiring->PurchaseCollaborationAdvertisement());
    EXPECT_EQ(hiring->PotentialCollaborationStaff(), drawn) << "nothing drawn, nothing paid";

    grant->Value(500.0f);
    // Now there is enough money but nobody to draw, so the grant shows whether payment depends on
    // the result of the draw.
    hiring->allStaff.clear();
    EXPECT_FALSE(hiring->PurchaseCollaborationAdvertisement());
    EXPECT_FLOAT_EQ(grant->Value(), 500.0f) << "an empty draw costs nothing";
}

// Checks how a short list is filled: one candidate qualifies, two more are needed to reach three,
// and those must come from the top of the pool.
TEST_F(HiringTest, TooFewQualifyingAreToppedUpFromTheTopWhenTheReputationIsAboveEveryone) {
    // One undergraduate left who qualifies; the rest come from the highest recruitment means.
    std::vector<Engine::Ref<StaffMemberDataAsset>> kept;
    for (const auto& d : hiring->allStaff)
        if (d->careerLevel != CareerLevel::Undergraduate || d->GetName() == "STAFF_LeilaHaddad") kept.push_back(d);
    // Replaces the pool the manager draws from. Other levels are kept, since the top-up has to
    // find its people there.
    hiring->allStaff = kept;
    reputation->Value(1.0f);
    const auto list = hiring->GetAllPotentialCollaborativeStaff();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_NE(std::find(list.begin(), list.end(), Def("STAFF_LeilaHaddad")), list.end());
    int professors = 0;
    for (StaffMemberDataAsset* d : list) {
        EXPECT_FALSE(d->isPlayerCharacter);
        professors += d->careerLevel == CareerLevel::Professor ? 1 : 0;
    }
    EXPECT_EQ(professors, 2) << "the two highest means";
    EXPECT_EQ(std::find(list.begin(), list.end(), staff->PrincipalInvestigator()), list.end()) << "never the lab's own head";
}

TEST_F(HiringTest, ASavedCandidateApproachedAfterAReloadJoinsTheLabAfterTheStory) {
    ASSERT_TRUE(hiring->PurchaseCollaborationAdvertisement());
    StaffMemberDataAsset* candidate = hiring->PotentialCollaborationStaff().front();
    // The name is kept because the definition is looked up again after the restart, when the old
    // pointer is no longer used.
    const std::string name = candidate->GetName();
    auto* save = Engine::Assets::Load<Qev::SaveLoad::SaveLoadManager>(Qev::SaveLoad::SaveableDataAsset::saveManagerPath);
    ASSERT_TRUE(save->SaveGame());
    tw.Restart();
    Start(false);
    candidate = Def(name);
    ASSERT_EQ(hiring->PotentialCollaborationStaff().size(), 3u) << "the candidates outlive the lab";
    bool accepted = false;
    // The callback reports that the approach was accepted, not that the candidate has joined.
    // Joining waits for the story, and isAttemptingToColab stays set until then.
    ASSERT_TRUE(hiring->TryCollaborateWithStaffMember(candidate, [&] { accepted = true; }));
    EXPECT_TRUE(accepted) << "at once, before the story ends";
    EXPECT_TRUE(hiring->isAttemptingToColab);
    tw.StepSeconds(0.5);
    FinishStory();
    EXPECT_FALSE(hiring->isAttemptingToColab);
    // Being listed in the hiring records and having a character in the lab are separate things, so
    // both are checked once the story is over.
    StaffMember* joined = StaffManager::GetStaffMemberFromSettings(candidate);
    ASSERT_NE(joined, nullptr);
    EXPECT_TRUE(joined->GetNode().IsActiveSelf());
    EXPECT_TRUE(hiring->ContainsStaffMember(candidate));
    EXPECT_TRUE(hiring->PotentialCollaborationStaff().empty()) << "the other cards are gone";
    EXPECT_EQ(Popup(), [&] {
        std::string upper = candidate->FullName();
        // The cast to unsigned char matters because toupper is undefined for negative values,
        // which plain char can give for letters outside ASCII.
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return upper + " HAS JOINED THE LAB!";
    }());
    EXPECT_FLOAT_EQ(Count(AchivementDataAssetEnum::A__18_COLLABORATIONCADET), 1.0f);
    EXPECT_EQ(menu->staffFaceButtons[1]->AssociatedStaffMember(), joined) << "the menu shows the newcomer";
}

// Two hires next to the player fill the lab at three. The test then adds one slot, fills it, and
// keeps asking for more to find where slots stop.
TEST_F(HiringTest, AFullLabRefusesAnApproachAndASlotMakesRoomForOneMore) {
    Hire("STAFF_LeilaHaddad");
    Hire("STAFF_TomaszWierzba");
    ASSERT_EQ(staff->NumberOfStaffMembers(), 3);
    EXPECT_FALSE(hiring->TryCollaborateWithStaffMember(Def("STAFF_MeiTanakaRoss"), {}));
    EXPECT_EQ(Popup(), "YOUR LAB IS CURRENTLY FULL");
    // The popup is closed so that the later steps don't start with this message still on screen.
    ClosePopup();
    EXPECT_FALSE(hiring->isAttemptingToColab);

    // The player's level limits how many slots can be had, so it is raised before the first one is
    // asked for.
    player->StaffSettings()->careerLevel = CareerLevel::PHDStudent;
    hiring->IncrementStaffMemberSlots();
    EXPECT_EQ(hiring->StaffMemberSlots(), 1);
    EXPECT_TRUE(hiring->CanAddAnotherStaffMember());
    Hire("STAFF_MeiTanakaRoss");
    EXPECT_EQ(staff->NumberOfStaffMembers(), 4);
    EXPECT_FALSE(hiring->CanAddAnotherStaffMember());
    // Asked again and again, slots stop at the level + 2 and at the lab's five.
    for (int i = 0; i < 6; ++i) hiring->IncrementStaffMemberSlots();
    // One slot was there already, so six more requests would make 7 if nothing held them back.
    EXPECT_EQ(hiring->StaffMemberSlots(), 3);
}

// A hire the lab could not take (no character left for them) used to keep the record, show the
// join popup and count towards the achievements all the same.
TEST_F(HiringTest, AHireTheLabCannotTakeLeavesNoRecordPopupOrCount) {
    ASSERT_TRUE(hiring->PurchaseCollaborationAdvertisement());
    StaffMemberDataAsset* candidate = hiring->PotentialCollaborationStaff().front();
    // With no unused character left, the lab has nobody to stand in for the candidate and the hire
    // has to fail.
    staff->unusedLabStaffMembers.clear();
    // Called directly, without an approach or a story before it, so that only the joining step is
    // tested.
    hiring->PostCollaborationAcceptanceDilemma(candidate);
    EXPECT_FALSE(hiring->ContainsStaffMember(candidate));
    EXPECT_EQ(Popup(), "");
    EXPECT_FLOAT_EQ(Count(AchivementDataAssetEnum::A__18_COLLABORATIONCADET), 0.0f);
    EXPECT_EQ(hiring->PotentialCollaborationStaff().size(), 3u) << "the candidates stay for another try";
}

// Without a story to tell it the approach used to leave isAttemptingToColab set, and every card dead.
TEST_F(HiringTest, WithoutAStoryTheCandidateJoinsAtOnceAndTheCardsWorkAgain) {
    ASSERT_TRUE(hiring->PurchaseCollaborationAdvertisement());
    hiring->collaborationOfferAcceptStories.clear();
    StaffMemberDataAsset* candidate = hiring->PotentialCollaborationStaff().front();
    ASSERT_TRUE(hiring->TryCollaborateWithStaffMember(candidate, {}));
    // No step is taken after the approach, so the join and the clearing of the flag must both
    // happen inside that one call.
    EXPECT_FALSE(hiring->isAttemptingToColab);
    EXPECT_NE(StaffManager::GetStaffMemberFromSettings(candidate), nullptr);
}

// Runs the same dismissal with each answer: 1 removes the member, 2 keeps them and says so, and 3
// keeps them without a popup. The completion must run in all three cases.
TEST_F(HiringTest, TheDismissalDilemmaDecidesWhoLeavesAndAlwaysCompletes) {
    struct Case {
        int answer;
        bool leaves;
        const char* popup;
    } cases[] = {{1, true, " HAS LEFT THE LAB!"}, {2, false, " WILL STAY IN THE LAB."}, {3, false, ""}};
    const char* names[] = {"STAFF_LeilaHaddad", "STAFF_TomaszWierzba", "STAFF_MeiTanakaRoss"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(cases[i].answer);
        // The second member stayed after answer 2, so the earlier hires are cleared out before the
        // last one is taken on.
        if (i == 2) {
            hiring->ForceRemoveStaff(Def(names[0]));
            hiring->ForceRemoveStaff(Def(names[1]));
        }
        StaffMember* member = Hire(names[i]);
        ASSERT_NE(member, nullptr);
        // A counter and not a flag, so that a completion run twice would fail as well.
        int done = 0;
        hiring->StaffMemberFurtherOpporttunities(Def(names[i]), [&] { ++done; });
        // A story comes first, then the dilemma, then a closing story. The waits give each of them
        // time to come up before it is finished or answered.
        tw.StepSeconds(0.8);
        FinishStory();
        Answer(cases[i].answer);
        tw.StepSeconds(0.9);
        FinishStory();
        EXPECT_EQ(done, 1);
        EXPECT_EQ(hiring->ContainsStaffMember(Def(names[i])), !cases[i].leaves);
        std::string upper = Def(names[i])->FullName();
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(Popup(), cases[i].popup[0] != '\0' ? upper + cases[i].popup : std::string());
        if (!Popup().empty()) ClosePopup();
        tw.StepSeconds(0.6);
    }
    // Only the departure through answer 1 counts. The members who stayed add nothing, and neither
    // do the ForceRemoveStaff calls.
    EXPECT_FLOAT_EQ(Count(AchivementDataAssetEnum::A__21_THEWORLDISTHEIROYSTER), 1.0f);
}

// With no dismissal dilemma an earlier dilemma's answer 1 used to decide: the member left unasked.
TEST_F(HiringTest, WithoutADismissalDilemmaNobodyLeavesAndTheCompletionRuns) {
    StaffMember* member = Hire("STAFF_LeilaHaddad");
    ASSERT_NE(member, nullptr);
    hiring->furtherOpportunitiesDilemmas.clear();
    // Answer 1 is the one that makes a member leave. Leaving it behind as the last choice shows
    // that an old answer is not taken for this dismissal.
    Vornel::Dilemmas::DilemmaManager::instance->DilemmaParameters()->dilemmaController->lastChoice = 1;
    int done = 0;
    hiring->StaffMemberFurtherOpporttunities(Def("STAFF_LeilaHaddad"), [&] { ++done; });
    // Checked without a step in between: with no dilemma to wait for, the completion runs within
    // the call.
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(hiring->ContainsStaffMember(Def("STAFF_LeilaHaddad")));
    EXPECT_TRUE(console.Has("nobody leaves"));
}

TEST_F(HiringTest, CandidateCardsShowTheirCandidateAndHideTheRest) {
    auto* card = menu->staffAdvertiseCard.Get();
    ASSERT_NE(card, nullptr);
    ASSERT_EQ(card->potentialStaffCards.size(), 3u);
    auto* saved = hiring->savedStaffCollaborationManager.Get();
    // Two candidates for three cards, so the last card has nothing to show and must be hidden.
    saved->ReplaceCurrentPotentialCollaborators({Def("STAFF_SofiaMarchetti"), Def("STAFF_LeilaHaddad")});
    card->ShowPotentialStaff();
    StaffMemberCardUI* first = card->potentialStaffCards[0].Get();
    EXPECT_TRUE(first->GetNode().IsActiveSelf());
    EXPECT_TRUE(card->potentialStaffCards[1]->GetNode().IsActiveSelf());
    EXPECT_FALSE(card->potentialStaffCards[2]->GetNode().IsActiveSelf());
    // The card shortens the forename to its initial and keeps the surname whole.
    EXPECT_EQ(first->staffNametext->text, "S. Marchetti");
    EXPECT_EQ(first->xpLeveltext->text, "50");
    // Stars that count towards the level are white, so counting by colour gives the level shown.
    int white = 0;
    for (const auto& star : first->stars) white += star->color == Engine::Color::White() ? 1 : 0;
    EXPECT_EQ(white, 3) << "a postdoc has three stars";

    // While an approach is under way a card does nothing and stays pressable.
    hiring->isAttemptingToColab = true;
    // The attempt must leave no trace: if it set hasAttemptedToHire or disabled the button, the
    // same card could not be used once the other approach is over.
    first->AttemptToCollaborate();
    EXPECT_TRUE(first->collaberatorButton->IsInteractable());
    EXPECT_FALSE(first->hasAttemptedToHire);
    hiring->isAttemptingToColab = false;
    // The same card works now that the flag is cleared, and its candidate joins once the story is
    // finished.
    first->AttemptToCollaborate();
    EXPECT_FALSE(first->GetNode().IsActiveSelf()) << "every card goes as the approach starts";
    EXPECT_FALSE(card->potentialStaffCards[1]->GetNode().IsActiveSelf());
    tw.StepSeconds(0.5);
    FinishStory();
    EXPECT_NE(StaffManager::GetStaffMemberFromSettings(Def("STAFF_SofiaMarchetti")), nullptr);
}

}  // namespace

namespace {

// The player's record used to be bound only when the hiring manager was created, which finds the
// player's definition through the staff manager: created first, it left the record unbound.
TEST(HiringOrder, ThePlayersRecordIsBoundWhenTheStaffManagerStartsWhicheverCameFirst) {
    using namespace Vornel::Staff;
    Testing::ConsoleCapture console;
    Testing::TestWorld tw;
    Qev::SaveLoad::SaveLoadManager* save = nullptr;
    StaffMember* character = nullptr;
    Vornel::SaveLoad::SavedStaffCollaborationManager* saved = nullptr;
    // Builds the lab's managers and the player with either the staff manager or the hiring manager
    // first. The outer pointers are captured by reference and set anew on each run, because those
    // from before a restart must not be used again.
    auto build = [&](bool hiringFirst) {
        save = Engine::Assets::Load<Qev::SaveLoad::SaveLoadManager>(Qev::SaveLoad::SaveableDataAsset::saveManagerPath);
        save->OnStart();
        save->LoadGame(1);
        auto* definition = PeopleTesting::Def("STAFF_Player");
        Engine::World& w = tw.World();
        auto hiring = [&] {
            Engine::Node* node = w.CreateNode("StaffCollaborationManager");
            // The saved records are created before the hiring manager on the same node.
            saved = node->AddComponentWith<Vornel::SaveLoad::SavedStaffCollaborationManager>([&](auto& s) { s.saveManager = save; });
            node->AddComponentWith<StaffCollaborationManager>([&](StaffCollaborationManager& m) {
                m.doNotDestoryOnLoad = false;
                m.userStaffMember = definition;
            });
        };
        if (hiringFirst) hiring();
        auto* manager = w.CreateNode("StaffManager")->AddComponentWith<StaffManager>([&](StaffManager& m) {
            m.doNotDestoryOnLoad = false;
            m.userStaffCharacter = definition;
        });
        // The player's character is added by hand and entered both as the user's member and in the
        // lab's list, since no scene is loaded to do it.
        auto* you = w.CreateNode("Player")->AddComponent<PlayerStaffMember>();
        manager->userStaffMember = you;
        manager->labStaffMembers.emplace_back(you);
        character = you;
        if (!hiringFirst) hiring();
        // The binding happens as the managers start, so the world is stepped before anything is
        // read.
        tw.Step(2);
    };
    build(false);
    ASSERT_NE(character->StaffSettings(), nullptr);
    // Marks the record with a level that can be recognised after the reload.
    character->StaffSettings()->careerLevel = CareerLevel::PostDoc;
    // A save whose record names no definition: only the binding by id can find it again.
    saved->playerStaffMember.staffMember.Reset();
    ASSERT_TRUE(save->SaveGame());
    tw.Restart();
    // This time the hiring manager comes first, so the player's definition can't yet be found
    // through the staff manager when it is created.
    build(true);
    ASSERT_NE(character->StaffSettings(), nullptr);
    EXPECT_EQ(character->Definition(), PeopleTesting::Def("STAFF_Player"));
    // The level set before the save proves that the saved record itself was bound and not a fresh
    // one.
    EXPECT_EQ(character->CareerLevel(), CareerLevel::PostDoc);
}

}  // namespace
