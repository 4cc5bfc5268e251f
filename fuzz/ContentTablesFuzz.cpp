// The small content tables of the data folder, each read as the game reads it: the first byte picks the
// table (0 the event commands' tables, events/command_tables.json; 1 the party condition tables,
// battle/party_conditions.json; 2 the field's common objects and 3 its encounter palettes,
// field/common/*.json, each with the sample's other file; 4 the action captions, battle/captions.json; 5 a
// battle data record, battle/data/*.json; 6 the colour-overlay lists, battle/condition_overlays.json; 7 the
// sprite units' body animations, battle/unit_animations.json), the rest is its text.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "game/battle/core/BattleCaptionTables.h"
#include "game/battle/core/BattleDataHolder.h"
#include "game/battle/time/PartyConditionTables.h"
#include "game/event/commands/EventCommands.h"
#include "game/field/map/FieldCommonTables.h"
#include "game/system/debug/ConditionOverlayFile.h"
#include "game/system/debug/UnitAnimationFile.h"
#include "support/FuzzWorld.h"

namespace {

std::string SampleFile(const char* path) {
    std::ifstream in(std::filesystem::path(KESTREL_SOURCE_DIR) / "data" / "sample" / path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const fuzz::InputScope input = fuzz::FuzzWorld::Engine().BeginInput();
    static const std::string commonObjects = SampleFile("field/common/common_objects.json");
    static const std::string palettes = SampleFile("field/common/encounter_palettes.json");
    static game::BattleDataHolder holder;
    const std::string_view text = fuzz::AsText(data + 1, size - 1);
    fuzz::Expecting([&] {
        switch (data[0] % 8) {
            case 0:
                game::EventCommands::ReadData(text);
                break;
            case 1:
                game::PartyConditionTables::Read(text);
                break;
            case 2:
                game::FieldCommonTables::Install(text, palettes);
                break;
            case 3:
                game::FieldCommonTables::Install(commonObjects, text);
                break;
            case 4:
                game::BattleCaptionTables::Read(text);
                break;
            case 5:
                holder.LoadRecord(text, "battle/data/fuzz");
                break;
            case 6: {
                game::BattleContextData lists;
                game::ConditionOverlayFile::Read(text, "battle/condition_overlays.json", lists);
                break;
            }
            default: {
                game::UnitAnimationFile::Definitions animations;
                game::UnitAnimationFile::Read(text, "battle/unit_animations.json", animations);
                break;
            }
        }
    });
    return 0;
}
