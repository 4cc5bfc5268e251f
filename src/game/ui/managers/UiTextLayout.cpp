/*
 * Builds UI texts whose order comes from a message rather than from code. Each arranger shows its
 * parts, then gives Arrange a table numbering its tags and a fill callback; the callback puts a
 * tag's text into the matching icon label, and the plain labels take the rest. Without a message
 * table nothing is touched, not even the parts' visibility.
 */
#include "game/ui/managers/UiTextLayout.h"

#include <initializer_list>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/messages/TextMarkup.h"
#include "game/ui/managers/SentenceTokens.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

namespace {
// The kind of the pieces that are not tags. It must differ from the kinds in the tag tables below,
// which use 0 and 1.
constexpr std::int32_t kLayoutPlainKind = 2;

// The text is returned even when the view is gone, so the fill still answers with a value for its
// own tag.
std::string PlaceLayoutText(IconLabelView* view, std::int32_t sibling, const std::string& text) {
    if (eng::Alive(view)) {
        view->transform()->SetSiblingIndex(sibling);
        TextMarkup::SetTextStripped(view, text, false);
    }
    return text;
}

void ShowParts(std::initializer_list<eng::Component*> parts) {
    for (eng::Component* part : parts)
        UiExtensions::SetComponentActive(part, true);
}

// The layout message cut at its tags, the filled tags placed by `fill`, the plain parts into the labels.
// The raw message is read (its tags are not variables); a missing one is warned of and lays out nothing but
// the empty first label.
void Arrange(const char* layoutKey, const SentenceTokens::TokenTable& tags,
             const SentenceTokens::Labels& labels, const SentenceTokens::TokenFill& fill) {
    const std::string layout = MessageTable::Instance()->Get(layoutKey, false);
    SentenceTokens::Compose(layoutKey, SentenceTokens::Cut(layout, tags, kLayoutPlainKind), kLayoutPlainKind,
                            labels, fill);
}
}  // namespace

void UiTextLayout::ArrangeItemHeader(IconLabelView* nameView, eng::Text* label1, eng::Text* label2,
                                     eng::Text* third, const std::string& name) {
    if (!MessageTable::HasInstance())
        return;
    ShowParts({nameView, label1, label2, third});
    // Built on the first call and kept; the kind given here is the one the fill compares with.
    static const SentenceTokens::TokenTable tags{{0, kNameTag}};
    // For a message "Take [name] now" the pieces are plain, kind 0, plain: label1 gets the first,
    // nameView the name and label2 the last.
    Arrange(kItemHeaderLayout, tags, {label1, label2, third},
            [&](std::int32_t kind, std::int32_t sibling) -> std::optional<std::string> {
                if (kind == 0)
                    return PlaceLayoutText(nameView, sibling, name);
                return std::nullopt;
            });
}

void UiTextLayout::ArrangePopupTexts(IconLabelView* titleView, IconLabelView* messageView, eng::Text* label1,
                                     eng::Text* label2, eng::Text* label3, const std::string& title,
                                     const std::string& message) {
    if (!MessageTable::HasInstance())
        return;
    ShowParts({titleView, messageView, label1, label2, label3});
    // The numbers only identify the tags. The message sets the order, so one with "[message]"
    // before "[title]" gives messageView the lower sibling index.
    static const SentenceTokens::TokenTable tags{{0, kTitleTag}, {1, kMessageTag}};
    Arrange(kPopupLayout, tags, {label1, label2, label3},
            [&](std::int32_t kind, std::int32_t sibling) -> std::optional<std::string> {
                if (kind == 0)
                    return PlaceLayoutText(titleView, sibling, title);
                if (kind == 1)
                    return PlaceLayoutText(messageView, sibling, message);
                return std::nullopt;
            });
}

void UiTextLayout::SetValueText(eng::Text* label, const std::string& text) {
    if (!MessageTable::HasInstance())
        return;
    // The variable must be set before the formatting below reads it.
    MessageTable::Instance()->SetVariable(kValueVariable, text);
    UiViewUtil::SetTextByKeyFormatted(label, kValueMessage);
}

}  // namespace game
