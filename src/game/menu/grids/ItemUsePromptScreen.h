#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "game/ui/managers/EntrySelectScreen.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng

namespace game {

// The key-driven screen an event script opens to have the player use an owned item on a party member, in
// its least form: the entry list (up and down, wrapping; decide loads the entry's pictures and goes on to the
// members, cancel ends with no entry), the entry's caption and picture, and the member row (up and down over
// the party slots; decide ends the prompt, cancel goes back to the entries). It ends through
// StateFacadeA::Finish, which hands the choice to the script. States: 0 closed, 1 choosing an entry, 5
// choosing a member; the others are the full screen's. Main thread only.
class ItemUsePromptScreen : public EntrySelectScreen {
public:
    // Prefab settings.
    eng::Ref<eng::GameObject> root;
    eng::Ref<eng::Text> entryLabel;
    eng::Ref<eng::Text> captionLabel;
    eng::Ref<eng::Image> pictureImage;
    eng::Ref<eng::Text> memberLabel;
    eng::Ref<eng::GameObject> descriptionObject;
    eng::Ref<eng::Text> descriptionLabel;

    void Initialize() override;
    void Open() override;
    void Close() override;

    bool IsOpen() const { return open_; }

    std::string TypeName() const override { return "ItemUsePromptScreen"; }

protected:
    void FillRow(eng::GameObject* row, std::int32_t index) override;

    void OnEnterState0() override;
    void OnEnterState1() override;
    void OnUpdateState1() override;
    void OnEnterState2() override {}
    void OnUpdateState2() override {}
    void OnEnterState3() override {}
    void OnEnterState4() override {}
    void OnEnterState5() override;
    void OnUpdateState5() override;
    void OnEnterState6() override {}
    void OnUpdateState6() override {}
    void OnEnterState7() override {}
    void OnEnterState8() override {}
    void OnUpdateState8() override {}

private:
    void ShowEntry();
    void ShowMember();

    bool open_ = false;
};

}  // namespace game
