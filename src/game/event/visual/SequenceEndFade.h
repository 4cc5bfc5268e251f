#pragma once

#include <functional>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Graphic;
class Selectable;
class Transform;
}  // namespace eng

namespace game {

// The end of a title sequence that played through: once the main event script runs and the scene UI is
// there, it waits for the scene UI's signal, then fades the screen to black over 2 s and, unless the main
// scene set is in state 14 already, changes it to state 14, stops the running event's scripts and leaves
// the screen covered.
//
// While no main scene runs (the title itself), no event script can come to start it: the fade then starts
// at once, and at its end, with no main scene to change, hands the run back to the title through
// `onNoMainScene` and closes itself, so the title never waits on it.
class SequenceEndFade : public eng::MonoBehaviour {
public:
    static constexpr float kFadeSeconds = 2.0f;
    static constexpr int kEndState = 14;

    eng::Ref<eng::Graphic> fadeGraphic;
    eng::Ref<eng::Selectable> blocker;
    bool registered = false;
    // Told when the fade ends with no main scene running.
    std::function<void()> onNoMainScene;

    // Whether the main event script runs: false until the event manager installs its answer (at its Awake).
    static std::function<bool()>& MainScriptRuns();
    // Stops every script context while an event runs: nothing until the event manager installs it.
    static std::function<void()>& StopScripts();

    // Made under the parent: a full-screen black graphic and the blocker, hidden.
    static SequenceEndFade* Create(eng::Transform* parent);

    void Hide();
    void Update() override;
    void StartFade();
    void Close();
    bool IsFading() const { return fading_; }

    std::string TypeName() const override { return "SequenceEndFade"; }

private:
    eng::Routine FadeRoutine();
    bool fading_ = false;
};

}  // namespace game
