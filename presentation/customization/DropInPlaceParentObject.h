#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "presentation/customization/DropInPlaceCustomizationManager.h"

namespace Qev::Customization {

// A place that shows copies of everything recorded: placeable ones (isCustomizable), built only
// when asked, or inert decoration, rebuilt whenever the record changes when persistantUpdate is set.
class DropInPlaceParentObject : public Engine::Component {
public:
    DropInPlaceParentObject() = default;
    ~DropInPlaceParentObject() override = default;

    void DataBaseUpdated();
    virtual void BuildObjectsFromManager();
    void DestroyGeneratedChildObjects();

    void OnCreated() override;
    void OnDestroyed() override;

    Engine::Ref<DropInPlaceCustomizationManager> customizationManager;
    bool persistantUpdate = false;
    bool isCustomizable = false;
    std::vector<Engine::Ref<Engine::Node>> generatedObjects;

private:
    Engine::Subscription added_;
    Engine::Subscription removed_;
};

}  // namespace Qev::Customization
