#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/data/Fields.h"

namespace Engine {

// A shared, named object read from Data/ (variables, cell types, quests, settings...).
// It is created once per run by the asset store and lives until the store is cleared.
class DataAsset : public Object, public Serializable {
public:
    DataAsset() = default;
    ~DataAsset() override = default;

    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}

    // Normalised resource path, e.g. "variables/var_grant"; empty for assets made in code.
    const std::string& ResourcePath() const { return resourcePath_; }
    const std::string& TypeName() const { return typeName_; }

private:
    friend class Assets;
    std::string resourcePath_;
    std::string typeName_;
};

}  // namespace Engine
