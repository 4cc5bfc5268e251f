#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Coroutine.h"
#include "game/ui/managers/CanvasRootBase.h"
#include "game/ui/subscreens/SubScreen16Mode.h"

namespace game {

class ParameterSet;

// The root of the UI scene that hosts sub-screens 6, 7 and 16. The canvas waits on layer 21 while the
// scene prepares (sub-screens 6 and 7 prepared, 16 loaded, the scene requested at the owner, the owner
// ready) and then moves to layer 5. A sub-screen opens inside a fade sequence while channels 0 and 1 of the
// sound manager's first channel group pause (unless the variant's rules say no, or the open parameters ask
// for no fade), and the way back resumes them and changes the main scene state to 3. Every sequence is a
// sequential runner handed to the owner, the main scene root, as one task; without an owner the operations
// do nothing.
class SubScreenSceneRoot : public CanvasRootBase {
public:
    static constexpr const char* kFirstFlagKey = "subScreenFirst";
    static constexpr const char* kSecondFlagKey = "subScreenSecond";
    static constexpr const char* kIndexKey = "subScreenIndex";
    static constexpr const char* kNoFadeKey = "subScreenNoFade";
    static constexpr const char* kModeKey = "subScreenMode";
    // The backdrop the opening fade ends on.
    static constexpr const char* kBackdropName = "SubScreen";
    static constexpr int kReturnState = 3;
    static constexpr int kListState = 6;
    static constexpr float kChannelFadeSeconds = 0.5f;

    static std::shared_ptr<ParameterSet> MakeParameters(int first, int second, int index);
    static std::shared_ptr<ParameterSet> MakeIndexParameters(int index);
    static std::shared_ptr<ParameterSet> MakeModeParameters(SubScreen16Mode mode);

    // The scene loaders' calls: start hidden and queue the start routine; drop the references and sub-screen
    // 7's objects.
    void OnSceneEnter() override { OnSceneReady(); }
    void OnSceneLeave() override { OnSceneRelease(); }
    void Start() override {}
    void OnSceneReady() { StartScene(); }
    void OnSceneRelease();
    eng::Routine MakeStartRoutine() override { return StartRoutine(); }

    // Kinds 6, 7 and 16; any other kind does nothing.
    void OpenScreen(int kind);
    void OpenScreen6();
    void OpenScreen7();
    // Plays the confirm sound first.
    void OpenScreen16();
    static void CloseScreen(int kind);
    static void CloseScreen6();
    static void CloseScreen7();
    static void CloseScreen16();

    void Return();
    // Return, then hide sub-screen 16's panel and play the cancel sound.
    void ReturnWithSound();
    // On to main state 6 with the selected index, without the fade.
    void SwitchToState6();

    std::int32_t selectedIndex = 0;

    std::string TypeName() const override { return "SubScreenSceneRoot"; }

private:
    void RunScreenSequence(eng::Routine screenRoutine);
    std::shared_ptr<ParameterSet> OpenParameters() const;
    eng::Routine StartRoutine();
    eng::Routine Screen6Routine();
    eng::Routine Screen7Routine();
    eng::Routine Screen16Routine();
    eng::Routine ReturnRoutine();

    bool screen16Loaded_ = false;
};

}  // namespace game
