#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"

namespace game {

class MasterRecord;

// The encounter preview's screen: the formation record whose id is the entry shown, whether the battle
// would be fought over the live camera picture, and its two inputs while open (decide starts the encounter,
// cancel goes back). What it shows is the scene's: the scene's set-up hands it its start-up routine and what
// opening, closing and every open frame do, and writes back the formation and background chosen. Main
// thread only.
class PreviewScreen : public eng::MonoBehaviour {
public:
    // The entry shown (a formation id) and the settings the controller reads.
    std::int32_t selectedId = 0;
    bool liveBackdrop = false;
    std::int32_t defaultStage = 1;
    // What the screen's inputs ask for.
    std::function<void()> onStart;
    std::function<void()> onBack;
    // What the scene shows on it: started once before the screen reports ready (it calls its argument when
    // done), told of every opening and closing, and stepped every open frame before the inputs.
    std::function<eng::Routine(std::function<void()>)> startRoutine;
    std::function<void(bool open)> onOpenChanged;
    std::function<void()> onTick;

    // The formation record of the entry; null without master data or such a record.
    const MasterRecord* GetSelectedRecord() const;
    std::int32_t GetDefaultStage() const { return defaultStage; }
    // Gets the screen ready, then calls `ready` (one frame later).
    eng::Routine CreateInitRoutine(std::function<void()> ready);
    void SetOpen(bool open);
    void Close() { SetOpen(false); }
    bool IsOpen() const { return open_; }
    // The inputs while open; the preview's controller steps it in its state's update (not the engine's
    // frame loop as well, which would read each press twice).
    void UpdateInput();

    std::string TypeName() const override { return "PreviewScreen"; }

private:
    bool open_ = false;
};

}  // namespace game
