/*
 * Ties a map object's custom property names to its fields and resolves its master id to a text
 * key. The lookup goes through the functions installed in MapObjectMasterSeams, so masterId has to
 * be set, and the master data installed, before either name getter is called. Nothing is cached
 * here: each getter call asks the seam again.
 */
#include "game/core/mapfile/MapObjectDef.h"

#include "engine/core/Errors.h"
#include "game/core/mapfile/MapObjectMasterSeams.h"

namespace game {

const PropertyTable<MapObjectDef>& MapObjectDef::Properties() {
    using D = MapObjectDef;
    // Left out are the fields only code can fill: tilePosition, worldPosition, polygon, polyline
    // and the three object references. A property with one of those names has no entry to match.
    static const PropertyTable<D> table = [] {
        PropertyTable<D> t;
        // objectId is in the table, so a property of that name can replace the id given to the
        // constructor.
        t.Add("objectId", &D::objectId).Add("type", &D::type).Add("directionFlags", &D::directionFlags);
        // Optional fields such as this one stay without a value until a property sets them, which
        // lets a reader tell an absent property from an explicit 0 or false.
        t.Add("optionalValue", &D::optionalValue).Add("kindMasterId", &D::kindMasterId);
        t.Add("masterId", &D::masterId).Add("linkId", &D::linkId).Add("nameValue", &D::nameValue);
        t.Add("cellValue", &D::cellValue).Add("initialSwitch", &D::initialSwitch);
        t.Add("initialNumber", &D::initialNumber).Add("reuseView", &D::reuseView);
        t.Add("highlight", &D::highlight).Add("pinToOrigin", &D::pinToOrigin);
        t.Add("cellLayerFlag", &D::cellLayerFlag).Add("baseIdList", &D::baseIdList);
        t.Add("flagPairA", &D::flagPairA).Add("flagPairB", &D::flagPairB);
        t.Add("enabledA", &D::enabledA).Add("enabledB", &D::enabledB).Add("enabledC", &D::enabledC);
        t.Add("enabledD", &D::enabledD).Add("enabledE", &D::enabledE).Add("enabledF", &D::enabledF);
        t.Add("copyA", &D::copyA).Add("copyB", &D::copyB).Add("copyC", &D::copyC).Add("copyD", &D::copyD);
        // width, height, mapTextA and mapTextB can be set by property, yet the decoder writes them
        // too, so whichever runs last decides.
        t.Add("copyE", &D::copyE).Add("copyF", &D::copyF).Add("width", &D::width).Add("height", &D::height);
        t.Add("mapTextA", &D::mapTextA).Add("mapTextB", &D::mapTextB).Add("timeSeconds", &D::timeSeconds);
        t.Add("objectIndex", &D::objectIndex).Add("textA", &D::textA).Add("idList", &D::idList);
        t.Add("limitA", &D::limitA).Add("limitB", &D::limitB);
        t.Add("speedKind", &D::speedKind).Add("stepCount", &D::stepCount);
        t.Add("movementKind", &D::movementKind).Add("moveAreaId", &D::moveAreaId);
        t.Add("speedLevel", &D::speedLevel).Add("moveInterval", &D::moveInterval);
        t.Add("anchorObjectId", &D::anchorObjectId);
        t.Add("stepsPerMove", &D::stepsPerMove).Add("turnBack", &D::turnBack).Add("stepping", &D::stepping);
        t.Add("fixedFacing", &D::fixedFacing).Add("alwaysActive", &D::alwaysActive);
        t.Add("givesWay", &D::givesWay).Add("randomStart", &D::randomStart);
        t.Add("countValue", &D::countValue).Add("valueA", &D::valueA).Add("valueB", &D::valueB);
        t.Add("valueC", &D::valueC).Add("valueD", &D::valueD).Add("targetMapId", &D::targetMapId);
        t.Add("entryPoint", &D::entryPoint)
            .Add("linkAction", &D::linkAction)
            .Add("modeValue", &D::modeValue)
            .Add("activeFlag", &D::activeFlag);
        t.Add("turnFlag", &D::turnFlag).Add("visibleFlag", &D::visibleFlag).Add("fixedFlag", &D::fixedFlag);
        t.Add("talkFlag", &D::talkFlag).Add("lockFlag", &D::lockFlag).Add("variantFlag", &D::variantFlag);
        t.Add("drawFlag", &D::drawFlag).Add("markFlag", &D::markFlag).Add("eventFlag", &D::eventFlag);
        t.Add("perspectiveFlag", &D::perspectiveFlag).Add("parkedFlag", &D::parkedFlag);
        t.Add("touchable", &D::touchable)
            .Add("touchableAgain", &D::touchableAgain)
            .Add("contact", &D::contact);
        t.Add("textB", &D::textB).Add("textC", &D::textC).Add("textD", &D::textD);
        t.Add("triggerKind", &D::triggerKind).Add("scriptName", &D::scriptName);
        t.Add("secondScriptName", &D::secondScriptName).Add("triggerDelay", &D::triggerDelay);
        t.Add("layerMode", &D::layerMode).Add("openFlag", &D::openFlag);
        t.Add("pickupId", &D::pickupId).Add("pickupAmount", &D::pickupAmount).Add("mapFlagId", &D::mapFlagId);
        t.Add("eventIdA", &D::eventIdA)
            .Add("eventIdB", &D::eventIdB)
            .Add("conditionValue", &D::conditionValue);
        t.Add("slice1", &D::slice1).Add("slice2", &D::slice2).Add("slice3", &D::slice3);
        t.Add("slice4", &D::slice4).Add("slice5", &D::slice5).Add("slice6", &D::slice6);
        return t;
    }();
    return table;
}

// Runs the seam's current lookup on masterId and hands the text over through name. With the
// default seam no id is found, so every call throws.
void MapObjectDef::GetMasterNameOnly(std::string& name) const {
    std::optional<std::string> text = MapObjectMasterSeams::Current().findMasterText(masterId);
    // The check comes before name is touched, so a failed lookup leaves the caller's string as it
    // was. Object 12 with master id 7 reports "map object 12: no master record 7". A record whose
    // text is empty is not a failure and gives an empty name.
    if (!text)
        throw eng::KeyNotFoundException("map object " + std::to_string(objectId) + ": no master record " +
                                        std::to_string(masterId));
    name = std::move(*text);
}

// Does a single lookup through GetMasterNameOnly and derives the second string from the first, so
// the two cannot come from different records.
void MapObjectDef::GetMasterName(std::string& name, std::string& lowerName) const {
    // Looking up into a local keeps both outputs unchanged when the lookup throws.
    std::string found;
    GetMasterNameOnly(found);
    lowerName = found;
    // Only the bytes A to Z change, whatever the locale: "Gate_01" becomes "gate_01". Bytes of
    // multi-byte UTF-8 characters lie outside that range and pass through intact.
    for (char& c : lowerName)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    // The move comes last because it empties the source that lowerName was copied from.
    name = std::move(found);
}

}  // namespace game
