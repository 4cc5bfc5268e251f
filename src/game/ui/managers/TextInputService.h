#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/core/MonoSingleton.h"
#include "game/ui/widgets/TextEntryPopup.h"

namespace game {

// Asks the player for one line of text the way the device suits: the platform's own gamepad keyboard when
// the platform layer runs and the keyboard opens, else the game's keyboard popup (TextEntryPopup, made by the
// prefab factory). The caller hears back through two callbacks; a new request replaces the callbacks of one
// still open. One instance, on the boot scene's managers. Main thread only.
class TextInputService : public MonoSingleton<TextInputService> {
public:
    using SubmitCallback = std::function<void(const std::string& text)>;
    using CancelCallback = std::function<void()>;

    // The message keys of the popup's caption, first and second part, and what stands between them.
    static constexpr std::int32_t kTitleKeyFirst = 171;
    static constexpr std::int32_t kTitleKeySecond = 172;
    static constexpr const char* kTitleSeparator = TextEntryPopup::kFirstRemoved;

    // Stores the callbacks, then shows the platform keyboard (true at once) or the popup with the two-part
    // caption, the preset text and the length limit, and answers whether the popup is showing (false, with
    // the factory's warning, when no popup could be made). The popup's finished text, cleaned and never
    // longer than the limit, goes to the submit callback and closes it.
    bool Open(const std::string& description, const std::string& currentValue, std::int32_t maxLength,
              SubmitCallback onSubmit, CancelCallback onCancel);

    // Whether a request is waiting for the player: set by Open, cleared when Open answers false and as its
    // submit or cancel callback is run (before it, so a callback may open the next request).
    bool IsBusy() const { return busy_; }
    const SubmitCallback& onSubmit() const { return onSubmit_; }
    const CancelCallback& onCancel() const { return onCancel_; }

    std::string TypeName() const override { return "TextInputService"; }

private:
    void Finish(bool submitted, const std::string& text);

    SubmitCallback onSubmit_;
    CancelCallback onCancel_;
    bool busy_ = false;
};

}  // namespace game
