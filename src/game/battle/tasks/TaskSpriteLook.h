#pragma once

#include <cstdint>

#include "engine/math/Color.h"

namespace eng {
class Material;
}

namespace game {

class BattleUnitView;

// The sprite-shader properties the leap and fade tasks write on a unit view's materials (the names are the
// sprite shader's), and the view's two materials: the body's and the second body part's.
struct TaskSpriteLook {
    static constexpr const char* kBlendAProperty = "_SrcBlend";
    static constexpr const char* kBlendBProperty = "_DstBlend";
    static constexpr const char* kDissolveProperty = "_DissolveAmount";
    static constexpr const char* kDissolveKeyword = "DISSOLVE_ON";
    static constexpr const char* kOutlineProperty = "_OutlineSwitch";
    static constexpr const char* kOutlineKeyword = "OUTLINE_ON";
    static constexpr const char* kFlashProperty = "_FlashAmount";
    // The colour the leap and the fade write, and the second colour the fade's reset also writes.
    static constexpr const char* kColorProperty = "_TintColor";
    static constexpr const char* kSecondColorProperty = "_BodyColor";

    // Null without a view, a renderer or a material.
    static eng::Material* MainMaterial(const BattleUnitView* view);
    static eng::Material* SecondMaterial(const BattleUnitView* view);
    static eng::Color White(float alpha) { return eng::Color(1.0f, 1.0f, 1.0f, alpha); }
};

}  // namespace game
