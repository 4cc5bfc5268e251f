/*
 * Builds the fixed lookup tables of the event commands and supplies the two stores they share: the
 * content values and the state kept during a run. Content travels from the data folder's JSON text
 * into a plain mirror struct, then through length checks and small conversions into the form the
 * commands index, and is cached on first request. Replacing the values from outside fills the same
 * cache, so the file is not read after that. A file that is absent or does not read leaves zeros
 * and a warning instead of stopping the game. Both stores sit in function-local slots that the
 * engine's static reset empties.
 */
#include <memory>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "engine/assets/AssetStore.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/StaticReset.h"
#include "engine/json/JsonMapping.h"
#include "game/core/curves/PlayableCurve.h"
#include "game/core/log/Log.h"
#include "game/event/commands/EventCommands.h"

namespace game::command_tables {

// One row of TextValueTable. The file gives rows in a list, and ReadData turns them into a map
// keyed by Text.
struct TextValueData {
    std::string Text;
    std::int32_t Value = 0;
};
struct TileData {
    std::int32_t X = 0;
    std::int32_t Y = 0;
};
// A, B and C are positions in QuizScores, 0 to 11, not scores. ReadData looks the three scores up
// and files Text under their sum.
struct QuizResultData {
    std::int32_t A = 0;
    std::int32_t B = 0;
    std::int32_t C = 0;
    std::string Text;
};
// Wraps one list of names so that ScrollPanelPages can be a list of lists. How many names it must
// hold depends on its place in that outer list.
struct PageListData {
    std::vector<std::string> Names;
};
// The file's form: plain lists, as the JSON mapping reads them.
struct CommandTablesFile {
    // Vectors, although most targets are fixed arrays: they keep whatever length the file gives,
    // so ReadData can compare it and name the offending key.
    std::vector<std::int32_t> LevelBonusTable;
    std::vector<std::int32_t> IdTableA;
    std::vector<TextValueData> TextValueTable;
    std::vector<TileData> TriggerTiles;
    std::vector<std::int32_t> ToggleGroupA1, ToggleGroupA2, ToggleGroupA3, ToggleGroupA4, ToggleGroupA5;
    std::vector<std::int32_t> ToggleGroupB1, ToggleGroupB2, ToggleGroupB3, ToggleGroupB4, ToggleGroupB5;
    std::vector<std::int32_t> PairTableA, PairTableB;
    std::vector<std::int32_t> IdTableB, IdTableC, IdTableD;
    std::vector<std::string> TextKeysA;
    std::vector<std::int32_t> IdTableE;
    std::vector<std::int32_t> QuizScores;
    std::vector<QuizResultData> QuizResults;
    std::vector<std::int32_t> IdTableF, IdTableG, IdTableH;
    std::vector<std::int32_t> MemberTableA, MemberTableB;
    std::vector<std::string> TextKeysB;
    // The four frame names A, B, C and D.
    std::vector<std::string> FrameTexts;
    std::vector<std::int32_t> IdTableI;
    std::vector<std::int32_t> BootMapIds;
    std::string DefaultNameKey;
    std::string CountdownWarningEvent;
    std::vector<std::string> LayerRampMessages;
    std::string PartyArrivalEvent;
    std::string PartyMapEventPrefix;
    std::string SplitMotionName;
    std::string QuizSpecialResult;
    std::vector<PageListData> ScrollPanelPages;
    std::vector<std::string> ToggleStatesA, ToggleStatesB;
    std::string TimedBannerKey;
    std::vector<std::string> SoloBattleEvents;
    std::string NoticeKey;
    std::string SinkMotionName;
    std::string LeaderMotionName;
    std::vector<std::string> TintProperties;
    std::string BlinkViewName;
};

FIELDS(TextValueData, Text, Value);
FIELDS(PageListData, Names);
FIELDS(TileData, X, Y);
FIELDS(QuizResultData, A, B, C, Text);
// A new content value needs a member in the struct, its name in this list and a copy step in
// ReadData.
FIELDS(CommandTablesFile, LevelBonusTable, IdTableA, TextValueTable, TriggerTiles, ToggleGroupA1,
       ToggleGroupA2, ToggleGroupA3, ToggleGroupA4, ToggleGroupA5, ToggleGroupB1, ToggleGroupB2,
       ToggleGroupB3, ToggleGroupB4, ToggleGroupB5, PairTableA, PairTableB, IdTableB, IdTableC, IdTableD,
       TextKeysA, IdTableE, QuizScores, QuizResults, IdTableF, IdTableG, IdTableH, MemberTableA, MemberTableB,
       TextKeysB, FrameTexts, IdTableI, BootMapIds, DefaultNameKey, CountdownWarningEvent, LayerRampMessages,
       PartyArrivalEvent, PartyMapEventPrefix, SplitMotionName, QuizSpecialResult, ScrollPanelPages,
       ToggleStatesA, ToggleStatesB, TimedBannerKey, SoloBattleEvents, NoticeKey, SinkMotionName,
       LeaderMotionName, TintProperties, BlinkViewName);

}  // namespace game::command_tables

namespace game {

namespace {

using command_tables::CommandTablesFile;
using command_tables::QuizResultData;
using command_tables::TextValueData;

// A list the file gives must have the length the commands index; one it leaves out stays zero.
template <class T, std::size_t N>
void Fill(std::array<T, N>& target, const std::vector<T>& source, const char* key) {
    // Runs before the length check, so a list written as empty counts as left out. For a 32-value
    // table, 0 values pass and keep the defaults, while 31 values throw before anything is copied.
    if (source.empty())
        return;
    if (source.size() != N)
        throw eng::ArgumentException(
            fmt::format("The command tables' '{}' holds {} values; it needs {}", key, source.size(), N));
    std::copy(source.begin(), source.end(), target.begin());
}

// Counterpart of Fill for the toggle groups, whose targets are vectors and carry no length in
// their type; the caller passes the required size.
void FillList(std::vector<std::int32_t>& target, const std::vector<std::int32_t>& source, std::size_t size,
              const char* key) {
    // Sized before the early return, so a group the file leaves out still has its full count of
    // zeros and can be indexed like a filled one.
    target.assign(size, 0);
    if (source.empty())
        return;
    if (source.size() != size)
        throw eng::ArgumentException(
            fmt::format("The command tables' '{}' holds {} values; it needs {}", key, source.size(), size));
    target = source;
}

// An empty optional means the content has not been read yet. After the reset, the next call of
// Data reads the file again.
std::optional<EventCommandData>& DataSlot() {
    static std::optional<EventCommandData> data;
    ENG_REGISTER_STATIC_RESET([] { data.reset(); });
    return data;
}

// Holds null until State first needs it. The reset destroys the object, so a reference obtained
// from State must not be kept across it.
std::unique_ptr<EventCommandState>& StateSlot() {
    static std::unique_ptr<EventCommandState> state;
    ENG_REGISTER_STATIC_RESET([] { state.reset(); });
    return state;
}

// Goes through ReadData because a default EventCommandData has empty toggle group vectors. Parsing
// an empty object gives them their lengths, for example ten zeros in ToggleGroupA1.
EventCommandData EmptyData() {
    return EventCommands::ReadData("{}");
}

}  // namespace

// Number 1 gives 1, number 5 gives 16 and number 15 gives 16384, so the bits of different
// characters can be combined in one integer without overlap.
const std::map<std::int32_t, std::int32_t>& EventCommands::CharacterBitByNumber() {
    static const std::map<std::int32_t, std::int32_t> table = [] {
        std::map<std::int32_t, std::int32_t> built;
        for (std::int32_t number = 1; number <= 15; ++number)
            built.emplace(number, 1 << (number - 1));
        return built;
    }();
    return table;
}

// Results run from 9 (number 1) to 22 (number 14), below the 26 to 31 that SlotByNumberB gives.
const std::map<std::int32_t, std::int32_t>& EventCommands::SlotByNumberA() {
    static const std::map<std::int32_t, std::int32_t> table = [] {
        std::map<std::int32_t, std::int32_t> built;
        for (std::int32_t number = 1; number <= 14; ++number)
            built.emplace(number, number + 8);
        return built;
    }();
    return table;
}

// Written out because the numbers have gaps: 2 and 7, for instance, have no entry, so a lookup has
// to allow for a miss.
const std::map<std::int32_t, std::int32_t>& EventCommands::SlotByNumberB() {
    static const std::map<std::int32_t, std::int32_t> table{{1, 26}, {3, 27}, {4, 28},
                                                            {5, 29}, {6, 30}, {12, 31}};
    return table;
}

// Key 1 gives 800 and key 255 gives 1054. The values are not unique: 161 + 799 is 960 too, the
// value of key 551, so the table cannot be turned round to find a key from its value.
const std::map<std::int32_t, std::int32_t>& EventCommands::EnemyIdTable() {
    static const std::map<std::int32_t, std::int32_t> table = [] {
        std::map<std::int32_t, std::int32_t> built;
        for (std::int32_t key = 1; key <= 255; ++key) {
            if (key != 56 && key != 65 && key != 188)
                built.emplace(key, key + 799);
        }
        // Not 551 + 799: this one enemy maps elsewhere.
        built.emplace(551, 960);
        return built;
    }();
    return table;
}

// Each segment starts at the speed where the one before ends, so the ramp has no jumps; keep that
// when changing a row. SpeedSegment multiplies the speeds by 16: the first row runs from 224 to
// 240, the last ends at 608. The durations add up to 12.16 s.
const std::vector<SpeedSegment>& EventCommands::SpeedRamp() {
    static const std::vector<SpeedSegment> ramp{{14, 15, 2.56f}, {15, 20, 4.0f}, {20, 23, 1.6f},
                                                {23, 26, 1.4f},  {26, 32, 1.4f}, {32, 38, 1.2f}};
    return ramp;
}

const std::vector<ValueRange>& EventCommands::EnvelopeKeys() {
    // The times are single-precision values widened: 9.999999 stays short of 10.
    static const std::vector<ValueRange> keys{{0.0, 0.0},
                                              {static_cast<double>(1.4f), 1.0},
                                              {static_cast<double>(8.6f), 1.0},
                                              {static_cast<double>(9.999999f), 0.0}};
    return keys;
}

// Built from EnvelopeKeys on the first call and shared afterwards. Being a local static, it does
// not depend on the initialisation order of other source files.
const PlayableCurve& EventCommands::EnvelopeCurve() {
    static const PlayableCurve curve(EnvelopeKeys());
    return curve;
}

// Fills a local value and returns it only when every check has passed, so a throw never leaves
// half-read content behind.
EventCommandData EventCommands::ReadData(std::string_view text) {
    const std::optional<CommandTablesFile> file = eng::Json::FromJson<CommandTablesFile>(text);
    // A text that yields no value is treated like a file that leaves everything out.
    const CommandTablesFile read = file.value_or(CommandTablesFile{});
    EventCommandData data;
    Fill(data.LevelBonusTable, read.LevelBonusTable, "LevelBonusTable");
    Fill(data.IdTableA, read.IdTableA, "IdTableA");
    // No length is checked here, and when two rows have the same text the later one wins.
    for (const TextValueData& entry : read.TextValueTable)
        data.TextValueTable[entry.Text] = entry.Value;
    // Not done with Fill because the element types differ: each tile becomes a pair with X at
    // index 0 and Y at index 1.
    if (!read.TriggerTiles.empty()) {
        if (read.TriggerTiles.size() != data.TriggerTiles.size())
            throw eng::ArgumentException(fmt::format(
                "The command tables' 'TriggerTiles' holds {} tiles; it needs 7", read.TriggerTiles.size()));
        for (std::size_t i = 0; i < read.TriggerTiles.size(); ++i)
            data.TriggerTiles[i] = {read.TriggerTiles[i].X, read.TriggerTiles[i].Y};
    }
    // The group lengths differ, so each call states its own. A change of length in the file needs
    // the same change here.
    FillList(data.ToggleGroupA1, read.ToggleGroupA1, 10, "ToggleGroupA1");
    FillList(data.ToggleGroupA2, read.ToggleGroupA2, 11, "ToggleGroupA2");
    FillList(data.ToggleGroupA3, read.ToggleGroupA3, 11, "ToggleGroupA3");
    FillList(data.ToggleGroupA4, read.ToggleGroupA4, 10, "ToggleGroupA4");
    FillList(data.ToggleGroupA5, read.ToggleGroupA5, 3, "ToggleGroupA5");
    FillList(data.ToggleGroupB1, read.ToggleGroupB1, 8, "ToggleGroupB1");
    FillList(data.ToggleGroupB2, read.ToggleGroupB2, 8, "ToggleGroupB2");
    FillList(data.ToggleGroupB3, read.ToggleGroupB3, 8, "ToggleGroupB3");
    FillList(data.ToggleGroupB4, read.ToggleGroupB4, 8, "ToggleGroupB4");
    FillList(data.ToggleGroupB5, read.ToggleGroupB5, 5, "ToggleGroupB5");
    Fill(data.PairTableA, read.PairTableA, "PairTableA");
    Fill(data.PairTableB, read.PairTableB, "PairTableB");
    Fill(data.IdTableB, read.IdTableB, "IdTableB");
    Fill(data.IdTableC, read.IdTableC, "IdTableC");
    Fill(data.IdTableD, read.IdTableD, "IdTableD");
    Fill(data.TextKeysA, read.TextKeysA, "TextKeysA");
    Fill(data.IdTableE, read.IdTableE, "IdTableE");
    Fill(data.QuizScores, read.QuizScores, "QuizScores");
    // Each result's key is the sum of the scores at its three positions.
    for (const QuizResultData& result : read.QuizResults) {
        // With scores 10, 20 and 5 at the three positions the key is 35. The order of the
        // positions does not matter, and QuizScores must already be filled at this point.
        std::int32_t key = 0;
        for (const std::int32_t position : {result.A, result.B, result.C}) {
            if (position < 0 || position >= static_cast<std::int32_t>(data.QuizScores.size()))
                throw eng::ArgumentException(
                    fmt::format("The command tables' quiz result '{}' names score {}; there are 12",
                                result.Text, position));
            key += data.QuizScores[static_cast<std::size_t>(position)];
        }
        // A plain assignment would silently replace the earlier text; emplace reports the clash.
        // If the file leaves QuizScores out, every sum is 0, so a second result already fails
        // here.
        if (!data.QuizResultTexts.emplace(key, result.Text).second)
            throw eng::ArgumentException(
                fmt::format("The command tables' quiz results give the sum {} twice", key));
    }
    Fill(data.IdTableF, read.IdTableF, "IdTableF");
    Fill(data.IdTableG, read.IdTableG, "IdTableG");
    Fill(data.IdTableH, read.IdTableH, "IdTableH");
    Fill(data.MemberTableA, read.MemberTableA, "MemberTableA");
    Fill(data.MemberTableB, read.MemberTableB, "MemberTableB");
    Fill(data.TextKeysB, read.TextKeysB, "TextKeysB");
    if (!read.FrameTexts.empty()) {
        if (read.FrameTexts.size() != 4)
            throw eng::ArgumentException(fmt::format(
                "The command tables' 'FrameTexts' holds {} texts; it needs 4", read.FrameTexts.size()));
        // Spreads the four texts over fourteen frames: 0, 1, 2, 1 three times, then 0 and 3. The
        // fourth text therefore appears once, in the last frame.
        static constexpr std::array<std::size_t, 14> kOrder{0, 1, 2, 1, 0, 1, 2, 1, 0, 1, 2, 1, 0, 3};
        for (std::size_t i = 0; i < kOrder.size(); ++i)
            data.FrameNames[i] = read.FrameTexts[kOrder[i]];
    }
    Fill(data.IdTableI, read.IdTableI, "IdTableI");
    Fill(data.BootMapIds, read.BootMapIds, "BootMapIds");
    // Single texts have no length to check; one the file leaves out arrives as an empty text.
    data.DefaultNameKey = read.DefaultNameKey;
    data.CountdownWarningEvent = read.CountdownWarningEvent;
    Fill(data.LayerRampMessages, read.LayerRampMessages, "LayerRampMessages");
    data.PartyArrivalEvent = read.PartyArrivalEvent;
    data.PartyMapEventPrefix = read.PartyMapEventPrefix;
    data.SplitMotionName = read.SplitMotionName;
    data.QuizSpecialResult = read.QuizSpecialResult;
    Fill(data.ToggleStatesA, read.ToggleStatesA, "ToggleStatesA");
    Fill(data.ToggleStatesB, read.ToggleStatesB, "ToggleStatesB");
    data.TimedBannerKey = read.TimedBannerKey;
    Fill(data.SoloBattleEvents, read.SoloBattleEvents, "SoloBattleEvents");
    data.NoticeKey = read.NoticeKey;
    data.SinkMotionName = read.SinkMotionName;
    data.LeaderMotionName = read.LeaderMotionName;
    Fill(data.TintProperties, read.TintProperties, "TintProperties");
    data.BlinkViewName = read.BlinkViewName;
    if (!read.ScrollPanelPages.empty()) {
        // Names expected in each list, 15 in total. Once the outer list is given, no inner list
        // may be empty, unlike the lists that go through Fill.
        static constexpr std::array<std::size_t, 7> kPageCounts{1, 1, 2, 1, 2, 7, 1};
        if (read.ScrollPanelPages.size() != kPageCounts.size())
            throw eng::ArgumentException(
                fmt::format("The command tables' 'ScrollPanelPages' holds {} lists; it needs 7",
                            read.ScrollPanelPages.size()));
        // The message counts lists from 1, so a fault at index 5, which needs seven names, is
        // reported as list 6.
        for (std::size_t i = 0; i < kPageCounts.size(); ++i) {
            if (read.ScrollPanelPages[i].Names.size() != kPageCounts[i])
                throw eng::ArgumentException(
                    fmt::format("The command tables' 'ScrollPanelPages' list {} holds {} names; it needs {}",
                                i + 1, read.ScrollPanelPages[i].Names.size(), kPageCounts[i]));
            data.ScrollPanelPages[i] = read.ScrollPanelPages[i].Names;
        }
    }
    return data;
}

// The reference points into the shared slot, so a later SetData changes what its holder sees, and
// the reset ends its validity.
const EventCommandData& EventCommands::Data() {
    std::optional<EventCommandData>& data = DataSlot();
    if (data)
        return *data;
    // Without a running engine there is no asset store to ask, so this takes the same path as a
    // missing file.
    eng::TextAsset* asset = eng::Engine::CurrentOrNull() != nullptr
                                ? eng::Engine::Current().assets().LoadText(kDataAddress)
                                : nullptr;
    if (asset == nullptr) {
        Log::Instance().WriteWarning(
            LogLevel::General,
            fmt::format("'{}' is missing from the data folder; the commands' content tables hold zeros",
                        kDataAddress));
        // Storing the fallback makes the slot count as read: the warning comes once, and the file
        // is not tried again until the reset.
        data = EmptyData();
        return *data;
    }
    // Copied before the release, since the asset's own text should not be relied on after it.
    const std::string text = asset->text();
    eng::Engine::Current().assets().Release(kDataAddress);
    // The slot is assigned only when ReadData returns. An error caught here discards the whole
    // file, so one list of the wrong length also costs the values that were right.
    try {
        data = ReadData(text);
    } catch (const eng::Exception& error) {
        Log::Instance().WriteWarning(
            LogLevel::General, fmt::format("'{}' does not read ({}); the commands' content tables hold zeros",
                                           kDataAddress, error.what()));
        data = EmptyData();
    }
    return *data;
}

// Checks no lengths. The toggle group vectors of a default EventCommandData are empty, so a caller
// that needs them indexable should start from a ReadData result.
void EventCommands::SetData(EventCommandData data) {
    DataSlot() = std::move(data);
}

// Never returns a missing object: the first call after start or reset creates one with zeros and
// empty slots, and later calls share it.
EventCommandState& EventCommands::State() {
    std::unique_ptr<EventCommandState>& state = StateSlot();
    if (state == nullptr)
        state = std::make_unique<EventCommandState>();
    return *state;
}

}  // namespace game
