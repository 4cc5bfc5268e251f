#pragma once

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/menu/popups/TitleLauncher.h"
#include "game/ui/widgets/LabeledButton.h"

namespace game {

class GroupedTitleMenu;

// The sample's launcher of the grouped title's three other scenes (commands 6, 7 and 8): the sample has no
// such scenes, so an opening logs which one was asked for and shows a small panel naming it; the panel's
// close button hides it, marks the opening handled and brings the menu's scenes group back, as a scene
// coming back would. It installs itself as its menu's launcher when it wakes (so that a copy of the menu's
// prefab launches through its own copy). Main thread only.
class SampleTitleLauncher : public eng::MonoBehaviour, public TitleLauncher {
public:
    // Prefab settings.
    eng::Ref<GroupedTitleMenu> menu;
    eng::Ref<eng::GameObject> panel;
    eng::Ref<eng::Text> label;
    eng::Ref<LabeledButton> closeButton;

    void Awake() override;

    void OpenFirst() override { Open(1); }
    void OpenSecond() override { Open(2); }
    void OpenThird() override { Open(3); }
    // Shows or hides the panel.
    void SetActive(bool active) override;
    // True once the last opening's panel was closed (and before any opening).
    bool IsDone() const override { return done_; }
    // The number of the last opening (1 to 3; 0 before any).
    std::int32_t Value() const override { return opened_; }

    // Installs the launcher on the menu (none: nothing).
    void Install();
    // The prefab copy's settings copied with the launcher.
    static void RegisterCopier();

    std::string TypeName() const override { return "SampleTitleLauncher"; }

private:
    void Open(std::int32_t number);
    void OnClosePressed();

    std::int32_t opened_ = 0;
    bool done_ = true;
};

}  // namespace game
