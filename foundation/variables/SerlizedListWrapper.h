#pragma once

#include <vector>

#include "engine/data/Fields.h"

namespace Qev::Variables::Serialized {

// Lets a list be a saved or authored field of its own (a list of lists, a list in a dictionary).
template <class T>
class SerlizedListWrapper : public Engine::Serializable {
public:
    SerlizedListWrapper() = default;

    void VisitFields(Engine::FieldVisitor& v) override { v("list", list); }

    std::vector<T> list{};
};

}  // namespace Qev::Variables::Serialized
