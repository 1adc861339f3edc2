#pragma once

#include <cstdint>
#include <string>

#include "engine/data/DataAsset.h"

namespace Qev::Utils {

// The game's version in four parts, major.minor.bugFix.buildNumber. Raising a part zeroes the
// parts after it. Compared part by part from the major one; a missing version (none) compares
// equal only to another missing one, and is neither less nor greater than anything.
class VersionNumber : public Engine::DataAsset {
public:
    VersionNumber() = default;
    VersionNumber(int majorPart, int minorPart, int bugFixPart, int buildPart)
        : major(majorPart), minor(minorPart), bugFix(bugFixPart), buildNumber(buildPart) {}

    int IncreaseMajorNumber();
    int IncreaseMinorNumber();
    int IncreaseBugFixNumber();
    int IncreaseBuildNumber();

    // "1.4.0.12".
    std::string ToString() const;
    bool Equals(const VersionNumber* other) const { return Equal(other, this); }
    std::int32_t GetHashCode() const;

    // The comparisons with none allowed on either side.
    static bool Equal(const VersionNumber* a, const VersionNumber* b);
    static bool Less(const VersionNumber* a, const VersionNumber* b);
    static bool Greater(const VersionNumber* a, const VersionNumber* b);

    bool operator==(const VersionNumber& other) const { return Equal(this, &other); }
    bool operator!=(const VersionNumber& other) const { return !Equal(this, &other); }
    bool operator<(const VersionNumber& other) const { return Less(this, &other); }
    bool operator>(const VersionNumber& other) const { return Greater(this, &other); }

    void VisitFields(Engine::FieldVisitor& v) override;

    int major = 0;
    int minor = 0;
    int bugFix = 0;
    int buildNumber = 0;

private:
    // Negative when a comes first, 0 when equal.
    static int Compare(const VersionNumber& a, const VersionNumber& b);
};

}  // namespace Qev::Utils
