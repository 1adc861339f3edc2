#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class World;
}
namespace Qev::SaveLoad {
class SaveLoadManager;
}

namespace Vornel {

// The lab scene is built from parts that each subsystem registers beside its own code, so adding a
// subsystem never means editing one shared builder. Parts run in ascending order; managers that
// others subscribe to at creation take the low numbers.
//
//   10 debug tools   20 day clock   30 shared variables   40 generated actions   50 audio and music
//   60 camera   61 background   100 UI canvas, popups and fade   200 farm and freezer   300 staff   400 stations
//   500 research projects   600 stories   700 tutorial   800 HUD
class LabSceneParts {
public:
    struct Context {
        Engine::World& world;
        // The slot's save manager, already started and loaded; none when it could not be found.
        Qev::SaveLoad::SaveLoadManager* saveManager = nullptr;
    };
    using Builder = std::function<void(const Context&)>;
    // Adds lines to the report printed at each day's end of a headless days run.
    using DayReport = std::function<void(std::vector<std::string>& lines)>;

    static void Register(int order, std::string name, Builder builder);
    static void RegisterDayReport(int order, DayReport report);

    static void BuildAll(const Context& context);
    static void ReportDayEnd(std::vector<std::string>& lines);
};

// `static const Vornel::LabScenePart part(200, "Farm", BuildFarm);` beside the code it builds.
struct LabScenePart {
    LabScenePart(int order, std::string name, LabSceneParts::Builder builder) {
        LabSceneParts::Register(order, std::move(name), std::move(builder));
    }
};
struct LabDayReport {
    LabDayReport(int order, LabSceneParts::DayReport report) {
        LabSceneParts::RegisterDayReport(order, std::move(report));
    }
};

}  // namespace Vornel
