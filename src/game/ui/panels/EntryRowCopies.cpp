#include "game/ui/panels/EntryRowCopies.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/panels/EntryRow.h"
#include "game/ui/panels/SlotEntryRow.h"

namespace game {

namespace {
// An entry row's parts are its own; its entry, click handler, highlight and mark are run-time state the copy
// starts without (its panel binds the handler to the copy's own button).
void RegisterRowCopiers() {
    using eng::ComponentCopiers;
    ComponentCopiers::RegisterParts<EntryRow>(
        {}, &EntryRowBase::nameText, &EntryRowBase::animator, &EntryRowBase::button, &EntryRowBase::anchor,
        &EntryRowBase::alternateAnchor, &EntryRowBase::secondAnchor, &EntryRow::icons);
    ComponentCopiers::RegisterParts<SlotEntryRow>(
        {}, &EntryRowBase::nameText, &EntryRowBase::animator, &EntryRowBase::button, &EntryRowBase::anchor,
        &EntryRowBase::alternateAnchor, &EntryRowBase::secondAnchor, &SlotEntryRow::valueCaption,
        &SlotEntryRow::valueText, &SlotEntryRow::countText, &SlotEntryRow::countMark);
}
}  // namespace

eng::GameObject* CopyEntryRowPrefab(const eng::GameObject* prefab, eng::Transform* parent) {
    static const bool registered = [] {
        RegisterRowCopiers();
        return true;
    }();
    (void)registered;
    return eng::Instantiate(prefab, parent);
}

}  // namespace game
