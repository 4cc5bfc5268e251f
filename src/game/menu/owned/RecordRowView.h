#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/ui/managers/ItemRowRecord.h"
#include "game/ui/managers/ItemRowView.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game::owned {

// The part every owned item row carries: its click target, its visual row (optional) and the record it
// shows. Lists reset the row, give it a record, mark it selected or greyed and ask it where a cursor stands;
// they never touch the visual row. Main thread only.
class RecordRowView : public eng::MonoBehaviour {
public:
    // The row's click target: the id a list stores in it and what a click does with it.
    struct ClickTarget {
        std::int32_t value = 0;
        std::function<void(std::int32_t)> onClick;
    };
    // The entry kind shown as a note.
    static constexpr std::int32_t kNoteKind = 2;

    ClickTarget click;
    eng::Ref<rows::ItemRowView> rowView;

    eng::GameObject* GetCursorAnchor() const;
    eng::GameObject* GetMarkerAnchor() const;

    void ResetView();
    void SetRecord(const ItemRowRecord& record, bool subtractReserved);
    void SetSelected(bool selected, bool force);
    // Stored; the name, count and companion in the normal or the greyed colour (the icon greyed with them).
    void SetEnabled(bool enabled);
    void SetCountVisible(bool visible);
    // The id kept in the click target.
    void SetValue(std::int32_t value) { click.value = value; }

    const std::optional<ItemRowRecord>& record() const { return record_; }
    void set_record(std::optional<ItemRowRecord> record) { record_ = std::move(record); }
    bool isEnabled() const { return enabled_; }
    void set_isEnabled(bool enabled) { enabled_ = enabled; }

    std::string TypeName() const override { return "owned::RecordRowView"; }

private:
    std::optional<ItemRowRecord> record_;
    bool enabled_ = false;
};

// The row above the target picker's member panels showing the item being used, and the part under which the
// picker puts its member frame.
class ItemHeaderRow : public eng::MonoBehaviour {
public:
    eng::Ref<RecordRowView> rowView;
    eng::Ref<eng::GameObject> memberFrameParent;

    // The record shown, marked selected.
    void SetRecord(const ItemRowRecord& record);

    std::string TypeName() const override { return "owned::ItemHeaderRow"; }
};

}  // namespace game::owned
