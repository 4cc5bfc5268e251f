// The whole road's stage list (a script with the line `stages lantern-road`) and the detectors of its own
// stages; the stages it shares with the playthrough keep their rows and detectors.
#include <algorithm>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "game/app/Playthrough.h"
#include "game/data/master/UserSettings.h"
#include "game/event/manager/EventManager.h"
#include "game/state/owned/EquipRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/ParamRules.h"
#include "game/state/owned/ParameterKind.h"
#include "game/state/party/CharacterEquipment.h"
#include "game/state/save/OptionsFile.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/messages/FixedText.h"

namespace game {

namespace {

// A stage of the playthrough's twelve, as the road plays it too.
const PlaythroughStage& SharedStage(std::string_view name) {
    return PlaythroughStage::All()[PlaythroughStage::Find(name).value()];
}

// The weapon slot (the first hand), which the equipment stage waits to see change.
constexpr std::int32_t kWeaponSlot = 1;

// The slot's caption ("Right Hand"), or "slot N" where the messages name none.
std::string SlotName(std::int32_t slot) {
    const std::string key = EquipRules::GetSlotTypeNameKey(slot);
    std::string text = key.empty() ? std::string() : FixedText::OfKey(key);
    return text.empty() || text == key ? fmt::format("slot {}", slot) : text;
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::RoadStages() {
    // In the order they are played; a later stage is one more row and its detector. The limits leave room
    // for the stage's own work and the input that leads to it, several times over.
    static const std::vector<RoadStage> stages = {
        {SharedStage("boot"), &Playthrough::Booted},
        {SharedStage("title"), &Playthrough::TitleShown},
        {SharedStage("new-game"), &Playthrough::NewGameEntered},
        {SharedStage("opening"), &Playthrough::OpeningPartyFormed},
        {{"inn", "the inn", "the inn's keeper's event to end with its price paid", 2400},
         &Playthrough::InnRested},
        {{"shop", "the shop", "the shop's keeper's event to end", 3600}, &Playthrough::ShopVisited},
        {{"equipment", "the equipment", "a member's weapon slot to take another weapon", 3600},
         &Playthrough::EquipmentChanged},
        {{"options", "the options", "the message speed or a key binding to change and the menu to close",
          3600},
         &Playthrough::OptionsChanged},
        {SharedStage("elder"), &Playthrough::JourneyFlagSet},
        {SharedStage("mistwood"), &Playthrough::RoadEntered},
        {SharedStage("battle"), &Playthrough::BattleWon},
    };
    return stages;
}

std::string Playthrough::DescribeRest(const std::vector<Member>& party) const {
    std::vector<std::string> members;
    bool wasFull = true;
    for (const Member& member : party) {
        const auto before = std::find_if(partyBefore_.begin(), partyBefore_.end(),
                                         [&](const Member& was) { return was.name == member.name; });
        const Member& was = before != partyBefore_.end() ? *before : member;
        wasFull = wasFull && was.hp == was.maxHp && was.mp == was.maxMp;
        members.push_back(fmt::format("{} {} -> {}/{} HP, {} -> {}/{} MP", member.name, was.hp, member.hp,
                                      member.maxHp, was.mp, member.mp, member.maxMp));
    }
    return fmt::format("{}{}", Joined(members), wasFull ? " (the party was full before the rest)" : "");
}

std::optional<std::string> Playthrough::InnRested() {
    // The event may end without a rest (the price refused, or too little money): the stage waits for the
    // rest that is paid for, once the event that took the price has ended.
    const bool idle = !EventManager::HasInstance() || !EventManager::Instance()->IsRunning();
    if (!idle || !Seen(fmt::format("Event '{}' ended", kInnEvent)))
        return std::nullopt;
    const std::int32_t money = UserDataManager::Instance().GetMoney();
    if (money >= moneyBefore_)
        return std::nullopt;
    const std::vector<Member> party = Party();
    for (const Member& member : party)
        if (member.hp != member.maxHp || member.mp != member.maxMp) {
            Stop(fmt::format("failed: the rest was paid for, but {} has {}/{} HP and {}/{} MP", member.name,
                             member.hp, member.maxHp, member.mp, member.maxMp));
            return std::nullopt;
        }
    return fmt::format("a night's rest for {}: money {} -> {}; HP and MP: {}", moneyBefore_ - money,
                       moneyBefore_, money, DescribeRest(party));
}

std::optional<std::string> Playthrough::ShopVisited() {
    const bool idle = !EventManager::HasInstance() || !EventManager::Instance()->IsRunning();
    if (!idle || !Seen(fmt::format("Event '{}' ended", kShopEvent)))
        return std::nullopt;
    // The shop's own lines of the visit: what it offered, then each deal with the money after it, so that
    // each deal's price is the money it moved.
    static const std::regex opened(R"(Shop: '(.+)' opened, shop type (\d+), (\d+) goods, money (-?\d+))");
    static const std::regex deal(R"(Shop: (bought|sold) (\d+) x (.+), money (-?\d+))");
    std::string shop = "the shop";
    std::vector<std::string> deals;
    std::int32_t money = moneyBefore_;
    for (const auto& [frame, line] : lines_) {
        if (frame < stageFrame_)
            continue;
        std::smatch match;
        if (std::regex_search(line, match, opened)) {
            shop =
                fmt::format("'{}' (shop type {}, {} goods)", match[1].str(), match[2].str(), match[3].str());
            money = std::stoi(match[4].str());
        } else if (std::regex_search(line, match, deal)) {
            const std::int32_t after = std::stoi(match[4].str());
            deals.push_back(fmt::format("{} {} x {} for {}", match[1].str(), match[2].str(), match[3].str(),
                                        after > money ? after - money : money - after));
            money = after;
        }
    }
    const std::int32_t now = UserDataManager::Instance().GetMoney();
    if (now != money) {
        Stop(fmt::format("failed: the shop's last deal left money {}, the game holds {}", money, now));
        return std::nullopt;
    }
    const std::vector<std::string> changed = ItemChanges(Items());
    return fmt::format("{}: {}; items changed: {}; money {} -> {}", shop,
                       deals.empty() ? std::string("nothing bought or sold") : Joined(deals),
                       changed.empty() ? std::string("none") : Joined(changed), moneyBefore_, now);
}

std::vector<Playthrough::Gear> Playthrough::PartyGear() {
    std::vector<Gear> party;
    for (const auto& character : UserDataManager::Instance().GetPartyCharacters()) {
        if (character == nullptr)
            continue;
        Gear gear{
            character->GetName(), {}, ParamRules::GetValue(character.get(), ParameterKind::Attack, true)};
        for (std::int32_t slot = EquipRules::kFirstSlotType; slot <= EquipRules::kLastSlotType; ++slot)
            if (const OwnedItem* item = CharacterEquipment::InSlot(*character, slot)) {
                std::string name = item->GetPlainName();
                gear.slots[slot] = name.empty() ? fmt::format("item {}", item->GetItemId()) : std::move(name);
            }
        party.push_back(std::move(gear));
    }
    return party;
}

std::optional<std::string> Playthrough::EquipmentChanged() {
    const std::vector<Gear> party = PartyGear();
    for (const Gear& gear : party) {
        const auto before = std::find_if(gearBefore_.begin(), gearBefore_.end(),
                                         [&](const Gear& was) { return was.name == gear.name; });
        if (before == gearBefore_.end())
            continue;
        const auto slotText = [](const Gear& of, std::int32_t slot) {
            const auto item = of.slots.find(slot);
            return item == of.slots.end() ? std::string("empty") : item->second;
        };
        const std::string was = slotText(*before, kWeaponSlot);
        const std::string now = slotText(gear, kWeaponSlot);
        if (was == now)
            continue;
        // The other slots as they stand, so that a swap that moved a piece elsewhere shows too.
        std::vector<std::string> slots;
        for (std::int32_t slot = EquipRules::kFirstSlotType; slot <= EquipRules::kLastSlotType; ++slot)
            slots.push_back(fmt::format("{} {}", SlotName(slot), slotText(gear, slot)));
        return fmt::format(
            "{}'s {} {} -> {}; attack {} -> {} (the equipment rules' value); {}'s slots now: {}", gear.name,
            SlotName(kWeaponSlot), was, now, before->attack, gear.attack, gear.name, Joined(slots));
    }
    return std::nullopt;
}

Playthrough::OptionValues Playthrough::Options() {
    OptionValues values;
    const std::shared_ptr<UserSettings>& settings = UserDataManager::Instance().GetSettings();
    values.messageSpeed = settings != nullptr ? settings->GetMessageSpeed() : 0;
    values.bindings = OptionsFile::WriteBindings(ConfigManager::Instance().KeyBindings());
    return values;
}

bool Playthrough::MenuClosed() const {
    for (auto line = lines_.rbegin(); line != lines_.rend(); ++line) {
        if (line->second.find("Menu: closed") != std::string::npos)
            return true;
        if (line->second.find("Menu: opened") != std::string::npos)
            return false;
    }
    return true;
}

std::optional<std::string> Playthrough::OptionsChanged() {
    const OptionValues now = Options();
    if (now == optionsBefore_ || !MenuClosed())
        return std::nullopt;
    // The options file as last written or read: the bindings in use are the ones it holds when its text
    // writes them the same.
    const std::string& file = OptionsFile::Instance().GetJsonText();
    const bool fileHolds =
        !file.empty() && OptionsFile::WriteBindings(OptionsFile::ReadBindings(file)) == now.bindings;
    const std::string speed =
        now.messageSpeed == optionsBefore_.messageSpeed
            ? fmt::format("message speed {} (unchanged)", now.messageSpeed)
            : fmt::format("message speed {} -> {}", optionsBefore_.messageSpeed, now.messageSpeed);
    const std::string keys =
        now.bindings == optionsBefore_.bindings ? "the key bindings unchanged" : "the key bindings changed";
    const std::string fileText = file.empty() ? "no options file written (the default bindings in use)"
                                 : fileHolds  ? "the options file holds the bindings in use"
                                              : "the options file does not hold the bindings in use";
    return fmt::format("{} (the user record's settings, kept by a save); {}; {}", speed, keys, fileText);
}

}  // namespace game
