/*
 * Implements the raising, printing, hashing and ordering of a four-part version. Less, Greater and
 * Equal deal with null first, then share Compare, so the three agree on the order of two real
 * versions.
 */
#include "foundation/util/VersionNumber.h"

#include "engine/data/Assets.h"
#include "foundation/log/ConsoleLog.h"

namespace Qev::Utils {

ENGINE_REGISTER_ASSET(VersionNumber);

int VersionNumber::IncreaseMajorNumber() {
    minor = bugFix = buildNumber = 0;
    return ++major;
}

int VersionNumber::IncreaseMinorNumber() {
    bugFix = buildNumber = 0;
    return ++minor;
}

int VersionNumber::IncreaseBugFixNumber() {
    buildNumber = 0;
    return ++bugFix;
}

int VersionNumber::IncreaseBuildNumber() { return ++buildNumber; }

std::string VersionNumber::ToString() const {
    return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(bugFix) + "." +
           std::to_string(buildNumber);
}

// Built from the same four parts that Compare reads, so equal versions hash alike.
std::int32_t VersionNumber::GetHashCode() const {
    // Wraps as 32-bit arithmetic does.
    std::uint32_t hash = static_cast<std::uint32_t>(major);
    hash = hash * 47u + static_cast<std::uint32_t>(minor);
    hash = hash * 47u + static_cast<std::uint32_t>(bugFix);
    hash = hash * 47u + static_cast<std::uint32_t>(buildNumber) + 1312634189u;
    return static_cast<std::int32_t>(hash);
}

int VersionNumber::Compare(const VersionNumber& a, const VersionNumber& b) {
    if (a.major != b.major) return a.major < b.major ? -1 : 1;
    if (a.minor != b.minor) return a.minor < b.minor ? -1 : 1;
    if (a.bugFix != b.bugFix) return a.bugFix < b.bugFix ? -1 : 1;
    if (a.buildNumber != b.buildNumber) return a.buildNumber < b.buildNumber ? -1 : 1;
    return 0;
}

bool VersionNumber::Equal(const VersionNumber* a, const VersionNumber* b) {
    // With a null on either side, the pointers are equal just when both are null.
    if (a == nullptr || b == nullptr) return a == b;
    return Compare(*a, *b) == 0;
}

bool VersionNumber::Less(const VersionNumber* a, const VersionNumber* b) {
    // False here does not mean "greater or equal", so callers must not negate it when a side may
    // be null.
    if (a == nullptr || b == nullptr) {
        ConsoleLog::Print("Trying to Compare version number where one value is nulll", &LogMessageType::WARNING);
        return false;
    }
    return Compare(*a, *b) < 0;
}

// Not written as the negation of Less, which would be true for equal versions and for null.
bool VersionNumber::Greater(const VersionNumber* a, const VersionNumber* b) {
    if (a == nullptr || b == nullptr) {
        ConsoleLog::Print("Trying to Compare version number where one value is null", &LogMessageType::WARNING);
        return false;
    }
    return Compare(*a, *b) > 0;
}

void VersionNumber::VisitFields(Engine::FieldVisitor& v) {
    v("major", major);
    v("minor", minor);
    v("bugFix", bugFix);
    v("buildNumber", buildNumber);
}

}  // namespace Qev::Utils
