/*
 * Gives a tab its label from the fixed texts and hands the view's clicks to clickedCallback.
 * BindView has to run before SetLabelByKind, because setting up the view empties the caption.
 */
#include "game/menu/items/OptionTab.h"

#include <array>

#include "engine/core/GameObject.h"
#include "game/menu/items/OptionTabView.h"
#include "game/system/messages/FixedText.h"
#include "game/system/sound/SoundManager.h"

namespace game::items {

namespace {
// The label places of tab kinds 0 (leave) to 6.
constexpr std::array<std::int32_t, 7> kLabelPlaces{84, 380, 381, 338, 337, 336, 382};
}  // namespace

void OptionTab::PlaySe(std::int32_t id) {
    SoundManager::IfExists([id](SoundManager& sounds) { sounds.PlaySe(id); });
}

// Kind 1 gives place 380; kinds -1 and 7 lie outside the table and give -1.
std::int32_t OptionTab::LabelPlace(std::int32_t kind) {
    if (kind < 0 || kind >= static_cast<std::int32_t>(kLabelPlaces.size()))
        return -1;
    return kLabelPlaces[static_cast<std::size_t>(kind)];
}

void OptionTab::BindView() {
    if (!view)
        return;
    // The view keeps this handler, so it holds a reference to test at each click instead of a bare
    // this pointer.
    const eng::Ref<OptionTab> self(this);
    view->Setup(kindTag, [self](OptionKindTag tag) {
        if (self)
            self->OnClicked(tag);
    });
}

void OptionTab::SetLabelByKind(std::int32_t kind) {
    if (const std::int32_t place = LabelPlace(kind); place >= 0)
        label_ = FixedText::Get(place);
    // Written even when the kind has no place, so a caption emptied by BindView gets the kept
    // label back.
    if (view)
        view->SetCaption(label_);
}

void OptionTab::SetSelected(bool flag) {
    if (view)
        view->SetSelected(flag);
}

void OptionTab::SetMarked(bool flag) {
    if (view)
        view->SetMarked(flag);
}

void OptionTab::OnClicked(OptionKindTag tag) {
    if (clickedCallback)
        clickedCallback(tag);
    PlaySe(kDecideSe);
}

eng::GameObject* OptionTab::cursorAnchor() const {
    return view ? view->cursorAnchor.get() : nullptr;
}

}  // namespace game::items
