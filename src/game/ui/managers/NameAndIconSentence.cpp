/*
 * Builds one sentence from a message template by cutting it into tagged and plain segments and
 * handing each to its own widget, with sibling indices keeping the template's order.
 */
#include "game/ui/managers/NameAndIconSentence.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/messages/TextMarkup.h"
#include "game/ui/managers/SentenceTokens.h"
#include "game/ui/widgets/IconLabelView.h"

namespace game {

void NameAndIconSentence::Compose(IconLabelView* iconView, eng::Text* nameLabel, eng::Text* label1,
                                  eng::Text* label2, eng::Text* label3, const std::string& nameText,
                                  const std::string& iconText, bool alternate) {
    if (!MessageTable::HasInstance())
        return;
    SentenceTokens::ClearVariables({kVariableA, kVariableB});
    UiExtensions::SetComponentActive(nameLabel, true);
    UiExtensions::SetComponentActive(iconView, true);
    // Every widget is switched on before the template is read, so they stay active even when
    // tokenizing fails and the method returns early.
    for (eng::Text* label : {label1, label2, label3})
        UiExtensions::SetComponentActive(label, true);
    const std::string key = alternate ? kAlternateTemplate : kTemplate;
    // The numbers paired with the tags come back as the callback's kind, so they have to match the
    // branches below.
    const auto segments = SentenceTokens::Tokenize(key, {{0, kNameTag}, {1, kIconTag}}, 2);
    if (!segments)
        return;
    SentenceTokens::Compose(key, *segments, 2, {label1, label2, label3},
                            [&](std::int32_t kind, std::int32_t sibling) -> std::optional<std::string> {
                                if (kind == 0) {
                                    // A label that is gone is skipped, but its text is still
                                    // returned to Compose.
                                    if (eng::Alive(nameLabel))
                                        nameLabel->transform()->SetSiblingIndex(sibling);
                                    UiExtensions::SetTextSafe(nameLabel, nameText);
                                    return nameText;
                                }
                                if (kind == 1) {
                                    if (eng::Alive(iconView)) {
                                        iconView->transform()->SetSiblingIndex(sibling);
                                        TextMarkup::SetTextStripped(iconView, iconText, false);
                                    }
                                    return iconText;
                                }
                                // Any kind other than the two tags has no text of its own to
                                // supply.
                                return std::nullopt;
                            });
}

}  // namespace game
