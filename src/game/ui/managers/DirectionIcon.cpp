/*
 * Turns a type number into an arrow at a fixed angle or a key-guide entry. SetType rotates the
 * matching arrow, fills the guide entry and finally lets ApplyVisibility enable one of the three
 * parts. Angles and arrow choice both come from one table indexed by the type, so the range checks
 * must match its eight rows.
 */
#include "game/ui/managers/DirectionIcon.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Image.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/MessageRequest.h"
#include "game/ui/widgets/KeyGuideEntry.h"

namespace game {

namespace {
// One table row: which arrow is used and the angles of its local rotation. Type 4, for instance,
// is the straight arrow at -90 degrees about z.
struct Direction {
    bool diagonal;
    float x, y, z;
};
// Types 0 to 7: which arrow and its turn (Euler degrees).
constexpr std::array<Direction, 8> kDirections{{{false, 0, 0, 90},
                                                {true, 180, 0, 0},
                                                {false, 0, 0, 0},
                                                {true, 180, 180, 0},
                                                {false, 0, 0, -90},
                                                {true, 0, 180, 0},
                                                {false, 0, 0, 180},
                                                {true, 0, 0, 0}}};

bool IsKnown(std::int32_t type) {
    // The unsigned cast turns a negative type into a huge number, so one comparison rejects both
    // ends: -1 becomes 4294967295.
    return static_cast<std::uint32_t>(type) <= 10u;
}
bool IsGuide(std::int32_t type) {
    return type >= 8 && type <= 10;
}
}  // namespace

void DirectionIcon::SetType(std::int32_t value) {
    // Types other than 9 and 10 use slot 1, the arrow types included; for those the entry is
    // filled too and then disabled by ApplyVisibility.
    const int slot = value == 9 ? 9 : (value == 10 ? 10 : 1);
    if (!IsGuide(value))
        SetRotation(value);
    if (KeyGuideEntry* entry = guideEntry.get())
        entry->Show(MessageRequest(std::string(), 0, {&InputAction::FromSlot(slot)}), false);
    ApplyVisibility(value);
}

void DirectionIcon::ApplyVisibility(std::int32_t value) {
    if (!IsKnown(value))
        return;
    const bool guide = IsGuide(value);
    // The guide test must come first, since types 8 to 10 would index past the table's eight rows.
    const bool diagonal = !guide && kDirections[static_cast<std::size_t>(value)].diagonal;
    UiExtensions::SetComponentActive(straightArrow.get(), !guide && !diagonal);
    UiExtensions::SetComponentActive(diagonalArrow.get(), diagonal);
    UiExtensions::SetComponentActive(guideEntry.get(), guide);
}

void DirectionIcon::SetRotation(std::int32_t value) {
    if (value < 0 || value > 7)
        return;
    const Direction& direction = kDirections[static_cast<std::size_t>(value)];
    // Only the arrow that will be visible is turned; the other keeps its old rotation.
    eng::Image* arrow = direction.diagonal ? diagonalArrow.get() : straightArrow.get();
    if (eng::Alive(arrow))
        arrow->transform()->set_localRotation(eng::Quaternion::Euler(direction.x, direction.y, direction.z));
}

void DirectionIcon::SetDimmed(bool normal) {
    // True selects the normal colour and false the dimmed one, the reverse of what the method's
    // name suggests.
    const std::int32_t entry = normal ? UiColorTable::kNormalText : UiColorTable::kDimmed;
    UiExtensions::SetColorSafe(straightArrow.get(), UiColorTable::GetColor(entry));
    UiExtensions::SetColorSafe(diagonalArrow.get(), UiColorTable::GetColor(entry));
    if (KeyGuideEntry* guide = guideEntry.get())
        guide->SetTextColor(UiColorTable::Get(entry));
}

void DirectionIcon::HideGuide() {
    if (KeyGuideEntry* entry = guideEntry.get())
        entry->Hide(true);
}

}  // namespace game
