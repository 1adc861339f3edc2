#pragma once

namespace Qev::Variables {

// The comparisons a designer can pick for a requirement (dilemmas compare variables with it).
class ComparisonType {
public:
    enum class Comparison : int {
        Equal = 0,
        NotEqual = 1,
        LessThan = 2,
        LessThanOrEqual = 3,
        GreaterThan = 4,
        GreaterThanOrEqual = 5,
    };

    // a compared with b; a value outside the enum (an old or hand-edited file) is false.
    template <class T>
    static bool Compare(Comparison comparisionType, const T& a, const T& b) {
        switch (comparisionType) {
            case Comparison::Equal: return a == b;
            case Comparison::NotEqual: return !(a == b);
            case Comparison::LessThan: return a < b;
            case Comparison::LessThanOrEqual: return a <= b;
            case Comparison::GreaterThan: return a > b;
            case Comparison::GreaterThanOrEqual: return a >= b;
        }
        return false;
    }
};

}  // namespace Qev::Variables
