#include "game/menu/owned/TwoListScreen.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "game/menu/lists/RecordColumnSet.h"
#include "game/menu/owned/MenuHelpWindow.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game::owned {

namespace {

// The first field of a pair's value; none for a value that is no column set.
const std::int32_t* TwoListFirstField(const IdValuePair& pair) {
    if (!eng::Alive(pair.value))
        return nullptr;
    const auto* columns = dynamic_cast<const RecordColumnSet*>(pair.value);
    return columns != nullptr ? &columns->id : nullptr;
}

std::int32_t TwoListCursorIndex(const eng::Ref<MenuCursor>& cursor) {
    return eng::Alive(cursor.get()) ? cursor->Index() : -1;
}

}  // namespace

void TwoListScreen::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

void TwoListScreen::OnFirstRowClicked(const Row& row) {
    if (row.index == TwoListCursorIndex(firstCursor)) {
        DecideFirst();
        return;
    }
    PlaySe(CommonSe::Confirm);
    if (eng::Alive(firstCursor.get()))
        firstCursor->SetIndex(row.index);
    RefreshFirst();
}

void TwoListScreen::OnSecondRowClicked(const Row& row) {
    if (row.index == TwoListCursorIndex(secondCursor)) {
        if (eng::Alive(description.get()))
            description->SetText(std::string(), false, true);
        DecideSecond();
        PlaySe(CommonSe::Confirm);
    } else {
        PlaySe(CommonSe::Confirm);
        if (eng::Alive(secondCursor.get()))
            secondCursor->SetIndex(row.index);
        RefreshSecond();
        HighlightSecond();
    }
    if (eng::Alive(description.get()))
        description->SetText(GetEntryText(row.entry), false, true);
}

void TwoListScreen::DecideFirst() {
    if (onDecideFirst)
        onDecideFirst(TwoListCursorIndex(firstCursor));
}

void TwoListScreen::DecideSecond() {
    if (onDecideSecond)
        onDecideSecond(TwoListCursorIndex(secondCursor));
}

void TwoListScreen::PlaceCursor(MenuCursor* cursor, const std::vector<Row>& rows) {
    if (!eng::Alive(cursor))
        return;
    for (const Row& row : rows)
        if (row.index == cursor->Index() && eng::Alive(row.object.get())) {
            cursor->AttachTo(row.object.get(), true);
            return;
        }
}

void TwoListScreen::RefreshFirst() {
    PlaceCursor(firstCursor.get(), firstRows);
}

void TwoListScreen::RefreshSecond() {
    PlaceCursor(secondCursor.get(), secondRows);
}

void TwoListScreen::HighlightSecond() {
    const std::int32_t selected = TwoListCursorIndex(secondCursor);
    for (Row& row : secondRows)
        row.highlighted = row.index == selected;
}

std::string TwoListScreen::GetEntryText(const IdValuePair& /*entry*/) const {
    return {};
}

IdValuePair TwoListScreen::MakePositionPair(eng::Object* element, std::int32_t position) {
    return ListQueryClosures::MakePair(element, position);
}

std::int32_t TwoListScreen::PairPosition(const IdValuePair& pair) {
    return ListQueryClosures::PairIndex(pair);
}

bool TwoListScreen::IsKind2Pair(const IdValuePair& pair) {
    return HasId(2)(pair);
}

std::function<bool(const IdValuePair&)> TwoListScreen::HasId(std::int32_t id) {
    return [id](const IdValuePair& pair) {
        const std::int32_t* field = TwoListFirstField(pair);
        return field != nullptr && *field == id;
    };
}

std::function<bool(const TwoListScreen::Row&)> TwoListScreen::RowHasId(std::int32_t id) {
    return [test = HasId(id)](const Row& row) { return test(row.entry); };
}

}  // namespace game::owned
