#pragma once

#include <string>

#include "engine/data/DataAsset.h"

namespace EngineTests {

// Asset types that only the engine's tests name; registered in AssetsTest.cpp.
class EngineTestNumber : public Engine::DataAsset {
public:
    int value = 0;
    std::string label;
    int createdCount = 0;

    void VisitFields(Engine::FieldVisitor& visitor) override {
        visitor("value", value);
        visitor("label", label);
    }
    void OnCreated() override { ++createdCount; }
};

class EngineTestLink : public Engine::DataAsset {
public:
    Engine::Ref<EngineTestNumber> target;
    Engine::Ref<EngineTestLink> next;

    void VisitFields(Engine::FieldVisitor& visitor) override {
        visitor("target", target);
        visitor("next", next);
    }
};

// The engine's fixture assets live under this folder of the test asset root.
inline std::string TestAssetRoot() { return VORNEL_TEST_ASSETS; }

}  // namespace EngineTests
