#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/ui/widgets/OverlayPanel.h"

namespace game {

// The game's own keyboard popup for one line of text: a title, the text being entered (capped at the
// request's length, as the platform keyboard caps it) and one completion call with the outcome. This is the
// part the text input service opens; the popup's keys and layout are built on it. Main thread only.
class TextEntryPopup : public OverlayPanel {
public:
    using Completion = std::function<void(bool submitted, const std::string& text)>;

    void SetTitle(std::string title) { title_ = std::move(title); }
    // Takes the text, cut to the length limit.
    void SetText(const std::string& text);
    // 0: no limit. A shorter limit cuts the text held now (counted in UTF-16 units, as the engine's text
    // fields count).
    void SetMaxLength(std::int32_t maxLength);
    void SetCompletion(Completion completion) { completion_ = std::move(completion); }

    // Shows the popup; answers whether it is showing.
    virtual bool Show();
    // Ends the entry: tells the completion once (with the text, or that it was cancelled) and closes.
    void Submit();
    void Cancel();

    const std::string& title() const { return title_; }
    const std::string& text() const { return text_; }
    std::int32_t maxLength() const { return maxLength_; }

    std::string TypeName() const override { return "TextEntryPopup"; }

private:
    void Finish(bool submitted);

    std::string title_;
    std::string text_;
    std::int32_t maxLength_ = 0;
    Completion completion_;
};

}  // namespace game
