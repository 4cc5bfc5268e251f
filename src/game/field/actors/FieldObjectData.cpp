/*
 * Turns the raw settings of a map object into typed members: absent optionals become defaults,
 * seconds become frames and the id text becomes a list of numbers. Setup and SetIdList both go
 * through ParseIdList, and AcceptsId then reads the list they stored.
 */
#include "game/field/actors/FieldObjectData.h"

#include <cxxabi.h>
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/Errors.h"

namespace game {

// Dereferencing the record makes typeid report its dynamic class, so a derived record gives its
// own name and not the base's. A name that cannot be demangled is used raw.
std::string FieldObjectData::TypeNameOf(const FieldObjectData* record) {
    if (record == nullptr)
        return "none";
    const char* raw = typeid(*record).name();
    int status = 0;
    // The demangler returns a malloc'd buffer, so the owner must release it with std::free, not
    // delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(raw, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled != nullptr ? demangled.get() : raw;
    // Without the namespace: the records are all the game's.
    if (const auto colon = name.rfind("::"); colon != std::string::npos)
        name = name.substr(colon + 2);
    return name;
}

void FieldObjectData::Setup(const MapObjectDef& settings) {
    id = settings.objectId;
    groupValue = settings.masterId;
    kind = settings.type;
    direction = settings.directionFlags.value_or(0);
    extraValue = settings.linkId;
    pixelPosition = settings.tilePosition;
    flagA = settings.highlight;
    // For example, 1.5 seconds become 90 frames.
    durationFrames = settings.timeSeconds * 60.0f;
    size = eng::Vector2{static_cast<float>(settings.width), static_cast<float>(settings.height)};
    origin = settings.worldPosition;
    reference = settings.sourceRef;
    byteValue = settings.pinToOrigin;
    // An empty text leaves no list, which AcceptsId reads as accepting any id. A malformed text
    // throws here, before the members below are set.
    idList = ParseIdList(settings.idList);
    flagB = settings.reuseView;
    flagC = settings.cellLayerFlag.value_or(false);
    isEnabled = settings.initialSwitch.value_or(false);
    perspective = settings.perspectiveFlag;
    parked = settings.parkedFlag;
    triggerKind = settings.triggerKind;
    scriptName = settings.scriptName;
    secondScriptName = settings.secondScriptName;
    triggerDelay = settings.triggerDelay;
    layerMode = settings.layerMode;
    pickupRecordId = settings.pickupId;
    pickupAmount = settings.pickupAmount;
    mapFlagId = settings.mapFlagId;
    eventIdA = settings.eventIdA;
    eventIdB = settings.eventIdB;
    conditionValue = settings.conditionValue;
    moverTargetId = settings.valueC;
    moverLinkedId = settings.valueD;
}

bool FieldObjectData::AcceptsId(std::int32_t value) const {
    return !idList || std::find(idList->begin(), idList->end(), value) != idList->end();
}

// Parsing finishes before the assignment, which is why a throw leaves the old list in place.
void FieldObjectData::SetIdList(const std::string& text) {
    idList = ParseIdList(text);
}

// "3, 12" gives {3, 12}. An empty piece is an error, so "3,,4" and "3," both throw.
std::optional<std::vector<std::int32_t>> FieldObjectData::ParseIdList(const std::string& text) {
    if (text.empty())
        return std::nullopt;
    std::vector<std::int32_t> ids;
    std::size_t start = 0;
    while (true) {
        // Without a further comma find gives npos, which min turns into the end of the text, so
        // the last piece is read like the others.
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const char* first = text.data() + start;
        const char* last = text.data() + comma;
        // Spaces around a number are allowed, as the decimal parse of the map files allows them.
        while (first < last && *first == ' ')
            ++first;
        while (last > first && *(last - 1) == ' ')
            --last;
        std::int32_t value = 0;
        const auto [end, error] = std::from_chars(first, last, value);
        // The three checks catch a blank piece, a piece with no number or one beyond 32 bits, and
        // characters left over after the number, as in "12x". from_chars takes a minus sign but no
        // plus sign.
        if (first == last || error != std::errc() || end != last)
            throw eng::FormatException("The id list '" + text + "' is not a comma-separated list of numbers");
        ids.push_back(value);
        if (comma == text.size())
            break;
        start = comma + 1;
    }
    return ids;
}

}  // namespace game
