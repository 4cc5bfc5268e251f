/*
 * Creates menu cursors from a prefab, ties them to targets and keeps the index each one points at.
 * Create adds a cursor to a shared list, which SetDimmed walks to refresh the look of the dimmed
 * ones. A cursor can follow a target through its constraint, staying where it is in the hierarchy,
 * or become the target's child through AttachTo. The movement methods only change the index and
 * report it to the callback; placing the cursor is left to the caller.
 */
#include "game/ui/widgets/MenuCursor.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/anim/PositionConstraint.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/core/UiExtensions.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/NameMapTable.h"
#include "game/ui/widgets/InterfacePrefabCopies.h"

namespace game {

namespace {
constexpr std::size_t kCursorGroup = 5;

// The one list of created cursors, emptied by the static reset. Entries are not removed when a
// cursor is destroyed, so readers have to test each reference.
std::vector<eng::Ref<MenuCursor>>& InstanceList() {
    static std::vector<eng::Ref<MenuCursor>> instances;
    ENG_REGISTER_STATIC_RESET([] { instances.clear(); });
    return instances;
}

const eng::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const eng::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
}  // namespace

// The group's name and its keys are looked up with the same position, so they belong together. Key
// 0 is the standard cursor and key 1 the alternate; at() throws if the group has too few keys.
std::pair<std::string, std::string> MenuCursor::PrefabOf(bool alternate) {
    const NameMapTable& names = NameMapTable::Instance();
    const std::string& group = names.GroupAt(NameMapTable::Kind::Prefab, kCursorGroup);
    const NameMapTable::Group& keys = names.prefabNames()[kCursorGroup].second;
    return {group, names.GetName<eng::GameObject>(group, keys.at(alternate ? 1 : 0).first)};
}

// A parent that is gone yields null, but a prefab that is not loaded or carries no cursor throws.
// The cursor is listed only after both checks.
MenuCursor* MenuCursor::Create(eng::GameObject* parent, bool alternate) {
    if (!eng::Alive(parent))
        return nullptr;
    const auto [group, name] = PrefabOf(alternate);
    const eng::GameObject* prefab = AssetLoader::Instance()->GetByName<eng::GameObject>(group, name);
    if (prefab == nullptr)
        throw eng::NullReferenceException(
            fmt::format("MenuCursor: the cursor prefab '{}' / '{}' is not loaded", group, name));
    eng::GameObject* instance = CopyInterfacePrefab(prefab, parent->transform());
    auto* cursor = instance->GetComponent<MenuCursor>();
    if (cursor == nullptr)
        throw eng::NullReferenceException(
            fmt::format("MenuCursor: the prefab '{}' / '{}' has no cursor", group, name));
    InstanceList().emplace_back(cursor);
    return cursor;
}

const std::vector<eng::Ref<MenuCursor>>& MenuCursor::Instances() {
    return InstanceList();
}

void MenuCursor::Follow(eng::GameObject* target) {
    if (!eng::Alive(target))
        return;
    // The old source goes first, so the constraint holds a single source, at index 0, and the
    // cursor is not drawn between two targets.
    if (constraint->sourceCount() > 0)
        constraint->RemoveSource(0);
    constraint->AddSource({target->transform(), 1.0f});
    // Zero rest position and offset put the cursor right on the target.
    constraint->translationAtRest = {};
    constraint->translationOffset = {};
    constraint->set_enabled(true);
}

void MenuCursor::StopFollow() {
    if (constraint->sourceCount() == 0)
        return;
    constraint->set_enabled(false);
    constraint->RemoveSource(0);
}

// Unlike Follow, which ignores a missing target, this throws.
void MenuCursor::AttachTo(eng::GameObject* target, bool resetPosition) {
    if (!eng::Alive(target))
        throw eng::NullReferenceException("MenuCursor::AttachTo was given no target");
    transform()->SetParent(target->transform());
    if (resetPosition)
        transform()->set_localPosition({});
}

// Undimming touches this cursor alone. Dimming also resets the repeat timer of each living cursor
// in the list, dimmed or not, and applies the small grey look again to those marked as dimmed.
void MenuCursor::SetDimmed(bool dimmed) {
    dimmed_ = dimmed;
    if (!dimmed) {
        SetGraphicScale(1.0f);
        SetGrey(false);
        return;
    }
    // A copy: the list only grows, but a cursor's look may not depend on it.
    const std::vector<eng::Ref<MenuCursor>> cursors = InstanceList();
    for (const eng::Ref<MenuCursor>& cursor : cursors) {
        if (!cursor)
            continue;
        cursor->repeatTimer_.Reset();
        if (cursor->dimmed_) {
            cursor->SetGraphicScale(kDimmedScale);
            cursor->SetGrey(true);
        }
    }
    // This cursor takes the look even when Create did not list it.
    SetGraphicScale(kDimmedScale);
    SetGrey(true);
}

void MenuCursor::SetGraphicScale(float scale) {
    if (graphic)
        graphic->transform()->set_localScale({scale, scale, 0.0f});
}

void MenuCursor::SetGrey(bool grey) {
    UiExtensions::SetGraphicColorSafe(graphic.get(), grey ? kGrey : kWhite);
}

void MenuCursor::SetSprite(eng::Sprite* sprite) {
    UiExtensions::SetSpriteSafe(graphic.get(), sprite);
}

void MenuCursor::SetGraphicActive(bool active) {
    UiExtensions::SetComponentActive(graphic.get(), active);
}

bool MenuCursor::IsGraphicShown() const {
    return graphic && graphic->isActiveAndEnabled();
}

// Needs the cursor itself to be active and enabled; PlayTriggerB asks only for an animator.
void MenuCursor::PlayTriggerA() {
    if (isActiveAndEnabled() && animator)
        animator->SetTrigger(kTriggerA);
}

void MenuCursor::PlayTriggerB() {
    if (animator)
        animator->SetTrigger(kTriggerB);
}

// Runs after each movement call, even when the index stayed the same at an end of the list.
void MenuCursor::Moved(const OnMoved& onMoved) const {
    if (onMoved)
        onMoved(index_);
}

// The sum is taken in 64 bits so that it cannot overflow. With 5 items, index 4 goes to 0 when
// wrapping and stays at 4 otherwise. The count must be at least 1 for the index to stay valid.
void MenuCursor::Next(const OnMoved& onMoved, std::int32_t count, bool wrap) {
    const std::int64_t next = static_cast<std::int64_t>(index_) + 1;
    index_ = next >= count ? (wrap ? 0 : count - 1) : static_cast<std::int32_t>(next);
    Moved(onMoved);
}

// The mirror of Next: from index 0 of 5 items it goes to 4 when wrapping and stays at 0 otherwise.
void MenuCursor::Prev(const OnMoved& onMoved, std::int32_t count, bool wrap) {
    const std::int64_t prev = static_cast<std::int64_t>(index_) - 1;
    index_ = prev < 0 ? (wrap ? count - 1 : 0) : static_cast<std::int32_t>(prev);
    Moved(onMoved);
}

// Clamping takes precedence over wrapping, and with neither the index stays. From index 8 of 10
// with a step of 5 the target is 13: clamped it becomes 9, wrapped 13 - 10 = 3. Wrapping subtracts
// the count only once, so the step must not exceed the count.
void MenuCursor::PageDown(const OnMoved& onMoved, std::int32_t count, std::int32_t step, bool clamp,
                          bool wrap) {
    const std::int64_t next = static_cast<std::int64_t>(index_) + step;
    if (next < count)
        index_ = static_cast<std::int32_t>(next);
    else if (clamp)
        index_ = count - 1;
    else if (wrap)
        index_ = static_cast<std::int32_t>(std::max<std::int64_t>(next - count, 0));
    Moved(onMoved);
}

void MenuCursor::PageUp(const OnMoved& onMoved, std::int32_t count, std::int32_t step, bool clamp,
                        bool wrap) {
    const std::int64_t prev = static_cast<std::int64_t>(index_) - step;
    if (prev >= 0)
        index_ = static_cast<std::int32_t>(prev);
    else if (clamp)
        index_ = 0;
    else if (wrap)
        index_ = static_cast<std::int32_t>(std::max<std::int64_t>(
            count - std::max<std::int64_t>(static_cast<std::int64_t>(step) - index_, 0), 0));
    Moved(onMoved);
}

}  // namespace game
