#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Animator;
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace eng

namespace game {
class CharacterIconList;
class OwnedCharacter;
}  // namespace game

namespace game::owned {
class ConditionDisplay;
}  // namespace game::owned

namespace game::items {

class ChangeEffect;

// The texts and images of one party row: name, second text, the health and magic blocks (caption, current,
// separator, maximum), further value texts with their separators, extra objects and the row's button with
// its animator. Every part may be missing. Main thread only.
class MemberStatusView : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::GameObject> root;
    eng::Ref<eng::Image> portrait;
    eng::Ref<eng::Text> name;
    eng::Ref<eng::Text> secondText;
    eng::Ref<eng::Text> healthCaption;
    eng::Ref<eng::Text> healthCurrent;
    eng::Ref<eng::Text> healthMaximum;
    eng::Ref<eng::Text> healthSeparator;
    eng::Ref<eng::Text> magicCaption;
    eng::Ref<eng::Text> magicCurrent;
    eng::Ref<eng::Text> magicMaximum;
    eng::Ref<eng::Text> magicSeparator;
    std::vector<eng::Ref<eng::Text>> values;
    std::vector<eng::Ref<eng::Text>> valueSeparators;
    std::vector<eng::Ref<eng::GameObject>> extras;
    eng::Ref<eng::Button> button;
    eng::Ref<eng::Animator> animator;

    // Everything hidden and emptied in its colour.
    void Clear();
    // Clear, then the name, second text, both blocks with their captions and separators, the values, the
    // portrait and the root shown.
    void Show();
    void ShowHealthBlock(bool visible);
    void ShowMagicBlock(bool visible);
    // The value texts shown and their separators shown with the separator text; ClearValueLists hides and
    // empties both lists.
    void ShowValueLists();
    void ClearValueLists();
    void SetHealth(std::int32_t current, std::int32_t maximum);
    void SetMagic(std::int32_t current, std::int32_t maximum);
    void SetValues(const std::vector<std::int32_t>& numbers);
    void SetName(const std::string& text);
    void SetPortrait(eng::Sprite* sprite);
    void SetHealthCurrentColor(std::int32_t paletteEntry);

    std::string TypeName() const override { return "items::MemberStatusView"; }
};

// One party slot of the item page's use panel and the party screens: the member's texts and portrait, the
// condition display and icons, the clickable button with its marked and selected looks, and the change
// effect. Null shows an empty, unclickable slot. Main thread only.
class PartyMemberRow : public eng::MonoBehaviour {
public:
    using ClickAction = std::function<void(const std::shared_ptr<OwnedCharacter>&)>;

    static constexpr const char* kSelected = "Selected";
    static constexpr const char* kMarked = "Marked";

    // Prefab settings.
    eng::Ref<MemberStatusView> statusView;
    eng::Ref<game::CharacterIconList> icons;
    eng::Ref<owned::ConditionDisplay> conditions;
    eng::Ref<ChangeEffect> changeEffect;

    void Initialize(ClickAction action);
    void Refresh(std::shared_ptr<OwnedCharacter> character);
    void Fill(const OwnedCharacter& character);
    void SetSelected(bool on);
    void SetMarked(bool on);
    void RestoreLook();
    void ShowConditions(const OwnedCharacter& character);
    // The condition display's portrait animation: restarted from its first frame shown at once, rewound to
    // its first frame, or advanced by a number of steps.
    void PlayConditionAnimationA();
    void PlayConditionAnimationB();
    void PlayConditionAnimation(std::int32_t steps);
    void OnClick();
    // Shows the row's change effect, plays it in the colour and hides it once it has ended.
    static eng::Routine PlayChangeEffect(PartyMemberRow* row, std::uint32_t packedColour);

    const std::shared_ptr<OwnedCharacter>& character() const { return character_; }
    bool selected() const { return selected_; }

    void OnEnable() override { RestoreLook(); }

    std::string TypeName() const override { return "PartyMemberRow"; }

private:
    ClickAction onClick_;
    bool selected_ = false;
    std::shared_ptr<OwnedCharacter> character_;
};

}  // namespace game::items
