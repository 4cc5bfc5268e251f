#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionSet.h"
#include "engine/math/Vector.h"
#include "game/core/MonoSingleton.h"
#include "game/system/input/PadButton.h"

namespace game {

// The game-pad side of input: reads the pad's button actions and direction action of the scene's input-action
// set, turns each pad button and each direction into a press cycle once per frame, and keeps the
// player-changeable assignment of actions (by name) to pad buttons. Later screens know it as the key
// configuration.
//
// Press states: 0 idle, 1 pressed this frame, 2 held, 3 released this frame.
class PadConfig : public MonoSingleton<PadConfig> {
public:
    // Scene setting: the input-action set the pad is read through. Set-up without one is an error.
    eng::Ref<eng::InputActionSet> inputActions;
    // Scene setting: draws a read-out of the pad's controls in the GUI pass.
    bool showDebugOverlay = false;

    PadConfig() { set_usesGUI(true); }

    // The fixed names the set-up looks the actions up under: each pad button's action is named after its
    // PadButton member, the two-axis direction action is "Direction".
    static constexpr std::string_view kDirectionActionName = "Direction";
    // Adds to a set the thirteen button actions (each reading the pad control of its own name) and the
    // direction action (reading LeftStick), as the game's scene holds them.
    static void AddDefaultActions(eng::InputActionSet& set);

    void Start() override { Setup(); }
    void Update() override { Tick(); }
    void OnGUI() override;

    // Takes the actions from the set, clears every state and installs the default action map.
    void Setup();
    // One frame of the press cycles; does nothing while no pad is connected.
    void Tick();

    // The mapped pad button of an action name, else 999.
    int GetPadForAction(std::string_view actionName) const;
    // Replaces the mapping of a name the map holds and answers true; answers false and adds nothing
    // otherwise.
    bool SetPadForAction(std::string_view actionName, int button);
    // Clears the action map, then copies every entry of the given map (none when null).
    void LoadActionMap(const std::map<std::string, int, std::less<>>* map);
    const std::map<std::string, int, std::less<>>& actionMap() const { return actionMap_; }

    bool IsDown(int button) const;
    bool IsUp(int button) const;
    bool IsHeld(int button) const;
    bool IsAnyHeld() const;
    // Whether any button or direction stands in a state of the press cycle (0 up, 1 pressed this frame, 2
    // held, 3 released this frame): where none does, no button answers a query for that state.
    bool AnyInState(int state) const;
    // The signed component of the direction vector towards a direction (4 up: y > 0, 5 down: y < 0, 6 left:
    // x < 0, 7 right: x > 0); 0 otherwise.
    float GetDirectionValue(int button) const;
    // The press state of a button's action and of a direction; -1 where there is none.
    int GetButtonState(int button) const;
    int GetDirectionState(int button) const;

    // The id of a PadButton member name; 0 when there is none.
    static int GetPadByName(std::string_view name);
    // Logs each connected joystick's name (one line each) and answers whether there was one.
    static bool HasJoystick();

    // Key capture for rebinding: the first pad button (in id order) pressed this frame, else 999.
    int GetPressedPadButton() const;
    // The first key code, in ascending order, that went down this frame (mouse and joystick buttons
    // included), else 0.
    static int GetPressedKey();

private:
    static int StepButton(int state, float value);
    static int StepDirection(int state, float value);
    // Notes which press states the buttons and directions stand in, after they change.
    void NoteStates();

    std::shared_ptr<eng::InputAction> directionAction_;
    std::map<int, std::shared_ptr<eng::InputAction>> buttonActions_;
    std::map<int, int> buttonStates_;
    std::map<int, int> directionStates_;
    std::vector<int> directionIds_{4, 5, 6, 7};
    std::map<std::string, int, std::less<>> actionMap_;
    std::array<bool, 4> statesHeld_{};
};

}  // namespace game
