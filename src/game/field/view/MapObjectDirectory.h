#pragma once

#include <cstdint>
#include <map>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class FieldCharacterObject;
class FieldObjectView;

// The map objects of the field by id, each with what its set-up gave it: the view attached to it, or the
// character object made for it and the two linked character objects. Entries are added when an object is
// set up and dropped with the map. Main thread only.
class MapObjectDirectory {
public:
    struct Entry {
        eng::Ref<eng::Component> object;
        std::int32_t areaId = 0;
        std::int32_t kind = 0;
        eng::Ref<FieldObjectView> view;
        // Cached by the map builder, which owns them.
        FieldCharacterObject* character = nullptr;
        FieldCharacterObject* firstLink = nullptr;
        FieldCharacterObject* secondLink = nullptr;
    };

    // A new entry for the id (replacing one of the same id).
    Entry& Add(std::int32_t id, eng::Component* object, std::int32_t areaId, std::int32_t kind);
    // The entry of the id; null for none.
    Entry* FindObject(std::int32_t id);
    const Entry* FindObject(std::int32_t id) const;
    // The view stands for the entry's object (a missing entry: nothing); answers whether it was attached.
    bool AttachView(std::int32_t id, FieldObjectView& view);
    // The character object and, when given, the two linked ones go to the entry (a missing entry: nothing);
    // answers whether they were stored.
    bool AddObject(std::int32_t id, FieldCharacterObject* object, FieldCharacterObject* first,
                   FieldCharacterObject* second);
    std::size_t Count() const { return entries_.size(); }
    void Clear() { entries_.clear(); }

private:
    std::map<std::int32_t, Entry> entries_;
};

}  // namespace game
