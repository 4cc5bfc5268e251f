// The field map controller's map-object views: views kept ahead of their map objects, and the two callbacks
// the map-object set-up runs for each object (attach a waiting view, or make the object's character view).

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "engine/core/Errors.h"
#include "game/data/master/MasterRecord.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/view/FieldMapController.h"

namespace game {

// The view is entered twice: by id for the lookup in the attach callback, and in the list of views
// still waiting. A second view under the same id replaces the first in the lookup, but both remain
// in the waiting list.
void FieldMapController::AddPendingView(std::int32_t objectId, FieldObjectView& view) {
    viewsById_[objectId] = &view;
    pendingViews_.emplace_back(&view);
}

// The callback owns its rows, moved into it, but holds the controller by plain pointer and so must
// not outlive it.
FieldMapController::ObjectSetUpCallback FieldMapController::MakeAttachExistingView(MasterRowTable rows) {
    return [this, rows = std::move(rows)](std::int32_t objectId, std::int32_t rowId) {
        const auto row = rows.find(rowId);
        if (row == rows.end() || row->second == nullptr)
            return;
        // The row's integer 1 is the id given to AddPendingView, not the object id: a row holding
        // 7 there attaches view 7 to whichever object is being set up. No such view means nothing
        // to do.
        const auto found = viewsById_.find(row->second->GetInt(1));
        if (found == viewsById_.end() || !found->second)
            return;
        FieldObjectView& view = *found->second;
        view.ClearFlag();
        if (eng::Collider2D* collider = view.GetCollider())
            collider->isTrigger = true;
        objectDirectory_.AttachView(objectId, view);
        // The waiting list holds no ids, so the view is found by address. It may be gone already
        // if an earlier object took it, hence the test before erasing. The entry in viewsById_
        // stays.
        const auto pending =
            std::find_if(pendingViews_.begin(), pendingViews_.end(),
                         [&view](const eng::Ref<FieldObjectView>& entry) { return entry.get() == &view; });
        if (pending != pendingViews_.end())
            pendingViews_.erase(pending);
    };
}

FieldMapController::ObjectSetUpCallback FieldMapController::MakeCreateObjectView(MasterRowTable rows) {
    return [this, rows = std::move(rows)](std::int32_t objectId, std::int32_t rowId) {
        const auto row = rows.find(rowId);
        if (row == rows.end() || row->second == nullptr)
            return;
        // Tested after the row, so objects without a row pass quietly even when there is no
        // builder.
        if (builder_ == nullptr)
            throw eng::NullReferenceException(
                "FieldMapController: map-object views are made with a map builder");
        const auto characterOf = [this](const MasterRecord& record) {
            const std::string& group = record.GetString(0);
            // The builder gets the group as written and a lower-case copy as the name: "Abc" gives
            // "Abc" and "abc". The unsigned char parameter matters because std::tolower is
            // undefined for negative values.
            std::string name = group;
            std::transform(name.begin(), name.end(), name.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            return builder_->GetCharacterObject(record, group, name, true);
        };
        FieldCharacterObject* object = characterOf(*row->second);
        builder_->AddKeepGroup(row->second->GetString(0));
        FieldCharacterObject* first = nullptr;
        FieldCharacterObject* second = nullptr;
        std::int32_t firstId = 0;
        std::int32_t secondId = 0;
        if (linkSource != nullptr && linkSource->GetLinks(objectId, firstId, secondId)) {
            const auto linked = [&rows, &characterOf](std::int32_t id) -> FieldCharacterObject* {
                // An id of 0 or less means no link and gives null. A positive id without a row
                // throws, whereas the object's own missing row is merely skipped.
                if (id <= 0)
                    return nullptr;
                const auto found = rows.find(id);
                if (found == rows.end() || found->second == nullptr)
                    throw eng::KeyNotFoundException("No master row " + std::to_string(id) +
                                                    " for a map object's linked character");
                return characterOf(*found->second);
            };
            first = linked(firstId);
            second = linked(secondId);
        }
        // Runs after both links are resolved, so a link that throws leaves this object out of the
        // directory.
        objectDirectory_.AddObject(objectId, object, first, second);
    };
}

}  // namespace game
