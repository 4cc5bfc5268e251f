/*
 * Brings a list screen's panel to its starting look and prepares its items and lists. Reset and
 * Open both check the frames before they change anything, so a missing frame throws with the panel
 * untouched.
 */
#include "game/menu/lists/ListScreenPanel.h"

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/menu/lists/ListItem.h"
#include "game/menu/lists/MenuListScreen.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

namespace {

eng::GameObject* ListScreenPanelLabelObject(const eng::Ref<eng::Text>& label) {
    return label ? label->gameObject() : nullptr;
}

}  // namespace

void ListScreenPanel::RequireFrames() const {
    if (!frameA)
        throw eng::NullReferenceException("The list screen panel has no frameA");
    if (!frameB)
        throw eng::NullReferenceException("The list screen panel has no frameB");
}

void ListScreenPanel::ResetParts() {
    for (const eng::Ref<eng::Text>* label : {&titleLabel, &subLabel, &infoLabel, &noteLabel})
        UiViewUtil::ResetLabel(label->get(), kLabelColour);
    for (const eng::Ref<eng::GameObject>* part : {&frameA, &frameB, &markerA, &markerB})
        UiViewUtil::HideObject(part->get());
}

void ListScreenPanel::Reset() {
    RequireFrames();
    ResetParts();
}

void ListScreenPanel::Open() {
    RequireFrames();
    ResetParts();
    if (keyGuide)
        keyGuide->Clear();
    // Has to follow ResetParts, which resets these labels and hides the markers. The frames and
    // marker A stay hidden after opening.
    for (const eng::Ref<eng::Text>* label : {&infoLabel, &titleLabel, &subLabel, &noteLabel})
        UiViewUtil::ShowObject(ListScreenPanelLabelObject(*label));
    UiViewUtil::ShowObject(markerB.get());
    for (const eng::Ref<ListItem>& item : itemSource)
        if (item)
            item->Reset();
    // Rebuilt on each opening, so items_ matches itemSource place for place, empty references
    // included.
    items_ = std::vector<eng::Ref<ListItem>>(itemSource.begin(), itemSource.end());
    for (const eng::Ref<MenuListScreen>& screen : listScreens) {
        if (!screen)
            continue;
        screen->Reset();
        // Set after Reset, so that the reset cannot replace the opening index.
        screen->SetSelectedIndex(kOpeningIndex);
    }
}

}  // namespace game
