#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/system/input/RepeatTimer.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {
class MenuCursor;
}  // namespace game

namespace game::owned {

// A small confirmation popup: a message and two options side by side, each with its label and action. Each
// showing starts on the second option (Reset); left and right move between the two, wrapping, at once on a
// press and then every 0.23 s while held; decide runs the selected option's action, cancel the second's.
// With the second option hidden it is a one-button notice. It never hides itself: its actions decide what
// comes next. The engine ticks it. Main thread only.
class TwoOptionPopup : public eng::MonoBehaviour {
public:
    // One option: its object (the second may be hidden), its label and the anchor the cursor sits on.
    struct Option {
        eng::Ref<eng::GameObject> object;
        eng::Ref<eng::Text> label;
        eng::Ref<eng::GameObject> cursorAnchor;
    };

    static constexpr std::int32_t kMoveSound = 2;
    static constexpr std::int32_t kCancelSound = 902;

    // Prefab settings.
    eng::Ref<eng::Text> message;
    std::vector<Option> options;

    // The cursor, made under the second option's anchor; a popup with fewer than two options is an error
    // (logged) and does nothing.
    void Awake() override;
    void Update() override;

    // On the second option, with the cursor's normal look.
    void Reset();
    void SetFirstOption(const std::string& label, std::function<void()> action);
    void SetSecondOption(const std::string& label, std::function<void()> action);
    void SetSecondOptionVisible(bool visible);
    void SetMessage(const std::string& text);
    // None when the message label is missing.
    std::optional<std::string> GetMessage() const;

    MenuCursor* cursor() const { return cursor_.get(); }

    std::string TypeName() const override { return "owned::TwoOptionPopup"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    void UpdateInput();
    void OnRepeat();
    void PlaceCursor();
    void SetLabel(std::size_t option, const std::string& text);

    std::function<void()> firstAction_;
    std::function<void()> secondAction_;
    eng::Ref<MenuCursor> cursor_;
    RepeatTimer repeatTimer_;
    bool ready_ = false;
};

}  // namespace game::owned
