/*
 * Sets up a field object that accepts only certain ids. Setup copies the definition's values and
 * turns its id list into allowedIds, which Allows then searches. A written list is parsed as
 * comma-separated integers, while an empty one selects table rows by their kind.
 */
#include "game/field/map/IdSetFieldObject.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Errors.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/TableRecords.h"

namespace game {

void IdSetFieldObject::Initialise(const MapObjectDef& definition) {
    allowedIds.clear();
    FieldObjectBase::Initialise(definition);
}

void IdSetFieldObject::Setup(const MapObjectDef& definition) {
    FieldObjectBase::Setup(definition);
    copyA = definition.copyA;
    copyB = definition.copyB;
    copyC = definition.copyC;
    copyD = definition.copyD;
    copyE = definition.copyE;
    copyF = definition.copyF;
    linkedObject = definition.linkedObject;
    linkedAsset = definition.linkedAsset;
    // Runs last and may throw; the copied fields are then already set and allowedIds is empty.
    BuildAllowedIds(definition.idList);
}

void IdSetFieldObject::BuildAllowedIds(const std::string& listText) {
    allowedIds.clear();
    if (listText.empty()) {
        // Without master data or the table the list stays empty, and Allows refuses every id.
        if (!MasterData::HasInstance() || MasterData::Instance()->GetAll<Table50Record>() == nullptr)
            return;
        for (const Table50Record& row : *MasterData::Instance()->GetAll<Table50Record>()) {
            const std::int32_t areaKind = row.GetInt("objectKind");
            if (std::find(std::begin(kExcludedKinds), std::end(kExcludedKinds), areaKind) ==
                std::end(kExcludedKinds))
                allowedIds.push_back(row.GetId());
        }
        return;
    }
    std::vector<std::int32_t> ids;
    std::size_t start = 0;
    // The <= lets a trailing comma be noticed: "3,7," reads 3 and 7, then start is 4, equal to the
    // size, and the empty part throws. For "3,7" start ends at 4, past the size of 3.
    while (start <= listText.size()) {
        std::size_t comma = listText.find(',', start);
        if (comma == std::string::npos)
            comma = listText.size();
        const std::string part = listText.substr(start, comma - start);
        std::int32_t value = 0;
        // from_chars skips no spaces, so "3, 7" throws, as do "12x", which leaves a character
        // unread, and a number too large for 32 bits.
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (part.empty() || error != std::errc() || end != part.data() + part.size())
            throw eng::FormatException("id list '" + listText + "': '" + part + "' is not an integer");
        ids.push_back(value);
        start = comma + 1;
    }
    allowedIds = std::move(ids);
}

bool IdSetFieldObject::Allows(std::int32_t value) const {
    return std::find(allowedIds.begin(), allowedIds.end(), value) != allowedIds.end();
}

}  // namespace game
