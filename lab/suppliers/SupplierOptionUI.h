#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lab/suppliers/Supplier.h"

namespace Vornel::Lab::Suppliers {

// One supplier's card in the suppliers' menu: name, picture, price and the button that buys a
// delivery; it shakes when the lab cannot afford one.
class SupplierOptionUI : public Engine::Component {
public:
    SupplierOptionUI() = default;
    ~SupplierOptionUI() override = default;

    Supplier* GetSupplier() const { return supplier.Get(); }
    void SetSupplier(Supplier* value);
    void InitializeSupplierOption();
    float GetTotalCost() const;
    void Purchase();
    Engine::Event<>& OnPurchaseEvent() { return onPurchaseEvent; }

    Engine::Ref<Engine::Text> supplierNameText{};
    Engine::Ref<Engine::Text> totalCostText{};
    Engine::Ref<Engine::Text> purchaseButtonText{};
    Engine::Ref<Engine::Image> supplierImage{};
    Engine::Ref<Engine::Button> purchaseButton{};
    Engine::Ref<Engine::Animator> anim{};
    Engine::Ref<Supplier> supplier{};
    Engine::Event<> onPurchaseEvent{};

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Engine::Subscription clicked_{};
};

}  // namespace Vornel::Lab::Suppliers
