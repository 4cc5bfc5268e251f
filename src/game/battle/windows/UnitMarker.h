#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Image;
}  // namespace eng

namespace game {

class BattleUnit;

// A marker over a battle unit. The record list window uses its place in the window's pool, the unit it marks
// (cleared when the markers are hidden) and the click that reports its index; the target window shows it in
// one of two looks, each a child object with an image (and, in a prefab, an animator): lit for a unit the
// choice takes, dimmed for one it does not. A marker without a look leaves it out.
class UnitMarker : public eng::MonoBehaviour {
public:
    std::int32_t index = 0;
    std::function<void(std::int32_t)> onClick;
    BattleUnit* target = nullptr;
    eng::Ref<eng::GameObject> lit;
    eng::Ref<eng::GameObject> dimmed;

    // The plain marker on the object: a rect transform, the two looks as children with an image each.
    static UnitMarker* Build(eng::GameObject* object);

    // The click handler the marker's press source calls.
    void Click();

    void ShowLit();
    void ShowDimmed();
    void HideBoth();
    bool IsLitShown() const;
    bool IsDimmedShown() const;
    // The lit look's image colour (packed as UiColorTable packs it).
    void SetColor(std::uint32_t packed);
    eng::Image* LitImage() const;
    // Both looks' animations played again from their start.
    void RestartAnimations();
    // When the look is active and enabled and has an animator, its current state on layer 0 plays again
    // from the start.
    static void RestartAnimation(eng::GameObject* look);

    std::string TypeName() const override { return "UnitMarker"; }
};

}  // namespace game
