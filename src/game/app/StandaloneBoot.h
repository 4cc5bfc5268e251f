#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {

// The second entry component: placed in a scene of its own with the managers UI screens need (each reached
// through its singleton; a missing one is the null-reference error of its step), it starts one UI screen
// without the full start-up: the asset loader, the registry table, every named UI asset, master data, the
// message tables and the fonts, then cleared user data and the default bindings. Main thread only.
class StandaloneBoot : public eng::MonoBehaviour {
public:
    // How many frames the named UI assets may take to load before the start goes on without them.
    static constexpr int kAssetWaitFrames = 3600;

    // Scene setting: its transform is scaled for 4:3 screens.
    eng::Ref<eng::Component> contentRoot;
    // 0 while loading, 1 once the main routine has finished.
    std::int32_t state = 0;

    // 0.75 on a screen whose size reduces exactly to 4:3, else 1.0.
    static float ContentScale();

    void Start() override;
    // The two-state guide toggle: the menu action held on any device opens it; it steps the guide host
    // until the guide is no longer open.
    void Update() override;

    eng::Routine MainRoutine();
    eng::Routine LoadRoutine();
    // The start-up chain's registry-table step.
    static eng::Routine LoadRegistryTable();
    static eng::Routine StartRegistryRoutine() { return LoadRegistryTable(); }
    eng::Routine StartLoadRoutine() { return LoadRoutine(); }

    std::int32_t toggleState() const { return toggleState_; }
    bool firstScreenOpen() const { return firstScreenOpen_; }
    // What state read when the first screen had opened (-1 before).
    std::int32_t stateAtFirstScreen() const { return stateAtFirstScreen_; }
    std::string TypeName() const override { return "StandaloneBoot"; }

private:
    std::int32_t toggleState_ = 0;
    bool firstScreenOpen_ = false;
    std::int32_t stateAtFirstScreen_ = -1;
};

}  // namespace game
