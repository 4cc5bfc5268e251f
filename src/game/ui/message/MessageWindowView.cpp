/*
 * Keeps a page's text apart from what its label shows: TickReveal only advances the reveal
 * position, and whoever drives the view writes the label through SetLabelText. ResetText returns
 * text, position and label to empty together, and Open and Close switch the parts object along
 * with viewOpen.
 */
#include "game/ui/message/MessageWindowView.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Utf8.h"

namespace game {

void MessageWindowView::Initialize() {
    if (parts)
        parts->Reset();
    ResetText();
    Close();
}

void MessageWindowView::Open() {
    viewOpen = true;
    if (parts)
        parts->gameObject()->SetActive(true);
}

void MessageWindowView::Close() {
    viewOpen = false;
    if (parts)
        parts->gameObject()->SetActive(false);
}

void MessageWindowView::ResetText() {
    text.clear();
    revealIndex = 0;
    revealTimer.Reset();
    SetLabelText({});
}

bool MessageWindowView::TickReveal() {
    if (!viewOpen || revealIndex >= static_cast<int>(text.size()))
        return false;
    bool moved = false;
    revealTimer.Tick(
        [this, &moved] {
            // Steps by whole UTF-8 characters: at offset 4 a three-byte character moves the
            // position to 7, so a cut there never splits one.
            revealIndex =
                static_cast<int>(eng::Utf8::NextOffset(text, static_cast<std::size_t>(revealIndex)));
            moved = true;
        },
        interval, 0.0f, 0.0f);
    return moved;
}

void MessageWindowView::FitToText() {
    eng::Text* label = textLabel();
    if (!fitToText || label == nullptr)
        return;
    eng::RectTransform* rect = label->rectTransform();
    if (rect == nullptr)
        return;
    eng::TextGenerationSettings settings = label->GetGenerationSettings({0.0f, 0.0f});
    settings.horizontalOverflow = eng::HorizontalWrapMode::Overflow;
    const float width = label->cachedTextGenerator().GetPreferredWidth(text, settings);
    rect->SetSizeWithCurrentAnchors(eng::RectTransform::Axis::Horizontal, width);
    // The height depends on the width just set and on the whole page, so the label briefly holds
    // the full text for measuring and then gets its earlier text back.
    const std::string shown = label->text();
    label->set_text(text);
    const float height = label->preferredHeight();
    label->set_text(shown);
    rect->SetSizeWithCurrentAnchors(eng::RectTransform::Axis::Vertical, height);
}

void MessageWindowView::SetLabelText(std::string value) {
    if (eng::Text* label = textLabel())
        label->set_text(std::move(value));
}

bool MessageWindowView::ArePartsShown() const {
    return parts && parts->isActiveAndEnabled();
}

}  // namespace game
