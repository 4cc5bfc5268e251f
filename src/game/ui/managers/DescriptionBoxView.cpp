/*
 * Shows a description, or a placeholder while there is none, and can protect a text from being
 * replaced. The setters end in ShowWithPlaceholder, which writes the text and switches the
 * placeholder together; the lock is tested in SetText alone, so ShowText and Clear get past it.
 */
#include "game/ui/managers/DescriptionBoxView.h"

#include "engine/core/GameObject.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/system/text/TextLineWrapper.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

namespace {
constexpr std::int32_t kDescriptionHeading = 426;
}

void DescriptionBoxView::Reset() {
    UiViewUtil::ResetLabel(textLabel.get(), UiColorTable::Get(UiColorTable::kNormalText));
    for (eng::GameObject* part : {placeholder.get(), extraA.get(), extraB.get()})
        UiViewUtil::HideObject(part);
    UiViewUtil::SetTextByKeyFormatted(headingLabel.get(), MessageKeys::At(kDescriptionHeading));
}

void DescriptionBoxView::Clear() {
    Reset();
    // Reset hides the label, so it has to be shown again here.
    UiExtensions::SetComponentActive(textLabel.get(), true);
    locked_ = false;
    UiExtensions::SetTextSafe(textLabel.get(), "");
    UiViewUtil::ShowObject(placeholder.get());
}

void DescriptionBoxView::SetText(const std::string& text, bool wrap, bool force) {
    if (locked_ && !force)
        return;
    locked_ = false;
    // Wrapping measures against the label, so without one the text goes through unwrapped.
    if (wrap && textLabel)
        ShowWithPlaceholder(TextLineWrapper::Wrap(text, *textLabel));
    else
        ShowWithPlaceholder(text);
}

void DescriptionBoxView::SetTextLocked(const std::string& text, bool wrap) {
    // Forcing gets past an earlier lock, and since SetText releases the lock, it is set only
    // afterwards.
    SetText(text, wrap, true);
    locked_ = true;
}

void DescriptionBoxView::ShowText(const std::string& text) {
    UiExtensions::SetComponentActive(textLabel.get(), true);
    locked_ = false;
    ShowWithPlaceholder(text);
}

void DescriptionBoxView::ClearText() {
    UiExtensions::SetTextSafe(textLabel.get(), "");
}

void DescriptionBoxView::ShowWithPlaceholder(const std::string& text) {
    UiExtensions::SetTextSafe(textLabel.get(), text);
    UiExtensions::SetObjectActive(placeholder.get(), text.empty());
}

}  // namespace game
