/*
 * Turns one character, together with the master data and message tables, into the texts of a
 * member page. Fill passes raw label pointers to the shared CharacterStatusText::Fill, and All
 * gathers the same labels so that Clear can empty them. The static functions look up texts that
 * have no label in this struct. Both table singletons are tested before use, so a page can be
 * filled or emptied before they exist.
 */
#include "game/menu/party/RecordTextParts.h"

#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/data/hooks/RecordTextRule.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/widgets/CharacterStatusText.h"

namespace game {

// Missing parameter labels go into the list as null instead of being dropped, so the labels after
// them keep their positions.
void RecordTextParts::Fill(OwnedCharacter* character, bool withExtras) const {
    std::vector<eng::Text*> parameters;
    for (const eng::Ref<eng::Text>& text : parameterTexts)
        parameters.push_back(text.get());
    CharacterStatusText::Fill(MasterData::HasInstance() ? MasterData::Instance().get() : nullptr,
                              MessageTable::HasInstance() ? MessageTable::Instance().get() : nullptr,
                              character, nameText.get(), levelText.get(), designationText.get(),
                              cappedText.get(), hpText.get(), hpMaxText.get(), mpText.get(), mpMaxText.get(),
                              withExtras ? &parameters : nullptr, withExtras ? kindText.get() : nullptr);
}

// Clear reaches the labels through this list, so a label added to the struct but not here would
// keep its old text.
std::vector<eng::Text*> RecordTextParts::All() const {
    std::vector<eng::Text*> texts{nameText.get(),   levelText.get(), designationText.get(),
                                  cappedText.get(), hpText.get(),    hpMaxText.get(),
                                  mpText.get(),     mpMaxText.get(), kindText.get()};
    for (const eng::Ref<eng::Text>& text : parameterTexts)
        texts.push_back(text.get());
    return texts;
}

void RecordTextParts::Clear() const {
    for (eng::Text* text : All())
        UiExtensions::SetTextSafe(text, "");
}

// The job record holds a message key in string 0, not the name itself, so both tables are needed.
std::string RecordTextParts::JobName(std::int32_t id) {
    const Table23Record* job =
        MasterData::HasInstance() ? MasterData::Instance()->Get<Table23Record>(id) : nullptr;
    return job != nullptr && MessageTable::HasInstance()
               ? MessageTable::Instance()->Get(job->GetString0(), true)
               : std::string();
}

std::string RecordTextParts::RuleText(std::int32_t value) {
    const std::string key = ServiceHub::Instance().GetSideHook<RecordTextRule>().GetTextKey(value);
    return !key.empty() && MessageTable::HasInstance() ? MessageTable::Instance()->Get(key, true)
                                                       : std::string();
}

// Filters first and pairs by position afterwards. If the linked records have int 3 as 1, 0, 1 and
// there are three labels, labels 0 and 1 name the first and third records and label 2 is emptied.
void RecordTextParts::ShowListedNames(const OwnedCharacter& character,
                                      const std::vector<eng::Ref<eng::Text>>& labels) {
    std::vector<const MasterRecord*> listed;
    for (const MasterRecord* record : character.LinkedRecords())
        if (record != nullptr && record->GetInt(3) == 1)
            listed.push_back(record);
    // Without the message table every label is still visited and emptied, so no name of an earlier
    // character stays.
    const bool texts = MessageTable::HasInstance();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const std::string name = i < listed.size() && texts
                                     ? MessageTable::Instance()->Get(listed[i]->GetString(1))
                                     : std::string();
        UiExtensions::SetTextSafe(labels[i].get(), name);
    }
}

}  // namespace game
