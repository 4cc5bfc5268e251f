#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/battle/core/IdBehaviourBase.h"
#include "game/system/debug/RecolourDefinition.h"

namespace eng {
class Material;
class Renderer;
}  // namespace eng

namespace game {

// The base of the conditions that recolour their unit's sprite while they hold (10, 410, and 34's later):
// the recolour named by the overlay key (RecolourRules) in the unit's colour variant, on from the start
// unless a look condition covers the unit, off at the end. Of several overlay conditions on one unit the
// first in the battle's precedence list (BattleContextData::overlayOrder) shows, and a stronger one clears
// the weaker ones' recolour. A change of conditions 621 and 684 on the unit turns the recolour off for one
// refresh and on again in the new colour variant. The subclasses act through the OnOverlay hooks, which the
// base calls last in its start, its frame (OnUpdate), its end and its turn step (OnTurnStep, forwarded).
class OverlayConditionBehaviour : public IdBehaviourBase {
public:
    static constexpr std::array<std::int32_t, 2> specialIds{621, 684};
    static constexpr std::int32_t kSpecialVariantOffset = 90000;
    static constexpr std::int32_t kLookVariantConditionId = 681;
    static constexpr std::int32_t kLookVariant = 11;

    void OnStart() final;
    void OnUpdate() final;
    void OnEnd() final;
    void OnTurnStep() final { OnOverlayForwarded(); }

    // The recolour's name; empty (no recolour) unless a subclass names one.
    virtual std::string GetOverlayKey() const { return {}; }
    virtual void OnOverlayStart() {}
    virtual void OnOverlayTick() {}
    virtual void OnOverlayEnd() {}
    virtual void OnOverlayForwarded() {}

    // Turns the recolour on (unless covered) or off; see the source for the steps.
    void Refresh(bool show);
    bool IsShown() const { return shown; }
    // The unit's parameter key; in build variant 6, 11 while the unit holds condition 681, else the key plus
    // 90000 while conditions 621 or 684 held at the last refresh.
    std::int32_t GetColourVariant() const;
    // The colour set found when the recolour was last applied; null when none was found.
    const RecolourDefinition::ColourSet* GetPaletteEntry() const { return paletteEntry; }

    // The precedence list of the current run (empty without one).
    static const std::vector<std::int32_t>& OverlayOrder();
    // The battle's recolour name of an overlay condition; empty for a condition without one.
    static std::string FindOverlayKey(std::int32_t conditionId);

private:
    bool HoldsSpecial() const;
    std::int32_t MemberValue() const;
    eng::Material* BodyMaterial();
    // The unit's behaviour of the condition in the precedence list; an InvalidCastException naming the
    // condition and the unit when it is not an overlay behaviour.
    OverlayConditionBehaviour* FindOverlay(std::int32_t conditionId) const;
    void Clear(const std::string& key, std::int32_t colourVariant);
    void ApplyWithPrecedence();

    const RecolourDefinition::ColourSet* paletteEntry = nullptr;
    eng::Renderer* engineRenderer = nullptr;
    eng::Material* material = nullptr;
    bool shown = false;
    bool special = false;
};

}  // namespace game
