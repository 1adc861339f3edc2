/*
 * Sells a new draw of collaborators and lays the result out on the cards. A button press leads to
 * a confirmation, its yes answer to the purchase, and the purchase to ShowPotentialStaff, which
 * reads the candidates back from StaffCollaborationManager.
 */
#include "staff/ui/StaffAdvertiseCard.h"

#include <cmath>

#include "lab/variables/SharedVariablesManager.h"
#include "gameui/VornelPopupManager.h"
#include "base/ads/VornelAdsHelper.h"
#include "staff/hiring/StaffCollaborationManager.h"
#include "staff/roster/StaffManager.h"
#include "staff/ui/StaffMemberCardUI.h"

namespace Vornel::Staff {

void StaffAdvertiseCard::OnStarted() {
    // The cost is a float shown as the nearest whole number, so 149.6 reads as 150, where a bare
    // cast would give 149.
    if (grantCostText && StaffCollaborationManager::Exist())
        grantCostText->text =
            std::to_string(static_cast<int>(std::nearbyint(StaffCollaborationManager::instance->CollaborationAdvertisementCost())));
    if (currentGrantText && SharedVariablesManager::Exist() && SharedVariablesManager::instance->CurrentGrant())
        currentGrantText->SetNumber(SharedVariablesManager::instance->CurrentGrant()->Value(), true);
    if (advertiseButton) Keep(advertiseButton->onClick.Add([this] { OnButtonPressed(); }));
}

void StaffAdvertiseCard::OnButtonPressed() {
    // A missing manager is handled like too few grants: the button wiggles and no popup opens.
    if (!StaffCollaborationManager::Exist() || !StaffCollaborationManager::instance->CanAffordCollaborationAdvertisement()) {
        if (advertiseButtonAnimator) advertiseButtonAnimator->SetTrigger("Wiggle");
        return;
    }
    // Nothing is paid yet; the purchase happens only in the callback for yes.
    if (UI::VornelPopupManager::Exist())
        UI::VornelPopupManager::instance->ShowAreYouSurePopup([this] { AdvertiseForStaffResponse_YES(); }, {},
                                                               CONFIRM_ADVERTISEMENT_PURCHASE);
}

// The purchase comes before ShowPotentialStaff, so that the cards are filled from the new draw and
// not the old one.
void StaffAdvertiseCard::AdvertiseForStaffResponse_YES() {
    if (StaffCollaborationManager::Exist()) StaffCollaborationManager::instance->PurchaseCollaborationAdvertisement();
    ShowPotentialStaff();
    Util::VornelAdsHelper::TryToPlayAd("COLAB_ADVERT");
}

void StaffAdvertiseCard::ShowPotentialStaff() {
    if (StaffManager::Exist()) StaffManager::instance->VisualShowPotentialStaff();
    const std::vector<StaffMemberDataAsset*> candidates =
        StaffCollaborationManager::Exist() ? StaffCollaborationManager::instance->PotentialCollaborationStaff()
                                           : std::vector<StaffMemberDataAsset*>{};
    // Card i shows candidate i. With three cards and two candidates the third card is hidden; with
    // five candidates the last two are not shown. No manager gives an empty list, which hides all
    // the cards.
    for (std::size_t i = 0; i < potentialStaffCards.size(); ++i) {
        StaffMemberCardUI* card = potentialStaffCards[i].Get();
        if (card == nullptr) continue;
        // Each card gets a callback that clears the whole row, not just itself.
        if (i < candidates.size())
            card->SetNewStaffMemeberOnCard(candidates[i], [this] { ClearCards(); });
        else
            card->GetNode().SetActive(false);
    }
}

void StaffAdvertiseCard::ClearCards() {
    for (const auto& card : potentialStaffCards)
        if (card) card->ClearCard();
}

}  // namespace Vornel::Staff
