/*
 * Converts between the saved 64-bit form and a date. The first Get decodes the bits and keeps the
 * result in trueDateTime; Set fills both fields, so they agree without decoding.
 */
#include "foundation/variables/SerializableDateTime.h"

#include "foundation/log/ConsoleLog.h"

namespace Qev::Variables::Serialized {

DateTime SerializableDateTime::Get() {
    if (trueDateTime) return *trueDateTime;
    std::optional<DateTime> decoded = DateTime::FromBinary(binaryDateTime);
    if (!decoded) {
        ConsoleLog::PrintError("Saved date " + std::to_string(binaryDateTime) +
                               " is not a valid date; reading it as the minimum date");
        // The fallback is kept as the decoded date, so later calls do not print the error again;
        // binaryDateTime is left as it was.
        decoded = DateTime::MinValue();
    }
    trueDateTime = decoded;
    return *decoded;
}

DateTime SerializableDateTime::Set(const DateTime& date) {
    trueDateTime = date;
    binaryDateTime = date.ToBinary();
    return date;
}

std::string SerializableDateTime::ToString(const std::string& format) { return Get().ToString(format); }

std::string SerializableDateTime::ToString() { return Get().ToString(); }

SerializableDateTime::operator DateTime() {
    // Tested before Get, which would try to decode the -1. Set keeps the stamp, so the next
    // conversion returns the same moment.
    if (!trueDateTime && binaryDateTime == -1) return Set(DateTime::Now());
    return Get();
}

void SerializableDateTime::VisitFields(Engine::FieldVisitor& v) { v("binaryDateTime", binaryDateTime); }

// A read replaces the stored bits, so the date decoded from the old ones must go.
void SerializableDateTime::OnAfterRead() { trueDateTime.reset(); }

}  // namespace Qev::Variables::Serialized
