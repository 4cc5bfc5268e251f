/*
 * Writes an entry's name into a label through its second name key; a null entry counts as an empty
 * key, so a reused row loses its old name.
 */
#include "game/ui/panels/EntryRowText.h"

#include "engine/core/Object.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/IdPairRecord.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

void EntryRowText::SetName(eng::Text* label, const IdPairRecord* entry) {
    const std::string key = entry != nullptr ? entry->GetSecondNameKey() : std::string();
    if (key.empty())
        UiExtensions::SetTextSafe(label, "");
    else
        UiViewUtil::SetTextByKeyFormatted(label, key);
}

}  // namespace game
