/*
 * Adds the entry's name, its text colour and a strip of icon parts to the shared row. SetEntry and
 * SetIcons do not touch each other's parts, so a row reused for another entry needs both calls.
 */
#include "game/ui/panels/EntryRow.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/ui/panels/EntryRowText.h"

namespace game {

namespace {
constexpr int kBuiltIcons = 2;
}  // namespace

void EntryRow::Build(eng::GameObject* root) {
    auto* row = root->AddComponent<EntryRow>();
    BuildShared(row, root);
    for (int i = 0; i < kBuiltIcons; ++i) {
        eng::GameObject* icon = Child(root, "Icon" + std::to_string(i));
        // Starts hidden, so a freshly built row shows no icon until SetIcons asks for it.
        icon->SetActive(false);
        row->icons.emplace_back(icon->AddComponent<eng::Image>());
    }
}

void EntryRow::SetEntry(std::shared_ptr<IdPairRecord> entry) {
    entry_ = std::move(entry);
    EntryRowText::SetName(nameText.get(), entry_.get());
}

// Only the number of ids decides which parts show. With two parts, one id shows part 0 and hides
// part 1; three ids show both parts, and the third is merely kept for IconIds().
void EntryRow::SetIcons(const std::vector<std::int32_t>& iconIds) {
    iconIds_ = iconIds;
    for (std::size_t i = 0; i < icons.size(); ++i)
        if (eng::Image* icon = icons[i].get())
            UiExtensions::SetObjectActive(icon->gameObject(), i < iconIds.size());
}

void EntryRow::SetTextColor(std::uint32_t packedColour) {
    UiExtensions::SetColorSafe(nameText.get(), UiColorTable::Unpack(packedColour));
}

}  // namespace game
