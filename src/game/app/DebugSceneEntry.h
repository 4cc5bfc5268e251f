#pragma once

#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {

class DebugScenePanel;

// The entry of the stand-alone developer scene, started without the title flow: it brings up only the
// services the scene needs, in a fixed order, through three nested start routines, then sets its panel up.
// ServicesRoutine: the asset loader, the build variant and the service hub's providers, the event command
// table and cleared script variables; then MasterDataRoutine (the registry table first, then master data);
// then the message tables; then the panel. Main thread only.
class DebugSceneEntry : public eng::MonoBehaviour {
public:
    static constexpr const char* kReadyLine = "Debug scene: the services are up";

    eng::Ref<DebugScenePanel> panel;

    // Starts ServicesRoutine.
    void Start() override;
    // True once ServicesRoutine has run to its end (the panel set up, the ready line written).
    bool IsReady() const { return ready_; }
    std::string TypeName() const override { return "DebugSceneEntry"; }

    eng::Routine ServicesRoutine();
    static eng::Routine MasterDataRoutine();
    // The start-up chain's registry-table routine, then one more frame.
    static eng::Routine RegistryTableRoutine();

private:
    bool ready_ = false;
};

}  // namespace game
