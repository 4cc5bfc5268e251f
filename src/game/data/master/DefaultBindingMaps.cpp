/*
 * Fills the default pad and keyboard maps and answers whether a value occurs in table 43. The
 * constructor allocates both maps and then writes each pair through IndexKeyMap::Set, which keeps
 * one entry per index in a plain vector searched from the front. The table check uses none of this
 * state and works from the master data passed in.
 */
#include "game/data/master/DefaultBindingMaps.h"

#include "engine/core/Errors.h"
#include "engine/input/KeyCode.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/TableRecords.h"

namespace game {

void IndexKeyMap::Set(std::int32_t index, std::int32_t keyCode) {
    for (auto& entry : entries_)
        if (entry.first == index) {
            // Overwriting in place keeps the entry's position, so giving index 0 a new key leaves
            // it first in the written order.
            entry.second = keyCode;
            return;
        }
    entries_.emplace_back(index, keyCode);
}

std::optional<std::int32_t> IndexKeyMap::Get(std::int32_t index) const {
    for (const auto& entry : entries_)
        if (entry.first == index)
            return entry.second;
    return std::nullopt;
}

DefaultBindingMaps::DefaultBindingMaps()
    : padMap_(std::make_shared<IndexKeyMap>()), keyMap_(std::make_shared<IndexKeyMap>()) {
    using eng::KeyCode;
    const auto code = [](KeyCode k) { return static_cast<std::int32_t>(k); };
    // Indices 0 and 1 take the buttons the other way round, and so do 2 and 3.
    padMap_->Set(0, code(KeyCode::JoystickButton1));
    padMap_->Set(1, code(KeyCode::JoystickButton0));
    padMap_->Set(2, code(KeyCode::JoystickButton3));
    padMap_->Set(3, code(KeyCode::JoystickButton2));

    // The order of this list becomes the insertion order of the map: 8 to 11 come before 4 to 7,
    // and sorting the rows would change what entries() yields.
    const std::pair<std::int32_t, KeyCode> keys[] = {
        {0, KeyCode::Z},       {1, KeyCode::X},         {2, KeyCode::Return},    {3, KeyCode::Backspace},
        {8, KeyCode::A},       {9, KeyCode::S},         {10, KeyCode::Q},        {11, KeyCode::W},
        {4, KeyCode::UpArrow}, {5, KeyCode::DownArrow}, {6, KeyCode::LeftArrow}, {7, KeyCode::RightArrow},
        {12, KeyCode::Space},  {13, KeyCode::Home}};
    for (const auto& [index, key] : keys)
        keyMap_->Set(index, code(key));
}

bool DefaultBindingMaps::Table43HasValue(const MasterData* masterData, std::int32_t value) {
    if (masterData == nullptr)
        throw eng::NullReferenceException("Table43HasValue was given no master data");
    const RecordDictionary<Table43Record>* records = masterData->GetAll<Table43Record>();
    if (records == nullptr)
        throw eng::ArgumentNullException("Table43HasValue: master table 43 is not loaded");
    for (const Table43Record& record : *records)
        if (record.GetInt01() == value)
            return true;
    return false;
}

}  // namespace game
