/*
 * Builds sentences from message templates by cutting them into tagged and plain segments, then
 * handing these to SentenceTokens::Compose. Tagged segments reach the icon-label views through a
 * callback that picks the view by kind; plain ones go to the labels. Each public method does
 * nothing until the MessageTable exists, and clears the shared sentence variables before
 * composing.
 */
#include "game/ui/managers/IconSentence.h"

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
// The kind given to plain text; it must differ from the tag kinds 0 to 2 in Tokens, which the
// callbacks use to choose a view.
constexpr std::int32_t kPlainKind = 3;

// Built once on first use and shared by both templates.
const SentenceTokens::TokenTable& Tokens() {
    static const SentenceTokens::TokenTable tokens{
        {0, IconSentence::kIconTag}, {1, IconSentence::kFirstTag}, {2, IconSentence::kSecondTag}};
    return tokens;
}

// Clears the item variables only; the value variable is not among them, and SetVariableText
// overwrites it on each call.
void Clear() {
    SentenceTokens::ClearVariables(
        {IconSentence::kVariableB, IconSentence::kVariableC, IconSentence::kVariableD});
}

// Moves the view to its place among its siblings, which gives the template order on screen. The
// text is returned even when the view is gone, so the callback still answers for that segment.
std::string PutInto(IconLabelView* view, std::int32_t sibling, const std::string& text) {
    if (eng::Alive(view))
        view->transform()->SetSiblingIndex(sibling);
    if (eng::Alive(view))
        TextMarkup::SetTextStripped(view, text, false);
    return text;
}

void Show(std::initializer_list<eng::Component*> parts) {
    for (eng::Component* part : parts)
        UiExtensions::SetComponentActive(part, true);
}
}  // namespace

void IconSentence::ComposeTwo(IconLabelView* viewA, IconLabelView* viewB, eng::Text* label1,
                              eng::Text* label2, eng::Text* label3, const std::string& textA,
                              const std::string& textB) {
    if (!MessageTable::HasInstance())
        return;
    Clear();
    Show({viewA, viewB, label1, label2, label3});
    const auto segments = SentenceTokens::Tokenize(kTwoTemplate, Tokens(), kPlainKind);
    // With no segments the method stops here, the parts already active and their texts untouched.
    if (!segments)
        return;
    SentenceTokens::Compose(kTwoTemplate, *segments, kPlainKind, {label1, label2, label3},
                            [&](std::int32_t kind, std::int32_t sibling) -> std::optional<std::string> {
                                if (kind == 1)
                                    return PutInto(viewA, sibling, textA);
                                if (kind == 2)
                                    return PutInto(viewB, sibling, textB);
                                // No view belongs to any other kind here, the one-item tag's kind
                                // 0 included.
                                return std::nullopt;
                            });
}

void IconSentence::ComposeOne(IconLabelView* view, eng::Text* label1, eng::Text* label2, eng::Text* label3,
                              const std::string& text) {
    if (!MessageTable::HasInstance())
        return;
    Show({view, label1, label2, label3});
    Clear();
    const auto segments = SentenceTokens::Tokenize(kOneTemplate, Tokens(), kPlainKind);
    if (!segments)
        return;
    SentenceTokens::Compose(kOneTemplate, *segments, kPlainKind, {label1, label2, label3},
                            [&](std::int32_t kind, std::int32_t sibling) -> std::optional<std::string> {
                                // Only kind 0, the one-item tag, has a view in this template.
                                if (kind == 0)
                                    return PutInto(view, sibling, text);
                                return std::nullopt;
                            });
}

void IconSentence::SetVariableText(eng::Text* label, const std::string& value) {
    if (!MessageTable::HasInstance())
        return;
    Clear();
    // The variable must be set before the label takes the message, which puts the value in its
    // place.
    MessageTable::Instance()->SetVariable(kVariableE, value);
    UiViewUtil::SetTextByKey(label, kValueTemplate);
}

}  // namespace game
