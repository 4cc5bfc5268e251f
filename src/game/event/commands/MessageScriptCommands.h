#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/event/commands/MessageOptions.h"

namespace game {

class ScriptContext;

// The commands that show, time and close the message window from a script, through MessageWindowPresenter.
// Every command first asks the event manager's MessageReady flag and answers 3 (start over next frame, the
// frame not counted) while it is off. A message either waits for the player or, given a time in seconds,
// goes on by itself: the time is split evenly over its pages and scaled by the player's message speed.
// Opening the window puts the object groups under main-scene category 8 and closing it under 12
// (ObjectGroupRegistry::SetMask, without notification). Progress is kept in the context's work registers.
class MessageScriptCommands {
public:
    static constexpr std::string_view kShowMessageCommand = "ShowMessage";
    static constexpr std::string_view kCloseMessageCommand = "CloseMessage";
    static constexpr std::string_view kWaitMessageCallbackCommand = "WaitMessageCallback";
    static constexpr std::string_view kWaitMessageFinishedCommand = "WaitMessageFinished";
    static constexpr std::string_view kShowMessageWithJingleCommand = "ShowMessageWithJingle";
    // The choice-window command: a message followed by it completes as soon as its text is shown.
    static constexpr std::string_view kChoiceCommand = "OpenChoiceWindow";
    // The main-scene states whose category masks opening and closing a message broadcast.
    static constexpr int kOpenCategoryState = 8;
    static constexpr int kCloseCategoryState = 12;
    // The auto time's factor by message speed 0 to 4; a speed outside is read as the nearest end.
    static constexpr std::array<double, 5> kSpeedFactors{0.5, 0.75, 1.0, 1.25, 1.5};

    // Texts 0 the message key; ints 0 style, 1 position, 2 (optional) non-zero to ignore the speed; floats 0
    // seconds (0 waits for the player, a negative time does not wait at all and leaves the window open).
    static std::int32_t ShowMessage(ScriptContext& context);
    static std::int32_t CloseMessage(ScriptContext& context);
    // Waits for the player's confirmation of the finished message.
    static std::int32_t WaitMessageCallback(ScriptContext& context);
    static std::int32_t WaitMessageFinished(ScriptContext& context);
    // Texts 0 the key; ints 0 style, 1 position, 2 the jingle's music id, played on music channel 1 while
    // channel 0 rests; ends once the player has confirmed and the jingle has ended, in either order.
    static std::int32_t ShowMessageWithJingle(ScriptContext& context);

    // The later-frame rules of ShowMessage, also run by commands that opened a message themselves.
    static std::int32_t ContinueMessage(ScriptContext& context);

    static void OpenWindow(const std::string& key, const MessageOptions& options, bool autoAdvance);
    static void CloseWindow();
    // The message-speed level of the saved settings (2 without settings); outside 0 to 4 it is clamped with
    // a warning.
    static std::int32_t ReadMessageSpeed();
    // The number of pages of a marked-up text: one more than its page breaks.
    static std::int32_t CountPages(const std::string& text);
};

}  // namespace game
