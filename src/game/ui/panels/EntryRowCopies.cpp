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
void CopyRowParts(const EntryRowBase& original, EntryRowBase& copy) {
    copy.nameText = original.nameText;
    copy.animator = original.animator;
    copy.button = original.button;
    copy.anchor = original.anchor;
    copy.alternateAnchor = original.alternateAnchor;
    copy.secondAnchor = original.secondAnchor;
    copy.set_enabled(original.enabled());
}

void RemapRowParts(EntryRowBase& copy, const eng::CloneContext& context) {
    context.RemapRef(copy.nameText);
    context.RemapRef(copy.animator);
    context.RemapRef(copy.button);
    context.RemapRef(copy.anchor);
    context.RemapRef(copy.alternateAnchor);
    context.RemapRef(copy.secondAnchor);
}

void RegisterRowCopiers() {
    eng::ComponentCopiers::Register<EntryRow>(
        [](const EntryRow& original, EntryRow& copy) {
            CopyRowParts(original, copy);
            copy.icons = original.icons;
        },
        [](EntryRow& copy, const eng::CloneContext& context) {
            RemapRowParts(copy, context);
            for (eng::Ref<eng::Image>& icon : copy.icons)
                context.RemapRef(icon);
        });
    eng::ComponentCopiers::Register<SlotEntryRow>(
        [](const SlotEntryRow& original, SlotEntryRow& copy) {
            CopyRowParts(original, copy);
            copy.valueCaption = original.valueCaption;
            copy.valueText = original.valueText;
            copy.countText = original.countText;
            copy.countMark = original.countMark;
        },
        [](SlotEntryRow& copy, const eng::CloneContext& context) {
            RemapRowParts(copy, context);
            context.RemapRef(copy.valueCaption);
            context.RemapRef(copy.valueText);
            context.RemapRef(copy.countText);
            context.RemapRef(copy.countMark);
        });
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
