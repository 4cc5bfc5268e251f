#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"

namespace game {

class TitleMenu;

// Starts a new game from the title: wipes the progress, sets the new game up (with a fresh encounter pool),
// fades the music (2 s) and the screen (to black, 0.5 s) out, asks for the start map from the field location
// and, once the screen is black, hands over to the title's start routine (once per activation). States: 0
// idle, 1 starting. A new game whose set-up fails (a constant that is missing or names no record) is reported
// with its error, asks for no map and brings the title back. Main thread only.
class NewGameStarter : public eng::MonoBehaviour {
public:
    static constexpr std::int32_t kIdle = 0;
    static constexpr std::int32_t kStarting = 1;
    static constexpr float kMusicFadeSeconds = 2.0f;
    static constexpr float kCoverSeconds = 0.5f;

    void Awake() override;
    // Remembers the title and hides the starter.
    void Initialize(TitleMenu* title);
    // Shows the starter (the title's parts hidden) and starts, or hides it and goes idle.
    void SetActive(bool active);
    // The owner's per-frame step.
    void Step();
    // The progress wiped, the new game set up and the encounter pool started over from the new location's
    // flags. Throws what the set-up throws (the pool is then left as it was).
    static void ResetProgress();

    std::int32_t state() const { return states_.CurrentKey(); }
    bool started() const { return started_; }
    bool failed() const { return failed_; }

    std::string TypeName() const override { return "NewGameStarter"; }

protected:
    virtual void StopMusic(float seconds);

private:
    void BuildStates();
    void EnterStarting();
    void UpdateStarting();
    // The start sequence the title's starters share: wipe, set up, fade out, ask for the map. False when the
    // set-up failed (reported; nothing faded, no map asked for).
    bool BeginStart();

    StateMachine<std::int32_t> states_;
    eng::Ref<TitleMenu> title_;
    bool started_ = false;
    bool failed_ = false;
    bool built_ = false;
};

}  // namespace game
