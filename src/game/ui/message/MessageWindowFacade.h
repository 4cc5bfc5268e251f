#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace game {

// The script commands' entry for window-type-3 (system) messages, over the presenter. One instance; main
// thread only.
class MessageWindowFacade {
public:
    static MessageWindowFacade& Instance();

    // Shows the key in window type 3; position 4 shows it in display mode 1 and sets the window's extra flag,
    // any other position clears the flag.
    void ShowSystemMessage(const std::string& key, std::int32_t position, bool partVisible,
                           std::int32_t placement, bool openFlag, std::int32_t displayMode);
    void Close();
    bool IsOpen() const;
    bool IsInState7Or8() const;
    bool IsInState8() const;
    bool IsInState3Or4() const;
    void SetCloseCallback(std::function<void()> callback);
    void FireCloseCallback();
    void ResetWindowState();
    void SetWindowValue(float value);
    void SetVariableFromKey(const std::string& variable, const std::string& key);
    // Loads the extra view when it is not there yet and then runs the callback; when it is there already the
    // callback runs at once, so every caller hears that the view is ready.
    void PrepareExtraObject(std::function<void()> callback);
    void DestroyExtraObject();
};

}  // namespace game
