#include "game/menu/owned/MemberPairPanel.h"

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/AssetPathTable.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/TableRecords.h"
#include "game/menu/items/MemberCardPage.h"
#include "game/menu/items/MenuPartMaker.h"
#include "game/menu/owned/TextureImageView.h"
#include "game/system/messages/MessageTable.h"

namespace game::owned {

namespace {
std::string MemberPairCaption(std::int32_t place) {
    const std::string& key = MessageKeys::At(place);
    return MessageTable::HasInstance() ? MessageTable::Instance()->Get(key, true) : key;
}
}  // namespace

PairEntryRow& MemberPairPanel::Entry(std::size_t index) const {
    if (index >= entries_.size() || !entries_[index])
        throw eng::InvalidOperationException("MemberPairPanel: entry " + std::to_string(index) +
                                             " is missing (Init makes both)");
    return *entries_[index];
}

void MemberPairPanel::Init() {
    const std::vector<PairEntryData> descriptors{{PairEntryRow::kTextEntry, textEntryText},
                                                 {PairEntryRow::kRecordEntry, std::string()}};
    entries_.clear();
    for (std::size_t i = 0; i < descriptors.size(); ++i) {
        if (placedRows.empty()) {
            if (PairEntryRow* row = CreateEntry(descriptors[i]))
                entries_.emplace_back(row);
        } else if (i < placedRows.size() && placedRows[i]) {
            placedRows[i]->SetData(descriptors[i]);
            entries_.push_back(placedRows[i]);
        }
    }
}

PairEntryRow* MemberPairPanel::CreateEntry(const PairEntryData& data) {
    eng::GameObject* parent = entryParent ? entryParent.get() : gameObject();
    PairEntryRow* row = items::MenuPartMaker::Instance().MakePart<PairEntryRow>(kEntryRowKey, parent);
    if (row != nullptr)
        row->SetData(data);
    return row;
}

void MemberPairPanel::RestartPortrait() {
    UiExtensions::SetObjectActive(portraitObject.get(), false);
    UiExtensions::SetObjectActive(portraitObject.get(), true);
}

void MemberPairPanel::Reset() {
    RestartPortrait();
    Init();
    SetCaptions();
}

void MemberPairPanel::SetCaptions() {
    Entry(0).SetCaptionText(MemberPairCaption(kTextCaptionPlace));
    Entry(1).SetCaptionText(MemberPairCaption(kRecordCaptionPlace));
}

void MemberPairPanel::SetData(const PairMemberData& member) {
    member_ = member;
    const CharacterRecord& record = MasterData::GetRequired<CharacterRecord>(member.id);
    const std::int32_t linkId = record.GetInt06();
    const Table23Record& linked = MasterData::GetRequired<Table23Record>(linkId);
    Entry(1).SetLabelText(MessageTable::HasInstance()
                              ? MessageTable::Instance()->Get(linked.GetString0(), true)
                              : linked.GetString0());
    SetText(member.text);
    if (portrait) {
        const std::string group = AssetPathTable::IsBuilt() ? AssetPathTable::GetName(member.id, linkId) : "";
        portrait->SetFromSprite(items::MemberCard::FindFace(group, kPortraitName));
    }
}

void MemberPairPanel::SetText(const std::string& text) {
    text_ = text;
    Entry(0).SetLabelText(text);
}

void MemberPairPanel::SetSecondText(const std::string& text) {
    Entry(1).SetLabelText(text);
}

void MemberPairPanel::SetSecondVisible(bool visible) {
    Entry(1).SetShown(visible);
}

void MemberPairPanel::HighlightEntry(std::int32_t type) {
    if (type != 1 && type != 2)
        return;
    Entry(0).SetHighlighted(type == 1);
    Entry(1).SetHighlighted(type == 2);
}

void MemberPairPanel::ShowOnly(std::int32_t type) {
    if (type != 1 && type != 2)
        return;
    // The numbering runs opposite to HighlightEntry's: 1 keeps the record entry.
    PairEntryRow& kept = Entry(type == 1 ? 1 : 0);
    PairEntryRow& dropped = Entry(type == 1 ? 0 : 1);
    kept.SetHighlighted(true);
    kept.SetShown(true);
    dropped.SetShown(false);
}

}  // namespace game::owned
