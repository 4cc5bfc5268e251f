/*
 * Keeps one record for each map object id and fills it in two steps: Add creates or resets the
 * record, then AttachView and AddObject look it up and complete it. Those two answer false for an
 * id without a record, so Add has to come first.
 */
#include "game/field/view/MapObjectDirectory.h"

#include "game/field/view/FieldObjectView.h"

namespace game {

MapObjectDirectory::Entry& MapObjectDirectory::Add(std::int32_t id, eng::Component* object,
                                                   std::int32_t areaId, std::int32_t kind) {
    Entry& entry = entries_[id];
    // The id may already have a record, which entries_[id] then returns; assigning a blank one
    // drops the earlier object's view and character pointers before the new values go in.
    entry = Entry{};
    entry.object = object;
    entry.areaId = areaId;
    entry.kind = kind;
    return entry;
}

MapObjectDirectory::Entry* MapObjectDirectory::FindObject(std::int32_t id) {
    const auto found = entries_.find(id);
    return found != entries_.end() ? &found->second : nullptr;
}

const MapObjectDirectory::Entry* MapObjectDirectory::FindObject(std::int32_t id) const {
    const auto found = entries_.find(id);
    return found != entries_.end() ? &found->second : nullptr;
}

bool MapObjectDirectory::AttachView(std::int32_t id, FieldObjectView& view) {
    Entry* entry = FindObject(id);
    if (entry == nullptr)
        return false;
    entry->view = &view;
    return true;
}

bool MapObjectDirectory::AddObject(std::int32_t id, FieldCharacterObject* object, FieldCharacterObject* first,
                                   FieldCharacterObject* second) {
    Entry* entry = FindObject(id);
    if (entry == nullptr)
        return false;
    entry->character = object;
    entry->firstLink = first;
    entry->secondLink = second;
    return true;
}

}  // namespace game
