#include "game/ui/widgets/TextEntryPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Utf8.h"

namespace game {

void TextEntryPopup::SetText(const std::string& text) {
    text_ = text;
    SetMaxLength(maxLength_);
}

void TextEntryPopup::SetMaxLength(std::int32_t maxLength) {
    maxLength_ = maxLength;
    if (maxLength_ > 0)
        text_.resize(eng::Utf8::ByteOffset(text_, maxLength_));
}

bool TextEntryPopup::Show() {
    ShowAndLock();
    return shown();
}

void TextEntryPopup::Submit() {
    Finish(true);
}

void TextEntryPopup::Cancel() {
    Finish(false);
}

void TextEntryPopup::Finish(bool submitted) {
    Completion completion = std::move(completion_);
    completion_ = nullptr;
    if (completion)
        completion(submitted, text_);
    HideAndDestroy();
}

}  // namespace game
