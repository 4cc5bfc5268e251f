#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace eng

namespace game {

class BattleEffectLoad;
class MasterRecord;

// Shows or hides its own object (an effect object of the preview).
class BattleEffect : public eng::MonoBehaviour {
public:
    void HideObject();
    void ShowObject();
    std::string TypeName() const override { return "BattleEffect"; }
};

// The buttons of one copy of the effect list's button prefab and their label texts (parallel lists).
class EffectButtonSlots : public eng::MonoBehaviour {
public:
    std::vector<eng::Ref<eng::Button>> buttons;
    std::vector<eng::Ref<eng::Text>> labels;

    // Hides every button; the button count.
    std::int32_t HideAll();
    // For 0 <= index < count: the button gets the action as an extra click listener, the label its text, and
    // shows. Other indices change nothing.
    void SetButton(std::int32_t index, std::function<void()> action, const std::string& label);
    std::string TypeName() const override { return "EffectButtonSlots"; }
};

// A list of labelled buttons made from a prefab holding a fixed number of them: once every button of the
// copy is used, the copy is made again and filling starts over at its first button, so the newest entries
// stay visible. Main thread only.
class EffectButtonList {
public:
    eng::Ref<eng::GameObject> buttonPrefab;
    eng::Ref<eng::Transform> parent;
    eng::Ref<EffectButtonSlots> slots;
    std::int32_t nextIndex = 0;

    // A copy of the prefab under the parent, every button hidden. A prefab without button slots is the
    // null-reference error.
    void Create();
    void AddButton(std::function<void()> action, const std::string& label);
    // Destroys every child of the parent; index 0, no copy.
    void Clear();
};

// The preview's effect list: one button per effect record of table A (its id and name, and the second text
// of the first table-B record whose int 0 equals the record's int 5), filled by StartFill. A click starts the
// load of that effect; the loaded effect is offered once (TakeLoadedEntry), which makes the list the
// controller's effect source. Main thread only.
class EffectListLoader : public eng::MonoBehaviour {
public:
    // The label's fixed texts: before the id, between the id and the name, around the second text.
    static constexpr const char* kLabelStart = "#";
    static constexpr const char* kLabelName = " ";
    static constexpr const char* kLabelSecondStart = " (";
    static constexpr const char* kLabelSecondEnd = ")";

    // A loaded effect: the object, value A (int 5 with the alternate flag when it is not 0, else int 3),
    // value B (int 4) and the id (int 0). Empty (no asset, zeros) while nothing has loaded.
    struct LoadedEntry {
        eng::Ref<eng::GameObject> asset;
        std::int32_t valueA = 0;
        std::int32_t valueB = 0;
        std::int32_t id = 0;
    };
    using TableSelector = std::function<std::vector<const MasterRecord*>()>;

    EffectButtonList list;
    // The two tables (the sample's configuration: table A is `table44`; unset selectors give no records).
    TableSelector tableA;
    TableSelector tableB;

    EffectListLoader();
    ~EffectListLoader() override;

    // The fill: one button per table-A record, then one yield of the value 0, then the end.
    eng::Routine StartFill();
    // The label of a table-A record against table B.
    static std::string LabelOf(const MasterRecord& record, const std::vector<const MasterRecord*>& tableB);
    // Starts loading the effect of the record id (a new choice replaces a pending one).
    void Choose(std::int32_t effectId);
    // Polls the pending load; once it has finished, its entry (and the request is cleared).
    LoadedEntry TakeLoadedEntry(bool alternate);
    void PollLoad();
    bool HasPending() const { return pending_ != nullptr; }
    // How many buttons the fill added.
    std::int32_t addedCount() const { return added_; }
    std::string TypeName() const override { return "EffectListLoader"; }

private:
    std::unique_ptr<BattleEffectLoad> pending_;
    std::int32_t added_ = 0;
};

}  // namespace game
