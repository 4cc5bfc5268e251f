/*
 * Turns a member and an entry, kind or grade into the words of one result row. The row classes
 * look up names and choose the message, and their views put the text into labels. Growth lines
 * fill message variables and must do so before PlaceText reads the sentence. Gained-entry lines
 * instead cut a template at its marks and reorder the labels to match it. A row without a view
 * shows nothing.
 */
#include "game/menu/title/ResultListRows.h"

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/menu/title/ResultTexts.h"
#include "game/state/owned/GameRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/system/text/MarkupText.h"
#include "game/ui/widgets/IconLabelView.h"

namespace game::title {

namespace {

// The marks must match the message text exactly; other text in braces stays part of a literal
// piece.
constexpr std::string_view kNameMark = "{name}";
constexpr std::string_view kEntryMark = "{entry}";

// Empty when the pair has no second record or the record has no string column. Markup in the name
// is left in, so callers strip it where they need plain text.
std::string EntryName(const IdPairRecord& entry) {
    const MasterRecord* record = entry.GetSecond();
    return record != nullptr && record->StringColumnCount() > 0 ? MessageText(record->GetString0())
                                                                : std::string();
}

// A row template as written: its marks are not message variables (one of them shares a variable's name).
std::string TemplateText(std::int32_t place) {
    return MessageText(MessageKeys::At(place), false);
}

void ClearIconLabel(IconLabelView* label) {
    if (eng::Alive(label))
        label->Clear();
}

}  // namespace

// --- growth lines ----------------------------------------------------------------------------------------

void GrowthTextRowView::Clear() {
    ClearIconLabel(iconLabel.get());
    ResetText(nameLabel.get(), UiColorTable::kNormalText);
    ResetText(textLabel.get(), UiColorTable::kNormalText);
    ShowLabels();
}

void GrowthTextRowView::ResetLabels() {
    ResetText(nameLabel.get(), UiColorTable::kNormalText);
    ResetText(textLabel.get(), UiColorTable::kNormalText);
}

// Brings back the name label that SetGradeLine hides. The entry and kind lines do not show it
// themselves, so a row reused after a grade line needs Clear first.
void GrowthTextRowView::ShowLabels() {
    SetShown(nameLabel.get(), true);
    SetShown(textLabel.get(), true);
}

void GrowthTextRowView::SetEntryLine(const std::string& name, const std::string& entryText) {
    UiExtensions::SetTextSafe(nameLabel.get(), name);
    TextMarkup::SetTextStripped(iconLabel.get(), entryText, true);
    // The entry's name already stands in the icon label. Emptying the variable before PlaceText
    // keeps the sentence from repeating it or from picking up a value set earlier.
    SetMessageVariable(ResultRowVariables::kEntry, "");
    UiExtensions::SetTextSafe(textLabel.get(),
                              MarkupText::StripTags(PlaceText(MessageKeys::ResultEntryLine)));
}

void GrowthTextRowView::SetKindLine(const std::string& name, const std::string& kindText) {
    UiExtensions::SetTextSafe(nameLabel.get(), name);
    TextMarkup::SetTextStripped(iconLabel.get(), kindText, true);
    // Emptied for the same reason as in the entry line: the icon label carries the kind's name.
    SetMessageVariable(ResultRowVariables::kKind, "");
    UiExtensions::SetTextSafe(textLabel.get(), PlaceText(MessageKeys::ResultKindLine));
}

void GrowthTextRowView::SetGradeLine(const std::string& name, const std::string& valueText) {
    SetShown(nameLabel.get(), false);
    if (eng::Alive(iconLabel.get()))
        iconLabel->SetText("");
    // Both variables must be set before PlaceText reads the sentence, which here carries the name
    // and the grade itself; the icon label is left blank.
    SetMessageVariable(ResultRowVariables::kMember, name);
    SetMessageVariable(ResultRowVariables::kGrade, valueText);
    UiExtensions::SetTextSafe(textLabel.get(),
                              MarkupText::StripTags(PlaceText(MessageKeys::ResultGradeLine)));
}

void GrowthTextRow::Clear() {
    if (view)
        view->Clear();
}

void GrowthTextRow::SetGainedEntry(const OwnedCharacter& member, const IdPairRecord& entry) {
    if (view)
        view->SetEntryLine(member.GetName(), EntryName(entry));
}

void GrowthTextRow::SetRaisedKind(const OwnedCharacter& member, std::int32_t kind) {
    if (view)
        view->SetKindLine(member.GetName(), KindName(kind));
}

void GrowthTextRow::SetGradeRaised(const OwnedCharacter& member) {
    if (view)
        view->SetGradeLine(member.GetName(), std::to_string(GradeOf(member)));
}

std::int32_t GrowthTextRow::KindNamePlace(std::int32_t kind) {
    // Written out case by case, so the message places need not be consecutive. A kind of -1 or 7
    // falls to the shared name.
    switch (kind) {
        case 0:
            return MessageKeys::KindName0;
        case 1:
            return MessageKeys::KindName1;
        case 2:
            return MessageKeys::KindName2;
        case 3:
            return MessageKeys::KindName3;
        case 4:
            return MessageKeys::KindName4;
        case 5:
            return MessageKeys::KindName5;
        case 6:
            return MessageKeys::KindName6;
        default:
            return MessageKeys::KindNameOther;
    }
}

std::string GrowthTextRow::KindName(std::int32_t kind) {
    return PlaceText(KindNamePlace(kind));
}

std::int32_t GrowthTextRow::GradeOf(const OwnedCharacter& member) {
    return GameRules::GradeOf(member);
}

// --- gained-entry lines ----------------------------------------------------------------------------------

void GainedEntryRowView::ResetLabels() {
    // Cleared together with the labels, because an empty shown text is how the result panel tells
    // a cleared row.
    shownText_.clear();
    ClearIconLabel(iconLabel.get());
    for (eng::Text* label : {nameLabel.get(), literal1.get(), literal2.get(), literal3.get()})
        ResetText(label, UiColorTable::kNormalText);
}

void GainedEntryRowView::Clear() {
    ResetLabels();
    for (eng::Text* label : {nameLabel.get(), literal1.get(), literal2.get(), literal3.get()})
        SetShown(label, true);
}

void GainedEntryRowView::ApplyTemplate(const std::string& templateText, const std::string& name,
                                       const std::string& entryName) {
    // The template cut at its marks: each piece is a literal, the name or the entry, in the template's order.
    std::vector<eng::Component*> order;
    // A null in the order stands for a literal piece. It is matched to a label only at the end,
    // after surplus pieces have been joined.
    std::vector<std::string> literals;
    std::string_view rest = templateText;
    shownText_.clear();
    // With the name Ann and the entry Fire, "{name} gained {entry}!" gives the order name,
    // literal, icon, literal, the literals " gained " and "!", and the shown text "Ann gained
    // Fire!".
    while (!rest.empty()) {
        const std::size_t atName = rest.find(kNameMark);
        const std::size_t atEntry = rest.find(kEntryMark);
        // A mark that is not found gives npos, the largest value, so the minimum is the nearer
        // mark, and it is npos only when no mark is left.
        const std::size_t at = std::min(atName, atEntry);
        if (at > 0) {
            // With no mark left, the length is cut to what remains and the whole tail becomes the
            // last literal.
            literals.emplace_back(rest.substr(0, std::min(at, rest.size())));
            shownText_ += literals.back();
            order.push_back(nullptr);
        }
        if (at == std::string_view::npos)
            break;
        const bool isName = at == atName;
        // The shown text is plain, so the entry's tags are stripped here; the icon label below is
        // given the name with its markup.
        shownText_ += isName ? name : MarkupText::StripTags(entryName);
        order.push_back(isName ? static_cast<eng::Component*>(nameLabel.get())
                               : static_cast<eng::Component*>(iconLabel.get()));
        rest.remove_prefix(at + (isName ? kNameMark.size() : kEntryMark.size()));
    }
    // More than three literal pieces: the rest join the third.
    while (literals.size() > 3) {
        literals[2] += literals.back();
        literals.pop_back();
    }
    eng::Text* const literalLabels[] = {literal1.get(), literal2.get(), literal3.get()};
    // All three labels are written each time, so a template with fewer pieces leaves no text from
    // an earlier fill.
    for (std::size_t i = 0; i < 3; ++i)
        UiExtensions::SetTextSafe(literalLabels[i], i < literals.size() ? literals[i] : std::string());
    UiExtensions::SetTextSafe(nameLabel.get(), name);
    TextMarkup::SetTextStripped(iconLabel.get(), entryName, true);
    std::size_t literal = 0;
    int sibling = 0;
    for (eng::Component* part : order) {
        // A fourth or later literal finds no label and stays null; the Alive test then passes over
        // it.
        if (part == nullptr && literal < 3)
            part = literalLabels[literal++];
        // The index grows only for parts that are placed, so positions run from 0 without gaps. In
        // the example above the name gets 0, the first literal 1, the icon 2 and the second
        // literal 3.
        if (eng::Alive(part))
            part->transform()->SetSiblingIndex(sibling++);
    }
}

void GainedEntryRow::Clear() {
    if (view)
        view->Clear();
}

void GainedEntryRow::Set(const OwnedCharacter& member, const IdPairRecord& entry) {
    const MasterRecord* group = entry.GetFirst();
    const MasterRecord* record = entry.GetSecond();
    // The id and the shared flag are set even without a view, because FillGainedEntries compares
    // them to find repeats.
    id = record != nullptr ? record->GetId() : 0;
    // Reading int 4 takes at least five columns; a missing group or a shorter one counts as not
    // shared.
    shared = group != nullptr && group->IntColumnCount() > 4 && group->GetInt(4) == kSharedGroup;
    if (view)
        view->ApplyTemplate(
            TemplateText(shared ? MessageKeys::ResultSharedRowTemplate : MessageKeys::ResultRowTemplate),
            member.GetName(), EntryName(entry));
}

void GainedEntryRow::SetById(const OwnedCharacter& member, std::int32_t entryId) {
    const MasterRecord* record = IdPairRecord::FindSecondRecord(entryId);
    // Ints 2 and 3 are read below, so a record needs at least four int columns.
    if (record == nullptr || record->IntColumnCount() <= 3)
        return;
    const std::int32_t kind = record->GetInt(2);
    if (kind != 4 && kind != 7)
        return;
    const MasterRecord* group = IdPairRecord::FindFirstRecord(record->GetInt(3));
    // The pair lives only for this call, and Set keeps no reference to it. A group that was not
    // found is passed as null and gives the unshared template.
    Set(member, IdPairRecord(group, record, 0));
}

void GainedEntryRow::SetRecord(const OwnedCharacter& member, const MasterRecord& record) {
    // A bare record brings no group, so the ordinary template is used.
    if (view)
        view->ApplyTemplate(
            TemplateText(MessageKeys::ResultRowTemplate), member.GetName(),
            record.StringColumnCount() > 0 ? MessageText(record.GetString0()) : std::string());
}

}  // namespace game::title
