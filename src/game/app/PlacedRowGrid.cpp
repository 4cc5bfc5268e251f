#include "game/app/PlacedRowGrid.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/UiChild.h"

namespace game {

namespace {
constexpr const char* kFaceName = "PointerFace";
}  // namespace

void PlacedRowGrid::RegisterCopier() {
    eng::ComponentCopiers::Register<PlacedRowGrid>([](const PlacedRowGrid& original, PlacedRowGrid& copy) {
        copy.columns = original.columns;
        copy.rowPitch = original.rowPitch;
        copy.columnPitch = original.columnPitch;
        copy.width = original.width;
        copy.height = original.height;
        copy.set_enabled(original.enabled());
    });
}

bool PlacedRowGrid::RowsChanged() const {
    const std::vector<eng::Transform*>& rows = transform()->children();
    return rows.size() != placed_.size() ||
           !std::equal(rows.begin(), rows.end(), placed_.begin(),
                       [](const eng::Transform* row, int id) { return row->GetInstanceID() == id; });
}

void PlacedRowGrid::PlaceRows() {
    const std::int32_t perLine = std::max(columns, 1);
    const std::vector<eng::Transform*> rows = transform()->children();
    placed_.clear();
    for (const eng::Transform* row : rows)
        placed_.push_back(row->GetInstanceID());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        eng::GameObject* row = rows[i]->gameObject();
        const auto index = static_cast<std::int32_t>(i);
        row->transform()->set_localPosition({columnPitch * static_cast<float>(index % perLine),
                                             -rowPitch * static_cast<float>(index / perLine), 0.0f});
        const std::vector<eng::Transform*> parts = row->transform()->children();
        if (std::any_of(parts.begin(), parts.end(),
                        [](const eng::Transform* part) { return part->gameObject()->name() == kFaceName; }))
            continue;
        // A row copied from its prefab may stand on a plain transform, which the pointer never finds: a UI
        // face of the row's size takes its clicks for the row's button. The row's own label (a row made in
        // code carries it on itself) passes the pointer through too: at its own size it would reach over
        // the rows beside it.
        if (auto* text = row->GetComponent<eng::Text>())
            text->set_raycastTarget(false);
        for (eng::Transform* part : parts)
            if (auto* text = part->gameObject()->GetComponent<eng::Text>())
                text->set_raycastTarget(false);
        eng::GameObject* face = UiChild(row, kFaceName);
        PlaceUiObject(face, 0.0f, 0.0f, width, height);
        face->AddComponent<eng::Image>();
    }
}

}  // namespace game
