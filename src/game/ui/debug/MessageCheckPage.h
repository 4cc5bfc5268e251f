#pragma once

#include <functional>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class InputField;
}  // namespace eng

namespace game {

class MessageKeyChecker;

// The message key checker's screen, a scene of its own: when it starts it loads the fonts and the current
// language's message tables; opened, it lists every key and takes the keyboard: while the message window
// waits to be closed, Backspace closes it, Up and Down show the previous and next key (Return the next one
// once the window is no longer open); Left Shift held with Q closes the screen and runs its close callback.
// The filter field narrows the list as it is typed. Main thread only.
class MessageCheckPage : public eng::MonoBehaviour {
public:
    eng::Ref<MessageKeyChecker> checker;
    eng::Ref<eng::GameObject> rowPrefab;
    eng::Ref<eng::InputField> filterField;

    // Binds the filter field and starts StartRoutine.
    void Start() override;
    void Update() override;

    // Keeps the callback, opens the checker (every key, the filter empty) and shows the page.
    void Open(std::function<void()> onClose);
    // Hides the page and runs the close callback.
    void Close();
    void OnFilterChanged(const std::string& text);

    // The message tables reset to the configured language, the fonts loaded, then the tables.
    eng::Routine StartRoutine();
    // Waits for the font manager's forced load, then runs the callback when there is one.
    eng::Routine WaitForFonts(std::function<void()> callback);
    bool IsLoaded() const { return loaded_; }
    bool IsOpen() const { return open_; }
    const std::string& filterText() const { return filterText_; }

    std::string TypeName() const override { return "MessageCheckPage"; }

private:
    std::string filterText_;
    std::function<void()> closeCallback_;
    bool loaded_ = false;
    bool open_ = false;
};

}  // namespace game
