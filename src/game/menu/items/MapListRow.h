#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Animator;
class Button;
class GameObject;
class Text;
}  // namespace eng

namespace game::items {

struct MapEntry;

// One row of the map viewer's entry list: a point (kind false, its position in the current-first point
// list) or a place (kind true, its id), with the entry's label. Its animator carries the highlight flag and
// a second flag. Main thread only.
class MapListRow : public eng::MonoBehaviour {
public:
    static constexpr const char* kHighlightFlag = "Highlight";
    static constexpr const char* kSecondFlag = "Second";

    // Lets the engine copy the row template (its parts; value, kind and entry are given when it is set).
    static void RegisterCopier();

    // The label emptied and a click listener added that calls the action with this row.
    void BindClick(std::function<void(MapListRow*)> action);
    // A point: its label in the plain form when its icon value is 0, kind false, value = position.
    void SetIndexedEntry(const std::shared_ptr<const MapEntry>& shown, std::int32_t position);
    // A place: its label with variables, kind true, value = its id.
    void SetIdEntry(const std::shared_ptr<const MapEntry>& shown);
    void SetData(bool kind, std::string text, std::int32_t rowValue);
    // The key's message: plain (no variables) for the alias form, else with variables; empty without a
    // message table.
    static std::string GetLabelText(const std::string& key, bool aliasForm);
    void ClearLabel();
    void SetHighlight(bool on);
    void ClearHighlight() { SetHighlight(false); }
    void SetSecondFlag(bool on);
    bool IsHighlighted() const { return highlighted_; }
    // What the cursor follows: the anchor, else the row itself.
    eng::GameObject* CursorTarget();

    // Prefab settings.
    eng::Ref<eng::Text> label;
    eng::Ref<eng::Button> button;
    eng::Ref<eng::GameObject> anchor;
    eng::Ref<eng::Animator> animator;

    std::int32_t value = 0;
    bool kindFlag = false;
    std::string labelText;
    std::shared_ptr<const MapEntry> entry;

    std::string TypeName() const override { return "MapListRow"; }

private:
    bool highlighted_ = false;
};

}  // namespace game::items
