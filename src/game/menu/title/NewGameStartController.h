#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "game/core/StateMachine.h"

namespace game {

class NewGameStartOwner;

// Starts a new game from a menu panel: switched on, it runs the shared start sequence (progress wiped, new
// game set up, music and screen faded out, start map asked for); once the screen is black it hides the
// panel's menu parts and starts the panel's closing routine, once per start, while it keeps stepping the map
// load. Switched off it goes idle and steps nothing, leaving the wiped progress as it is. A set-up that fails
// is reported by the sequence and sends the controller back to idle, the panel's parts shown again. States:
// 0 idle, 1 starting. The panel steps it every frame. Main thread only.
class NewGameStartController : public eng::MonoBehaviour {
public:
    static constexpr std::int32_t kIdle = 0;
    static constexpr std::int32_t kStarting = 1;

    void Awake() override { BuildStates(); }
    // Remembers the panel (which outlives the controller) and hides the controller.
    void Initialize(NewGameStartOwner* owner);
    void SetActive(bool active);
    void Step();
    static void ResetProgress();

    std::int32_t state() const { return states_.CurrentKey(); }
    bool started() const { return started_; }
    bool failed() const { return failed_; }

    std::string TypeName() const override { return "NewGameStartController"; }

protected:
    virtual void StopMusic(float seconds);

private:
    void BuildStates();
    void EnterStarting();
    void UpdateStarting();

    StateMachine<std::int32_t> states_;
    NewGameStartOwner* owner_ = nullptr;
    bool started_ = false;
    bool failed_ = false;
    bool built_ = false;
};

}  // namespace game
