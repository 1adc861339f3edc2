/*
 * Keeps two lists, the scene's builders and the day reports, sorted by order number as they are
 * registered, so building and reporting simply walk them from front to back. Static objects in
 * different source files register in no fixed sequence, so parts that depend on each other need
 * different numbers.
 */
#include "base/scenes/LabSceneParts.h"

#include <algorithm>
#include <utility>

namespace Vornel {

namespace {

struct Entry {
    int order = 0;
    std::string name;
    LabSceneParts::Builder builder;
};
struct ReportEntry {
    int order = 0;
    LabSceneParts::DayReport report;
};

// Function-local so registration from other translation units' statics is safe.
std::vector<Entry>& Parts() {
    static std::vector<Entry> parts;
    return parts;
}
std::vector<ReportEntry>& Reports() {
    static std::vector<ReportEntry> reports;
    return reports;
}

}  // namespace

void LabSceneParts::Register(int order, std::string name, Builder builder) {
    auto& parts = Parts();
    // Stable: parts of one order keep their registration order.
    auto at = std::upper_bound(parts.begin(), parts.end(), order, [](int o, const Entry& e) { return o < e.order; });
    // upper_bound finds the first larger order: a new 20 among 10, 20, 30 goes in just before the
    // 30.
    parts.insert(at, Entry{order, std::move(name), std::move(builder)});
}

void LabSceneParts::RegisterDayReport(int order, DayReport report) {
    auto& reports = Reports();
    auto at = std::upper_bound(reports.begin(), reports.end(), order,
                               [](int o, const ReportEntry& e) { return o < e.order; });
    reports.insert(at, ReportEntry{order, std::move(report)});
}

// A builder must not register another part: the insertion could move the vector while this loop
// walks it.
void LabSceneParts::BuildAll(const Context& context) {
    for (const Entry& part : Parts())
        if (part.builder) part.builder(context);
}

void LabSceneParts::ReportDayEnd(std::vector<std::string>& lines) {
    // The reports append to the same vector, so their lines come out in ascending order.
    for (const ReportEntry& entry : Reports())
        if (entry.report) entry.report(lines);
}

}  // namespace Vornel
