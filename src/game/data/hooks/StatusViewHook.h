#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/data/hooks/OverrideHook.h"
#include "game/data/hooks/StatusViewProvider.h"

namespace game {

// The hook of hub slot PanelHookA: what the status views show (the enemy detail panel's five part groups, its
// rows' values and section headers) and the victory's notice. Without a provider the visibility tables are
// the shared defaults: group A shows part 0 only, every other group hides all its parts.
class StatusViewHook final : public HookOf<StatusViewProvider> {
public:
    static const VisibilityTable& DefaultA();
    static const VisibilityTable& DefaultB();
    static const VisibilityTable& DefaultC();
    static const VisibilityTable& DefaultD();
    static const VisibilityTable& DefaultE();

    // The provider's table, or the shared default (also when the provider gives none).
    const VisibilityTable& GetVisibilityA() const;
    const VisibilityTable& GetVisibilityB() const;
    const VisibilityTable& GetVisibilityC() const;
    const VisibilityTable& GetVisibilityD() const;
    const VisibilityTable& GetVisibilityE() const;

    void AdjustPartsA(const std::vector<StatusRowView*>& rows) const {
        if (Provider() != nullptr)
            Provider()->AdjustPartsA(rows);
    }
    void AdjustPartsB(const std::vector<StatusRowView*>& rows) const {
        if (Provider() != nullptr)
            Provider()->AdjustPartsB(rows);
    }
    void ShowRowValue(std::int32_t rowIndex, StatusRowView* row, const StatusRowEntry* entry,
                      const MasterRecord* record, const std::string& text) const {
        if (Provider() != nullptr)
            Provider()->ShowRowValue(rowIndex, row, entry, record, text);
    }
    std::int32_t GetItemLimit(std::int32_t section) const {
        return Provider() != nullptr ? Provider()->GetItemLimit(section) : 0;
    }
    // The text itself without a provider or an answer.
    std::string AdjustValueA(std::int32_t section, const std::string& text) const;
    std::string AdjustValueB(std::int32_t row, const MasterRecord* record, const std::string& text) const;
    std::string AdjustValueC(std::int32_t section, const std::string& text) const;
    void AdjustSkillLists(std::vector<std::int32_t>& ids,
                          std::vector<std::pair<std::int32_t, std::int32_t>>& kinds) const {
        if (Provider() != nullptr)
            Provider()->AdjustSkillLists(ids, kinds);
    }
    void AdjustKindOneList(std::vector<std::pair<std::int32_t, std::int32_t>>& kinds) const {
        if (Provider() != nullptr)
            Provider()->AdjustKindOneList(kinds);
    }
    void OnVictoryShown(eng::Object* a, eng::Object* b) const {
        if (Provider() != nullptr)
            Provider()->OnVictoryShown(a, b);
    }
    bool IsListed(std::int32_t id) const { return Provider() != nullptr && Provider()->IsListed(id); }
};

}  // namespace game
