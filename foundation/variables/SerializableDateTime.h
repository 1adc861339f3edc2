#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/data/Fields.h"
#include "foundation/variables/DateTime.h"

namespace Qev::Variables::Serialized {

// A date kept in save files as its 64-bit binary form (see DateTime for the bits).
class SerializableDateTime : public Engine::Serializable {
public:
    SerializableDateTime() = default;

    // The stored date; a record never set reads as the minimum date.
    DateTime Get();
    DateTime Set(const DateTime& date);
    // Formats the stored date without changing it.
    std::string ToString(const std::string& format);
    std::string ToString();
    // A record holding -1 is stamped with the current local time first.
    explicit operator DateTime();

    void VisitFields(Engine::FieldVisitor& v) override;
    void OnAfterRead() override;

    std::int64_t binaryDateTime = 0;
    // The decoded date; never saved.
    std::optional<DateTime> trueDateTime{};
};

}  // namespace Qev::Variables::Serialized
