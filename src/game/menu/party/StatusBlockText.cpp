/*
 * Works on labels handed in by the caller and keeps nothing between calls. The clearing overloads
 * all end in the single-label Clear, and the group functions build on ShowCaption. Clearing hides
 * a label, so a block is cleared first and shown after. The text of a value label is the caller's
 * to write: the groups here just make it visible.
 */
#include "game/menu/party/StatusBlockText.h"

#include "engine/ui/Text.h"
#include "game/core/SharedUiBody.h"
#include "game/core/UiColorTable.h"
#include "game/system/messages/FixedText.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

void StatusBlockText::Clear(eng::Text* label, std::int32_t colourEntry) {
    UiViewUtil::ResetLabel(label, UiColorTable::Get(colourEntry));
}

void StatusBlockText::Clear(std::initializer_list<eng::Text*> labels, std::int32_t colourEntry) {
    for (eng::Text* label : labels)
        Clear(label, colourEntry);
}

void StatusBlockText::ClearList(const LabelList& labels, std::int32_t colourEntry) {
    for (const eng::Ref<eng::Text>& label : labels)
        Clear(label.get(), colourEntry);
}

void StatusBlockText::ShowCaption(eng::Text* label, std::int32_t place) {
    SharedUiBody::SetTextOfField(label, FixedText::Get(place));
    SharedUiBody::ShowField(label);
}

void StatusBlockText::ShowPairGroup(eng::Text* caption, std::int32_t captionPlace, eng::Text* separator,
                                    eng::Text* first, eng::Text* second) {
    ShowCaption(caption, captionPlace);
    ShowCaption(separator, kSeparatorPlace);
    SharedUiBody::ShowField(first);
    SharedUiBody::ShowField(second);
}

void StatusBlockText::ShowValueGroup(eng::Text* caption, std::int32_t captionPlace, eng::Text* value) {
    ShowCaption(caption, captionPlace);
    SharedUiBody::ShowField(value);
}

// Labels of the first list keep whatever text they hold, while those of the second are given the
// text of place 14 before they appear.
void StatusBlockText::ShowSeparatorLists(const LabelList& first, const LabelList& second) {
    for (const eng::Ref<eng::Text>& label : first)
        SharedUiBody::ShowField(label.get());
    for (const eng::Ref<eng::Text>& label : second)
        ShowCaption(label.get(), kSeparatorPlace);
}

}  // namespace game
