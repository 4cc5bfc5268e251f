// The engine's JSON field mapping, on the saved records and the web notice answers: the first byte picks
// the record type, the rest is its text. A text that reads must write a text that reads back to the same
// text. Beside it, the two readers of the parse: a text the fast reader takes must give the reference
// reader's tree.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/JsonMapping.h"
#include "engine/json/JsonReaders.h"
#include "game/data/master/CharacterSaveBlock.h"
#include "game/data/master/FormationEntry.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/OwnedItemData.h"
#include "game/data/master/PairSlotTable.h"
#include "game/data/master/ProgressEntry.h"
#include "game/data/master/UserSettingsBlock.h"
#include "game/state/field/FieldObjectState.h"
#include "game/state/field/FieldPositionRecord.h"
#include "game/state/owned/StatusSaveBlock.h"
#include "game/state/save/OptionsData.h"
#include "game/state/save/SaveSlotRecord.h"
#include "game/state/save/SystemRecord.h"
#include "game/state/script/ScriptVariablesSave.h"
#include "game/state/userdata/UserRecord.h"
#include "game/system/input/InputBinding.h"
#include "game/system/web/NoticeAnswer.h"
#include "support/FuzzWorld.h"

namespace {

template <class T>
void RoundTrip(std::string_view text) {
    std::optional<T> read;
    try {
        read = eng::Json::FromJson<T>(text);
    } catch (const std::exception&) {
        return;
    }
    if (!read)
        return;
    const std::string written = eng::Json::ToJson(*read);
    const std::optional<T> again = eng::Json::FromJson<T>(written);
    if (!again || eng::Json::ToJson(*again) != written) {
        std::fprintf(stderr, "the written text does not read back the same: %s\n", written.c_str());
        std::abort();
    }
}

void SameTreeFromBothReaders(std::string_view text) {
    const std::optional<std::string> fast = eng::Json::Readers::FastListing(text);
    if (fast && *fast != eng::Json::Readers::ReferenceListing(text)) {
        std::fprintf(stderr, "the fast reader's tree is not the reference reader's: %s\n", fast->c_str());
        std::abort();
    }
}

using Reader = void (*)(std::string_view);
constexpr Reader kReaders[] = {
    RoundTrip<game::SaveSlotRecord>,       RoundTrip<game::UserRecord>,
    RoundTrip<game::OptionsData>,          RoundTrip<game::SystemRecord>,
    RoundTrip<game::CharacterSaveBlock>,   RoundTrip<game::StatusSaveBlock>,
    RoundTrip<game::OwnedItemData>,        RoundTrip<game::ProgressEntryData>,
    RoundTrip<game::IdPairRecordData>,     RoundTrip<game::UserSettingsBlock>,
    RoundTrip<game::ScriptVariablesSave>,  RoundTrip<game::InputBinding>,
    RoundTrip<game::FieldObjectStateData>, RoundTrip<game::FieldPositionRecord>,
    RoundTrip<game::FormationEntryData>,   RoundTrip<game::PairSlotTableData>,
    RoundTrip<game::NoticeAnswer>,         RoundTrip<game::FollowUpAnswer>,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const fuzz::InputScope input = fuzz::FuzzWorld::Engine().BeginInput();
    const std::string_view text = fuzz::AsText(data + 1, size - 1);
    SameTreeFromBothReaders(text);
    kReaders[data[0] % std::size(kReaders)](text);
    return 0;
}
