#pragma once

#include <array>
#include <cstdint>

namespace game {

// What a ContentRecord's target id (int 3) names, by its content kind (int 2). The names are ours; the
// values are the game's.
enum class ContentKind : std::int32_t {
    Item = 1,        // an ItemRecord
    Equipment = 2,   // an EquipmentRecord
    Attachment = 3,  // a Table11Record: an owned thing that carries an ability
    Ability = 4,     // an AbilityRecord
    Money = 5,       // no target: the amount comes with the grant
    Command = 7,     // a CommandRecord
    Unlock = 9,      // no target: the content id itself goes to the user data
};

// Every content kind, ascending: the kinds the content index has an entry for.
inline constexpr std::array kContentKinds{
    ContentKind::Item,  ContentKind::Equipment, ContentKind::Attachment, ContentKind::Ability,
    ContentKind::Money, ContentKind::Command,   ContentKind::Unlock};

}  // namespace game
