/*
 * Pays each finished batch of feed into a shared float variable, starting from defaults that
 * station tuning can replace.
 */
#include "lab/stations/FeedingLabStation.h"

#include "foundation/log/ConsoleLog.h"

namespace Vornel::Lab::Station {

FeedingLabStation::FeedingLabStation() {
    stationName = "Medium Station";
    maxStaffOnStation = 2;
    workToCompleteTask = 0.3f;
}

void FeedingLabStation::OnStarted() {
    ProducingLabStation::OnStarted();
    if (!feedCount) Qev::ConsoleLog::PrintError("Feeding count Var not attached. No feed can be added");
}

void FeedingLabStation::Payout() {
    // Without a stock variable the batch is dropped; OnStarted has already logged that.
    if (feedCount) feedCount->ApplyChange(static_cast<float>(feedForCompletion));
}

}  // namespace Vornel::Lab::Station
