#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Component;
class GameObject;
class Text;
}  // namespace eng

namespace game {

class DetailListRowView;
class DetailSectionView;
class ParameterRowView;
class StatusViewHook;
struct EnemyDetailEntry;

// The detail part of the enemy list screens: for the entry under the cursor a few basic values, up to
// fourteen parameter rows, two extra rows and two item sections (the items the enemy's record names). Which
// rows and sections show is the status-view hook's visibility tables, so one layout serves every variant;
// the hook also formats and writes the parameter values. An entry not yet revealed shows the placeholder.
// The panel keeps nothing between calls beyond what it writes into its views.
class EnemyDetailPanel : public eng::MonoBehaviour {
public:
    // The variable the money text's amount goes into.
    static constexpr const char* kMoneyVariable = "amount";
    // The item id that stands for money in the drop pairs.
    static constexpr std::int32_t kMoneyItem = 1;
    // The rows of each section of the plain layout.
    static constexpr std::int32_t kSectionRows = 4;
    // The message keys of the list sections' texts (the texts themselves are the message data's): an id of a
    // list is "<prefix>.<id>"; a kind-403 affinity of the weakness or absorb section is
    // "<element prefix>.<id>.403.<suffix>".
    static constexpr const char* kKindPrefix = "enemy_detail.kind";
    static constexpr const char* kElementPrefix = "enemy_detail.element";
    static constexpr const char* kConditionPrefix = "enemy_detail.condition";
    static constexpr const char* kWeakSuffix = "weak";
    static constexpr const char* kAbsorbSuffix = "absorb";

    std::vector<eng::Ref<ParameterRowView>> basicRows;
    std::vector<eng::Ref<ParameterRowView>> parameterRows;
    std::vector<eng::Ref<ParameterRowView>> extraRows;
    std::vector<eng::Ref<DetailSectionView>> itemSections;
    std::vector<eng::Ref<DetailSectionView>> listSections;
    eng::Ref<eng::Component> extraFrame;

    // The plain panel's parts under the root (the panel prefab): three basic, fourteen parameter and two
    // extra rows (under their frame), two item and six list sections.
    static EnemyDetailPanel* Build(eng::GameObject* root);

    // The five visibility tables applied to the rows and sections; once when the panel is built.
    void ApplyLayout();
    // The basic, parameter and extra rows, the item sections and the list sections filled for the entry, each
    // by its table.
    void ShowEntry(const EnemyDetailEntry& entry);
    // Every row's value emptied (the layout's rows and captions stay as they are) and every section back to
    // its empty caption: the panel between two entries, or before the first.
    void Clear();

    static std::string PlaceholderText();
    static std::string TextOrPlaceholder(const EnemyDetailEntry* entry, const std::string& text);
    // A missing entry counts as revealed.
    static bool IsRevealed(const EnemyDetailEntry* entry);
    static void SetItemRow(DetailListRowView* row, std::int32_t itemId, std::int32_t amount);
    static void SetPlaceholderItemRow(DetailListRowView* row);
    // Row 0 shows the empty caption (in its text, else its icon label without icon); every other row hidden.
    static void ResetSection(DetailSectionView* section);
    static std::string ListKey(const char* prefix, std::int32_t id);
    static std::string ListKey403(std::int32_t id, const char* suffix);

    std::string TypeName() const override { return "EnemyDetailPanel"; }

private:
    void ShowBasicRows(const StatusViewHook& hook, const EnemyDetailEntry& entry);
    void ShowParameterRows(const StatusViewHook& hook, const EnemyDetailEntry& entry);
    void ShowExtraRows(const StatusViewHook& hook, const EnemyDetailEntry& entry);
    void ShowItemSections(const StatusViewHook& hook, const EnemyDetailEntry& entry);
    // The six list sections: the foe's kinds (its int 5 set), its element affinities by kind (its int 6 set:
    // weak, resisted with the kinds of the conditions it is immune to (its int 7 owner), absorbed, nullified)
    // and the entry's own texts. Entries past a section's last row are dropped.
    void ShowListSections(const StatusViewHook& hook, const EnemyDetailEntry& entry);
};

}  // namespace game
