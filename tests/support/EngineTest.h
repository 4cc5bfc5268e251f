#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineHost.h"
#include "support/SourceRoot.h"

namespace testing_support {

// The bundled sample content, for tests that read real data.
inline std::filesystem::path SampleDataRoot() {
    return SourceRoot() / "data" / "sample";
}

inline eng::EngineConfig DefaultTestConfig() {
    eng::EngineConfig config;
    config.dataRoot = SampleDataRoot();
    return config;  // a fresh temporary persistent folder per engine
}

}  // namespace testing_support

// Every test derived from this gets a fresh engine: no object, scene, clock, random state or registered
// static survives from one test to the next.
class EngineTest : public ::testing::Test {
protected:
    explicit EngineTest(eng::EngineConfig config = testing_support::DefaultTestConfig())
        : host(std::move(config)) {}

    eng::Engine& engine() { return host.engine(); }
    eng::Console& console() { return host.engine().console(); }
    void Frames(int n) { host.RunFrames(n); }

    eng::EngineHost host;
};
