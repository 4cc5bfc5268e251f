#pragma once

#include <cstdint>
#include <vector>

#include "game/data/hooks/CommandRefreshProvider.h"

namespace game {

class MasterRecord;

// Build variant 6's order of a character's commands, applied whenever worn equipment has swapped one of
// them. The special member (Variant6CommandEntries) puts command 25 first, then the commands its command
// items name, in the items' order, each item placing at most one command; the rest follow. Every other
// member goes by a fixed key of the command id. The sort is stable.
class Variant6CommandOrder final : public CommandRefreshProvider {
public:
    static constexpr std::int32_t kVariantId = 6;
    static constexpr std::int32_t kFirstCommand = 25;
    static constexpr std::int32_t kUnplacedKey = 99;
    // The special member's places after the first command; an id list shorter than this leaves the rest
    // empty, and an empty place matches no command.
    static constexpr std::size_t kPlaces = 3;

    std::int32_t VariantId() const override { return kVariantId; }
    void Process(OwnedCharacter& character) override { Reorder(character); }

    void Reorder(OwnedCharacter& character);
    // The special member's key of a command: 0 for the first command, then the place its id takes in the
    // working list (clearing that place), 99 for none.
    std::int32_t KeyFromListId(std::int32_t id);
    std::int32_t KeyFromList(const MasterRecord& command);
    // Every other member's key: 0 for 1 and 30, 2 for 7 and 31, 3 for 3, 1 for the rest.
    static std::int32_t KeyFromType(std::int32_t id);
    static std::int32_t KeyFromId(const MasterRecord& command);

private:
    // The command ids the special member's command items name, rebuilt at each of its reorders.
    std::vector<std::int32_t> working_;
};

}  // namespace game
