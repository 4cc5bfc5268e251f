#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/core/Object.h"

namespace eng {
class Text;
}

namespace game {

// The clear and caption code of the members' status blocks (MemberStatusView, PartyStatusView): a label
// reset to hidden, empty and its colour, and a caption group shown with its fixed text. A missing label is
// skipped. Main thread only.
class StatusBlockText {
public:
    using LabelList = std::vector<eng::Ref<eng::Text>>;

    // The message places of the blocks' fixed texts.
    static constexpr std::int32_t kSeparatorPlace = 14;
    static constexpr std::int32_t kFirstValuePlace = 15;
    static constexpr std::int32_t kExtraPlace = 18;
    static constexpr std::int32_t kHpPlace = 20;
    static constexpr std::int32_t kMpPlace = 21;
    static constexpr std::int32_t kCappedValuePlace = 22;

    StatusBlockText() = delete;

    // Hidden, empty and in the colour of the colour table's entry.
    static void Clear(eng::Text* label, std::int32_t colourEntry);
    static void Clear(std::initializer_list<eng::Text*> labels, std::int32_t colourEntry);
    static void ClearList(const LabelList& labels, std::int32_t colourEntry);
    // Shown with the text of the message place.
    static void ShowCaption(eng::Text* label, std::int32_t place);
    // A value group: its caption and separator shown with their texts, the two values shown.
    static void ShowPairGroup(eng::Text* caption, std::int32_t captionPlace, eng::Text* separator,
                              eng::Text* first, eng::Text* second);
    // A caption shown with its text and its value shown.
    static void ShowValueGroup(eng::Text* caption, std::int32_t captionPlace, eng::Text* value);
    // The first list's labels shown, the second's shown with the separator text.
    static void ShowSeparatorLists(const LabelList& first, const LabelList& second);
};

}  // namespace game
