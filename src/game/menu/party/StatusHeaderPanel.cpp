/*
 * Brings the header labels to a known blank state and then makes them visible. Both steps work on
 * the prefab references, and the fixed captions are looked up by message key on each reset. Show
 * runs Reset first, so values and names have to be written after it.
 */
#include "game/menu/party/StatusHeaderPanel.h"

#include <array>
#include <cstdint>

#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/ui/widgets/KeyGuideEntry.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

namespace {

// The message places of captions 1 to 5.
constexpr std::array<std::int32_t, 5> kHeaderCaptionKeys{68, 63, 22, 563, 544};

}  // namespace

void StatusHeaderPanel::Reset() {
    for (KeyGuideEntry* guide : {previousGuide.get(), nextGuide.get()})
        if (guide != nullptr)
            guide->Hide(true);
    const std::uint32_t caption = UiColorTable::Get(UiColorTable::kCaption);
    const std::uint32_t normal = UiColorTable::Get(UiColorTable::kNormalText);
    for (eng::Text* label : {caption2.get(), caption3.get(), caption1.get(), caption4.get(), caption5.get()})
        UiViewUtil::ResetLabel(label, caption);
    for (eng::Text* label : {value1.get(), value2.get(), value3.get(), value4.get()})
        UiViewUtil::ResetLabel(label, normal);
    for (const eng::Ref<eng::Text>& label : nameLabels)
        UiViewUtil::ResetLabel(label.get(), normal);
    // Here the order matters, unlike in the colour loop above: position i takes
    // kHeaderCaptionKeys[i]. Index 2, for example, gives caption3 message place 22, so both arrays
    // have to be reordered together.
    const std::array<eng::Text*, 5> captions{caption1.get(), caption2.get(), caption3.get(), caption4.get(),
                                             caption5.get()};
    for (std::size_t i = 0; i < captions.size(); ++i)
        UiViewUtil::SetTextByKey(captions[i], MessageKeys::At(kHeaderCaptionKeys[i]));
    UiViewUtil::Hide(marker1.get());
    UiViewUtil::Hide(marker2.get());
}

void StatusHeaderPanel::Show() {
    // This also empties the value and name labels, so text written before the call is lost.
    Reset();
    for (eng::Text* label : {caption1.get(), caption2.get(), caption3.get(), value1.get(), value2.get(),
                             value3.get(), value4.get(), caption4.get(), caption5.get()})
        UiViewUtil::Show(label);
    for (const eng::Ref<eng::Text>& label : nameLabels)
        UiViewUtil::Show(label.get());
}

}  // namespace game
