#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace eng {
class Animator;
class Component;
class GameObject;
class Text;
}  // namespace eng

namespace game {

// One-line operations every screen uses on its parts: show or hide, reset a label, set a label's text
// directly, from a number or from a message key, and play one of four keyed animations without restarting
// one that is already showing. Null parts are skipped; the text operations do nothing until the message
// table exists. Main thread only.
class UiViewUtil {
public:
    UiViewUtil() = delete;

    // The triggers of the four animation keys and the states they lead to.
    static constexpr std::array<const char*, 4> kAnimationTriggers{"Open", "Close", "Flash", "Settle"};
    static constexpr std::array<const char*, 4> kAnimationStates{"Opened", "Closed", "Flashing", "Settled"};

    static void Show(eng::Component* component);
    static void Hide(eng::Component* component);
    static void ShowObject(eng::GameObject* gameObject);
    static void HideObject(eng::GameObject* gameObject);
    // Hides the label, gives it the packed colour (red in the lowest byte) and empties it.
    static void ResetLabel(eng::Text* label, std::uint32_t packedColour);
    static void SetText(eng::Text* label, const std::string& text);
    static void SetNumber(eng::Text* label, std::int32_t number);
    // The message of the alias key.
    static void SetTextByKey(eng::Text* label, const std::string& aliasKey);
    // The message of the key, with its variables substituted.
    static void SetTextByKeyFormatted(eng::Text* label, const std::string& messageKey);
    // Shows the animator and fires the key's trigger unless the animator already shows the key's state.
    // KeyNotFoundException for a key outside 0-3 (after the animator is shown).
    static void PlayKeyedAnimation(eng::Animator* animator, std::int32_t key);
    // A list's scroll arrow: shown or hidden, and when shown its animator plays the key's animation. Nothing
    // for a destroyed or missing arrow.
    static void ShowKeyedArrow(eng::GameObject* arrow, bool shown, std::int32_t key);
    // The animator is active, enabled and in the state on layer 0.
    static bool CheckState(const eng::Animator* animator, int stateHash);
};

}  // namespace game
