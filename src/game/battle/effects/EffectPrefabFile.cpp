/*
 * Turns the text of an effect file into a prefab in two stages. Parsing goes line by line: a line
 * is split into words, its settings are checked against the known ones and converted within their
 * ranges, and the result is a plain description in which objects still refer to each other by
 * name. Building then creates the game objects and components from that description under a given
 * root and swaps the names for references. Registration joins the two: it parses once, checks the
 * weapon sprites and leaves the catalog a function that builds from the shared description.
 * Mistakes in the text throw with file and line.
 */
#include "game/battle/effects/EffectPrefabFile.h"

#include <array>
#include <charconv>
#include <initializer_list>
#include <locale>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <utility>

#include <fmt/format.h>

#include "engine/assets/AssetStore.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/assets/StoreFileText.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/effects/EffectPlayerKinds.h"
#include "game/battle/effects/EffectPrefabHolder.h"
#include "game/battle/effects/EffectRoot.h"
#include "game/battle/effects/EffectTrack.h"
#include "game/battle/effects/EffectWeaponSprite.h"
#include "game/data/rules/ShakeController.h"
#include "game/state/owned/EffectObjectInfo.h"
#include "game/system/assets/FileNotFoundException.h"

namespace game {

namespace {

// One line split into its first word, its name (the second word for objects and tracks), its settings and
// its flags; a setting or flag given twice is an error.
struct Statement {
    // The first word of the line, kept for the messages; Parse picks the reader from its own copy
    // of that word.
    std::string keyword;
    // For an object this is its own name, for a track the name of the object the track is put on.
    // Empty when the line was split as unnamed, as the effect line is.
    std::string name;
    // The words with '=', key to value. The value may be empty: `hit=` is stored as "" and
    // rejected only by the reader that converts it.
    std::map<std::string, std::string> settings;
    // The words without '='. A key is never in both this set and the settings, as Split refuses
    // the second use.
    std::set<std::string> flags;
};

// The comma-separated items of a setting's value, empty ones kept ("a,,b" is three items, "" one).
std::vector<std::string> CommaItems(const std::string& text) {
    // Each round takes the text up to the next comma and goes on behind it. After a comma at the
    // very end, begin equals the text's size, which substr accepts and answers with "", so "a," is
    // two items.
    std::vector<std::string> items;
    std::size_t begin = 0;
    while (true) {
        const std::size_t end = text.find(',', begin);
        items.push_back(text.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
        if (end == std::string::npos)
            return items;
        begin = end + 1;
    }
}

// Reads the parts of one line and knows that line's place, so that every failed check can name it.
// The conversions take the text of a value, and most of them also the setting's key for the
// message; they either return a complete value or throw, so callers need no error path.
class LineReader {
public:
    LineReader(const std::string& file, std::size_t line) : file_(file), line_(line) {}

    // The single way out for errors in the text, giving messages such as `fx.txt:12: a track needs
    // its kind`. As it never returns, the code after a failed check may rely on the check having
    // held.
    [[noreturn]] void Fail(const std::string& message) const {
        throw eng::FormatException(fmt::format("{}:{}: {}", file_, line_, message));
    }

    // Cuts a line at whitespace, so no name or value can hold a space. With named set, the second
    // word becomes the name whatever it looks like: `object blade scale=1,1,1` gives keyword
    // object, name blade and one setting. Whether the keys mean anything is left to CheckKnown.
    Statement Split(std::string_view text, bool named) const {
        Statement statement;
        std::istringstream words{std::string(text)};
        words >> statement.keyword;
        if (named && !(words >> statement.name))
            Fail(fmt::format("'{}' needs a name", statement.keyword));
        std::string word;
        while (words >> word) {
            // Only the first '=' separates, so `command=a=b` has the key command and the value
            // a=b. A word such as `=5` has an empty key and is refused.
            const auto equals = word.find('=');
            const std::string key = equals == std::string::npos ? word : word.substr(0, equals);
            if (key.empty())
                Fail(fmt::format("'{}' is no setting", word));
            // Both containers are searched, so `loop loop` and `loop loop=1` fail alike. Without
            // this the map would quietly keep the last value.
            const bool repeated = statement.settings.contains(key) || statement.flags.contains(key);
            if (repeated)
                Fail(fmt::format("'{}' is given twice", key));
            if (equals == std::string::npos)
                statement.flags.insert(key);
            else
                statement.settings[key] = word.substr(equals + 1);
        }
        return statement;
    }

    // The words of the statement must all be among the known settings and flags.
    void CheckKnown(const Statement& statement, const std::set<std::string>& settings,
                    const std::set<std::string>& flags) const {
        // Settings and flags are checked apart, so a flag written with a value, such as `loop=1`,
        // fails here as an unknown setting. This check is what catches a misspelt key, since the
        // readers only look up the keys they know and would pass over it.
        for (const auto& [key, value] : statement.settings)
            if (!settings.contains(key))
                Fail(fmt::format("'{}' is no setting of '{}'", key, statement.keyword));
        // A setting written without '=' lands among the flags; it gets the message that it needs a
        // value instead of being called unknown. A '#' behind the settings also ends up here, as a
        // comment must have a line of its own.
        for (const std::string& flag : statement.flags)
            if (!flags.contains(flag))
                Fail(settings.contains(flag)
                         ? fmt::format("'{}' needs a value", flag)
                         : fmt::format("'{}' is no flag of '{}'", flag, statement.keyword));
    }

    // Reads a decimal whole number that must fill the entire text and lie in min to max, both ends
    // allowed. With 0 to 9, "9" passes, "10" is outside, and "", "9x" and "+9" are no whole
    // numbers.
    std::int32_t Int(const std::string& key, const std::string& text, std::int32_t min,
                     std::int32_t max) const {
        std::int32_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The error code covers empty text, text without leading digits and numbers too large for
        // 32 bits; the end pointer covers trailing characters, as from_chars stops at the first
        // one it can't use and still reports success.
        if (error != std::errc() || end != text.data() + text.size())
            Fail(fmt::format("{} '{}' is no whole number", key, text));
        if (value < min || value > max)
            Fail(fmt::format("{} {} is outside {} to {}", key, value, min, max));
        return value;
    }

    float Float(const std::string& key, const std::string& text) const {
        // std::from_chars for floats is not everywhere yet; a stream reads the same plain decimals.
        std::istringstream in(text);
        // The classic locale fixes the decimal point as '.'. Otherwise a global locale with a
        // decimal comma would change how the same file is read.
        in.imbue(std::locale::classic());
        float value = 0.0f;
        char rest = 0;
        // Reading one more character must fail: for "1.5x" the number is 1.5, then 'x' is still
        // there and the text is refused.
        if (text.empty() || !(in >> value) || (in >> rest))
            Fail(fmt::format("{} '{}' is no number", key, text));
        return value;
    }

    // Splits at the separator and converts each piece, so the result has at least one number.
    // Empty pieces reach Float and fail there, which makes "1,,2" and "1,2," errors. How many
    // numbers are right is for the caller to check.
    std::vector<float> Floats(const std::string& key, const std::string& text, char separator) const {
        std::vector<float> values;
        std::size_t begin = 0;
        while (true) {
            const std::size_t end = text.find(separator, begin);
            values.push_back(Float(key, text.substr(begin, end == std::string::npos ? end : end - begin)));
            if (end == std::string::npos)
                return values;
            begin = end + 1;
        }
    }

    // Takes exactly three numbers; a single number isn't spread over the axes, so an even double
    // scale is written 2,2,2.
    eng::Vector3 Vector(const std::string& key, const std::string& text) const {
        const std::vector<float> values = Floats(key, text, ',');
        if (values.size() != 3)
            Fail(fmt::format("{} needs three numbers x,y,z", key));
        return {values[0], values[1], values[2]};
    }

    // Alpha must be written too, as three numbers are an error. The components are taken as they
    // stand, with no clamping to 0 to 1.
    eng::Color Colour(const std::string& key, const std::string& text) const {
        const std::vector<float> values = Floats(key, text, ',');
        if (values.size() != 4)
            Fail(fmt::format("{} needs four numbers r,g,b,a", key));
        return {values[0], values[1], values[2], values[3]};
    }

    // Keys t:r:g:b:a, colour and alpha keys at the same times.
    eng::Gradient Gradient(const std::string& text) const {
        // One list of file keys fills two key lists. `0:1:0:0:1,1:0:0:1:0` runs from opaque red at
        // 0 to transparent blue at 1: the colours get red and blue, the alphas 1 and 0, both at
        // times 0 and 1.
        std::vector<eng::GradientColorKey> colours;
        std::vector<eng::GradientAlphaKey> alphas;
        for (const std::string& key : CommaItems(text)) {
            const std::vector<float> values = Floats("gradient", key, ':');
            if (values.size() != 5)
                Fail(fmt::format("gradient key '{}' is not t:r:g:b:a", key));
            // Each time must be greater than the one before, so equal times fail as well; the
            // first key has nothing to be compared with.
            if (!colours.empty() && values[0] <= colours.back().time)
                Fail("gradient keys must have rising times");
            // The 1.0 only fills the colour's alpha component; the alpha that was read goes into
            // the alpha key of the same time.
            colours.push_back({{values[1], values[2], values[3], 1.0f}, values[0]});
            alphas.push_back({values[4], values[0]});
        }
        return eng::Gradient(std::move(colours), std::move(alphas));
    }

    // Keys t:v give straight segments (each key's slopes are those of its segments); t:v:in:out are taken as
    // written.
    eng::AnimationCurve Curve(const std::string& text) const {
        // Works in two passes, because a straight key's outgoing slope depends on the key after
        // it: the first collects the keys and checks their order, the second fills in the slopes
        // of the t:v keys.
        std::vector<eng::Keyframe> keys;
        // Runs parallel to keys, one mark for each, and tells the second pass which slopes to work
        // out. Both vectors must grow together.
        std::vector<bool> straight;
        for (const std::string& key : CommaItems(text)) {
            const std::vector<float> values = Floats("curve", key, ':');
            if (values.size() == 2) {
                // The two zeros hold the place of the slopes until the second pass replaces them.
                keys.push_back({values[0], values[1], 0.0f, 0.0f});
                straight.push_back(true);
            } else if (values.size() == 4) {
                keys.push_back({values[0], values[1], values[2], values[3]});
                straight.push_back(false);
            } else {
                Fail(fmt::format("curve key '{}' is neither t:v nor t:v:in:out", key));
            }
            // Strictly rising times also keep the slope below from dividing by zero.
            if (keys.size() > 1 && keys.back().time <= keys[keys.size() - 2].time)
                Fail("curve keys must have rising times");
        }
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // Slopes written in the file stay as they are, even beside a straight key; the
            // straight key still aims at its neighbour's value.
            if (!straight[i])
                continue;
            const auto slope = [&keys](std::size_t a, std::size_t b) {
                return (keys[b].value - keys[a].value) / (keys[b].time - keys[a].time);
            };
            // The first key has no segment before it and borrows the one after; the last reuses
            // its incoming slope. For `0:0,1:2,3:2` the slopes in and out are 2 and 2, then 2 and
            // 0, then 0 and 0. A lone key gets 0 for both.
            keys[i].inTangent = i > 0 ? slope(i - 1, i) : (keys.size() > 1 ? slope(0, 1) : 0.0f);
            keys[i].outTangent = i + 1 < keys.size() ? slope(i, i + 1) : keys[i].inTangent;
        }
        return eng::AnimationCurve(std::move(keys));
    }

private:
    // A reference, not a copy: the file name must outlive the reader. Parse meets this by making
    // readers that last no longer than its own file argument.
    const std::string& file_;
    // Counted from 1, blank and comment lines included.
    std::size_t line_;
};

// The value of a setting of the statement; null when it gives none.
const std::string* SettingOf(const Statement& statement, const char* key) {
    // The pointer leads into the statement's own map, so it is good only while the statement lives
    // and must not be kept in a result. Null means the key is absent; a key with an empty value
    // gives a pointer to "".
    const auto found = statement.settings.find(key);
    return found == statement.settings.end() ? nullptr : &found->second;
}

// Makes the description of one object from its line. It sees that line alone, so whether the
// parent exists and the name is free is checked by Parse.
EffectPrefabFile::Object ReadObject(const LineReader& reader, const Statement& statement) {
    reader.CheckKnown(
        statement,
        {"parent", "position", "scale", "side", "layout", "anchor", "start", "hit", "weapon-sprites"},
        {"without-facing", "holder"});
    // A field whose setting is absent keeps the value the struct starts with; the same holds for
    // the settings of a track.
    EffectPrefabFile::Object object;
    object.name = statement.name;
    const auto setting = [&statement](const char* key) { return SettingOf(statement, key); };
    if (const std::string* parent = setting("parent"))
        object.parent = *parent;
    if (const std::string* position = setting("position"))
        object.position = reader.Vector("position", *position);
    if (const std::string* scale = setting("scale"))
        object.scale = reader.Vector("scale", *scale);
    // What counts is that one of these settings is there, not its value: `side=0` asks for the
    // info component as much as `side=3` does. Build adds that component only when hasInfo is set.
    for (const char* key : {"side", "layout", "anchor", "start", "hit"})
        if (setting(key) != nullptr)
            object.hasInfo = true;
    object.withoutFacing = statement.flags.contains("without-facing");
    // The flag is stored in the info component too, so it needs one even when none of the five
    // settings is given.
    object.hasInfo = object.hasInfo || object.withoutFacing;
    if (const std::string* side = setting("side"))
        object.side = reader.Int("side", *side, 0, 9);
    if (const std::string* layout = setting("layout"))
        object.layout = reader.Int("layout", *layout, 0, 9);
    if (const std::string* anchor = setting("anchor"))
        object.anchor = reader.Int("anchor", *anchor, 0, 11);
    if (const std::string* start = setting("start"))
        object.start = reader.Float("start", *start);
    if (const std::string* hit = setting("hit"))
        object.hit = reader.Float("hit", *hit);
    if (const std::string* sprites = setting("weapon-sprites")) {
        // Empty items are kept by the split, so that `a,,b` and an empty value are caught here at
        // the line that has them, rather than as a sprite that can't be found later.
        object.weaponSprites = CommaItems(*sprites);
        for (const std::string& address : object.weaponSprites)
            if (address.empty())
                reader.Fail(fmt::format("weapon-sprites '{}' names an empty sprite", *sprites));
    }
    object.holder = statement.flags.contains("holder");
    return object;
}

// The float settings of the pairs (key, field) the statement gives.
void ReadFloats(const LineReader& reader, const Statement& statement,
                std::initializer_list<std::pair<const char*, float*>> fields) {
    // Absent keys leave their number alone. The pointers go to fields of the caller's settings and
    // are written during the call, so the list may be a temporary.
    for (const auto& [key, number] : fields)
        if (const std::string* text = SettingOf(statement, key))
            *number = reader.Float(key, *text);
}

// The values the material players read.
void ReadMaterialSettings(const LineReader& reader, const Statement& statement, EffectTrackSettings& out) {
    // The readers from here on share one shape: pairs of a setting's key and the address of its
    // field, filled only where the line gives the key. A new setting needs its pair here and its
    // key in ReadTrack's list of known ones; without the latter CheckKnown refuses the line.
    const auto value = [&statement](const char* key) { return SettingOf(statement, key); };
    for (const auto& [key, colour] :
         {std::pair{"flash-color", &out.flashColor}, std::pair{"flash-shade", &out.flashShade},
          std::pair{"highlight-color", &out.highlightColor}, std::pair{"tint-color", &out.tintColor}})
        if (const std::string* text = value(key))
            *colour = reader.Colour(key, *text);
    ReadFloats(reader, statement,
               {{"flash-switch", &out.flashSwitch},
                {"flash-level", &out.flashLevel},
                {"fade-actor", &out.fadeActorAmount},
                {"float-scale", &out.floatScale}});
    if (const std::string* text = value("gradient"))
        out.gradient = reader.Gradient(*text);
    // Starts at 1, so a cell of size 0 never gets as far as a player.
    if (const std::string* text = value("mosaic-cell"))
        out.mosaicCell = reader.Int("mosaic-cell", *text, 1, 4096);
    if (const std::string* text = value("sprite-vector")) {
        const std::vector<float> values = reader.Floats("sprite-vector", *text, ',');
        if (values.size() != 4)
            reader.Fail("sprite-vector needs four numbers x,y,z,w");
        out.spriteVector = {values[0], values[1], values[2], values[3]};
    }
    if (const std::string* text = value("dissolve-curve"))
        out.dissolveCurve = reader.Curve(*text);
    // Unlike the settings, flags are written every time: a missing flag stores false, whatever the
    // field held before.
    out.fadeReverse = statement.flags.contains("fade-reverse");
    out.gradientHalfMode = statement.flags.contains("gradient-half");
}

// The values the offset, shake, rotation and sprite-shape players read.
void ReadOffsetSettings(const LineReader& reader, const Statement& statement, EffectTrackSettings& out) {
    // Fills fields of several player kinds without asking for the track's kind. A setting that the
    // kind has no use for is therefore accepted as long as its value can be read.
    const auto value = [&statement](const char* key) { return SettingOf(statement, key); };
    ReadFloats(reader, statement,
               {{"split-factor", &out.splitFactor},
                {"split-ratio", &out.splitRatio},
                {"param-float", &out.paramFloat},
                {"depth-offset", &out.depthOffset}});
    for (const auto& [key, point] :
         {std::pair{"offset", &out.offset}, std::pair{"offset-end", &out.offsetEnd}})
        if (const std::string* text = value(key)) {
            // An offset is a flat pair, so a third number for depth is an error; depth has the
            // setting depth-offset.
            const std::vector<float> values = reader.Floats(key, *text, ',');
            if (values.size() != 2)
                reader.Fail(fmt::format("{} needs two numbers x,y", key));
            *point = {values[0], values[1]};
        }
    if (const std::string* text = value("offset-curve-x"))
        out.offsetCurveX = reader.Curve(*text);
    if (const std::string* text = value("offset-curve-y"))
        out.offsetCurveY = reader.Curve(*text);
    if (const std::string* text = value("param-int"))
        out.paramInt = reader.Int("param-int", *text, -1000000, 1000000);
    if (const std::string* text = value("se-id"))
        out.seId = reader.Int("se-id", *text, 0, 1000000);
    // Just two modes, 0 and 1; any other number fails here.
    if (const std::string* text = value("offset-mode"))
        out.offsetMode = reader.Int("offset-mode", *text, 0, 1);
    if (const std::string* text = value("rotation"))
        out.rotationEuler = reader.Vector("rotation", *text);
    out.offsetRelative = statement.flags.contains("offset-relative");
    out.offsetLocal = statement.flags.contains("offset-local");
}

// The values the after-image, edge-fade and switch players read.
void ReadImageAndSwitchSettings(const LineReader& reader, const Statement& statement,
                                EffectTrackSettings& out) {
    ReadFloats(reader, statement,
               {{"image-spacing", &out.imageSpacing},
                {"image-time-limit", &out.imageTimeLimit},
                {"image-fade", &out.imageFadeReference},
                {"image-lifetime", &out.imageLifetime},
                {"image-alpha", &out.imageAlpha},
                {"edge-duration", &out.edgeDuration},
                {"stepped-peak", &out.steppedPeak},
                {"switch-delay", &out.switchDelay},
                {"switch-on-time", &out.switchOnTime}});
    // One symmetric bound, minus to plus a million, for the whole numbers below, negative ones
    // included.
    constexpr std::int32_t kLargest = 1000000;
    for (const auto& [key, number] :
         {std::pair{"image-cap", &out.imageCap}, std::pair{"pair-a", &out.pairValueA},
          std::pair{"pair-b", &out.pairValueB}, std::pair{"stepped-value", &out.steppedValue}})
        if (const std::string* text = SettingOf(statement, key))
            *number = reader.Int(key, *text, -kLargest, kLargest);
    if (const std::string* text = SettingOf(statement, "edge-margins")) {
        // All four margins must be given; they are stored in the order they are written.
        const std::vector<float> values = reader.Floats("edge-margins", *text, ',');
        if (values.size() != 4)
            reader.Fail("edge-margins needs four numbers");
        out.edgeMargins = {values[0], values[1], values[2], values[3]};
    }
    out.steppedFade = statement.flags.contains("stepped-fade");
}

// The values the path movers read.
void ReadPathSettings(const LineReader& reader, const Statement& statement, EffectTrackSettings& out) {
    const auto value = [&statement](const char* key) { return SettingOf(statement, key); };
    // The curves take the same text as the track's time curve, so straight and hand-sloped keys
    // can be mixed in them too.
    for (const auto& [key, curve] :
         {std::pair{"arc-curve-x", &out.arcCurveX}, std::pair{"arc-curve-y", &out.arcCurveY},
          std::pair{"point-curve-x", &out.pointCurveX}, std::pair{"point-curve-y", &out.pointCurveY}})
        if (const std::string* text = value(key))
            *curve = reader.Curve(*text);
    for (const auto& [key, point] :
         {std::pair{"arc-start", &out.arcStartPoint}, std::pair{"arc-end", &out.arcEndPoint},
          std::pair{"arc-start-offset", &out.arcStartOffset}, std::pair{"arc-end-offset", &out.arcEndOffset},
          std::pair{"point-start", &out.pointStart}, std::pair{"point-end", &out.pointEnd},
          std::pair{"point-start-offset", &out.pointStartOffset},
          std::pair{"point-end-offset", &out.pointEndOffset}})
        if (const std::string* text = value(key)) {
            // Start, end and their offsets are read alike as x,y. They are stored as written;
            // nothing is added up here.
            const std::vector<float> values = reader.Floats(key, *text, ',');
            if (values.size() != 2)
                reader.Fail(fmt::format("{} needs two numbers x,y", key));
            *point = {values[0], values[1]};
        }
    // These modes run from 0 to 5, while those of a multi-unit path entry stop at 4.
    for (const auto& [key, mode] :
         {std::pair{"arc-start-mode", &out.arcStartMode}, std::pair{"arc-end-mode", &out.arcEndMode},
          std::pair{"point-start-mode", &out.pointStartMode}, std::pair{"point-end-mode", &out.pointEndMode}})
        if (const std::string* text = value(key))
            *mode = reader.Int(key, *text, 0, 5);
    // The highest anchor code, the same bound that an object's own anchor setting has.
    constexpr std::int32_t kLastAnchor = 11;
    if (const std::string* text = value("arc-anchor"))
        out.arcAnchorCode = reader.Int("arc-anchor", *text, 0, kLastAnchor);
    if (const std::string* text = value("point-anchor"))
        out.pointEndAnchorCode = reader.Int("point-anchor", *text, 0, kLastAnchor);
    // A scale given is a scale set.
    if (const std::string* text = value("arc-scale")) {
        out.arcScale = reader.Vector("arc-scale", *text);
        // Set only together with the scale, so `arc-scale=1,1,1` differs from giving no scale,
        // although the numbers may be equal. The point mover's scale below works the same way.
        out.arcSetScale = true;
    }
    if (const std::string* text = value("point-scale")) {
        out.pointScale = reader.Vector("point-scale", *text);
        out.pointSetScale = true;
    }
    ReadFloats(reader, statement, {{"arc-height", &out.arcHeight}});
    out.arcNoFall = statement.flags.contains("arc-no-fall");
    out.arcMirrorFlip = statement.flags.contains("arc-mirror-flip");
    out.arcHopInPlace = statement.flags.contains("arc-hop-in-place");
}

// The settings that name an object of the effect (resolved when the prefab is built), by setting.
constexpr std::array<std::pair<const char*, eng::Ref<eng::GameObject> EffectTrackSettings::*>, 5>
    kObjectSettings{{
        {"move-object", &EffectTrackSettings::moveObject},
        {"path-follow", &EffectTrackSettings::pathFollowObject},
        {"create-object", &EffectTrackSettings::createObj},
        {"follow-prefab", &EffectTrackSettings::followCreatePrefab},
        {"follow-existing", &EffectTrackSettings::followExisting},
    }};
// The multi-unit path entries a file may give (path-entry-0 to path-entry-7).
constexpr std::int32_t kFilePathEntries = 8;

// Reads x,y for a setting or fails under its key; the object mover's points and offsets go through
// it.
eng::Vector2 Point(const LineReader& reader, const std::string& key, const std::string& text) {
    const std::vector<float> values = reader.Floats(key, text, ',');
    if (values.size() != 2)
        reader.Fail(fmt::format("{} needs two numbers x,y", key));
    return {values[0], values[1]};
}

// A path entry: start mode, end mode (0 to 4), start x,y, end x,y, start offset x,y, end offset x,y,
// duration and delay; its curves are straight.
EffectPathEntry PathEntry(const LineReader& reader, const std::string& key, const std::string& text) {
    // The entry is one flat list. `0,1,0,0,5,2,0,0,0,1,0.5,0.1` means start mode 0, end mode 1,
    // from (0,0) to (5,2), no start offset, an end offset of (0,1), duration 0.5 and delay 0.1.
    const std::vector<float> values = reader.Floats(key, text, ',');
    if (values.size() != 12)
        reader.Fail(fmt::format("{} needs twelve numbers: two modes, four points, duration and delay", key));
    EffectPathEntry entry;
    for (const auto& [index, mode] : {std::pair{0, &entry.startMode}, std::pair{1, &entry.endMode}}) {
        const float value = values[static_cast<std::size_t>(index)];
        // The modes come as floats with the rest of the list, so being whole is tested by going to
        // an integer and back: 2.5 becomes 2, which is not equal to 2.5, and fails.
        if (value != static_cast<float>(static_cast<std::int32_t>(value)) || value < 0.0f || value > 4.0f)
            reader.Fail(fmt::format("{}: mode {} is not one of 0 to 4", key, value));
        *mode = static_cast<std::int32_t>(value);
    }
    entry.startPoint = {values[2], values[3]};
    entry.endPoint = {values[4], values[5]};
    entry.startOffset = {values[6], values[7]};
    entry.endOffset = {values[8], values[9]};
    entry.duration = values[10];
    entry.delay = values[11];
    return entry;
}

// The values the object mover, the multi-unit paths, the orbit, the jump and the object, sprite, motion and
// signal players read.
void ReadObjectPlayerSettings(const LineReader& reader, const Statement& statement,
                              EffectTrackSettings& out) {
    // The order of the steps matters in one place: the whole-number table further down must be
    // read before the path entries, as they are checked against the path count it fills.
    const auto value = [&statement](const char* key) { return SettingOf(statement, key); };
    for (const auto& [key, curve] :
         {std::pair{"move-curve-x", &out.moveCurveX}, std::pair{"move-curve-y", &out.moveCurveY},
          std::pair{"orbit-curve-x", &out.orbitCurveX}, std::pair{"orbit-curve-y", &out.orbitCurveY},
          std::pair{"jump-curve-ax", &out.jumpCurveAX}, std::pair{"jump-curve-ay", &out.jumpCurveAY},
          std::pair{"jump-curve-bx", &out.jumpCurveBX}, std::pair{"jump-curve-by", &out.jumpCurveBY}})
        if (const std::string* text = value(key))
            *curve = reader.Curve(*text);
    for (const auto& [key, point] :
         {std::pair{"move-start", &out.moveStartPoint}, std::pair{"move-end", &out.moveEndPoint},
          std::pair{"move-start-offset", &out.moveStartOffset},
          std::pair{"move-end-offset", &out.moveEndOffset}})
        if (const std::string* text = value(key))
            *point = Point(reader, key, *text);
    // Offsets, rotations and scales alike need all three components.
    for (const auto& [key, vector] :
         {std::pair{"create-offset", &out.createOffset}, std::pair{"create-rotation", &out.createRotation},
          std::pair{"create-scale", &out.createScale}, std::pair{"follow-offset", &out.followOffset},
          std::pair{"follow-rotation", &out.followRotation}, std::pair{"follow-scale", &out.followScale}})
        if (const std::string* text = value(key))
            *vector = reader.Vector(key, *text);
    ReadFloats(reader, statement,
               {{"orbit-duration", &out.orbitDuration},
                {"orbit-speed", &out.orbitSpeed},
                {"jump-duration-a", &out.jumpDurationA},
                {"jump-duration-b", &out.jumpDurationB},
                {"jump-wait", &out.jumpWait},
                {"follow-frame-time", &out.followFrameTime}});
    constexpr std::int32_t kLastAnchor = 11;
    constexpr std::int32_t kLastMotion = 64;
    constexpr std::int32_t kLargest = 1000000;
    // One row of the whole-number table: the setting's key, the field it fills and the range
    // allowed, with min and max both included. A new whole-number setting is one more row, plus
    // its key in ReadTrack's list.
    struct Whole {
        const char* key;
        std::int32_t* out;
        std::int32_t min;
        std::int32_t max;
    };
    for (const Whole& whole :
         {Whole{"move-start-anchor", &out.moveStartAnchorCode, 0, kLastAnchor},
          Whole{"move-end-anchor", &out.moveEndAnchorCode, 0, kLastAnchor},
          Whole{"move-start-mode", &out.moveStartMode, 0, 1}, Whole{"move-end-mode", &out.moveEndMode, 0, 1},
          Whole{"path-count", &out.pathCount, 0, kFilePathEntries},
          Whole{"orbit-anchor", &out.orbitAnchorCode, 0, kLastAnchor},
          Whole{"follow-mode", &out.followMode, 0, 2},
          Whole{"follow-anchor", &out.followAnchorCode, 0, kLastAnchor},
          Whole{"motion", &out.motionId, 0, kLastMotion},
          Whole{"end-motion", &out.endMotionId, 0, kLastMotion},
          Whole{"sprite-index", &out.spriteIndex, 0, kLargest},
          Whole{"actor-sprite-index", &out.actorSpriteIndex, 0, kLargest},
          Whole{"behaviour-value", &out.behaviourValue, 0, 255}})
        if (const std::string* text = value(whole.key))
            *whole.out = reader.Int(whole.key, *text, whole.min, whole.max);
    // Goes by index, not by the order on the line, so entries may be written in any order. With
    // none given the list of entries isn't touched.
    for (std::int32_t index = 0; index < kFilePathEntries; ++index) {
        const std::string key = fmt::format("path-entry-{}", index);
        const std::string* text = value(key.c_str());
        if (text == nullptr)
            continue;
        // Indices start at 0, so `path-count=2` allows path-entry-0 and path-entry-1 and refuses
        // path-entry-2. The count may stand behind the entries on the line, as it has been read by
        // now.
        if (index >= out.pathCount)
            reader.Fail(fmt::format("{} lies beyond path-count {}", key, out.pathCount));
        // Grows the list just far enough for this index. If path-entry-3 is the only one given,
        // the list has four entries and the first three hold default values.
        if (out.pathEntries.size() <= static_cast<std::size_t>(index))
            out.pathEntries.resize(static_cast<std::size_t>(index) + 1);
        out.pathEntries[static_cast<std::size_t>(index)] = PathEntry(reader, key, *text);
    }
    if (const std::string* text = value("path-anchors")) {
        // A list of any length, read as floats and put through the same whole-number test as the
        // modes of a path entry; `3,5` adds the codes 3 and 5 in that order.
        for (const float code : reader.Floats("path-anchors", *text, ',')) {
            if (code != static_cast<float>(static_cast<std::int32_t>(code)) || code < 0.0f ||
                code > static_cast<float>(kLastAnchor))
                reader.Fail(fmt::format("path-anchors: {} is no anchor code 0 to {}", code, kLastAnchor));
            out.pathAnchorCodes.push_back(static_cast<std::int32_t>(code));
        }
    }
    out.moveFaceEnd = statement.flags.contains("move-face-end");
    out.followFlag = statement.flags.contains("follow-flag");
    out.behaviourFlag = statement.flags.contains("behaviour-flag");
}

// Makes the description of one track from its line: the known keys are checked first, then the
// common settings are read, then those of the player groups. References to other objects stay
// names here, because the objects don't exist until Build and may stand further down in the file.
EffectPrefabFile::Track ReadTrack(const LineReader& reader, const Statement& statement) {
    // clang-format off
    reader.CheckKnown(statement,
                      {"kind", "start", "duration", "target", "object", "command", "curve",
                       "flash-color", "flash-shade", "flash-switch", "flash-level", "highlight-color", "tint-color",
                       "gradient", "fade-actor", "mosaic-cell", "float-scale", "sprite-vector", "dissolve-curve",
                       "split-factor", "split-ratio", "param-int", "param-float", "offset", "offset-end",
                       "offset-curve-x", "offset-curve-y", "offset-mode", "offset-object", "depth-offset", "rotation",
                       "image-cap", "image-spacing", "image-time-limit", "image-fade", "image-lifetime", "image-alpha",
                       "pair-a", "pair-b", "edge-duration", "edge-margins", "stepped-peak", "stepped-value",
                       "switch-delay", "switch-on-time", "se-id",
                       "arc-curve-x", "arc-curve-y", "arc-start-mode", "arc-end-mode", "arc-start", "arc-end",
                       "arc-start-offset", "arc-end-offset", "arc-anchor", "arc-scale", "arc-height",
                       "point-curve-x", "point-curve-y", "point-start-mode", "point-end-mode", "point-start",
                       "point-end", "point-start-offset", "point-end-offset", "point-anchor", "point-scale",
                       "move-curve-x", "move-curve-y", "move-object", "move-start-anchor", "move-end-anchor",
                       "move-start-mode", "move-end-mode", "move-start", "move-end", "move-start-offset",
                       "move-end-offset", "path-count", "path-follow", "path-anchors", "path-entry-0", "path-entry-1",
                       "path-entry-2", "path-entry-3", "path-entry-4", "path-entry-5", "path-entry-6", "path-entry-7",
                       "orbit-curve-x", "orbit-curve-y", "orbit-duration", "orbit-speed", "orbit-anchor",
                       "jump-curve-ax", "jump-curve-ay", "jump-curve-bx", "jump-curve-by", "jump-duration-a",
                       "jump-duration-b", "jump-wait", "create-object", "create-offset", "create-rotation",
                       "create-scale", "follow-mode", "follow-prefab", "follow-existing", "follow-anchor",
                       "follow-frame-time", "follow-offset", "follow-rotation", "follow-scale", "motion", "end-motion",
                       "sprite-index", "actor-sprite-index", "behaviour-value"},
                      {"loop", "skippable", "keep", "manual", "at-once", "mirror-target", "command-option",
                       "keeps-facing", "holds-object", "fade-reverse", "gradient-half", "offset-relative",
                       "offset-local", "stepped-fade", "arc-no-fall", "arc-mirror-flip", "arc-hop-in-place",
                       "move-face-end", "follow-flag", "behaviour-flag"});
    // clang-format on
    EffectPrefabFile::Track track;
    // Tracks have no name of their own; the second word says which object carries the track, so
    // several tracks may share it.
    track.object = statement.name;
    const auto& settings = statement.settings;
    // The kind is the one setting a track can't do without. Its text is looked up as a name first,
    // and only a text the table lacks is read as a number, from 0 to kKindCount - 1. A misspelt
    // name is thus reported as being no whole number.
    const auto kind = settings.find("kind");
    if (kind == settings.end())
        reader.Fail("a track needs its kind");
    // A kind is its number or its name in the player kinds' table.
    if (const auto named = EffectPlayerKinds::Find(kind->second))
        track.kind = *named;
    else
        track.kind = reader.Int("kind", kind->second, 0, EffectTrack::kKindCount - 1);
    // An alias for the settings inside the track, so everything the readers write ends up in the
    // returned description.
    EffectTrackSettings& out = track.settings;
    if (const auto found = settings.find("start"); found != settings.end())
        out.startTime = reader.Float("start", found->second);
    if (const auto found = settings.find("duration"); found != settings.end())
        out.duration = reader.Float("duration", found->second);
    if (const auto found = settings.find("target"); found != settings.end())
        out.targetKind = reader.Int("target", found->second, 0, 3);
    // Kept as a name; Parse checks it once all objects are known and Build turns it into the
    // reference.
    if (const auto found = settings.find("object"); found != settings.end())
        track.targetName = found->second;
    // Taken over as text without a check. It is a single word, since the line was cut at
    // whitespace.
    if (const auto found = settings.find("command"); found != settings.end())
        out.command = found->second;
    if (const auto found = settings.find("curve"); found != settings.end())
        out.timeCurve = reader.Curve(found->second);
    // All five readers run for each kind; they fill separate fields of the same settings.
    ReadMaterialSettings(reader, statement, out);
    ReadOffsetSettings(reader, statement, out);
    ReadImageAndSwitchSettings(reader, statement, out);
    ReadPathSettings(reader, statement, out);
    ReadObjectPlayerSettings(reader, statement, out);
    // The popup opens with a pattern of the popup controller's table and a jitter interval.
    if (track.kind == EffectPlayerKinds::kPopup) {
        // The number of patterns comes from the table itself, so the range follows when patterns
        // are added or removed. The check has to come after the offset settings, which is where
        // param-int and param-float are read.
        constexpr auto kPatterns = static_cast<std::int32_t>(ShakeController::kPatterns.size());
        // Applies also when the line gives no param-int; the field's starting value must then be a
        // valid pattern. With n patterns the last one allowed is n - 1.
        if (out.paramInt < 0 || out.paramInt >= kPatterns)
            reader.Fail(fmt::format("a popup track's param-int {} is no popup pattern 0 to {}", out.paramInt,
                                    kPatterns - 1));
        if (out.paramFloat < 0.0f)
            reader.Fail(fmt::format("a popup track's param-float {} is a negative interval", out.paramFloat));
    }
    if (const auto found = settings.find("offset-object"); found != settings.end())
        track.offsetName = found->second;
    // Stores the name under the setting's key. Build walks the same table to find the member for
    // that key, so an entry added to the table is handled in both places.
    for (const auto& [key, member] : kObjectSettings)
        if (const auto found = settings.find(key); found != settings.end())
            track.objectNames[key] = found->second;
    const auto& flags = statement.flags;
    // These too are written whether given or not, so a track without `loop` gets false.
    out.loop = flags.contains("loop");
    out.skippable = flags.contains("skippable");
    out.keepAtEnd = flags.contains("keep");
    out.manualTime = flags.contains("manual");
    out.startAtOnce = flags.contains("at-once");
    out.mirrorTarget = flags.contains("mirror-target");
    out.commandOption = flags.contains("command-option");
    out.keepsFacing = flags.contains("keeps-facing");
    out.holdsObject = flags.contains("holds-object");
    return track;
}

}  // namespace

// Reads the whole text and returns its description, or throws at the first error, so no partial
// result gets out. The effect line is optional and may stand anywhere, but at most once. Objects
// must come before their children and before the tracks put on them, which lets Build create them
// in file order without sorting.
EffectPrefabFile::Description EffectPrefabFile::Parse(std::string_view text, const std::string& file) {
    Description description;
    description.file = file;
    bool rootSeen = false;
    // The names of the objects read so far. Inside the loop, being in it means being declared
    // earlier; after the loop, it means being declared at all.
    std::set<std::string> names;
    std::size_t number = 0;
    std::size_t begin = 0;
    // The bound includes the size itself, so empty text and the stretch behind a final newline
    // count as one empty line, which is skipped.
    while (begin <= text.size()) {
        const std::size_t end = text.find('\n', begin);
        std::string_view line = text.substr(begin, end == std::string_view::npos ? end : end - begin);
        // At the last line begin moves past the size, which ends the loop; setting it to the size
        // alone would read an empty line forever.
        begin = end == std::string_view::npos ? text.size() + 1 : end + 1;
        // Counted before blank and comment lines are skipped, so that the numbers in messages
        // match the file as seen in an editor.
        ++number;
        // Drops the '\r' of a Windows line ending; a line holding nothing else then counts as
        // empty.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // Indentation is allowed, and a '#' makes a comment only as the first character that isn't
        // a space or tab.
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos || line[first] == '#')
            continue;
        const LineReader reader(file, number);
        // For a line of one word, find_first_of gives npos and the length is far too large; substr
        // cuts it to the end of the line.
        const std::string keyword(line.substr(first, line.find_first_of(" \t", first) - first));
        if (keyword == "effect") {
            if (rootSeen)
                reader.Fail("the effect line is given twice");
            rootSeen = true;
            // Split without a name, as the word after `effect` is already a flag.
            const Statement statement = reader.Split(line, false);
            reader.CheckKnown(statement, {}, {"reverse", "replace-anchor"});
            description.reverse = statement.flags.contains("reverse");
            description.replaceAnchor = statement.flags.contains("replace-anchor");
        } else if (keyword == "object") {
            Object object = ReadObject(reader, reader.Split(line, true));
            object.line = number;
            // Comes before the object's own name is added, so an object that names itself as its
            // parent fails here. An empty parent means the prefab's root.
            if (!object.parent.empty() && !names.contains(object.parent))
                reader.Fail(fmt::format("parent '{}' is no earlier object", object.parent));
            // insert reports whether the name was new. Names have to be unique since parents,
            // tracks and Build's map all find objects by them.
            if (!names.insert(object.name).second)
                reader.Fail(fmt::format("object '{}' is named twice", object.name));
            description.objects.push_back(std::move(object));
        } else if (keyword == "track") {
            Track track = ReadTrack(reader, reader.Split(line, true));
            track.line = number;
            // The carrier of a track must be declared above it, unlike the objects its settings
            // name, which are checked after the loop.
            if (!names.contains(track.object))
                reader.Fail(fmt::format("'{}' is no earlier object", track.object));
            description.tracks.push_back(std::move(track));
        } else {
            reader.Fail(fmt::format("'{}' is neither effect, object nor track", keyword));
        }
    }
    // A track's target object may be named after the track.
    for (const Track& track : description.tracks) {
        // The loop's readers are gone by now, so a new one is made from the line number stored in
        // the track, and the message still points at the right place.
        if (!track.targetName.empty() && !names.contains(track.targetName))
            LineReader(file, track.line)
                .Fail(fmt::format("target object '{}' is no object", track.targetName));
        if (!track.offsetName.empty() && !names.contains(track.offsetName))
            LineReader(file, track.line)
                .Fail(fmt::format("offset object '{}' is no object", track.offsetName));
        // Covers the settings of the object table, such as move-object; the key goes into the
        // message because one track may name several objects.
        for (const auto& [key, name] : track.objectNames)
            if (!names.contains(name))
                LineReader(file, track.line).Fail(fmt::format("{} '{}' is no object", key, name));
    }
    return description;
}

// Creates the components and objects under root in two passes, objects first and tracks second. It
// relies on the order and the names Parse has checked: a description with an unknown name would
// make built.at throw std::out_of_range. The description isn't changed, so it can be built from
// again and again.
void EffectPrefabFile::Build(const Description& description, eng::GameObject* root,
                             const SpriteSource& sprites) {
    auto* effectRoot = root->AddComponent<EffectRoot>();
    effectRoot->reverse = description.reverse;
    effectRoot->replaceAnchor = description.replaceAnchor;
    // The objects made in this run, by name. It serves only to resolve names and goes away with
    // the call.
    std::map<std::string, eng::GameObject*> built;
    for (const Object& object : description.objects) {
        eng::GameObject* made = eng::GameObject::Create(object.name);
        // The parent is already in the map, because Parse accepts only parents declared earlier.
        eng::GameObject* parent = object.parent.empty() ? root : built.at(object.parent);
        // The parent is set before the local position and scale, so the file's values are the last
        // ones written and count relative to that parent.
        made->transform()->SetParent(parent->transform(), false);
        made->transform()->set_localPosition(object.position);
        made->transform()->set_localScale(object.scale);
        // Objects without an info setting get no such component, which keeps "nothing given" apart
        // from "given with the default values".
        if (object.hasInfo) {
            auto* info = made->AddComponent<EffectObjectInfo>();
            info->targetKind = object.side;
            info->layerKind = object.layout;
            info->anchorKind = object.anchor;
            info->startTime = object.start;
            info->hitTime = object.hit;
            info->removedWithoutFacing = object.withoutFacing;
        }
        if (!object.weaponSprites.empty()) {
            // The weapon part draws on a renderer of its own object.
            auto* renderer = made->AddComponent<eng::SpriteRenderer>();
            // Comes after the renderer, since it is handed a reference to it.
            auto* weapon = made->AddComponent<EffectWeaponSprite>();
            weapon->renderer = eng::Ref<eng::SpriteRenderer>(renderer);
            // Adds one entry for each address, in file order. Without a sprite source the entries
            // are null, but their number and positions stay the same.
            for (const std::string& address : object.weaponSprites)
                weapon->sprites.emplace_back(sprites ? sprites(address) : nullptr);
        }
        if (object.holder)
            made->AddComponent<EffectPrefabHolder>();
        built[object.name] = made;
    }
    // Waits until all objects are made, as a track may refer to one that is declared below it.
    for (const Track& track : description.tracks) {
        auto* made = built.at(track.object)->AddComponent<EffectTrack>();
        made->kind = track.kind;
        // Copies the settings whole, so each built track has its own. The object references are
        // filled in afterwards; copying later would overwrite them.
        made->settings = track.settings;
        if (!track.targetName.empty())
            made->settings.targetObject = built.at(track.targetName);
        if (!track.offsetName.empty())
            made->settings.offsetObject = built.at(track.offsetName);
        // Goes through the table of object settings and sets just the members whose key the track
        // gave; the others stay as copied.
        for (const auto& [key, member] : kObjectSettings)
            if (const auto found = track.objectNames.find(key); found != track.objectNames.end())
                made->settings.*member = built.at(found->second);
    }
}

// Makes the effect at this address available in the catalog. Each check that can fail comes before
// the registration, so after an exception the address is still free and a later call starts
// afresh.
void EffectPrefabFile::Register(const eng::AssetStore& store, const std::string& address) {
    // An address already in the catalog is left alone, and its file isn't read again.
    if (eng::PrefabCatalog::Contains(address))
        return;
    // The catalog knows the effect by the plain address, while the store's file has the extension
    // added; the messages use the file's address.
    const std::string fileAddress = address + kExtension;
    const std::optional<std::string> text = eng::ReadStoreFileText(store, fileAddress);
    if (!text)
        throw FileNotFoundException(fmt::format("no effect file {}", fileAddress));
    // Shared because the build function outlives this call: its copy of the pointer keeps the
    // description alive for as long as the catalog holds the function. Being const, it reads the
    // same in each build.
    auto description = std::make_shared<const Description>(Parse(*text, fileAddress));
    // Every weapon sprite the file names must be there; the prefab's builds load them from the store.
    for (const Object& object : description->objects)
        for (const std::string& sprite : object.weaponSprites)
            if (!store.Exists(sprite + eng::AssetStore::kSpriteExtension))
                throw FileNotFoundException(fmt::format("{}:{}: no weapon sprite {}{}", fileAddress,
                                                        object.line, sprite,
                                                        eng::AssetStore::kSpriteExtension));
    // The function captures the description but not the store, so the store reference has to last
    // only for this call. Sprites are loaded through the engine that is current when a build runs;
    // with no engine there, the sprites are null and the objects are built all the same.
    eng::PrefabCatalog::Register(address, [description](eng::GameObject* root) {
        Build(*description, root, [](const std::string& sprite) {
            return eng::Engine::CurrentOrNull() == nullptr
                       ? nullptr
                       : eng::Engine::Current().assets().LoadSprite(sprite);
        });
    });
}

}  // namespace game
