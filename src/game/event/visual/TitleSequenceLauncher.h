#pragma once

#include <string>

#include "engine/core/Object.h"
#include "game/system/debug/SharedContext.h"

namespace game {

class ITitleSequenceOwner;
class TitleSequenceEffect;

// The title sequence's door: the shared context's mode handler (installed from the run's handler type
// name, `TitleSequenceLauncher`), through which the title menu loads, shows and disposes the effect.
// Main thread only.
class TitleSequenceLauncher : public ModeHandler {
public:
    static constexpr const char* kTypeName = "TitleSequenceLauncher";
    // The effect's prefab in the object registry.
    static constexpr const char* kGroup = "title_sequence";
    static constexpr const char* kName = "TitleSequence";

    // Registers the type with the shared context's built-in handler types.
    static void RegisterType();
    // Makes a launcher and sets it as the shared context's handler.
    static void Install();
    // The shared context's handler when it is a launcher; null otherwise.
    static TitleSequenceLauncher* Current();

    // Starts loading the effect's prefab; false when the registry does not know it (logged).
    bool Load();
    bool IsLoaded() const;
    // Makes the effect under the owner's parent and begins it; with an effect already made, restarts its
    // wait. Nothing while the prefab is not loaded; a prefab without the effect is logged once and then
    // left alone.
    void Show(ITitleSequenceOwner* owner);
    void StopWaitTimer();
    // Disposes of the effect and unloads the prefab.
    void Unload();
    // Disposes of the effect, the prefab kept.
    void Dispose();
    TitleSequenceEffect* effect() const { return effect_.get(); }

private:
    eng::Ref<TitleSequenceEffect> effect_;
    bool requested_ = false;
    bool failed_ = false;
};

}  // namespace game
