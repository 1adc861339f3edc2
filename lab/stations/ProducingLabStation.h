#pragma once

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "lab/stations/BaseLabStation.h"

namespace Vornel::Lab::Station {

// The stations whose finished task pays something (medium, stem cell, social): the payout flies
// as an icon from one of the members to the station's HUD gauge and is paid on arrival; with
// nobody there to fly from (a station that released its staff) it is paid at once.
class ProducingLabStation : public BaseLabStation {
public:
    ProducingLabStation() = default;
    ~ProducingLabStation() override = default;

    // Whether an icon set off.
    bool PlayWorkCompleted();
    virtual void Payout() = 0;

    Engine::Ref<Engine::Sprite> workCompletedSprite{};

protected:
    void OnStationCompletion(bool shouldRestart) override;
};

}  // namespace Vornel::Lab::Station
