/*
 * Shows the numbers and labels that pop up at units in battle: animated damage or heal digits, hit
 * counts with a label, and a plain text value. Digits are sprites in image slots, the lowest digit
 * in slot 0, each slot scaled to its sprite's size. DamageNumberPopup is filled by Setup, then
 * follows its target in Update until its animation ends, when it restores its materials and
 * destroys itself. HitCountPopup is laid out in one pass by Show. RegisterBattlePopupCopiers tells
 * the engine which settings a copy of each popup takes over.
 */
#include "game/ui/widgets/BattlePopups.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/GameConstantRecord.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/MasterData.h"
#include "game/state/owned/BattleSeams.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/config/ConfigManager.h"

namespace game {

namespace {
// The digit material's colour property.
constexpr const char* kMainColourProperty = "_Color";
}  // namespace

// The sign is dropped: -250 and 250 both give "250". Zero gives "0", so the text has at least one
// digit.
std::string DamageNumberPopup::DigitsOf(std::int32_t value) {
    // In 64 bits, so the lowest value has its digits too.
    return std::to_string(std::llabs(static_cast<long long>(value)));
}

void DamageNumberPopup::Awake() {
    animator_ = GetComponent<eng::Animator>();
    if (animator_ && !entryState.empty())
        animator_->Play(entryState, 0, 0.0f);
}

void DamageNumberPopup::Start() {
    if (ConfigManager::Instance().GetLanguageId() == kSmallLanguage)
        transform()->set_localScale({kSmallScale, kSmallScale, 0.0f});
}

void DamageNumberPopup::Update() {
    // The animator drives everything below: without one the popup neither follows its target nor
    // ends by itself.
    if (!animator_)
        return;
    UpdatePosition();
    // Animators are stepped by their owners.
    animator_->Update(eng::Time::deltaTime());
    // Normalized time counts plays of the state, so 1.0 means it has played through once.
    if (animator_->GetCurrentAnimatorStateInfo(0).normalizedTime < 1.0f)
        return;
    if (finishCallback_) {
        // Moved out and cleared before the call, so it runs once and is not destroyed in mid-call
        // if it sets a new finishCallback_.
        const std::function<void()> finish = std::move(finishCallback_);
        finishCallback_ = nullptr;
        finish();
    }
    eng::Object::Destroy(gameObject());
}

void DamageNumberPopup::Setup(eng::Transform* target, std::int32_t value, eng::Vector2 offset,
                              bool healColour, bool miss) {
    target_ = target;
    value_ = value;
    healColour_ = healColour;
    miss_ = miss;
    offset_ = eng::Vector3{offset.x, offset.y, 0.0f};
    // Places the popup at once instead of leaving it where it was until the next Update.
    UpdatePosition();
    shownText_ = DigitsOf(value);
    // Slot 0 takes the lowest digit: 407 becomes "704", so slots 0, 1 and 2 get 7, 0 and 4.
    const std::string reversed(shownText_.rbegin(), shownText_.rend());
    const float digitWidth =
        !digitSprites.empty() && digitSprites.front() ? digitSprites.front()->rect().width : 0.0f;
    // Must come before the colouring below: it gives the slots their own copies of digitMaterial,
    // and without them SetColor could tint a material that others share.
    PrepareDigits();
    const std::int32_t slots = digitsRoot ? digitsRoot->transform()->childCount() : 0;
    if (miss) {
        ShowMissLabel();
    } else {
        // Digits beyond the popup's slots are not written.
        const std::int32_t shown = std::min<std::int32_t>(static_cast<std::int32_t>(reversed.size()), slots);
        for (std::int32_t i = 0; i < shown; ++i) {
            eng::Image* image = DigitImage(i);
            if (image == nullptr)
                continue;
            if (healColour && image->material() != nullptr)
                image->material()->SetColor(kMainColourProperty,
                                            UiColorTable::GetColor(UiColorTable::kIncrease));
            // A digit without a matching sprite clears the slot's sprite and keeps its scale, yet
            // the slot is still activated.
            const eng::Sprite* sprite = FindDigitSprite(reversed[static_cast<std::size_t>(i)]);
            image->set_sprite(const_cast<eng::Sprite*>(sprite));
            if (sprite != nullptr)
                image->transform()->set_localScale({sprite->rect().width, sprite->rect().height, 0.0f});
            image->gameObject()->SetActive(true);
        }
    }
    // Shifts the root by half a digit for each unused slot: 6 slots, 3 digits and a width of 40
    // give 3 * -20 = -60. More digits than slots make the shift positive. It follows the value's
    // digits for a miss too.
    if (digitsRoot)
        digitsRoot->transform()->set_localPosition(
            {static_cast<float>(slots - static_cast<std::int32_t>(shownText_.size())) * (-digitWidth * 0.5f),
             0.0f, 0.0f});
    // Restarts the state the animator is already in, from the point BounceStart gives for the
    // number of digits.
    if (animator_)
        animator_->Play(animator_->GetCurrentAnimatorStateInfo(0).fullPathHash, 0,
                        BounceStart(shownText_.size()));
}

void DamageNumberPopup::PrepareDigits() {
    animator_ = GetComponent<eng::Animator>();
    // The callback holds a reference instead of a bare pointer, so calling it after the popup is
    // gone does nothing.
    const eng::Ref<DamageNumberPopup> self(this);
    finishCallback_ = [self] {
        if (self)
            self->Cleanup();
    };
    const std::int32_t slots = digitsRoot ? digitsRoot->transform()->childCount() : 0;
    // One entry per slot, left empty where there is no image or material. Cleanup finds the slot
    // again by this index and skips the empty ones.
    previousMaterials_.assign(static_cast<std::size_t>(slots), eng::Ref<eng::Material>());
    for (std::int32_t i = 0; i < slots; ++i) {
        eng::Image* image = DigitImage(i);
        if (image == nullptr || image->material() == nullptr)
            continue;
        // Recorded before the replacement below, since Cleanup puts exactly this material back.
        previousMaterials_[static_cast<std::size_t>(i)] = image->material();
        if (digitMaterial)
            image->set_material(eng::Material::CreateCopy(*digitMaterial));
    }
}

// Null for a missing root, an index outside the children or a child without an Image, so callers
// test the result.
eng::Image* DamageNumberPopup::DigitImage(std::int32_t index) const {
    if (!digitsRoot || index < 0 || index >= digitsRoot->transform()->childCount())
        return nullptr;
    return digitsRoot->transform()->GetChild(index)->GetComponent<eng::Image>();
}

const eng::Sprite* DamageNumberPopup::FindDigitSprite(char character) const {
    // The sprite is found by name, the prefix followed by the digit; the first match in the list
    // wins.
    const std::string name = std::string(kDigitSpritePrefix) + character;
    for (const eng::Ref<eng::Sprite>& sprite : digitSprites)
        if (sprite && sprite->name() == name)
            return sprite.get();
    return nullptr;
}

void DamageNumberPopup::UpdatePosition() {
    // Once the target is gone the popup stays where it last was and plays on.
    if (!target_)
        return;
    const eng::Vector3 world = target_->position();
    // In this mode the target's x and y are used directly, without clamp, conversion or offset_.
    if (rawPosition) {
        transform()->set_localPosition({world.x, world.y, 0.0f});
        return;
    }
    const eng::Vector2 canvas = ToCanvas({world.x, world.y});
    // The offset is added after the conversion, so the clamp does not limit it.
    transform()->set_localPosition(eng::Vector3{canvas.x, canvas.y, 0.0f} + offset_);
}

eng::Vector2 DamageNumberPopup::ToCanvasOf(const eng::Transform* converted, eng::Vector2 point) {
    // Before master data there are no keys, so no clamp (and no warning a frame).
    const bool constants = MasterData::HasInstance() && MasterData::Instance()->IsLoaded();
    const auto clamp = [constants](float v, const char* key) {
        const GameConstantRecord* bounds = constants ? GameConstants::Find(key) : nullptr;
        if (bounds == nullptr)
            return v;
        // The record's first value is the upper bound and its second the lower: with 5 and -5, 7.2
        // becomes 5 and -6 becomes -5.
        const auto maximum = static_cast<float>(bounds->GetValue());
        const auto minimum = static_cast<float>(bounds->GetValue2());
        if (v > maximum)
            return maximum;
        return v < minimum ? minimum : v;
    };
    const eng::Vector2 clamped{clamp(point.x, kClampXKey), clamp(point.y, kClampYKey)};
    // The conversion is supplied from outside; while none is set, the clamped point is the result.
    const auto& convert = BattleSeams::Current().popupCanvasPoint;
    if (!convert)
        return clamped;
    // The parent's rectangle is passed because callers use the result as a local position under
    // that parent. It is null when the parent is no RectTransform.
    const eng::Transform* parent = converted != nullptr ? converted->parent() : nullptr;
    return convert(clamped, parent != nullptr ? dynamic_cast<const eng::RectTransform*>(parent) : nullptr);
}

void DamageNumberPopup::ShowMissLabel() {
    const std::int32_t language = ConfigManager::Instance().GetLanguageId();
    const std::string name = kMissLabelPrefix + std::to_string(language);
    eng::Sprite* sprite = AssetLoader::HasInstance()
                              ? AssetLoader::Instance()->GetByName<eng::Sprite>(kMissLabelGroup, name)
                              : nullptr;
    // The label takes the place of the lowest digit in slot 0; the other slots are not touched.
    eng::Image* image = DigitImage(0);
    if (image != nullptr) {
        image->set_sprite(sprite);
        if (sprite != nullptr)
            image->transform()->set_localScale({sprite->rect().width, sprite->rect().height, 0.0f});
        image->gameObject()->SetActive(true);
    }
    // The same scale as in Start, so it does not matter which of the two runs first.
    if (language == kSmallLanguage)
        transform()->set_localScale({kSmallScale, kSmallScale, 0.0f});
}

void DamageNumberPopup::RaiseByHalfHeight() {
    if (!digitsRoot || digitSprites.empty() || !digitSprites.front())
        return;
    eng::Vector3 position = digitsRoot->transform()->localPosition();
    // Added to the present height, so each call raises the digits further. Setup puts y back to 0,
    // so a raise has to come after it.
    position.y += digitSprites.front()->rect().height / 2.0f;
    digitsRoot->transform()->set_localPosition(position);
}

void DamageNumberPopup::Cleanup() {
    for (std::size_t i = 0; i < previousMaterials_.size(); ++i) {
        if (!previousMaterials_[i])
            continue;
        eng::Image* image = DigitImage(static_cast<std::int32_t>(i));
        if (image == nullptr)
            continue;
        // Destroys the copy made by PrepareDigits. A slot that still has its recorded material got
        // no copy, and destroying that one would take away a material the popup does not own.
        if (image->material() != nullptr && image->material() != previousMaterials_[i].get())
            eng::Object::Destroy(image->material());
        image->set_material(previousMaterials_[i].get());
    }
    // With the list empty a second call restores nothing, and without the animator a further
    // Update returns at once.
    previousMaterials_.clear();
    animator_ = nullptr;
}

// The order matters: AdjustForLanguage changes the position or scale of the label SetLabel has
// filled, CentreGroup measures that label and the slot scales from SetDigits, and LayoutDigits
// reads the sprites SetDigits chose.
void HitCountPopup::Show(const eng::Component* anchor, const eng::Transform* target, eng::Vector2 bodySize,
                         std::int32_t count) {
    Place(anchor, target, bodySize);
    SetDigits(count);
    SetLabel(count);
    AdjustForLanguage();
    CentreGroup(count);
    LayoutDigits();
}

void HitCountPopup::Place(const eng::Component* anchor, const eng::Transform* target, eng::Vector2 bodySize) {
    if (target == nullptr)
        throw eng::NullReferenceException("HitCountPopup::Place: no target");
    eng::Vector3 p = target->position();
    const float anchorX = anchor != nullptr ? anchor->transform()->position().x : 0.0f;
    // Goes to the side of the target that faces the anchor: anchor x 3, target x 1 and body width
    // 2 give 2. Equal x takes the left side, and a missing anchor counts as x 0.
    p.x += anchorX > p.x ? bodySize.x * 0.5f : -bodySize.x * 0.5f;
    p.y += bodySize.y * 0.5f;
    const eng::Vector2 canvas = DamageNumberPopup::ToCanvasOf(transform(), {p.x, p.y});
    transform()->set_localPosition({canvas.x, canvas.y, 0.0f});
}

void HitCountPopup::SetDigits(std::int32_t count) {
    const std::string text = DamageNumberPopup::DigitsOf(count);
    // With more digits than images the highest ones are dropped: 123 on two images shows 23.
    const std::size_t shown = std::min(text.size(), digitImages.size());
    for (std::size_t i = 0; i < shown; ++i) {
        eng::Image* image = digitImages[i].get();
        if (image == nullptr)
            continue;
        // Reads the text from its end: for "12", image 0 gets 2 and image 1 gets 1.
        const std::string name = std::string(kDigitSpritePrefix) + text[text.size() - 1 - i];
        eng::Sprite* sprite = nullptr;
        for (const eng::Ref<eng::Sprite>& candidate : digitSprites)
            if (candidate && candidate->name() == name) {
                sprite = candidate.get();
                break;
            }
        image->set_sprite(sprite);
        if (sprite != nullptr)
            image->transform()->set_localScale({sprite->rect().width, sprite->rect().height, 0.0f});
        image->gameObject()->SetActive(true);
    }
}

std::string HitCountPopup::LabelName(std::int32_t count, std::int32_t language) {
    // The plural label starts at 2; counts of 1 and 0 take the singular one. The language id is
    // appended, so each language has its own sprite.
    return (count > 1 ? kHitsLabelPrefix : kHitLabelPrefix) + std::to_string(language);
}

eng::Sprite* HitCountPopup::GetLabelSprite(std::int32_t count) const {
    const std::string name = LabelName(count, ConfigManager::Instance().GetLanguageId());
    return AssetLoader::HasInstance() ? AssetLoader::Instance()->GetByName<eng::Sprite>(kLabelGroup, name)
                                      : nullptr;
}

void HitCountPopup::SetLabel(std::int32_t count) {
    if (!label)
        return;
    eng::Sprite* sprite = GetLabelSprite(count);
    label->set_sprite(sprite);
    if (sprite != nullptr)
        label->transform()->set_localScale({sprite->rect().width, sprite->rect().height, 0.0f});
    // The label gets its own copy, so changing it leaves labelMaterial as it was.
    if (labelMaterial)
        label->set_material(eng::Material::CreateCopy(*labelMaterial));
}

void HitCountPopup::AdjustForLanguage() {
    if (!label)
        return;
    eng::Transform* own = label->transform();
    // The shifts below are relative to where the label stands, so they add up if this runs again
    // on the same popup.
    eng::Vector3 position = own->localPosition();
    switch (ConfigManager::Instance().GetLanguageId()) {
        case 3:
        case 4:
        case 10:
            position.y -= 1.0f;
            break;
        // This language shrinks the label instead of moving it: a width of 50 becomes 40, and
        // GetLabelRight then measures the 40. The position is unchanged, hence the direct return.
        case 11: {
            const eng::Vector3 scale = own->localScale();
            own->set_localScale({scale.x * 0.8f, scale.y * 0.8f, 0.0f});
            return;
        }
        case 12:
            position.x -= 1.0f;
            break;
        default:
            return;
    }
    own->set_localPosition(position);
}

std::int32_t HitCountPopup::GetDigitsWidth(std::int32_t count) const {
    const auto widthOf = [this](std::size_t slot) {
        // SetDigits stores the sprite's width as the slot's x scale, so the scale serves as the
        // width here. A missing slot counts as 0.
        return slot < digitImages.size() && digitImages[slot]
                   ? static_cast<std::int32_t>(digitImages[slot]->transform()->localScale().x)
                   : 0;
    };
    // At most two slots are measured: 7 uses slot 0, while 12 and 123 use slots 0 and 1.
    return widthOf(0) + (count >= 10 ? widthOf(1) : 0);
}

std::int32_t HitCountPopup::GetLabelRight() const {
    if (!label)
        return 0;
    // Each part is cut to a whole number before adding: 10.6 and 20.7 give 30, not 31.
    return static_cast<std::int32_t>(label->transform()->localPosition().x) +
           static_cast<std::int32_t>(label->transform()->localScale().x);
}

void HitCountPopup::CentreGroup(std::int32_t count) {
    if (!countRoot)
        return;
    eng::Vector3 position = countRoot->localPosition();
    // Digits run left from the root's origin and the label lies to the right, so half the
    // difference balances them. The division is in integers and rounds toward zero: widths 60 and
    // 101 give -41 / 2 = -20.
    position.x = static_cast<float>((GetDigitsWidth(count) - GetLabelRight()) / 2);
    countRoot->set_localPosition(position);
}

void HitCountPopup::LayoutDigits() {
    float sum = 0.0f;
    for (const eng::Ref<eng::Image>& image : digitImages) {
        // The first image without a sprite ends the row; those after it keep their positions.
        if (!image || image->sprite() == nullptr)
            break;
        const float width = image->sprite()->rect().width;
        eng::Vector3 position = image->transform()->localPosition();
        // Lays the digits out leftward from the origin, each centred in its own width: widths 30
        // and 20 put the centres at -15 and -40.
        position.x = -(width * 0.5f + sum);
        image->transform()->set_localPosition(position);
        sum += width;
    }
}

void BattleLabelPopup::Setup(eng::Component* first, eng::Component* target, std::int32_t value) {
    // The target is required for the position; first is merely stored and may be null.
    if (target == nullptr)
        throw eng::NullReferenceException("BattleLabelPopup::Setup: no target unit");
    first_ = first;
    target_ = target;
    value_ = value;
    transform()->set_position(target->transform()->position());
    // The text goes through DigitsOf, so a negative value appears without its sign.
    UiExtensions::SetTextSafe(label.get(), DamageNumberPopup::DigitsOf(value));
}

void RegisterBattlePopupCopiers() {
    // The registrations run while this static is initialised, so calling the function again does
    // not repeat them.
    static const bool registered = [] {
        // Settings such as sprites and materials are assigned in the lambda, while members that
        // refer to the popup's parts are passed as member pointers. State from Setup, such as
        // target_ and finishCallback_, is in neither list.
        eng::ComponentCopiers::RegisterParts<DamageNumberPopup>(
            [](const DamageNumberPopup& original, DamageNumberPopup& copy) {
                copy.rawPosition = original.rawPosition;
                copy.digitSprites = original.digitSprites;
                copy.digitMaterial = original.digitMaterial;
                copy.entryState = original.entryState;
            },
            &DamageNumberPopup::digitsRoot);
        eng::ComponentCopiers::RegisterParts<BattleLabelPopup>({}, &BattleLabelPopup::label);
        eng::ComponentCopiers::RegisterParts<HitCountPopup>(
            [](const HitCountPopup& original, HitCountPopup& copy) {
                copy.digitSprites = original.digitSprites;
                copy.labelMaterial = original.labelMaterial;
            },
            &HitCountPopup::countRoot, &HitCountPopup::label, &HitCountPopup::digitImages);
        return true;
    }();
    (void)registered;
}

}  // namespace game
