#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace game {

// The one entry through which scripts, menus and battles put a message into the message window and take it
// away: it turns a message key into the text and its segments, the speaker's name, colour and face, the
// window type, layout and alignment, and opens the window. It also forwards the window's state questions and
// a close callback. One lazily created instance; main thread only.
//
// The window is required by Show and Close (a missing window is a null-reference error); the state questions
// answer false and the setters do nothing without it.
class MessageWindowPresenter {
public:
    static MessageWindowPresenter& Instance();

    // key, window type (0, 1, 2, 3), position code (0: 2 for type 2, 1 otherwise), page-cursor flag,
    // name-plate placement, auto-advance flag (a page break of kind 4 forces it), text alignment (a centred
    // message forces 4; window type 1 takes 0 for a key the message-mode hook names), horizontal offset.
    void Show(const std::string& key, std::int32_t windowType, std::int32_t position, bool partVisible,
              std::int32_t placement, bool openFlag, std::int32_t displayMode, float offset);
    // Shows the key's text with the plain settings: window type 0, position 0, the part shown, placement 0,
    // no open flag, display mode 0, no offset.
    void ShowCapturedMessage(const std::string& key) { Show(key, 0, 0, true, 0, false, 0, 0.0f); }
    // The window closes; the current key empties.
    void Close();
    bool IsOpen() const;
    // The window has shown its whole text (states 7 and 8); waits for its close input (8); waits at a page
    // end (3 and 4).
    bool IsInState7Or8() const;
    bool IsInState8() const;
    bool IsInState3Or4() const;
    // Stores the callback and has the window run OnWindowClosed at the player's next decide on the finished
    // message.
    void SetCloseCallback(std::function<void()> callback);
    // Runs the stored callback once, then forgets it.
    void OnWindowClosed();
    // The window runs a still pending close action now.
    void FireCloseCallback();
    // The window's machine back to idle, the view left open.
    void ResetWindowState();
    // The window's going on (a message that runs without input moves past a key wait); nothing without a
    // window.
    void Proceed();
    void SetExtraFlag(bool flag);
    void SetWindowValue(float value);
    // One log line of what the player reads in the shown message: "Message KEY: TEXT", the current key's
    // text and highlighted spans without the tags.
    void LogShown() const;
    // The message variable takes the key's text without its markup tags.
    void SetVariableFromKey(const std::string& variable, const std::string& key);

    // The engine's HTML colour text as a packed colour; the normal text colour when it does not read.
    static std::uint32_t ParseColor(const std::string& text);
    static std::int32_t ToSide(std::int32_t value) { return value == 2 ? 2 : 1; }

    const std::string& GetCurrentKey() const { return currentKey_; }

private:
    std::string currentKey_;
    std::function<void()> closeCallback_;
};

}  // namespace game
