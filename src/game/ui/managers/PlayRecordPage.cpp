/*
 * Shows and hides the page through its root object, and registers how the page, its rows and their
 * labels are copied. Showing rebuilds the assigned rows from current data, so it can be repeated
 * at any time.
 */
#include "game/ui/managers/PlayRecordPage.h"

#include "engine/core/Instantiate.h"
#include "engine/ui/LayoutElement.h"
#include "game/core/UiExtensions.h"
#include "game/ui/managers/PlayRecordLabels.h"
#include "game/ui/managers/ReferenceHeightFitter.h"

namespace game {

void PlayRecordPage::Show() {
    UiExtensions::SetObjectActive(root.get(), true);
    for (const eng::Ref<PlayRecordRow>& row : rows) {
        // A slot with no row assigned is skipped, and the remaining rows still fill.
        if (!row)
            continue;
        // Clearing comes first because Refresh turns on only the texts its type uses; a row
        // without a total would otherwise keep an old separator and total visible.
        row->Clear();
        row->Refresh();
    }
}

void PlayRecordPage::Hide() {
    UiExtensions::SetObjectActive(root.get(), false);
}

bool PlayRecordPage::IsShown() const {
    return root && root->activeSelf();
}

void PlayRecordPage::RegisterPrefabCopiers() {
    // The static initialiser runs the lambda on the first call, and later calls register nothing
    // again.
    static const bool registered = [] {
        using eng::ComponentCopiers;
        ComponentCopiers::RegisterParts<PlayRecordPage>({}, &PlayRecordPage::root, &PlayRecordPage::rows);
        // The type is a plain value, so the lambda copies it; the labels refer to another object
        // and go in as a member pointer.
        ComponentCopiers::RegisterParts<PlayRecordRow>(
            [](const PlayRecordRow& original, PlayRecordRow& copy) { copy.type = original.type; },
            &PlayRecordRow::labels);
        ComponentCopiers::RegisterParts<PlayRecordLabels>(
            {}, &PlayRecordLabels::titleText, &PlayRecordLabels::valueText, &PlayRecordLabels::separatorText,
            &PlayRecordLabels::totalText, &PlayRecordLabels::unitText);
        ComponentCopiers::RegisterParts<ReferenceHeightFitter>({}, &ReferenceHeightFitter::source,
                                                               &ReferenceHeightFitter::guard,
                                                               &ReferenceHeightFitter::layout);
        // The layout element is a shared engine type, so a copier registered elsewhere is kept.
        if (!ComponentCopiers::IsRegistered(typeid(eng::LayoutElement)))
            ComponentCopiers::Register<eng::LayoutElement>(
                [](const eng::LayoutElement& original, eng::LayoutElement& copy) {
                    copy.minWidth = original.minWidth;
                    copy.minHeight = original.minHeight;
                    copy.preferredWidth = original.preferredWidth;
                    copy.preferredHeight = original.preferredHeight;
                    copy.flexibleWidth = original.flexibleWidth;
                    copy.flexibleHeight = original.flexibleHeight;
                    copy.ignoreLayout = original.ignoreLayout;
                    copy.set_enabled(original.enabled());
                });
        return true;
    }();
    (void)registered;
}

}  // namespace game
