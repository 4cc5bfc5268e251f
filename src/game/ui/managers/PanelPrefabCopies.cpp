/*
 * Registers, for each component type, how its values and references are carried from a prefab to a
 * clone. The widget copiers go in first, then one registration per panel type in one of three
 * shapes: a plain one, a parts one that takes pointers to the reference members and an optional
 * value callback, and a full one with its own copy and remap callbacks. The canvas group is an
 * engine type shared with other code, so its copier is added only when none is registered yet.
 */
#include "game/ui/managers/PanelPrefabCopies.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/ui/managers/BattleGuidePanel.h"
#include "game/ui/managers/CaptionBannerPanel.h"
#include "game/ui/managers/CaptionLabel.h"
#include "game/ui/managers/FadeTextBanner.h"
#include "game/ui/managers/NoticeBannerPanel.h"
#include "game/ui/managers/RecordTextWidget.h"
#include "game/ui/widgets/InterfacePrefabCopies.h"

namespace game {

void RegisterPanelPrefabCopiers() {
    // The initialiser of a function-local static runs on the first call only, guarded against
    // concurrent first calls; later calls register nothing.
    static const bool registered = [] {
        RegisterInterfacePrefabCopiers();
        eng::ComponentCopiers::RegisterParts<CaptionLabel>(
            [](const CaptionLabel& original, CaptionLabel& copy) { copy.place = original.place; },
            &CaptionLabel::label);
        // The guide panel carries no set-up of its own.
        eng::ComponentCopiers::RegisterPlain<BattleGuidePanel>();
        eng::ComponentCopiers::RegisterParts<RecordTextWidget>(
            {}, &RecordTextWidget::body, &RecordTextWidget::textLabel, &RecordTextWidget::entriesLabel);
        // The caption overlay's panel: its canvas group (alpha and input flags), the banner's parts and
        // pivots, and the panel's banner.
        if (!eng::ComponentCopiers::IsRegistered(typeid(eng::CanvasGroup)))
            eng::ComponentCopiers::Register<eng::CanvasGroup>(
                [](const eng::CanvasGroup& original, eng::CanvasGroup& copy) {
                    copy.set_alpha(original.alpha());
                    copy.set_interactable(original.interactable());
                    copy.set_blocksRaycasts(original.blocksRaycasts());
                    copy.set_ignoreParentGroups(original.ignoreParentGroups());
                    copy.set_enabled(original.enabled());
                });
        eng::ComponentCopiers::Register<FadeTextBanner>(
            [](const FadeTextBanner& original, FadeTextBanner& copy) {
                copy.parts = original.parts;
                copy.set_enabled(original.enabled());
            },
            [](FadeTextBanner& copy, const eng::CloneContext& context) {
                // parts is assigned whole above, so its group and label still refer to the
                // prefab's components; without the remap the clone would go on using those instead
                // of its own.
                context.RemapRef(copy.parts.group);
                context.RemapRef(copy.parts.label);
            });
        eng::ComponentCopiers::RegisterParts<CaptionBannerPanel>({}, &CaptionBannerPanel::banner);
        // The banner host's panel: its timings and its banner.
        eng::ComponentCopiers::RegisterParts<NoticeBannerPanel>(
            [](const NoticeBannerPanel& original, NoticeBannerPanel& copy) {
                copy.fontSize = original.fontSize;
                copy.fadeInSeconds = original.fadeInSeconds;
                copy.fadeOutSeconds = original.fadeOutSeconds;
                copy.holdSeconds = original.holdSeconds;
            },
            &NoticeBannerPanel::banner);
        return true;
    }();
    (void)registered;
}

}  // namespace game
