/*
 * Builds the enemy detail panel's rows and sections and fills them from one EnemyDetailEntry.
 * Build creates the child objects, ApplyLayout takes visibility and caption colours from the
 * current StatusViewHook, and ShowEntry writes the values group by group, asking the same
 * visibility tables so that parts turned off are skipped. Numbers are read from the enemy record
 * by column, captions and names from the message table. An entry that is not revealed gets the
 * placeholder text in place of its values, its meeting count excepted. ShowEntry leaves the
 * switching of basic rows, parameter rows and whole sections to ApplyLayout, so the layout has to
 * be applied first.
 */
#include "game/ui/panels/EnemyDetailPanel.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/StatusViewHook.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/state/owned/GameRules.h"
#include "game/system/messages/ItemTexts.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/messages/TextMarkup.h"
#include "game/ui/panels/DetailListRowView.h"
#include "game/ui/panels/DetailSectionView.h"
#include "game/ui/panels/EnemyDetailEntry.h"
#include "game/ui/panels/ParameterRowView.h"
#include "game/ui/widgets/IconLabelView.h"

namespace game {

namespace {

// Message places of the panel's captions.
constexpr std::int32_t kMetCaption = 467;
constexpr std::int32_t kLevelCaption = 491;
constexpr std::int32_t kPointsCaption = 15;
constexpr std::int32_t kExtraCaptionA = 11;
constexpr std::int32_t kExtraCaptionB = 245;
constexpr std::int32_t kItemCaptionA = 489;
constexpr std::int32_t kItemCaptionB = 488;
// Read by SetItemRow for kMoneyItem, just after the amount went into the table's kMoneyVariable.
constexpr std::int32_t kMoneyText = 543;
// Stands in for a value, item or list while the entry is not revealed.
constexpr std::int32_t kPlaceholder = 485;
// ResetSection writes this to a section's first row, so it stays on screen when nothing is listed
// afterwards.
constexpr std::int32_t kEmptyRow = 473;
// The count of meetings shows at most this.
constexpr std::int32_t kMaxCount = 99999;
// The list sections' captions, by section.
constexpr std::array<std::int32_t, 6> kListCaptions{468, 469, 470, 471, 490, 472};
// The foe's columns the list sections read: its kind set, its element affinity set, its status affinity
// owner.
constexpr int kKindSetColumn = 5;
constexpr int kElementSetColumn = 6;
constexpr int kGuardOwnerColumn = 7;
// The affinity kinds: weak, resisted, nullified, absorbed, and the variant kinds listed after them.
constexpr std::int32_t kWeak = 1;
constexpr std::int32_t kResisted = 2;
constexpr std::int32_t kNullified = 3;
constexpr std::int32_t kAbsorbed = 4;
// Listed in the same section as kWeak, but after it and without passing through the hook's
// AdjustKindOneList.
constexpr std::int32_t kWeakB = 401;
// Listed in the same section as kResisted, after it and without passing through AdjustSkillLists.
constexpr std::int32_t kResistedB = 402;
// An id of this kind appears in two sections, the weak one and the absorbed one, each time under a
// key with that section's suffix (see ListKey403).
constexpr std::int32_t kKeyed = 403;
// A status affinity of this value: immune.
constexpr std::int32_t kImmune = 1;

using IdPairs = std::vector<std::pair<std::int32_t, std::int32_t>>;

// One line of the parameter block. The row number is used three ways and has to agree in all of
// them: as the index into parameterRows, as the index in the hook's GetVisibilityB table, and as
// the row the hook is told about. The caption is a message place and the column belongs to the
// enemy record. A formatted row passes its number through the hook's AdjustValueB before it is
// shown.
struct ParameterRow {
    std::int32_t row;
    std::int32_t caption;
    std::int32_t column;
    bool formatted;
};

// In the order the rows are filled.
constexpr std::array<ParameterRow, 14> kParameterRows{{{0, 20, 10, false},
                                                       {1, 21, 11, false},
                                                       {2, 54, 24, false},
                                                       {3, 55, 26, false},
                                                       {4, 56, 29, true},
                                                       {5, 59, 20, false},
                                                       {8, 61, 21, false},
                                                       {6, 58, 18, false},
                                                       {7, 60, 19, false},
                                                       {9, 64, 22, false},
                                                       {10, 57, 31, true},
                                                       {12, 66, 23, true},
                                                       {11, 65, 27, true},
                                                       {13, 67, 32, true}}};

// The record's item id columns for section 0, in listing order; a column holding 0 or less is
// empty.
constexpr std::array<std::int32_t, 4> kItemColumns{56, 57, 58, 59};
// Item id column and amount column of each drop for section 1, in listing order. The two columns
// of a pair must stay together, as the amount is read for the id beside it.
constexpr std::array<std::pair<std::int32_t, std::int32_t>, 8> kDropColumns{
    {{40, 41}, {42, 43}, {44, 45}, {46, 47}, {48, 49}, {50, 51}, {52, 53}, {54, 55}}};

// The message at a key place, or an empty string while no message table exists.
std::string Text(std::int32_t place) {
    if (!MessageTable::HasInstance())
        return {};
    return MessageTable::Instance()->Get(MessageKeys::At(place), true);
}

// Looks the hook up on each call instead of keeping it, so a hook registered later is picked up by
// the next ApplyLayout or ShowEntry. With none registered a shared default StatusViewHook answers,
// so callers need no null check.
const StatusViewHook& Hook() {
    static const StatusViewHook defaults;
    const StatusViewHook* hook = ServiceHub::Instance().Hook<StatusViewHook>();
    return hook != nullptr ? *hook : defaults;
}

// The part at the index, or null for a negative index or one past the end. The indexes can come
// from the hook's tables, which may name parts this panel does not have.
template <class T>
T* At(const std::vector<eng::Ref<T>>& parts, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= parts.size())
        return nullptr;
    return parts[static_cast<std::size_t>(index)].get();
}

// A missing index counts as off.
bool IsOn(const VisibilityTable& table, std::int32_t index) {
    // The first entry with this index decides; later ones for the same index are not looked at.
    for (const auto& [part, on] : table)
        if (part == index)
            return on;
    return false;
}

// Shows or hides each listed part and gives its caption text the caption colour.
template <typename T>
void ApplyVisibility(const VisibilityTable& table, const std::vector<eng::Ref<T>>& parts,
                     eng::Ref<eng::Text> T::*caption) {
    // Parts the table does not list are not touched here and keep the state they had.
    for (const auto& [index, on] : table) {
        T* part = At(parts, index);
        if (part == nullptr)
            continue;
        UiExtensions::SetComponentActive(part, on);
        UiExtensions::SetColorSafe((part->*caption).get(), UiColorTable::GetColor(UiColorTable::kCaption));
    }
}

// The rows as the base pointers the hook takes. A null row stays in the list as null, so position
// i is still row i.
std::vector<StatusRowView*> RowViews(const std::vector<eng::Ref<ParameterRowView>>& rows) {
    std::vector<StatusRowView*> views;
    views.reserve(rows.size());
    for (const eng::Ref<ParameterRowView>& row : rows)
        views.push_back(row.get());
    return views;
}

// Writes caption and value of one row. The caption is written whether or not the entry is
// revealed; the text must already be the placeholder if it is not, since the flag is only passed
// on to the row.
void SetRow(ParameterRowView* row, std::int32_t caption, const std::string& text, bool revealed) {
    if (row == nullptr)
        return;
    UiExtensions::SetTextSafe(row->label.get(), Text(caption));
    row->SetValue(text, revealed);
}

bool Contains(const std::vector<std::int32_t>& values, std::int32_t value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

eng::GameObject* PanelChild(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* child = eng::GameObject::CreateUI(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

// Makes count rows as children named with a running number, such as Basic0, Basic1 and Basic2; a
// row's position in the result equals the number in its name.
std::vector<eng::Ref<ParameterRowView>> MakeRows(eng::GameObject* parent, const char* name,
                                                 std::int32_t count) {
    std::vector<eng::Ref<ParameterRowView>> rows;
    for (std::int32_t i = 0; i < count; ++i)
        rows.emplace_back(ParameterRowView::Build(PanelChild(parent, name + std::to_string(i))));
    return rows;
}

// Like Text, but for a complete key instead of a key place.
std::string KeyText(const std::string& key) {
    return MessageTable::HasInstance() ? MessageTable::Instance()->Get(key, true) : std::string();
}

// Row index of the section shows the text; an index past the last row shows nothing.
void ShowListRow(DetailSectionView* section, std::int32_t index, const std::string& text) {
    // Callers count on this check: they hand over every text they have and leave it to the section
    // to drop what is past its last row.
    if (section == nullptr || index < 0 || static_cast<std::size_t>(index) >= section->rows.size())
        return;
    DetailListRowView* row = section->rows[static_cast<std::size_t>(index)].get();
    if (row == nullptr)
        return;
    UiExtensions::SetTextSafe(row->text.get(), text);
    UiExtensions::SetComponentActive(row, true);
}

// The next row takes the key's text; the index moves on whether or not a row was left for it.
void SetNextRow(DetailSectionView* section, const std::string& key, std::int32_t& index) {
    ShowListRow(section, index, KeyText(key));
    ++index;
}

// Appends one row for each id, starting at index and leaving index after the last one, so several
// calls in a row fill one section without gaps.
void ListIds(DetailSectionView* section, const std::vector<std::int32_t>& ids, const char* prefix,
             std::int32_t& index) {
    for (std::int32_t id : ids)
        SetNextRow(section, EnemyDetailPanel::ListKey(prefix, id), index);
}

// The ids of the pairs of the kind, in the pairs' order.
std::vector<std::int32_t> IdsOfKind(const IdPairs& pairs, std::int32_t kind) {
    std::vector<std::int32_t> ids;
    for (const auto& [id, pairKind] : pairs)
        if (pairKind == kind)
            ids.push_back(id);
    return ids;
}

// Keeps the pairs whole, unlike IdsOfKind, because the hook takes lists of pairs; IdsOf reduces
// them to ids afterwards.
IdPairs PairsOfKind(const IdPairs& pairs, std::int32_t kind) {
    IdPairs kept;
    for (const auto& pair : pairs)
        if (pair.second == kind)
            kept.push_back(pair);
    return kept;
}

std::vector<std::int32_t> IdsOf(const IdPairs& pairs) {
    std::vector<std::int32_t> ids;
    ids.reserve(pairs.size());
    for (const auto& pair : pairs)
        ids.push_back(pair.first);
    return ids;
}

// A set's members by id ascending (each id once), with their kinds.
IdPairs SortedPairs(const GameRules::IdTable& table) {
    return IdPairs(table.begin(), table.end());
}

// The condition kinds the foe is immune to, each once, in the order its owner lists the conditions; the
// kinds the hook lists are left out.
std::vector<std::int32_t> ImmuneKinds(const StatusViewHook& hook, const GameRules::IdTable& guards) {
    std::vector<std::int32_t> kinds;
    for (const auto& [conditionId, value] : guards) {
        if (value != kImmune)
            continue;
        const ConditionRecord* condition = RecordLookup::Find<ConditionRecord>(conditionId);
        if (condition == nullptr)
            continue;
        const std::int32_t kind = condition->GetConditionId();
        // Several conditions may share a kind: if two immune conditions both have kind 2, the
        // second finds 2 already in the list and adds nothing.
        if (!Contains(kinds, kind) && !hook.IsListed(kind))
            kinds.push_back(kind);
    }
    return kinds;
}

// Makes count sections, each with a header and kSectionRows rows. The rows get either an icon
// label or a plain text, never both, and ResetSection later tells the two sorts apart by which
// reference is set.
std::vector<eng::Ref<DetailSectionView>> MakeSections(eng::GameObject* parent, const char* name,
                                                      std::int32_t count, bool itemRows) {
    std::vector<eng::Ref<DetailSectionView>> sections;
    for (std::int32_t i = 0; i < count; ++i) {
        eng::GameObject* object = PanelChild(parent, name + std::to_string(i));
        auto* section = object->AddComponent<DetailSectionView>();
        section->header = PanelChild(object, "Header")->AddComponent<eng::Text>();
        for (std::int32_t k = 0; k < EnemyDetailPanel::kSectionRows; ++k) {
            eng::GameObject* rowObject = PanelChild(object, "Row" + std::to_string(k));
            auto* row = rowObject->AddComponent<DetailListRowView>();
            if (itemRows) {
                auto* view = rowObject->AddComponent<IconLabelView>();
                view->icon = PanelChild(rowObject, "Icon")->AddComponent<eng::Image>();
                view->label = PanelChild(rowObject, "Label")->AddComponent<eng::Text>();
                row->itemView = view;
            } else {
                row->text = PanelChild(rowObject, "Text")->AddComponent<eng::Text>();
            }
            section->rows.emplace_back(row);
        }
        sections.emplace_back(section);
    }
    return sections;
}

}  // namespace

// Adds the panel to root and creates its children. The row and section counts have to match the
// tables above: 14 parameter rows for the row numbers 0 to 13 in kParameterRows, and 6 list
// sections for the 6 entries of kListCaptions. No captions are written here; they come with
// ShowEntry.
EnemyDetailPanel* EnemyDetailPanel::Build(eng::GameObject* root) {
    auto* panel = root->AddComponent<EnemyDetailPanel>();
    panel->basicRows = MakeRows(root, "Basic", 3);
    panel->parameterRows = MakeRows(root, "Parameter", 14);
    // Both extra rows are children of this frame, so ShowExtraRows can switch them off together by
    // hiding it.
    eng::GameObject* frame = PanelChild(root, "ExtraFrame");
    panel->extraFrame = frame->transform();
    panel->extraRows = MakeRows(frame, "Extra", 2);
    panel->itemSections = MakeSections(root, "Items", 2, true);
    panel->listSections = MakeSections(root, "List", 6, false);
    return panel;
}

// Sets which parts are visible and the colour of their captions, without needing an entry. Each
// group goes through its visibility table first and only then to the hook's adjustment, so what
// the hook changes on the rows is not overwritten by the table.
void EnemyDetailPanel::ApplyLayout() {
    const StatusViewHook& hook = Hook();
    ApplyVisibility(hook.GetVisibilityA(), basicRows, &ParameterRowView::label);
    hook.AdjustPartsA(RowViews(basicRows));
    // ApplyVisibility leaves unlisted rows alone, so all parameter rows are hidden first; a row
    // missing from the table would otherwise stay visible from an earlier layout.
    for (const eng::Ref<ParameterRowView>& row : parameterRows)
        UiExtensions::SetComponentActive(row.get(), false);
    ApplyVisibility(hook.GetVisibilityB(), parameterRows, &ParameterRowView::label);
    hook.AdjustPartsB(RowViews(parameterRows));
    ApplyVisibility(hook.GetVisibilityC(), extraRows, &ParameterRowView::label);
    hook.AdjustPartsA(RowViews(extraRows));
    ApplyVisibility(hook.GetVisibilityD(), itemSections, &DetailSectionView::header);
    ApplyVisibility(hook.GetVisibilityE(), listSections, &DetailSectionView::header);
}

// The hook is fetched once and passed down, so all groups of one entry are filled by the same
// rules.
void EnemyDetailPanel::ShowEntry(const EnemyDetailEntry& entry) {
    const StatusViewHook& hook = Hook();
    ShowBasicRows(hook, entry);
    ShowParameterRows(hook, entry);
    ShowExtraRows(hook, entry);
    ShowItemSections(hook, entry);
    ShowListSections(hook, entry);
}

// Empties the value of each row and returns the sections to their reset state, in which the first
// row carries the empty-row text. Section headers and the extra frame are left as they are.
void EnemyDetailPanel::Clear() {
    for (const auto* rows : {&basicRows, &parameterRows, &extraRows})
        for (const eng::Ref<ParameterRowView>& row : *rows)
            if (row)
                row->SetValue(std::string(), true);
    for (const auto* sections : {&itemSections, &listSections})
        for (const eng::Ref<DetailSectionView>& section : *sections)
            ResetSection(section.get());
}

// Fills the rows the table turns on: the meeting count, the level and the points.
void EnemyDetailPanel::ShowBasicRows(const StatusViewHook& hook, const EnemyDetailEntry& entry) {
    const VisibilityTable& table = hook.GetVisibilityA();
    const bool revealed = IsRevealed(&entry);
    // The count is shown even for an entry that is not revealed, hence the fixed true. No recorded
    // count gives 0, and 120000 is shown as 99999.
    if (IsOn(table, 0))
        SetRow(At(basicRows, 0), kMetCaption,
               std::to_string(std::min(entry.progressCount.value_or(0), kMaxCount)), true);
    if (IsOn(table, 1))
        SetRow(At(basicRows, 1), kLevelCaption,
               TextOrPlaceholder(&entry, std::to_string(MasterRecord::IntOrZero(entry.record, 12))),
               revealed);
    if (IsOn(table, 2))
        SetRow(At(basicRows, 2), kPointsCaption,
               TextOrPlaceholder(&entry, std::to_string(MasterRecord::IntOrZero(entry.record, 9))), revealed);
}

// Walks kParameterRows in its own order, which puts row 8 before row 6 and row 12 before row 11.
// The hook is called in that order too.
void EnemyDetailPanel::ShowParameterRows(const StatusViewHook& hook, const EnemyDetailEntry& entry) {
    const VisibilityTable& table = hook.GetVisibilityB();
    const StatusRowEntry shown{IsRevealed(&entry)};
    for (const ParameterRow& p : kParameterRows) {
        if (!IsOn(table, p.row))
            continue;
        ParameterRowView* row = At(parameterRows, p.row);
        if (row != nullptr)
            UiExtensions::SetTextSafe(row->label.get(), Text(p.caption));
        std::string text = std::to_string(MasterRecord::IntOrZero(entry.record, p.column));
        if (p.formatted)
            text = hook.AdjustValueB(p.row, entry.record, text);
        // Replaces the text after the formatting step, so the placeholder itself never goes
        // through AdjustValueB.
        if (!shown.revealed)
            text = PlaceholderText();
        // The hook does the final write, and the row it gets may be null when the panel has no row
        // of that number.
        hook.ShowRowValue(p.row, row, &shown, entry.record, text);
    }
}

// Fills up to two rows in the extra frame and shows the frame only if the table turns on at least
// one of them.
void EnemyDetailPanel::ShowExtraRows(const StatusViewHook& hook, const EnemyDetailEntry& entry) {
    const VisibilityTable& table = hook.GetVisibilityC();
    const bool revealed = IsRevealed(&entry);
    const bool first = IsOn(table, 0);
    const bool second = IsOn(table, 1);
    if (first)
        SetRow(At(extraRows, 0), kExtraCaptionA,
               TextOrPlaceholder(&entry, std::to_string(MasterRecord::IntOrZero(entry.record, 13))),
               revealed);
    if (second)
        SetRow(At(extraRows, 1), kExtraCaptionB,
               TextOrPlaceholder(&entry, std::to_string(MasterRecord::IntOrZero(entry.record, 12))),
               revealed);
    UiExtensions::SetComponentActive(extraFrame.get(), first || second);
}

// Fills the two item sections, the first from plain item columns and the second from drops with
// amounts. Both gather their ids before any row is written, so duplicates and empty columns leave
// no gaps between the rows.
void EnemyDetailPanel::ShowItemSections(const StatusViewHook& hook, const EnemyDetailEntry& entry) {
    const VisibilityTable& table = hook.GetVisibilityD();
    const bool revealed = IsRevealed(&entry);
    // Resets the section and writes its header, which the hook may alter. The reset has to come
    // before the items, as it would hide the rows they fill. The result may be null, which rowOf
    // accepts.
    auto start = [&](std::int32_t index, std::int32_t caption) {
        DetailSectionView* section = At(itemSections, index);
        ResetSection(section);
        if (section != nullptr)
            UiExtensions::SetTextSafe(section->header.get(), hook.AdjustValueA(index, Text(caption)));
        return section;
    };
    // The section's row at k, or null when there is no section or no such row; items past the last
    // row are dropped that way.
    auto rowOf = [](DetailSectionView* section, std::size_t k) -> DetailListRowView* {
        return section != nullptr && k < section->rows.size() ? section->rows[k].get() : nullptr;
    };

    if (IsOn(table, 0)) {
        DetailSectionView* section = start(0, kItemCaptionA);
        const std::int32_t limit = hook.GetItemLimit(0);
        if (revealed) {
            std::vector<std::int32_t> ids;
            std::int32_t seen = 0;
            for (std::int32_t column : kItemColumns) {
                const std::int32_t id = MasterRecord::IntOrZero(entry.record, column);
                if (id > 0) {
                    // A repeated id counts toward the limit although it is listed once. With a
                    // limit of 2 and the ids 7, 7 and 9, the walk stops after the second column
                    // and lists only 7.
                    ++seen;
                    if (!Contains(ids, id))
                        ids.push_back(id);
                }
                if (seen >= limit)
                    break;
            }
            // With no ids this loop does nothing, and the empty-row text from the reset stays in
            // the first row. The amount -1 is a filler, since these columns carry no amounts.
            for (std::size_t k = 0; k < ids.size(); ++k)
                if (DetailListRowView* row = rowOf(section, k))
                    SetItemRow(row, ids[k], -1);
        } else {
            // One placeholder row stands for the whole list, so the number of items is not given
            // away.
            SetPlaceholderItemRow(rowOf(section, 0));
        }
    }

    if (IsOn(table, 1)) {
        DetailSectionView* section = start(1, kItemCaptionB);
        const std::int32_t limit = hook.GetItemLimit(1);
        if (revealed) {
            std::vector<std::int32_t> ids;
            std::vector<std::int32_t> amounts;
            std::int32_t seen = 0;
            for (const auto& [idColumn, amountColumn] : kDropColumns) {
                const std::int32_t id = MasterRecord::IntOrZero(entry.record, idColumn);
                const std::int32_t amount = MasterRecord::IntOrZero(entry.record, amountColumn);
                if (id > 0) {
                    ++seen;
                    // Money may be listed once per amount; any other item once.
                    const bool fresh = id == kMoneyItem ? !Contains(amounts, amount) : !Contains(ids, id);
                    if (fresh) {
                        // Both lists grow together, so position k in each belongs to the same drop
                        // when the rows are written.
                        ids.push_back(id);
                        amounts.push_back(amount);
                    }
                }
                if (seen >= limit)
                    break;
            }
            for (std::size_t k = 0; k < ids.size(); ++k)
                if (DetailListRowView* row = rowOf(section, k))
                    SetItemRow(row, ids[k], amounts[k]);
        } else {
            SetPlaceholderItemRow(rowOf(section, 0));
        }
    }
}

// Fills the list sections the table turns on. Each one is reset and captioned, then gets either a
// single placeholder row or its texts from the first row down.
void EnemyDetailPanel::ShowListSections(const StatusViewHook& hook, const EnemyDetailEntry& entry) {
    const VisibilityTable& table = hook.GetVisibilityE();
    const bool revealed = IsRevealed(&entry);
    const EnemyRecord* record = entry.record;
    // Read once before the loop, since sections 1 to 4 each pick their kinds out of the same
    // pairs.
    const IdPairs affinities =
        SortedPairs(GameRules::GetGroupListB(MasterRecord::IntOrZero(record, kElementSetColumn)));
    for (std::int32_t index = 0; index < static_cast<std::int32_t>(kListCaptions.size()); ++index) {
        if (!IsOn(table, index))
            continue;
        DetailSectionView* section = At(listSections, index);
        ResetSection(section);
        if (section == nullptr)
            continue;
        std::string caption = Text(kListCaptions[static_cast<std::size_t>(index)]);
        if (index == 2)
            caption = hook.AdjustValueC(index, caption);
        UiExtensions::SetTextSafe(section->header.get(), caption);
        if (!revealed) {
            ShowListRow(section, 0, PlaceholderText());
            continue;
        }
        // Next free row of this section. It starts at 0, so the first text replaces the empty-row
        // text, which remains only if the section lists nothing.
        std::int32_t row = 0;
        switch (index) {
            case 0:
                ListIds(section, GameRules::GetIdList(MasterRecord::IntOrZero(record, kKindSetColumn)),
                        kKindPrefix, row);
                break;
            case 1: {
                // A separate list, so whatever the hook does to it cannot reach the affinities the
                // later sections read.
                IdPairs weak = PairsOfKind(affinities, kWeak);
                hook.AdjustKindOneList(weak);
                ListIds(section, IdsOf(weak), kElementPrefix, row);
                ListIds(section, IdsOfKind(affinities, kWeakB), kElementPrefix, row);
                for (std::int32_t id : IdsOfKind(affinities, kKeyed))
                    SetNextRow(section, ListKey403(id, kWeakSuffix), row);
                break;
            }
            case 2: {
                // Immunities and resisted elements share this section. Both lists are made before
                // the hook sees them, because it takes the two together; the immunities are then
                // written first.
                std::vector<std::int32_t> immune = ImmuneKinds(
                    hook, GameRules::GetGroupListC(MasterRecord::IntOrZero(record, kGuardOwnerColumn)));
                IdPairs resisted = PairsOfKind(affinities, kResisted);
                hook.AdjustSkillLists(immune, resisted);
                // Condition names lose their markup here, which the element names below do not, so
                // this loop calls ShowListRow itself instead of using ListIds.
                for (std::int32_t id : immune)
                    ShowListRow(section, row++,
                                TextMarkup::StripTags(KeyText(ListKey(kConditionPrefix, id))));
                ListIds(section, IdsOf(resisted), kElementPrefix, row);
                ListIds(section, IdsOfKind(affinities, kResistedB), kElementPrefix, row);
                break;
            }
            case 3:
                // The absorbed elements come first, then the kKeyed ones under their absorb
                // suffix.
                ListIds(section, IdsOfKind(affinities, kAbsorbed), kElementPrefix, row);
                for (std::int32_t id : IdsOfKind(affinities, kKeyed))
                    SetNextRow(section, ListKey403(id, kAbsorbSuffix), row);
                break;
            case 4:
                ListIds(section, IdsOfKind(affinities, kNullified), kElementPrefix, row);
                break;
            // Reached only by index 5, the last entry of kListCaptions.
            default:
                // The entry's own texts, as they are.
                for (const std::string& text : entry.texts)
                    ShowListRow(section, row++, text);
                break;
        }
    }
}

// Joins prefix and id with a dot: the id 12 gives the prefix followed by .12.
std::string EnemyDetailPanel::ListKey(const char* prefix, std::int32_t id) {
    return fmt::format("{}.{}", prefix, id);
}

// Puts the kind between id and suffix, so one id can have a text for each section: the id 5 gives
// the element prefix followed by .5.403. and the suffix.
std::string EnemyDetailPanel::ListKey403(std::int32_t id, const char* suffix) {
    return fmt::format("{}.{}.{}.{}", kElementPrefix, id, kKeyed, suffix);
}

std::string EnemyDetailPanel::PlaceholderText() {
    return Text(kPlaceholder);
}

// The caller has already built the text, so this only chooses between it and the placeholder.
std::string EnemyDetailPanel::TextOrPlaceholder(const EnemyDetailEntry* entry, const std::string& text) {
    return IsRevealed(entry) ? text : PlaceholderText();
}

// No entry at all counts as revealed, so TextOrPlaceholder returns its text unchanged for a null
// entry.
bool EnemyDetailPanel::IsRevealed(const EnemyDetailEntry* entry) {
    return entry == nullptr || entry->revealed;
}

// Shows one item in a row of an item section. The amount is used only for kMoneyItem, whose text
// comes from the message table with the amount as a variable; other items show their name.
void EnemyDetailPanel::SetItemRow(DetailListRowView* row, std::int32_t itemId, std::int32_t amount) {
    if (row == nullptr)
        return;
    UiExtensions::SetComponentActive(row, true);
    IconLabelView* view = row->itemView.get();
    // The icon object is switched on separately, as activating the row does not by itself undo a
    // hidden child.
    if (view != nullptr)
        UiExtensions::SetComponentActive(view->icon.get(), true);
    std::string text;
    if (itemId == kMoneyItem) {
        // The variable has to be set before the text is read; the other way round the text would
        // be fetched while the variable still held an earlier amount.
        if (MessageTable::HasInstance())
            MessageTable::Instance()->SetVariable(kMoneyVariable, std::to_string(amount));
        text = Text(kMoneyText);
    } else if (MessageTable::HasInstance()) {
        // The item's name is its text row's; an id no row names shows the empty text.
        const std::string key = ItemTexts::GetKind1NameKeyById(itemId);
        if (!key.empty())
            text = MessageTable::Instance()->Get(key, true);
    }
    TextMarkup::SetTextStripped(view, text, true);
}

// The row for a list that is not revealed: shown like an item row, with the placeholder text
// instead of a name.
void EnemyDetailPanel::SetPlaceholderItemRow(DetailListRowView* row) {
    if (row == nullptr)
        return;
    UiExtensions::SetComponentActive(row, true);
    IconLabelView* view = row->itemView.get();
    if (view != nullptr)
        UiExtensions::SetComponentActive(view->icon.get(), true);
    TextMarkup::SetTextStripped(view, PlaceholderText(), false);
}

// Returns a section to its empty look: the first row visible with the empty-row text, the others
// hidden. The Show methods call it before filling, so rows left over from a longer list of the
// previous entry disappear.
void EnemyDetailPanel::ResetSection(DetailSectionView* section) {
    if (section == nullptr)
        return;
    for (std::size_t k = 0; k < section->rows.size(); ++k) {
        DetailListRowView* row = section->rows[k].get();
        if (row == nullptr)
            continue;
        // A first row with neither a text nor an icon label has nowhere to put the empty-row text,
        // so it is hidden like the rest.
        const bool captioned = k == 0 && (row->text || row->itemView);
        UiExtensions::SetComponentActive(row, captioned);
        if (!captioned)
            continue;
        // The check above guarantees that one of the two references is set, so without a text the
        // icon label can be used directly. Its icon is cleared so that the empty-row text does not
        // stand beside an old one.
        if (row->text) {
            UiExtensions::SetTextSafe(row->text.get(), Text(kEmptyRow));
        } else {
            row->itemView->SetIcon(nullptr);
            row->itemView->SetText(Text(kEmptyRow));
        }
    }
}

}  // namespace game
