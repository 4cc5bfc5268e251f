/*
 * Computes formation positions, sprite offsets, screen edges and sound pan, and resolves layer
 * numbers, colours and localised names. The formation and layout methods all end in
 * FormationPoint, which builds a point from game constants. Values of the running battle come
 * through BattleSeams: the size and camera seams must be set or their callers throw, while the
 * formation kind and popup seams may be absent.
 */
#include <string>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/ColorUtility.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Sprite.h"
#include "game/core/MathUtil.h"
#include "game/data/master/FormationEntry.h"
#include "game/data/master/GameConstants.h"
#include "game/state/owned/BattleLayerNumber.h"
#include "game/state/owned/BattleSeams.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/EffectObjectInfo.h"
#include "game/system/config/ConfigManager.h"

namespace game {

namespace {

constexpr std::int32_t kShiftedFormationKind = 5;
constexpr std::int32_t kPanCameraEntry = 4;
constexpr std::int32_t kEdgeLayer = 3;

std::int32_t RowBase(std::int32_t row) {
    if (row == 1)
        return GameConstants::GetInt(BattleUtility::kFormationRow1XKey);
    if (row == 2)
        return GameConstants::GetInt(BattleUtility::kFormationRow2XKey);
    // Rows other than 1 and 2 have no base of their own and start at x 0.
    return 0;
}

eng::Vector3 FormationPoint(std::int32_t row, std::int32_t xIndex, std::int32_t yIndex) {
    const std::int32_t x = RowBase(row) + GameConstants::GetInt(BattleUtility::kFormationStepXKey) * xIndex;
    // y falls as the index grows: with a base of 100 and a step of 20, index 2 gives 60.
    std::int32_t y = GameConstants::GetInt(BattleUtility::kFormationBaseYKey) -
                     GameConstants::GetInt(BattleUtility::kFormationStepYKey) * yIndex;
    const auto& kind = BattleSeams::Current().formationKind;
    // The shift is added for formation kind 5 alone; without the seam the plain position stands.
    if (kind && kind() == kShiftedFormationKind)
        y += GameConstants::GetInt(BattleUtility::kFormationKind5ShiftYKey);
    return {static_cast<float>(x), static_cast<float>(y), 0.0f};
}

}  // namespace

eng::Vector3 BattleUtility::GetFormationPosition(std::int32_t row, std::int32_t index) {
    // One index drives both axes, so successive members step along a diagonal. The XY variant
    // takes the two indexes apart.
    return FormationPoint(row, index, index);
}

eng::Vector3 BattleUtility::GetFormationPositionXY(std::int32_t row, std::int32_t columnIndex,
                                                   std::int32_t rowIndex) {
    return FormationPoint(row, columnIndex, rowIndex);
}

eng::Vector3 BattleUtility::GetLayoutValue(const FormationEntry& member, std::int32_t index) {
    return GetFormationPosition(member.GetPlacement(), index);
}

eng::Vector3 BattleUtility::GetLayoutValueXY(const FormationEntry& member, std::int32_t columnIndex,
                                             std::int32_t rowIndex) {
    return GetFormationPositionXY(member.GetPlacement(), columnIndex, rowIndex);
}

eng::Vector2 BattleUtility::GetSpriteAlignOffset(const eng::Sprite* sprite, std::int32_t anchor) {
    float w = 0.0f;
    float h = 0.0f;
    // Half the sprite's size in world units. A 200 by 100 rect at 100 pixels per unit gives w 1
    // and h 0.5. Without a sprite or a positive pixels-per-unit both stay 0, which also avoids
    // dividing by zero.
    if (sprite != nullptr && sprite->pixelsPerUnit() > 0.0f) {
        w = sprite->rect().width / sprite->pixelsPerUnit() * 0.5f;
        h = sprite->rect().height / sprite->pixelsPerUnit() * 0.5f;
    }
    if (anchor < 1 || anchor > 9)
        return {0.0f, 0.0f};
    // Anchors run down the columns left, centre, right and, in each, bottom, middle, top.
    const float xs[3] = {-w, 0.0f, w};
    const float ys[3] = {-h, 0.0f, h};
    // Anchor 6 gives column 5 / 3 = 1 and row 5 % 3 = 2, so the offset is {0, h}. The range check
    // above keeps both indexes within 0 to 2.
    return {xs[(anchor - 1) / 3], ys[(anchor - 1) % 3]};
}

float BattleUtility::GetScreenPointOfCamera3() {
    const auto& seam = BattleSeams::Current().layerSize;
    if (!seam)
        throw eng::NullReferenceException("BattleUtility::GetScreenPointOfCamera3: no screen manager");
    const auto [width, height] = seam(kEdgeLayer);
    if (height == 0)
        return 0.0f;
    // Half the width of a view that is kReferenceViewHeight tall, at the aspect of layer 3. The
    // casts keep the division from truncating.
    return static_cast<float>(width) / static_cast<float>(height) * kReferenceViewHeight * 0.5f;
}

eng::Vector3 BattleUtility::GetRightEdgeRowPosition(std::int32_t row) {
    // Rows lie 16 apart going down: row 0 is at y 35, row 1 at 19, row 2 at 3.
    return {GetScreenPointOfCamera3(), static_cast<float>(35 - 16 * row), 0.0f};
}

float BattleUtility::GetPan(const eng::Vector3& position) {
    const auto& seam = BattleSeams::Current().cameraOrthographicSize;
    if (!seam)
        throw eng::NullReferenceException("BattleUtility::GetPan: no camera manager");
    const float aspect = eng::Screen::height() == 0 ? 0.0f
                                                    : static_cast<float>(eng::Screen::width()) /
                                                          static_cast<float>(eng::Screen::height());
    // Half the visible width: an orthographic size of 5 on a 1920 by 1080 screen gives about 8.89.
    // The view's edges at -d and d map to pans of -0.5 and 0.5.
    const float d = seam(kPanCameraEntry) * 2.0f * aspect * 0.5f;
    // A screen height of 0 makes the aspect and so d 0; returning here keeps the remap from
    // getting an empty range.
    if (d == 0.0f)
        return 0.0f;
    return MathUtil::Remap(position.x, -d, d, -0.5f, 0.5f);
}

float BattleUtility::GetPanOfObject(const eng::Component& component) {
    return GetPan(component.transform()->position());
}

std::int32_t BattleUtility::GetLayerNumber(const eng::GameObject& object) {
    // A BattleLayerNumber component takes precedence; objects without one fall back to their side
    // code.
    if (const BattleLayerNumber* layer = object.GetComponent<BattleLayerNumber>())
        return layer->number;
    return EffectObjectInfo::GetSideCode(object);
}

bool BattleUtility::HasChildInLayer1(const eng::GameObject* object) {
    if (object == nullptr) {
        eng::Debug::LogError("BattleUtility::HasChildInLayer1: no object");
        return false;
    }
    const eng::Transform* transform = object->transform();
    // Looks at direct children, not deeper descendants, and stops at the first one in layer 1.
    for (int i = 0; i < transform->childCount(); ++i) {
        if (GetLayerNumber(*transform->GetChild(i)->gameObject()) == 1)
            return true;
    }
    return false;
}

eng::Color BattleUtility::GetColour(std::int32_t index) {
    const char* text =
        index >= 7 && index <= 11 ? kColourTexts[static_cast<std::size_t>(index - 6)] : kColourTexts[0];
    if (const auto parsed = eng::ColorUtility::TryParseHtmlString(text))
        return eng::Color(*parsed);
    eng::Debug::LogError(fmt::format("BattleUtility::GetColour: \"{}\" is not a colour", text));
    // A text that does not parse is logged and yields black with zero alpha.
    return eng::Color(0.0f, 0.0f, 0.0f, 0.0f);
}

std::string BattleUtility::GetLocalisedNameA() {
    // The language id is appended as plain digits, so id 2 turns the prefix into prefix2.
    return kLocalisedPrefixA + std::to_string(ConfigManager::Instance().GetLanguageId());
}

std::string BattleUtility::GetLocalisedNameB() {
    return kLocalisedPrefixB + std::to_string(ConfigManager::Instance().GetLanguageId());
}

std::string BattleUtility::GetLocalisedNameC() {
    return kLocalisedPrefixC + std::to_string(ConfigManager::Instance().GetLanguageId());
}

eng::GameObject* BattleUtility::ShowValuePopup(eng::GameObject* object, eng::GameObject* target,
                                               std::int32_t value) {
    // Values of 0 and below show no popup, so callers must expect null here as well as when the
    // seam is unset.
    if (value < 1)
        return nullptr;
    if (const auto& seam = BattleSeams::Current().showValuePopup)
        return seam(value, object, target);
    return nullptr;
}

}  // namespace game
