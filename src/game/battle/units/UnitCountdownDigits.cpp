/*
 * Places a number above a unit's body and fills the child sprite renderers with its digits. Show
 * is the main path: it turns the value into reversed text, reaches the body through the unit's
 * view, moves the group in world space, picks a sprite for each character and finally corrects for
 * mirroring. The placement starts afresh on each Show, whereas sprites stay in their slots until
 * they are overwritten or Clear takes them off.
 */
#include "game/battle/units/UnitCountdownDigits.h"

#include <algorithm>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Sprite.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/core/UiColorTable.h"
#include "game/state/owned/BattleUnit.h"

namespace game {

namespace {

constexpr const char* kMainColourProperty = "_Color";

// Goes from the unit to its view object, then to the view component and its body. A break at any
// of these steps ends in the same exception, so the caller gets a reference and needs no null
// check.
const BattleSpriteRenderer& BodyOf(const BattleUnit& unit) {
    const eng::Ref<eng::Object>& holder = unit.GetView();
    auto* object = dynamic_cast<eng::GameObject*>(holder.get());
    const BattleUnitView* view = object != nullptr ? object->GetComponent<BattleUnitView>() : nullptr;
    if (view == nullptr || view->body == nullptr)
        throw eng::NullReferenceException("UnitCountdownDigits::Show: the unit of slot " +
                                          std::to_string(unit.GetSlotIndex()) +
                                          " has no view with a body renderer");
    return *view->body;
}

}  // namespace

std::string UnitCountdownDigits::ReversedText(std::int32_t value) {
    // Widened before the sign is dropped, because 2147483648 does not fit in 32 bits. The value
    // -12 becomes "12", then "-12", then "21-", so the minus sign takes the slot after the highest
    // digit.
    const std::int64_t wide = value;
    std::string text = std::to_string(wide < 0 ? -wide : wide);
    if (wide < 0)
        text.insert(text.begin(), '-');
    std::reverse(text.begin(), text.end());
    return text;
}

// A character without a sprite gives null, which Show passes on to the slot instead of failing.
eng::Sprite* UnitCountdownDigits::FindDigitSprite(char character) const {
    const std::string name = std::string(kDigitSpritePrefix) + character;
    for (eng::Sprite* sprite : digitSprites)
        if (sprite != nullptr && sprite->name() == name)
            return sprite;
    return nullptr;
}

// The first sprite stands for the whole set, so the centring in Show takes the digits to be
// equally wide.
float UnitCountdownDigits::DigitWidth() const {
    if (digitSprites.empty() || digitSprites.front() == nullptr)
        throw eng::NullReferenceException("UnitCountdownDigits '" + gameObject()->name() +
                                          "' has no digit sprites");
    return digitSprites.front()->rect().width;
}

float UnitCountdownDigits::DigitHeight() const {
    if (digitSprites.empty() || digitSprites.front() == nullptr)
        throw eng::NullReferenceException("UnitCountdownDigits '" + gameObject()->name() +
                                          "' has no digit sprites");
    return digitSprites.front()->rect().height;
}

void UnitCountdownDigits::Show(const BattleUnit& unit, std::int32_t value) {
    // Read before anything moves: missing digit sprites, like a missing body below, throw while
    // the group is still as it was.
    const float width = DigitWidth();
    const std::string text = ReversedText(value);
    const BattleSpriteRenderer& body = BodyOf(unit);
    const eng::Vector3 anchor = body.transform()->position();
    const float height = body.GetSpriteBounds().size.y;
    eng::Transform* own = transform();
    // Undoes the flip of an earlier FixMirror, so that the call at the end judges the mirroring
    // afresh and turns scale and position together.
    own->set_localScale({1.0f, 1.0f, 1.0f});
    own->set_position({anchor.x, anchor.y + height, own->position().z});
    if (dynamic_cast<const EnemyBattleUnit*>(&unit) != nullptr)
        RaiseByDigitHeight();
    const int slots = own->childCount();
    // With 4 slots, 12345 gives "54321" and slots 0 to 3 take 5, 4, 3 and 2.
    const int written = std::min(slots, static_cast<int>(text.size()));
    for (int i = 0; i < written; ++i) {
        auto* renderer = own->GetChild(i)->gameObject()->GetComponent<eng::SpriteRenderer>();
        if (renderer == nullptr)
            throw eng::NullReferenceException("UnitCountdownDigits '" + gameObject()->name() +
                                              "': digit slot " + std::to_string(i) +
                                              " has no sprite renderer");
        renderer->set_sprite(FindDigitSprite(text[static_cast<std::size_t>(i)]));
    }
    // Centres the digits used among the slots.
    const float shift = static_cast<float>(slots - static_cast<int>(text.size())) * (-width * 0.5f);
    // The shift runs along the group's own x axis, hence the rotation. With 4 slots, 2 digits and
    // a width of 10 it is 2 * -5 = -10; with as many digits as slots it is 0.
    own->set_position(own->position() + own->rotation() * eng::Vector3(shift, 0.0f, 0.0f));
    FixMirror();
}

std::int32_t UnitCountdownDigits::Clear() {
    std::int32_t cleared = 0;
    for (eng::SpriteRenderer* renderer : gameObject()->GetComponentsInChildren<eng::SpriteRenderer>(true)) {
        renderer->set_sprite(nullptr);
        ++cleared;
    }
    return cleared;
}

void UnitCountdownDigits::Remove() {
    eng::Object::Destroy(this);
}

void UnitCountdownDigits::RaiseByDigitHeight() {
    eng::Vector3 position = transform()->position();
    position.y += DigitHeight();
    transform()->set_position(position);
}

void UnitCountdownDigits::SetHealColour(eng::Renderer& renderer) {
    renderer.material()->SetColor(kMainColourProperty, UiColorTable::GetColor(UiColorTable::kIncrease));
}

// The world scale includes the parents: a parent at -1 and a local 1 give -1, so the local x
// becomes -1 and the product 1. A second call then finds a positive scale and changes nothing.
void UnitCountdownDigits::FixMirror() {
    eng::Transform* own = transform();
    if (own->lossyScale().x >= 0.0f)
        return;
    eng::Vector3 scale = own->localScale();
    scale.x = -scale.x;
    own->set_localScale(scale);
    eng::Vector3 position = own->localPosition();
    position.x = -position.x;
    own->set_localPosition(position);
}

}  // namespace game
