#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/app/PlaythroughStage.h"
#include "game/app/SaveRoundTrip.h"

namespace eng {
class EngineHost;
}

namespace game {

class BattleCommandWindow;
enum class TargetMode : std::int32_t;
class BattleUnit;
class CutsceneHost;
class IdBehaviourBase;
class MapObjectComponent;
class MemberCategoryScreen;
class MemberCommandScreen;
class OpeningSceneDemo;
class SaveFolderSnapshot;
struct SaveSlotRecord;
namespace options {
class MenuOptionsScreen;
}
namespace lists {
class BattleCommandMenu;
class BattleTargetSelector;
}  // namespace lists
namespace items {
class ItemMenuController;
}

// The host's side of the sample game's scripted playthrough. The game is played only through the input
// script; after every frame the host runs, the playthrough looks at the game (its state and its own log
// lines) for the stage it waits for, writes one line with the stage's facts when it comes, and sets the
// stage's mark in the running input script, so that the script's lines counted from it become due. Each
// stage has a frame limit counted from the stage before it: when it passes, the run stops and says what it
// waited for. The playthrough ends with the last stage its input script plays.
//
// Until the field starts the new game's opening scene by itself, the playthrough runs the data folder's
// `opening` event once the field has had a moment to start it (OpeningSceneDemo).
//
// A script plays one stage list: the twelve of PlaythroughStage::All() (kDefaultStages), or the list its
// `stages` line names, such as the whole road's (kRoadStages, the rows of RoadStages()) and its touch
// stretch's (kTouchRoadStages, TouchRoadStages()).
class Playthrough {
public:
    // The mark set on the frame the first start-up notice shows (during the boot stage), so a script can
    // skip it; it is no stage.
    static constexpr const char* kNoticeMark = "notice";

    enum class State { Playing, Finished, Stopped };

    // Frames the field has, after a new game entered it, to start the opening scene itself.
    static constexpr int kOpeningGrace = 30;
    // The slot the playthrough saves to and continues from.
    static constexpr std::int32_t kSaveSlot = 1;
    // The journey's flag the elder sets: script flag FlagA0 10.
    static constexpr std::int32_t kJourneyFlag = 10;
    // Emberford's chest on the way to the elder: its map flag (kind 0) and the catalogue id it gives.
    static constexpr std::int32_t kChestFlag = 20;
    static constexpr std::int32_t kChestItem = 1;
    // The map the gate leads to.
    static constexpr std::int32_t kRoadMap = 2;

    // The stage list of a script without a `stages` line, and the whole road's.
    static constexpr std::string_view kDefaultStages = "playthrough";
    static constexpr std::string_view kRoadStages = "lantern-road";
    // The road's first stretch as a touch device plays it: as far as Mistwood Road, then a battle won.
    static constexpr std::string_view kTouchRoadStages = "lantern-road-touch";
    // The side fight in Mistwood Road's hollow: the Stone Beetle's battle and what its foes do.
    static constexpr std::string_view kBeetleStages = "stone-beetle";
    // The curio shelf on the Lantern Shrine's first floor: the Curio Keeper's battle and its named effects.
    static constexpr std::string_view kCurioStages = "curio-shelf";
    // Emberford's lantern stall: a map object's two messages and the sequence that closes after them.
    static constexpr std::string_view kLanternStallStages = "lantern-stall";
    // The harvest tourney's practice bout in Emberford: the Sheaf Champion's battle and the moves it shows.
    static constexpr std::string_view kTourneyStages = "harvest-tourney";
    // The relic collector's practice bout in Emberford: the Bellwarden's battle and what its relic tricks do.
    static constexpr std::string_view kRelicStages = "relic-bout";
    // The side fight in Mistwood Road's mossy dell: the Dusk Moths' battle and the conditions they inflict.
    static constexpr std::string_view kMothStages = "dusk-moths";
    // The drill master's practice bout in Emberford's drill yard: the conditions his drill puts on the party.
    static constexpr std::string_view kDrillStages = "drill-yard";
    // The side fight at Mistwood Road's fairy ring: the Ring Warden's battle and its foes' conditions.
    static constexpr std::string_view kRingStages = "fairy-ring";
    // The side fight in the Lantern Shrine's corner alcove: the Ember Idol's battle and its trance.
    static constexpr std::string_view kIdolStages = "ember-idol";
    // The echo bell on the Lantern Shrine's first floor: the Shrine Echo's battle and its battle event's
    // story.
    static constexpr std::string_view kEchoStages = "echo-bell";
    // The Mirror Juggler on Mistwood Road: his show's battle, each trick an effect of its own.
    static constexpr std::string_view kJugglerStages = "mirror-juggler";
    // The Siege of the Road on Mistwood Road: the Siege Captain's story fight, whose battle event plays his
    // count, his ram's sweep, his drums' orders and his hold-the-road timer.
    static constexpr std::string_view kSiegeStages = "siege-road";
    // The warband past Mistwood Road's gate: the Warband Chief's fight, whose foes act by slot scripts and
    // whose battle event paints them, closes their ranks, forces their blows and heals them.
    static constexpr std::string_view kWarbandStages = "warband";
    // What a side fight's last stage waits for.
    static constexpr std::string_view kSideFightWonWaitsFor =
        "the battle won, its result window closed and the return event's line shown on the field";
    // The waystones of Emberford and Mistwood Road: the map transfers their events make.
    static constexpr std::string_view kWaystoneStages = "waystones";
    // Emberford's scroll chest: an ability scroll found by the party (apps/kestrel/input/scroll_chest.txt).
    static constexpr std::string_view kScrollChestStages = "scroll-chest";
    // The fen on Mistwood Road: its two step watchers, each starting its line as the party steps in.
    static constexpr std::string_view kFenStages = "fen-objects";
    // The old weaver in Emberford: the loom hall's tale on the cut-scene screen and the Loom Wraith's battle.
    static constexpr std::string_view kTaleStages = "old-tale";
    // The old loom on the Lantern Shrine's first floor: the Loom Spirit's battle and its woven moves.
    static constexpr std::string_view kLoomStages = "loom-spirit";
    // The Tide Oracle on Mistwood Road: the oracle's battle and the effects its moves carry.
    static constexpr std::string_view kTideStages = "tide-oracle";
    // The marsh-lights on Mistwood Road: the Marsh Wisp's battle and the conditions its moves lay.
    static constexpr std::string_view kMarshStages = "marsh-wisps";
    // The Gale Drummer's side fight on Emberford's east side: the beats that lay its conditions on the party.
    static constexpr std::string_view kGaleStages = "gale-drummers";
    // The Kiln Sprites of Emberford's west yard: their battle and the conditions their tricks lay.
    static constexpr std::string_view kKilnStages = "kiln-sprites";
    // The frost lanterns on the Lantern Shrine's first floor: the Frost Lantern's battle and its cold
    // workings, each landing, working and wearing off.
    static constexpr std::string_view kFrostStages = "frost-lanterns";
    // The old watch-lamp on the Lantern Shrine's first floor: the Vigil Keeper's battle and the rites of its
    // vigil, each landing, working and wearing off.
    static constexpr std::string_view kVigilStages = "shrine-vigil";
    // Emberford's town crier: his festival day's event, its music and sounds, the race's countdown and the
    // parade's party, and all as it was once the festival ends.
    static constexpr std::string_view kCrierStages = "town-crier";
    // Emberford's chronicler: her show of the town's chronicle on the field, chapter by chapter, and the
    // town as it was once the chronicle closes.
    static constexpr std::string_view kChroniclerStages = "chronicler";
    // Emberford's surveyor: her talk at the mark where she marks time while she counts.
    static constexpr std::string_view kSurveyorStages = "surveyor";
    // The shop keeper's counter on keys: the buy list paged, the count picker raised and lowered, two bought,
    // a scroll bought at its single price.
    static constexpr std::string_view kResultShopStages = "results-shop";
    // The game over's continue prompt: a battle lost, its give-up asked and declined, the game continued.
    static constexpr std::string_view kResultContinueStages = "results-continue";
    // The shrine's save dialog on the pointer interface: a slot saved, then its back button's leave question
    // answered No and, asked again, Yes.
    static constexpr std::string_view kResultSaveLeaveStages = "results-save-leave";
    // Emberford's storyteller: her tale with its tally, the square's rule, the field layer's zoom and her
    // book; talked to again, Cela's nickname written and her own name given back.
    static constexpr std::string_view kStorytellerStages = "storyteller";
    // The courier on the Lantern Shrine's first floor: her errands across the shrine (her list paged, members
    // sent off and back, the party split for the oil run and joined again).
    static constexpr std::string_view kCourierStages = "courier-errands";
    // The Bellows Keeper of Emberford's north yard: its battle and the scene its battle event plays.
    static constexpr std::string_view kBellowsStages = "bellows-keeper";
    // Old Hesk the mender in Emberford: her Patchwork Doll's bout, her kit used from the battle's item menu
    // and the doll's tricks that change its look, call in helpers and stitch the foes into a new formation.
    static constexpr std::string_view kMenderStages = "emberford-mender";
    // The Thornback's bramble patch in Emberford's west yard: the Bramble Sprite's prods and the Thornback's
    // counters on the party.
    static constexpr std::string_view kThornbackStages = "thornback";
    // Ser Vance the duelist in Emberford's west yard: every blow his second and he trade from their own side
    // answered by the slot scripts' response that fits it, and his last moves as he falls.
    static constexpr std::string_view kDuelistStages = "duelist";
    // Emberford's glassblower: his object scripts' show on the field (walks along an axis and beside an
    // object, hops between layers, a pose looped, his tone, a fade out and in beside the party, a quickening
    // step) and he back home at his own pace.
    static constexpr std::string_view kGlimmerStages = "glimmer";
    // Emberford's wayfarer: his object scripts walk him up the lane and back, and his wave is a clip of his
    // event's own that his sheet lacks.
    static constexpr std::string_view kWayfarerStages = "wayfarer-field";
    // Tamsin's shadow-show in Emberford: cut-scene 301, its two screens with their captions, and her encore,
    // cut-scene 101, each started from the story value her event reckons and waited for to its end.
    static constexpr std::string_view kPuppetsStages = "shadow-puppets";
    // The Lanternist on Mistwood Road: her show of lights and pictures on the map view, act by act, and the
    // road as it was once she bows.
    static constexpr std::string_view kLanternistStages = "lanternist-show";
    // The road's first battle on the pointer interface by the mouse: each command's window opened and left,
    // targets of each kind chosen, and the battle won.
    static constexpr std::string_view kBattlePointerStages = "battle-pointer";
    // The road's first battle on the pointer interface, deeper into its windows: the equipment change window
    // left by its B button and a ring put on from its item list by the confirm button, a spell taken from
    // the technique window by the confirm button, and the battle won.
    static constexpr std::string_view kBattleWindowsStages = "battle-windows";
    // The mender's practice bout on the pointer interface: an item's target window turned from side to side
    // by the side switch of its name slots' all entry.
    static constexpr std::string_view kBattleWindowsSidesStages = "battle-windows-sides";
    // The road's first battle on the key-driven battle menu: its item, equipment, spell and target lists
    // entered, left by cancel and entered again, a piece of equipment changed, and the battle won.
    static constexpr std::string_view kKeyBattleStages = "keybattle-lists";
    // The mender's practice bout on the key-driven battle menu: an item's target selector turned between one
    // foe, all foes, one member and every member, and items on every member and every unit.
    static constexpr std::string_view kKeySidesStages = "keybattle-sides";
    // The road's first battle on the key-driven battle menu: the target selector's cursor moved by keys from
    // member to member and from foe to foe, and the items and spells ordered on the unit it stands on.
    static constexpr std::string_view kBattleTargetsStages = "targets-road";
    // The mender's practice bout on the pointer interface by the mouse: an item's target window turned by the
    // scope buttons and the buttons over the units, left by Back, then items on a fallen member, on every
    // member and on every unit.
    static constexpr std::string_view kPointerMenderStages = "pointer-mender";
    // The mender's practice bout on the pointer interface, its target window driven by clicks on the buttons
    // over the units, on the name slots and on the group entry: sides crossed, every member taken and left,
    // and orders given on every member, on every unit, on a foe by name and on all the foes.
    static constexpr std::string_view kBattleScreensStages = "screens-targets";
    // The Gale Drummer's battle on the pointer interface: the Hourglass Beat's time limit shown in the HUD
    // party panel's second gauge while it holds.
    static constexpr std::string_view kBattleScreensGaleStages = "screens-gale-hud";
    // The Gale Drummer's battle on the pointer interface: a member holding a beat's condition taken as an
    // item's target, the target window's name slot showing the condition beside the member's name.
    static constexpr std::string_view kBattleScreensGaleNamesStages = "screens-gale-names";
    // The mender's practice bout on the key-driven battle menu: a member's spell list moved through by the
    // page keys and by clicks on its rows.
    static constexpr std::string_view kBattleScreensPagesStages = "screens-key-pages";
    // The Puppet Master on Mistwood Road: its show and the act its slot script's tests lead to on each turn.
    static constexpr std::string_view kPuppetStages = "puppet-master";
    // The field menu's options page row by row: the quit question declined, a key rebound, viewed and reset,
    // a pad button rebound and reset.
    static constexpr std::string_view kMenusStages = "options-pages";
    // The pointer-driven field menu's options page by the mouse: a page's switches applied, the tabs again,
    // the leave question declined and then answered yes.
    static constexpr std::string_view kMenusTabStages = "options-tabs";
    // The pointer-driven field menu's equipment page by the mouse: the header's member arrows and the
    // automatic equipping.
    static constexpr std::string_view kMenusEquipStages = "equip-header";
    // The Clockwork Sentry on the Lantern Shrine's first floor: its battle and the winding that runs it down.
    static constexpr std::string_view kSentryStages = "clockwork-sentry";
    // The Ember Alchemist on the Lantern Shrine's first floor: his battle and the brews he tests.
    static constexpr std::string_view kAlchemistStages = "ember-alchemist";
    // The Shrine Tumbler on the Lantern Shrine's first floor: his show's leeching flip.
    static constexpr std::string_view kTumblerStages = "shrine-tumbler";
    // The knucklebone player on the Lantern Shrine's first floor: his lent dice rolled on his rival.
    static constexpr std::string_view kKnuckleboneStages = "knucklebone-dice";
    // The herbalist on the Lantern Shrine's first floor: the heartwort she teaches Tam, whose maximum HP
    // grows.
    static constexpr std::string_view kHerbalistStages = "herbalist-bonus";
    // Odo the carter in Emberford: his sealed parcels, the one item the storage moves, put in it by count.
    static constexpr std::string_view kCarterStages = "carter-storage";
    // The same parcels stored, then one taken back out of the storage through its withdraw list's count.
    static constexpr std::string_view kCarterWithdrawStages = "carter-withdraw";
    // The gauntlet bell on the Lantern Shrine's first floor, on the key-driven battle menu: its tolls hush
    // the party while a spell's and an Attack's targets are picked, which takes the menu back to the
    // commands.
    static constexpr std::string_view kGauntletKeyStages = "gauntlet-keys";
    // The same bout on the button-driven battle windows: a technique's and an Attack's target window.
    static constexpr std::string_view kGauntletPointerStages = "gauntlet-pointer";
    // The cartwright on Mistwood Road past the gate: her apprentice's tricks on the button-driven battle
    // windows, the direction entry, a spoke loosed at a foe picked at random and the three reels.
    static constexpr std::string_view kCartwrightStages = "cartwright-windows";
    // The kite flyers at Mistwood Road's east end: the children's kite and the great box kite flown along
    // the scripted flights' routes, the two-string flights' timed decisions and the dives with their fades.
    static constexpr std::string_view kKiteStages = "kite-flights";
    // The forge in Emberford: the smith's apprentice Kit in a trial bout at the anvil, his hammer chain
    // showing the striking hammer on its effect and his mould cast holding a copy of the dummy's figure.
    static constexpr std::string_view kForgeStages = "forge-strikes";
    // The lantern-maker in Emberford: five bouts with the straw dummy, each entered by one of his lanterns,
    // a battle entry effect of its own kind (animator, signal, particle, actor copy and linked actor).
    static constexpr std::string_view kLanternsStages = "battle-lanterns";
    // The old tollgate on the Lantern Shrine's first floor: the key-driven target selector with the party on
    // both sides of the foes (one member, a side, one foe, both foes, across and back) and its random pick.
    static constexpr std::string_view kTollgateStages = "tollgate-targets";
    // The crossroads ambush on the Lantern Shrine's first floor: the key-driven target selector with the foes
    // on both sides of the party (one member, one foe of each side, back, a foe's whole side).
    static constexpr std::string_view kCrossroadsStages = "crossroads-targets";
    // The ring walk beside the Lantern Shrine's lower hall, a cloister whose ends meet: over its west edge
    // and back, once round it over its east edge, and out again, the map layer renderer following the loop.
    static constexpr std::string_view kRingWalkStages = "ring-walk";
    // Wynn the minstrel on the Lantern Shrine's first floor: the special member in Dorn's place, his member
    // command page offering the commands whose lists of entries for him hold any.
    static constexpr std::string_view kMinstrelStages = "minstrel-ballads";
    // The Shrine Tinker on the Lantern Shrine's first floor: her contraptions tried out on the party.
    static constexpr std::string_view kTinkerStages = "shrine-tinker";
    // The shrine keeper's evening rites on the Lantern Shrine's first floor: her words shown and put away,
    // the rite closed by the player, the visit saved and her blessing.
    static constexpr std::string_view kKeeperStages = "shrine-keeper";
    // The chorus lantern on the Lantern Shrine's first floor: its chorus sung over the party, note by note.
    static constexpr std::string_view kChorusStages = "shrine-chorus";
    // The trickster spirits on the Lantern Shrine's first floor: a giddy sprite's random strikes and the
    // kindly wisp's glow, each read in the foes' minds.
    static constexpr std::string_view kTricksterStages = "shrine-trickster";
    // The augury stone on the Lantern Shrine's first floor: its omen trial, whose battle event queues the
    // field's follow-up, changes the foes, veils their seer, marks Dorn and lifts the veil once her ravens
    // are down.
    static constexpr std::string_view kOmenStages = "omen-trial";
    // The blade dancer in Emberford's square: her dance's figures (her beat counted in and quickened, the
    // fan whirl through the party by level, her final bow).
    static constexpr std::string_view kDancerStages = "blade-dancer";
    // The mummers on the Lantern Shrine's first floor: their play's notice, draw orders and three acts.
    static constexpr std::string_view kMummerStages = "mummers";
    // The armoury's weapon rack in Emberford: four weapons lent, put on in the field menu, and a practice
    // bout in which each strikes in the motion its look asks for.
    static constexpr std::string_view kArmouryStages = "armoury";
    // The twin wardens on the Lantern Shrine's first floor: their trial's guards raised, lowered and passed,
    // the party weighed and braced, the younger's sandglass run out and a fallen warden's downed phase.
    static constexpr std::string_view kWardenStages = "wardens";
    // The herald's pageant in Emberford: his players called onto the stage one by one, each entering in its
    // own way, and each falling in its own way.
    static constexpr std::string_view kHeraldStages = "herald-pageant";
    // The tinsmith's yard in Emberford: his tin sign, his drying rack and the tin lamp on its post built
    // with the town, and the lamp lit by his talk, its post following the flag.
    static constexpr std::string_view kTinsmithStages = "tinsmith";
    // The sundial in Emberford's square: its gnomon built with the plain character of its own group, and
    // the noon shade's fight, whose preparation keeps the group's object asset record as a prototype.
    static constexpr std::string_view kSundialStages = "sundial-field";
    // The travelling troupe in Emberford: the party cast for its play, carried to the shrine's hall where
    // the stage is set, and back to the town's gate for the bow.
    static constexpr std::string_view kTroupeStages = "troupe";
    // The sparring master in Emberford: his practice bout, in which Garrick fights for the party alone and
    // the player orders his chain strike, rally strike and combo, and an order the bout refuses.
    static constexpr std::string_view kSparStages = "spar";
    // The knife thrower in Emberford: her bout at the sparring post, in which Brisk fights for the party
    // alone and throws the hunting knife she lends him.
    static constexpr std::string_view kKnifeStages = "knife-throw";
    // The apiary in Emberford: the Hive Queen's swarm, whose workings queue follow-up strikes and draw
    // commands from the hive's weighted rows, and the hive's honey, which has a member do again what a friend
    // has just done.
    static constexpr std::string_view kApiaryStages = "apiary-effects";
    // The falconer on Mistwood Road past the gate: Iola walks with the party, and the member command page
    // shows her commands as the command rules judge them (a paired equipment command, an item-linked one, a
    // special effect one) and her hawk calls' entries in the compact list.
    static constexpr std::string_view kFalconerStages = "falconer-rules";
    // The ferry landing on Mistwood Road past the gate: the ferryman's loose raft, which the party ties to a
    // member with his rope (the raft lies still), then holds fast with his knot, which records the tie on the
    // member and, as it slips, frees the raft again.
    static constexpr std::string_view kFerryStages = "ferry-links";
    // The ferry landing's walk and the raft's fight, whose preparation has the field's preload set load the
    // music the raft's area names.
    static constexpr std::string_view kFerrySongStages = "ferry-song";
    // The pilgrims' register on the Lantern Shrine's first floor: the scribe's entry of the party's visit
    // sent on through the location service.
    static constexpr std::string_view kRegisterStages = "pilgrims-register";
    // The chorus-master on the Lantern Shrine's first floor: her rehearsal of the lantern hymn with the
    // party and the feast's choir, the spotlight and the performances, the hush and the procession.
    static constexpr std::string_view kChoirStages = "shrine-choir";
    // The cairn wardens in Emberford: the fight with the cairn's guard and watcher stones, the watcher's
    // guarded flag following the guard.
    static constexpr std::string_view kCairnStages = "cairn-sequences";
    // The pawnbroker in Emberford: the fight with his strongbox's guardian, whose named tricks fling its
    // coins, shuffle and seal the party's element affinities and call in a pawn ticket.
    static constexpr std::string_view kPawnbrokerStages = "pawnbroker-effects";
    // The adventurers' hall in Emberford: its keeper presents the hirelings, who sign on, wait in reserve,
    // set off and come back, and leave again, the party as it came at the end.
    static constexpr std::string_view kHallStages = "hall";
    // The member page's item use screen by the mouse: its detail toggle showing the chosen row's description
    // in place of its name, and again its name.
    static constexpr std::string_view kMenuPathsItemDetailStages = "mpath-item-detail";
    // The traveller's trial's entry prompt on keys: the question about its entry declined and the prompt
    // ended with no member sent.
    static constexpr std::string_view kMenuPathsTrialPromptStages = "mpath-trial-prompt";
    // The healers' ledger in the shrine on keys: its leaf read from the item page teaches Ada Mend, and its
    // seal pressed on a member from the item page's target picker is used up without a target.
    static constexpr std::string_view kMenuPathsLedgerStages = "menu-paths-ledger";
    // The healers' ledger's leaf chosen by the mouse on the member page's item use screen and refused for
    // Ada: that page asks the variant whether a learning item serves one member.
    static constexpr std::string_view kMenuPathsLeafMemberStages = "ledger-leaf-member";
    static constexpr std::string_view kMenuPathsLeafPageStages = "ledger-leaf-page";
    static constexpr std::string_view kMenuPathsTrialMovesStages = "trial-prompt-moves";
    // The adventurers' hall's evening roll: the last hirelings sign on beside the keeper's roll book, wait in
    // reserve or take Ada's place, and leave for the night, the party as it came at the end.
    static constexpr std::string_view kHallEveningStages = "hall-evening";
    // The field menu's item page on keys: two items arranged by hand to trade places and traded back.
    static constexpr std::string_view kMenusItemStages = "item-screens";
    // The key-driven equipment page: its member switch to the next member and back.
    static constexpr std::string_view kMenusPartyStages = "party-screens";
    // The key-driven item page's deeper screens: an armour piece's detail view, an item for the whole party
    // on the target picker, Key Items without a key item.
    static constexpr std::string_view kPartyMenuStages = "partymenu-items";
    // Emberford crossed by taps on a touch device: a free tile walked to, the notice board walked up to and
    // read, a walk stopped by a second tap, and a tapped walk a key takes over.
    static constexpr std::string_view kPathfinderStages = "pathfinder";
    // The pathfinder's sighting post on Mistwood Road: the view's timed steps its event runs.
    static constexpr std::string_view kPathfinderSightStages = "pathfinder-sight";
    // The timekeeper on Mistwood Road: her lamps lit and turned by the field's timers under a dusk tint, and
    // her dial stone's event fired by a turn of the lamps while the player stands still on it.
    static constexpr std::string_view kTimekeeperStages = "timekeeper";
    // The lantern revel on Mistwood Road: the party drawn into three teams on the split screen, the teams'
    // firsts called, the revel master's lanterns traded by the field's toggle timer and his mat's event fired
    // by a turn while the player stands still on it, and the party picked back into one.
    static constexpr std::string_view kRevelStages = "revel";
    // The lamplighter on Mistwood Road: her lantern carried by the player and hung back on its hook, her own
    // post tended, then the field's overview and sub-screen keys pressed where no screen answers them.
    static constexpr std::string_view kFieldEffectsStages = "fieldfx-lamplit";
    // The field HUD's touch button on a touch device: the HUD's button 0 held by a finger and let go.
    static constexpr std::string_view kFieldHudStages = "fieldfx-hud";
    // Emberford's field paths: the menu key pressed while the player walks opens the menu once the step has
    // ended.
    static constexpr std::string_view kFieldPathsStages = "field-paths";
    // The road watch's muster on Mistwood Road: a scout brought into the fight, an oath laid on a member and
    // lifted, a member carried off and back, and the foes' line changed twice mid-fight by the battle event.
    static constexpr std::string_view kMusterStages = "muster";
    // The old quarry on Mistwood Road: the Rubble Golem's fight, whose moves are played by the stance, the
    // sledge, the spray and the panel-hiding blast tasks.
    static constexpr std::string_view kQuarryStages = "quarry-commands";
    // The reed piper's nook on Mistwood Road: a member Called by the piper's note (the mist answers every
    // blow at them), and the piper's dart at that member turned aside while the call holds.
    static constexpr std::string_view kPiperStages = "piper-calls";
    // The beacon keeper on Mistwood Road: her event acts on the road's wall beacon, whose layer trigger lifts
    // it onto the upper layer.
    static constexpr std::string_view kBeaconStages = "beacon-layer";
    // Old Pell's tin troop in Emberford: the drummer's whistle missing every member above its level gate,
    // and his tap at a dented member taken by the member behind the shieldmen's wall with the most HP.
    static constexpr std::string_view kTinTroopStages = "tin-troop";
    // Old Pell's tin knight beside the troop: the knight's jab at a member behind a mirror shield turned back
    // onto him.
    static constexpr std::string_view kTinKnightStages = "tin-knight";
    // Greta's tannery in Emberford: a bout opened with the party on both sides of the foe, in which the
    // battle event brings two hands in, takes one out of the battle and dismisses Dorn from the party.
    static constexpr std::string_view kTanneryStages = "tannery-battle";
    // The developer menu's System page after the elder's blessing: the speed, the pause, the field of view,
    // the layer scale and the time scale set from its fields, a number field checked, the platform's
    // statistics and the web requests' preferences reset.
    static constexpr std::string_view kDevToolsSystemStages = "devtools-system";
    // The developer menu's Party and Field view pages on a new game: a character added to the roster, the
    // step counter raised to its cap and an achievement's progress added; then the field view panel's battle
    // time mode, and its field actors hidden and shown again.
    static constexpr std::string_view kDevToolsPartyStages = "devtools-party";
    // The developer menu's Battle page in the road's first battle: its condition (the sample's condition 3,
    // escaped) put on the whole party, the partial cure taking it off again, the full cure, and the battle
    // ended with the party's escape.
    static constexpr std::string_view kDevToolsBattleStages = "devtools-battle";
    // The key-driven equipment page: a ring put on by hand, then the re-equipping by slot kinds on the first
    // member and on the next.
    static constexpr std::string_view kRulesStages = "rules";
    // The title's settings window beyond its first tabs: the Other and Settings groups left by cancel, the
    // display tab's value list and its question declined, the leave question declined and then answered
    // yes, and the Scenes group left again.
    static constexpr std::string_view kTitleMenuStages = "titlemenu-settings";
    // The grouped title menu's pages by the mouse: its web link, the language page's other language asked
    // and declined, the display filter page's two choices turned and the page left.
    static constexpr std::string_view kTitleGroupedStages = "titlemenu-grouped";
    // The pointer shop's buy-and-equip: an ability scroll bought into the slot of the member chosen on the
    // members' slot rows.
    static constexpr std::string_view kTitleShopStages = "titlemenu-shop";
    // The viewer set's music player left to run in play all: the battle track's fade and end, the wait
    // after it, the player going round to the first track by itself, and that track paused.
    static constexpr std::string_view kUiManMusicStages = "uiman-music";
    // The music player's walking scene while a track plays: the digit keys' walkers meeting the leader in
    // their routines (jumping over, changing places, looking back).
    static constexpr std::string_view kUiManWalkerStages = "uiman-walkers";
    // The field menu's options page for the sound, the screen and the cursor: the cursor memory turned on,
    // the music and the ambience turned down and the effects up (the sound categories following), the display
    // level raised, the page found again as it was left, and the menu closed with the settings kept.
    static constexpr std::string_view kMenuSystemStages = "menusys-options";
    // The grouped title's load panel by the mouse: opened over the slots, a slot's question declined, the
    // panel closed on the top group, and a slot loaded onto the field.
    static constexpr std::string_view kMenuSystemLoadStages = "menusys-load";
    // The grouped title's text viewer by the mouse: the credits' lines shown, the viewer closed on the Other
    // group and the top group again; the Scenes group looked into and left.
    static constexpr std::string_view kMenuSystemViewerStages = "menusys-viewer";
    // The party split at Mistwood Road's fork, deeper: a status page asked from the roster, the roster left
    // downwards, two slots exchanged and the split confirmed.
    static constexpr std::string_view kPartyScreensStages = "partyscr-split";
    // The pointer-driven member page's option stones by the mouse: a stone's detail page, the stone given
    // to a member, then asked for by another and moved to it once the swap question is answered yes.
    static constexpr std::string_view kPartyScreensOptionStages = "partyscr-options";
    // The pointer-driven rename screen's text input: a typed name declined in its question, then stored.
    static constexpr std::string_view kPartyScreensRenameStages = "partyscr-rename";
    // The key-driven status page's party rows: the row change's member keys and a swap target left by cancel.
    static constexpr std::string_view kPartyScreensRowStages = "partyscr-rows";
    // The key-driven member command page: its member keys, the option list and an option's page left by
    // cancel, and a command's entries.
    static constexpr std::string_view kPartyScreensCommandStages = "partyscr-commands";
    // The pointer-driven member detail page: its arrows both ways and round the party, closed onto the
    // member page on the member it stepped to.
    static constexpr std::string_view kPartyScreensDetailStages = "partyscr-detail";
    // The member screens' member steps from their lists: the key-driven command page stepped from its option
    // list and from a command's entries, the status page's row change sending a member back and forth, and
    // the pointer-driven member page stepped while a category's entries show.
    static constexpr std::string_view kPartyScreens3KeyStages = "pscr3-keys";
    static constexpr std::string_view kPartyScreens3PointerStages = "pscr3-pointer";
    // The title's display settings applied: the full-screen window chosen and applied by Yes, then the
    // window chosen and applied again, then another size.
    static constexpr std::string_view kMenuScreens3DisplayStages = "menus3-display";
    // The grouped title's way back: the Scenes group's third and first scenes opened and closed, a saved game
    // loaded,
    // and the options page's return to the title answered yes, the grouped title set up again.
    static constexpr std::string_view kMenuScreens3ReturnStages = "menus3-return";
    // The battle's rules and its action line in the Dusk Moths' dell: a member's Herb Tonic cancelled in the
    // line as the moth dust puts the member to sleep, the tonic given back to the battle's stock.
    static constexpr std::string_view kBattleRulesStages = "battle-rules";
    // Emberford's archive: the archivist's three shelves of guides read page by page, the ledger of remedies
    // on the record panel, and four scrolls put back in the shelf's order.
    static constexpr std::string_view kArchiveStages = "archive";
    // The pad's view of its bindings: the options page's pad key configuration, its list's last row showing
    // the layout's view, whose direction row lights the D-pad picture, and the list again.
    static constexpr std::string_view kMenuWindowsPadViewStages = "menuwin-pad-view";
    // The grouped title's store link and news button: the link shown on the face, its click opening the
    // store's address; the top group, the Scenes group, and the news button's notice opened and closed over
    // the Scenes group.
    static constexpr std::string_view kMenuScreensLinkStages = "ptrmenu-link";
    // The field menu's options page quitting the game: the quit row's question answered Yes.
    static constexpr std::string_view kMenuScreensQuitStages = "ptrmenu-quit";
    // The key-driven item page's target picker by the mouse: a click on a member's panel moving the cursor
    // to it, a second click using the item on that member.
    static constexpr std::string_view kMenuScreensPickerStages = "ptrmenu-picker";
    // The pointer-driven field menu's cursor memory by the mouse: turned on in the options, the menu opened
    // again on the page it showed last; the item page's use list sorted by name, by count and by kind.
    static constexpr std::string_view kMenuFrameStages = "mframe-memory";
    // Emberford's almanac: the pointer-driven save dialog asking first, its questions answered No and Yes,
    // its slot list left unsaved, and opened again and left at once.
    static constexpr std::string_view kMenuFrameAlmanacStages = "mframe-almanac";
    // The title left idle: its attract sequence played behind the prompt, ended by a key, waited for and
    // played again, and the main menu opened by the next key; the game sent to the background there and
    // back.
    static constexpr std::string_view kSystemPathsStages = "sys-title-sequence";
    // The leaf heap by Emberford's south wall: the hedge foxes' fight, which opens with the party closing in
    // around them (opening kind 4), and the party's saved rows given back once it is over.
    static constexpr std::string_view kAmbushStages = "ambush";
    // The orchard gate in Emberford: the keeper's charm and pruning hook worn, the graft the charm teaches,
    // Attack swapped for Prune, the bout won and the learning mark the worn charm leaves.
    static constexpr std::string_view kOrchardStages = "orchard-learning";
    // The brook spring on the Lantern Shrine's first floor: the Brook Spirit's battle, whose keeping carries
    // a member through a knock-out and whose current and ebb have a weak member drink from the brook.
    static constexpr std::string_view kBrookStages = "brook-conditions";
    // The pageant on the Lantern Shrine's first floor: the players' two acts staged like a play, whose battle
    // events pass their cues and parts on and give a fallen dancer an encore.
    static constexpr std::string_view kPageantStages = "pageant-story";
    // The wickerwright's straw figures on Mistwood Road: a fight staged by its battle event, whose twins hand
    // a weave over, whose giant takes his first shape and whose snagged sentry is stunned, then his harvest
    // show, whose fallen maiden rises again while the Harvest Queen stands.
    static constexpr std::string_view kWickerStages = "wicker-figures";
    // Kat's bout with the old threshing flail on Mistwood Road: the apprentice, knocked out, is sent home by
    // the bout's battle event while Ada fights on alone.
    static constexpr std::string_view kFlailStages = "flail-bout";
    // The Lure Wisp below the marsh-lights on Mistwood Road: a member beckoned off into the reeds, out of
    // reach of the wisp's volley at the whole party.
    static constexpr std::string_view kLureWispStages = "lure-wisp";
    // The Turnglass Sprite below the lamplighter's post on Mistwood Road: its hourglass turned over, the
    // whole fight begun again from its start, then won.
    static constexpr std::string_view kTurnglassStages = "turnglass";
    // The pointer-driven member page by the mouse: Cela's Magic tab, Purify refused, Mend's use-target panel
    // and its pick of Brann.
    static constexpr std::string_view kPartyMenuPointerStages = "partymenu-pointer-magic";
    // The pointer-driven item page by the mouse: its tabs, the Arrange list's sort by name and its order by
    // hand.
    static constexpr std::string_view kPartyMenuPointerItemStages = "partymenu-pointer-items";
    // The pointer-driven rename screen by the mouse: the name panel cancelled, a new name stored and the
    // usual name given back.
    static constexpr std::string_view kPartyMenuPointerRenameStages = "partymenu-pointer-rename";
    // The pointer-driven field menu on a touch device: its pages turned by vertical drags of a finger.
    static constexpr std::string_view kTouchMenuSwipeStages = "touch-menu-swipe";
    // The inn's keeper's event, whose end the road's inn stage waits for, and the shop's.
    static constexpr const char* kInnEvent = "emberford_inn";
    static constexpr const char* kShopEvent = "emberford_shop";

    using Writer = std::function<void(const std::string&)>;

    // The stage list of that name, or null.
    static const PlaythroughStageList* FindStages(std::string_view name);
    // The names a `stages` line may give, in the order the lists are registered ("playthrough, lantern-road,
    // lantern-road-touch, stone-beetle, ...").
    static std::string StageListNames();

    // Plays the stages of `stages` (a list FindStages gave) up to and including the one at `lastStage` (a
    // place in it). Ordinary lines go to `out`, a stop to `err`. A game already under way starts at
    // `firstStage`, the stages before it taken as played, with the game as it stands as what the first stage
    // compares with.
    Playthrough(const PlaythroughStageList& stages, std::size_t lastStage, Writer out, Writer err,
                std::size_t firstStage = 0);
    // The same on the twelve stages of PlaythroughStage::All().
    Playthrough(std::size_t lastStage, Writer out, Writer err, std::size_t firstStage = 0);
    ~Playthrough();
    Playthrough(const Playthrough&) = delete;
    Playthrough& operator=(const Playthrough&) = delete;

    // One of the game's lines, as the console writes it.
    void OnGameLine(const std::string& text);
    // After each frame the host ran: writes a line for every stage reached (several may come in one frame),
    // stops at a frame limit or a failed start-up, and answers the state.
    State AfterFrame(eng::EngineHost& host);
    // The run ended while the playthrough still played (the frames given ran out, the game quit, the run
    // failed): tells why, naming the stage it waited for.
    void StopEarly(const std::string& why);
    // Stages reached, frames, game time, where the player stands, and how the run ended.
    void WriteSummary() const;

    State state() const { return state_; }
    std::size_t reached() const { return next_; }

    // The map object component of record id `objectId` on the current map when that map is `mapName` (its
    // default object group), or null.
    static MapObjectComponent* MapPiece(std::string_view mapName, std::int32_t objectId);
    // How many of the battle's party formation entries hold no character (none without a battle spawner).
    static std::size_t FreePartyEntries();
    // A side fight's foe (the side stage lists' file-local probes ask it): the enemy unit whose display name
    // is `nameKey` in the battle with `formation`, or null outside that battle.
    static BattleUnit* SideFoe(std::int32_t formation, std::string_view nameKey);
    // Whether a side fight's foe has fallen: at 0 HP with the knock-out's behaviour (condition 5). A foe
    // risen again at full HP keeps the behaviour for a while, so HP alone tells it has risen.
    static bool SideFoeFallen(const BattleUnit& unit);
    // A side fight's foe's script value `index` (0 for a foe without a status).
    static std::int32_t SideFoeValue(const BattleUnit& unit, std::int32_t index);
    // A guest's bout over: once the log holds `returnEnded` (its return event's end) and the party is the
    // four friends again, in their order, "`guest` gone; " and the party.
    std::optional<std::string> FriendsBackAfter(std::string_view returnEnded, std::string_view guest) const;
    // The party unit of character number `character` in the running battle, or null.
    static const BattleUnit* PartyUnitOf(std::int32_t character);
    // A guest's turn come: the battle menu ready with the commands of character `character`'s unit, "the
    // command menu open for " and UnitAtHp of it.
    static std::optional<std::string> GuestTurnCome(std::int32_t character);
    // A unit with its HP, "Garrick at 160/160 HP" (SideUnitName for the name).
    static std::string UnitAtHp(const BattleUnit& unit);
    // The numbers shown over `foe` after the log line `played` (a " plays command " line), up to the next
    // action's line: the blows that one action landed on it.
    std::vector<std::string> BlowsOnAfter(const BattleUnit& foe, const std::string& played) const;
    // Whether the battle menu is ready with `unit`'s commands (its turn has come); false for no unit.
    static bool CommandMenuOpenFor(const BattleUnit* unit);
    // The key-driven battle menu while it runs in `state` for the member of character `character` in the
    // battle with `formation`, or null.
    static const lists::BattleCommandMenu* GuestMenuIn(std::int32_t formation, std::int32_t character,
                                                       std::int32_t state);
    // That member's target selector for `command` in `selectorState`, or null.
    static const lists::BattleTargetSelector* GuestSelectorIn(std::int32_t formation, std::int32_t character,
                                                              std::int32_t command,
                                                              std::int32_t selectorState);
    // A unit with its HP and the side it stands on, "Ada (side 1, 120/120 HP)"; a foe's side only with
    // `foeSides` ("Toll Crow (50/50 HP)" without); "nobody" for no unit.
    static std::string SidedUnitText(const BattleUnit* unit, bool foeSides);
    // SidedUnitText of each unit joined by commas; "none" for no units.
    static std::string SidedUnitsText(const std::vector<BattleUnit*>& units, bool foeSides);
    // What a target selector takes: "members ...; foes ..." (SidedUnitsText of each side).
    static std::string SelectorTakes(const lists::BattleTargetSelector& selector, bool foeSides);
    // The battle's foes' HP in their order (0 for a unit without figures).
    static std::vector<std::int32_t> FoeHpNow();
    // A battle unit as the side stages' lines name it: a member by its character's name, a foe by its
    // display name's text (the key itself where the text has none).
    static std::string SideUnitName(const BattleUnit& unit);
    // SideUnitName, or "nobody" for no unit.
    static std::string SideUnitNameOrNobody(const BattleUnit* unit);
    // Battle units as the side stages' lines list them: SideUnitNameOrNobody joined by commas, "none" for
    // no units.
    static std::string SideUnitNames(const std::vector<BattleUnit*>& units);
    // A target window's scope as the stages' lines name it ("one member", "every member", "one foe", "all
    // foes", "every unit"; "no scope" for any other).
    static const char* TargetScopeName(TargetMode mode);
    // A unit still standing: it has parameters and HP above 0.
    static bool IsStandingUnit(const BattleUnit* unit);
    // The key-driven member command page while it shows that member (by name) in that state, or null.
    static const MemberCommandScreen* MemberCommandPageIn(std::int32_t state, const std::string& member);
    // That page's command rows as shown: "command <id> offered" for an enabled row, "command <id> held back"
    // for another, in the page's order (the option row left out).
    static std::vector<std::string> CommandPageRows(const MemberCommandScreen& screen);
    // The pointer-driven member page while it shows that member (by name) in that state, or null.
    static const MemberCategoryScreen* MemberCategoryPageIn(std::int32_t state, const std::string& member);
    // The pointer-driven HUD's command window while the battle menu host runs that HUD, or null.
    static BattleCommandWindow* PointerHudCommandWindow();
    // That HUD's command window in `state` for the standing member `actor` (any standing member when empty):
    // "<name>'s command window in state <state>", or none.
    static std::optional<std::string> PointerHudWindowIn(std::int32_t state, const std::string& actor);
    // The target window of that command window in `mode`: the window's line with the scope and the units it
    // takes, or none (none too while it takes nobody). With `member` given, the one member it takes must be
    // that one.
    static std::optional<std::string> PointerHudTargetsIn(std::int32_t state, const std::string& actor,
                                                          TargetMode mode, const std::string& member = "");
    // The unit's behaviour of the condition, or null while it holds none.
    static IdBehaviourBase* ConditionBehaviourOf(const BattleUnit& unit, std::int32_t conditionId);
    // The first party member of the battle with `formation` that holds a behaviour of the condition, or null
    // (also outside that battle).
    static BattleUnit* SideMemberHolding(std::int32_t formation, std::int32_t conditionId);

    // The party's members with their HP, the items owned and the money, as the stages write them.
    static std::string DescribeBelongings();
    // Where the player stands (the map, tile and facing, or no field) and then the belongings.
    static std::string DescribeStanding();

private:
    struct FieldSpot {
        std::int32_t map = 0;
        std::string mapName;
        std::int32_t x = 0;
        std::int32_t y = 0;
        std::int32_t facing = 0;
        bool operator==(const FieldSpot&) const = default;
    };
    struct Member {
        std::string name;
        std::int32_t hp = 0;
        std::int32_t maxHp = 0;
        std::int32_t mp = 0;
        std::int32_t maxMp = 0;
        // The experience (the capped value) and the level.
        std::int32_t experience = 0;
        std::int32_t level = 0;
    };
    struct Item {
        std::string name;
        std::int32_t count = 0;
    };
    // A party member's equipment: the item in each slot that holds one (by slot id), and the attack the
    // equipment rules compute with it.
    struct Gear {
        std::string name;
        std::map<std::int32_t, std::string> slots;
        std::int32_t attack = 0;
    };
    // The options the road's options stage compares: the message speed (the user record's settings) and the
    // keyboard's bindings (as the options file writes them).
    struct OptionValues {
        std::int32_t messageSpeed = 0;
        std::string bindings;
        bool operator==(const OptionValues&) const = default;
    };
    using Observer = std::optional<std::string> (Playthrough::*)();

    // A stage list with the detector of each of its stages, in its order.
    struct Course {
        PlaythroughStageList list;
        std::vector<Observer> observers;
    };
    // One stage of the whole road and its detector (the road's list is these rows, in their order).
    struct RoadStage {
        PlaythroughStage stage;
        Observer observe;
    };

    // The twelve stages' detectors, one for each stage of PlaythroughStage::All(), in its order.
    static const std::vector<Observer>& Observers();
    static const std::vector<RoadStage>& RoadStages();
    // The road's stages from the first as far as the one named `last`, that one included.
    static std::vector<RoadStage> RoadStagesThrough(std::string_view last);
    // The road's rows as far as `last` without the town's errands (the inn, the shop, the equipment and the
    // options): for a side play that needs no more of the town than the elder's blessing.
    static std::vector<RoadStage> RoadStagesWithoutErrands(std::string_view last);
    // Appends to `made` the rows of `from` with the given names, in the order of `names`: a side play that
    // takes another play's stages (its walk, its fight's beats) between stages of its own.
    static void AppendRowsNamed(std::vector<RoadStage>& made, const std::vector<RoadStage>& from,
                                std::initializer_list<std::string_view> names);
    // The walk to the Lantern Shrine the shrine's side plays take: the road without the errands as far as
    // Mistwood Road, the road's first battle won and the warp into the shrine's first floor at (8, 4).
    static std::vector<RoadStage> ShrineWalkStages();
    // A new game out onto Mistwood Road without the town's errands or the elder's blessing: the walk of the
    // side plays west of the road's gate.
    static std::vector<RoadStage> MistwoodWalkStages();
    // Of a side fight's condition notes (by condition id), the one of `id` on a unit of that side once its
    // work has shown while it held and was gone as it ended, or null.
    template <class Held>
    static const Held* WorkedAndUndone(const std::map<std::int32_t, Held>& held, std::int32_t id,
                                       bool party) {
        const auto found = held.find(id);
        if (found == held.end())
            return nullptr;
        const Held& note = found->second;
        return note.party == party && note.worked && note.ended >= 0 && note.undone ? &note : nullptr;
    }
    static const std::vector<RoadStage>& TouchRoadStages();
    static const std::vector<RoadStage>& BeetleStages();
    static const std::vector<RoadStage>& CurioStages();
    static const std::vector<RoadStage>& LanternStallStages();
    static const std::vector<RoadStage>& TourneyStages();
    static const std::vector<RoadStage>& RelicStages();
    static const std::vector<RoadStage>& MothStages();
    static const std::vector<RoadStage>& DrillStages();
    static const std::vector<RoadStage>& RingStages();
    static const std::vector<RoadStage>& IdolStages();
    static const std::vector<RoadStage>& EchoStages();
    static const std::vector<RoadStage>& WaystoneStages();
    static const std::vector<RoadStage>& ScrollChestStages();
    static const std::vector<RoadStage>& FenStages();
    static const std::vector<RoadStage>& TaleStages();
    static const std::vector<RoadStage>& LoomStages();
    static const std::vector<RoadStage>& TideStages();
    static const std::vector<RoadStage>& PuppetStages();
    static const std::vector<RoadStage>& MarshStages();
    static const std::vector<RoadStage>& GaleStages();
    static const std::vector<RoadStage>& KilnStages();
    static const std::vector<RoadStage>& FrostStages();
    static const std::vector<RoadStage>& VigilStages();
    static const std::vector<RoadStage>& CrierStages();
    static const std::vector<RoadStage>& ChroniclerStages();
    static const std::vector<RoadStage>& SurveyorStages();
    static const std::vector<RoadStage>& ResultShopStages();
    static const std::vector<RoadStage>& ResultContinueStages();
    static const std::vector<RoadStage>& ResultSaveLeaveStages();
    static const std::vector<RoadStage>& StorytellerStages();
    static const std::vector<RoadStage>& CourierStages();
    static const std::vector<RoadStage>& BellowsStages();
    static const std::vector<RoadStage>& MenderStages();
    static const std::vector<RoadStage>& ThornbackStages();
    static const std::vector<RoadStage>& DuelistStages();
    static const std::vector<RoadStage>& GlimmerStages();
    static const std::vector<RoadStage>& WayfarerStages();
    static const std::vector<RoadStage>& PuppetsStages();
    static const std::vector<RoadStage>& LanternistStages();
    static const std::vector<RoadStage>& MenusStages();
    static const std::vector<RoadStage>& MenusTabStages();
    static const std::vector<RoadStage>& MenusEquipStages();
    static const std::vector<RoadStage>& JugglerStages();
    static const std::vector<RoadStage>& SiegeStages();
    static const std::vector<RoadStage>& WarbandStages();
    static const std::vector<RoadStage>& SentryStages();
    static const std::vector<RoadStage>& AlchemistStages();
    static const std::vector<RoadStage>& TumblerStages();
    static const std::vector<RoadStage>& KnuckleboneStages();
    static const std::vector<RoadStage>& HerbalistStages();
    static const std::vector<RoadStage>& CarterStages();
    static const std::vector<RoadStage>& CarterWithdrawStages();
    static const std::vector<RoadStage>& GauntletKeyStages();
    static const std::vector<RoadStage>& GauntletPointerStages();
    static const std::vector<RoadStage>& CartwrightStages();
    static const std::vector<RoadStage>& KiteStages();
    static const std::vector<RoadStage>& ForgeStages();
    static const std::vector<RoadStage>& LanternsStages();
    static const std::vector<RoadStage>& TollgateStages();
    static const std::vector<RoadStage>& CrossroadsStages();
    static const std::vector<RoadStage>& RingWalkStages();
    static const std::vector<RoadStage>& MinstrelStages();
    static const std::vector<RoadStage>& TinkerStages();
    static const std::vector<RoadStage>& KeeperStages();
    static const std::vector<RoadStage>& ChorusStages();
    static const std::vector<RoadStage>& TricksterStages();
    static const std::vector<RoadStage>& OmenStages();
    static const std::vector<RoadStage>& DancerStages();
    static const std::vector<RoadStage>& MummerStages();
    static const std::vector<RoadStage>& ArmouryStages();
    static const std::vector<RoadStage>& WardenStages();
    static const std::vector<RoadStage>& HeraldStages();
    static const std::vector<RoadStage>& TinsmithStages();
    static const std::vector<RoadStage>& SundialStages();
    static const std::vector<RoadStage>& TroupeStages();
    static const std::vector<RoadStage>& SparStages();
    static const std::vector<RoadStage>& KnifeStages();
    static const std::vector<RoadStage>& ApiaryStages();
    static const std::vector<RoadStage>& FalconerStages();
    static const std::vector<RoadStage>& FerryStages();
    static const std::vector<RoadStage>& FerrySongStages();
    static const std::vector<RoadStage>& RegisterStages();
    static const std::vector<RoadStage>& ChoirStages();
    static const std::vector<RoadStage>& CairnStages();
    static const std::vector<RoadStage>& PawnbrokerStages();
    static const std::vector<RoadStage>& HallStages();
    static const std::vector<RoadStage>& MenuPathsItemDetailStages();
    static const std::vector<RoadStage>& MenuPathsTrialPromptStages();
    static const std::vector<RoadStage>& MenuPathsLedgerStages();
    static const std::vector<RoadStage>& MenuPathsLeafMemberStages();
    static const std::vector<RoadStage>& MenuPathsLeafPageStages();
    static const std::vector<RoadStage>& MenuPathsTrialMovesStages();
    static const std::vector<RoadStage>& HallEveningStages();
    static const std::vector<RoadStage>& MenusItemStages();
    static const std::vector<RoadStage>& MenusPartyStages();
    static const std::vector<RoadStage>& PartyMenuStages();
    static const std::vector<RoadStage>& TitleMenuStages();
    static const std::vector<RoadStage>& TitleGroupedStages();
    static const std::vector<RoadStage>& TitleShopStages();
    static const std::vector<RoadStage>& PartyMenuPointerStages();
    static const std::vector<RoadStage>& PartyMenuPointerItemStages();
    static const std::vector<RoadStage>& PartyMenuPointerRenameStages();
    static const std::vector<RoadStage>& TouchMenuSwipeStages();
    static const std::vector<RoadStage>& BattlePointerStages();
    static const std::vector<RoadStage>& BattleWindowsStages();
    static const std::vector<RoadStage>& BattleWindowsSidesStages();
    static const std::vector<RoadStage>& KeyBattleStages();
    static const std::vector<RoadStage>& KeySidesStages();
    static const std::vector<RoadStage>& BattleTargetsStages();
    static const std::vector<RoadStage>& PathfinderStages();
    static const std::vector<RoadStage>& PathfinderSightStages();
    static const std::vector<RoadStage>& TimekeeperStages();
    static const std::vector<RoadStage>& RevelStages();
    static const std::vector<RoadStage>& FieldEffectsStages();
    static const std::vector<RoadStage>& FieldPathsStages();
    static const std::vector<RoadStage>& FieldHudStages();
    static const std::vector<RoadStage>& MusterStages();
    static const std::vector<RoadStage>& QuarryStages();
    static const std::vector<RoadStage>& PiperStages();
    static const std::vector<RoadStage>& BeaconStages();
    static const std::vector<RoadStage>& TinTroopStages();
    static const std::vector<RoadStage>& TinKnightStages();
    static const std::vector<RoadStage>& TanneryStages();
    static const std::vector<RoadStage>& DevToolsSystemStages();
    static const std::vector<RoadStage>& DevToolsPartyStages();
    static const std::vector<RoadStage>& DevToolsBattleStages();
    static const std::vector<RoadStage>& PointerMenderStages();
    static const std::vector<RoadStage>& BattleScreensStages();
    static const std::vector<RoadStage>& BattleScreensGaleStages();
    static const std::vector<RoadStage>& BattleScreensGaleNamesStages();
    static const std::vector<RoadStage>& BattleScreensPagesStages();
    static const std::vector<RoadStage>& RulesStages();
    static const std::vector<RoadStage>& UiManMusicStages();
    static const std::vector<RoadStage>& UiManWalkerStages();
    static const std::vector<RoadStage>& MenuSystemStages();
    static const std::vector<RoadStage>& MenuSystemLoadStages();
    static const std::vector<RoadStage>& MenuSystemViewerStages();
    static const std::vector<RoadStage>& PartyScreensStages();
    static const std::vector<RoadStage>& PartyScreensOptionStages();
    static const std::vector<RoadStage>& PartyScreensRenameStages();
    static const std::vector<RoadStage>& PartyScreensRowStages();
    static const std::vector<RoadStage>& PartyScreensCommandStages();
    static const std::vector<RoadStage>& PartyScreensDetailStages();
    static const std::vector<RoadStage>& PartyScreens3KeyStages();
    static const std::vector<RoadStage>& PartyScreens3PointerStages();
    static const std::vector<RoadStage>& MenuScreens3DisplayStages();
    static const std::vector<RoadStage>& MenuScreens3ReturnStages();
    static const std::vector<RoadStage>& BattleRulesStages();
    static const std::vector<RoadStage>& ArchiveStages();
    static const std::vector<RoadStage>& MenuWindowsPadViewStages();
    static const std::vector<RoadStage>& MenuScreensLinkStages();
    static const std::vector<RoadStage>& MenuScreensQuitStages();
    static const std::vector<RoadStage>& MenuScreensPickerStages();
    static const std::vector<RoadStage>& MenuFrameStages();
    static const std::vector<RoadStage>& MenuFrameAlmanacStages();
    static const std::vector<RoadStage>& SystemPathsStages();
    static const std::vector<RoadStage>& AmbushStages();
    static const std::vector<RoadStage>& OrchardStages();
    static const std::vector<RoadStage>& BrookStages();
    static const std::vector<RoadStage>& PageantStages();
    static const std::vector<RoadStage>& WickerStages();
    static const std::vector<RoadStage>& FlailStages();
    static const std::vector<RoadStage>& LureWispStages();
    static const std::vector<RoadStage>& TurnglassStages();
    static const std::vector<Course>& Courses();
    static const Course& CourseOf(const PlaythroughStageList& stages);
    const std::vector<PlaythroughStage>& Stages() const { return course_->list.stages; }
    static std::optional<FieldSpot> Spot();
    static std::string Describe(const std::optional<FieldSpot>& spot);
    static std::vector<Member> Party();
    static std::string DescribeParty(const std::vector<Member>& party);
    // The members' names in the party's order.
    static std::vector<std::string> PartyNames(const std::vector<Member>& party);
    static std::map<std::int32_t, Item> Items();
    // The owned count of each item id, without the names Items() reads.
    static std::map<std::int32_t, std::int32_t> ItemCounts();
    // The pointer-driven item page while it is shown whole in that mode, or null.
    static const items::ItemMenuController* PointerItemsPage(std::int32_t mode);
    // The names of the pointer-driven item page's list rows, in order.
    static std::vector<std::string> PointerItemsNames(const items::ItemMenuController& page);
    static std::string DescribeItems(const std::map<std::int32_t, Item>& items);
    // Each item whose count differs from the stage's start: "Herb Tonic 5 -> 4", "Clearwater 0 -> 2".
    std::vector<std::string> ItemChanges(const std::map<std::int32_t, Item>& items) const;
    // "a, b, c".
    static std::string Joined(const std::vector<std::string>& items);
    // The options page's cursor row and its option ("row 9 (option 9 \"Music Volume\")"), or "no row".
    static std::string OptionsCursorRow(const options::MenuOptionsScreen& screen);
    // The chest's map flag and, against the items at the stage's start, what it gave.
    // The field HUD's state: its mode once it is ready.
    static std::string DescribeHud();
    // The current map's picture planes ("none" without any).
    static std::string DescribePlanes();
    std::string DescribeChest() const;
    // The user record's treasure count (its rule count, the flag counter's kind-1 count).
    static std::string DescribeTreasures(std::int32_t count);
    // Whether the user record's treasure count is the one saved (true before any save of this run); a
    // stop naming both counts when not.
    bool TreasuresAsSaved(const std::string& where);

    // Whether the game wrote a line holding `text` since the frame the stage before was reached.
    bool Seen(const std::string& text) const;
    // Whether the field has entered the map of that id since the stage before (its "entered map" line).
    bool MapEnteredSeen(std::int32_t map) const;
    void Reach(std::size_t stage, std::int64_t frame, const std::string& facts);
    // Keeps what the stage waited for next compares with.
    void Remember();
    void Stop(const std::string& why);
    void DriveOpening(std::int64_t frame);

    std::optional<std::string> Booted();
    std::optional<std::string> TitleShown();
    std::optional<std::string> NewGameEntered();
    std::optional<std::string> OpeningPartyFormed();
    std::optional<std::string> JourneyFlagSet();
    std::optional<std::string> RoadEntered();
    std::optional<std::string> BattleWon();
    std::optional<std::string> TonicUsed();
    std::optional<std::string> SlotWritten();
    std::optional<std::string> TitleShownAgain();
    std::optional<std::string> SlotLoaded();
    std::optional<std::string> ArrivedWhereSaved();

    // The whole road's own stages (RoadPlaythrough.cpp).
    std::optional<std::string> InnRested();
    std::optional<std::string> ShopVisited();
    std::optional<std::string> EquipmentChanged();
    std::optional<std::string> OptionsChanged();
    static std::vector<Gear> PartyGear();
    static OptionValues Options();
    // Whether the field menu is closed: no "Menu: opened" line after the last "Menu: closed" (none at all
    // counts as closed).
    bool MenuClosed() const;
    // A member of the party poisoned in battle, the poison gone from that member while the battle runs, and
    // the battle won with its result window closed on the field.
    std::optional<std::string> MemberPoisoned();
    std::optional<std::string> PoisonCured();
    std::optional<std::string> ResultClosed();
    // The road's signpost read (its event ended), and the party past the road's gate the elder's flag opens.
    std::optional<std::string> SignpostRead();
    std::optional<std::string> GatePassed();
    // The Hollow Warden's battle (formation 6): his first phase, his line at half HP with his second phase,
    // and the battle won with the flag of his defeat set and his object gone from the chamber.
    std::optional<std::string> WardenFought();
    std::optional<std::string> WardenAtHalf();
    std::optional<std::string> WardenWon();
    // The altar's lantern lit by its cut-scene, the walk home into Emberford, the elder's ending with the
    // credits, and the title again after the ending's fade.
    std::optional<std::string> LanternLit();
    std::optional<std::string> HomeReached();
    std::optional<std::string> EndingShown();
    std::optional<std::string> TitleAfterEnding();
    // The text of the last message of `key` shown since the stage before ("" when none was).
    std::string ShownText(const std::string& key) const;
    // The cut-scene host an event's sequence view holds open, or null (TalePlaythrough.cpp).
    static const CutsceneHost* OpenCutsceneHost();
    // Whether the host is busy showing its loaded stage of that id.
    static bool CutsceneShows(const CutsceneHost* host, std::int32_t stage);
    // A guest's talk gone by: the text of `key` (ShownText) once it has shown, the log holds `eventEnded` and
    // the party's names are `names` in that order; none before.
    std::optional<std::string> TalkLineWithParty(const std::string& eventEnded, const std::string& key,
                                                 const std::vector<std::string>& names) const;
    // The log lines since the stage before that follow the first line holding `played` (the lines holding it
    // again left out).
    std::vector<std::string> LinesAfter(const std::string& played) const;
    // The player on map `map` at tile (x, y) facing `facing` (direction flags): the spot and the party, or
    // none.
    static std::optional<std::string> SpotReached(std::int32_t map, std::int32_t x, std::int32_t y,
                                                  std::int32_t facing);
    // A side fight won: a battle won since the stage list started, the battle over, the field back on the
    // map named `mapName` and the return event's line of `lineKey` shown.
    std::optional<std::string> SideFightWon(std::string_view mapName, const std::string& lineKey) const;
    // The party's HP and MP against what the stage before left: "Ada 100 -> 120/120 HP, 4 -> 10/10 MP, ...".
    std::string DescribeRest(const std::vector<Member>& party) const;
    // The road's stretch from the gate into the Lantern Shrine and out to the clearing's Shades: the road's
    // encounter past the gate won, the shrine entered through the road's east exit, slot 2 written by the
    // shrine's save point, the treasure room's chest opened, the road again through the shrine's stairs,
    // the Shades' battle in the road's clearing, a member blinded in it, the blindness gone with the battle
    // won, and the shrine again.
    std::optional<std::string> EncounterWon();
    std::optional<std::string> ShrineEntered();
    std::optional<std::string> SavePointWritten();
    std::optional<std::string> ShrineChestOpened();
    std::optional<std::string> RoadReentered();
    std::optional<std::string> ShadesMet();
    std::optional<std::string> MemberBlinded();
    std::optional<std::string> SightBack();
    std::optional<std::string> ShrineAgain();
    // The Stone Beetle's side fight (BeetlePlaythrough.cpp): its battle started from the hollow's event, its
    // Harden raising its defence, the stonecreep's count shown over it and counting down, the chained strike
    // of its Rolling Ram on a member, the count run out (the beetle knocked out with HP left), and the
    // battle won with the return event's line on the field.
    std::optional<std::string> BeetleMet();
    std::optional<std::string> BeetleHardened();
    std::optional<std::string> CountdownShown();
    std::optional<std::string> ChainStruck();
    std::optional<std::string> BeetleStoned();
    std::optional<std::string> BeetleWon();
    // The curio shelf's battle (CurioPlaythrough.cpp): started from the shelf's event, the keeper's Lantern
    // Ward raising the barrier over it, its Kindred Glow healing the Shade with its HP, its Wick Drain
    // drawing a member's HP and MP into it, its Wick Smoke blinding a member with no number shown, and the
    // battle won with the return event's line on the field.
    std::optional<std::string> CurioMet();
    std::optional<std::string> CurioWarded();
    std::optional<std::string> CurioGlowed();
    std::optional<std::string> CurioDrained();
    std::optional<std::string> CurioSmoked();
    std::optional<std::string> CurioWon();
    // Emberford's lantern stall (LanternStallPlaythrough.cpp): its lantern's frames shown in turn in two
    // bands, its first message faced from its front, its second after it, and the field walking again once
    // the sequence has closed.
    std::optional<std::string> LanternFlickered();
    std::optional<std::string> StallGreeted();
    std::optional<std::string> StallWaresShown();
    std::optional<std::string> StallLeft();
    // The harvest tourney's practice bout (TourneyPlaythrough.cpp): its battle started from the ring's event,
    // then one stage per move of the Sheaf Champion (the bow, the flurry's four strikes, the two-hand sweep,
    // the chaff storm's party fade, the lots' roulette), and the bout won with the return event's line.
    std::optional<std::string> TourneyMet();
    std::optional<std::string> TourneyBowed();
    std::optional<std::string> TourneyFlurry();
    std::optional<std::string> TourneySwept();
    std::optional<std::string> TourneyChaff();
    std::optional<std::string> TourneyLots();
    std::optional<std::string> TourneyWon();
    // In the bout's battle (formation 500).
    bool InTourney() const;
    // "Name (figure)" of each popup over a member after the line `played` since the stage before, up to the
    // first line holding `until` (none when empty).
    std::vector<std::string> MembersStruckAfter(const std::string& played, const std::string& until);
    // The log line of a foe's command played through a task ("Battle: a foe plays command N through T").
    static std::string FoePlayed(std::int32_t command, const char* task);
    // The relic collector's practice bout (RelicPlaythrough.cpp): the Bellwarden's battle started from her
    // event, its Toll changing the battle's music, its Tremor flipping a member's row, its Echo Toll
    // handing its echo to the battle at once, its Awaken turning it into another monster, and the bout won
    // with the return event's line on the field.
    std::optional<std::string> RelicMet();
    std::optional<std::string> RelicTolled();
    std::optional<std::string> RelicRowsFlipped();
    std::optional<std::string> RelicEchoed();
    std::optional<std::string> RelicAwakened();
    std::optional<std::string> RelicWon();
    // The Dusk Moths' side fight (MothPlaythrough.cpp): its battle started from the dell's event, the
    // moth-glow's effect asset on a moth, a member held asleep and waking, a moth's regeneration healing it,
    // the glow worn off, a member held still by the hush and moving again, a member taken over by the
    // moonlure and let go, and the battle won with the return event's line.
    std::optional<std::string> MothsMet();
    std::optional<std::string> MothGlowShown();
    std::optional<std::string> MemberDrowsy();
    std::optional<std::string> MemberAwake();
    std::optional<std::string> MothDewFed();
    std::optional<std::string> MothGlowFaded();
    std::optional<std::string> MemberHushed();
    std::optional<std::string> MemberUnhushed();
    std::optional<std::string> MemberMoonstruck();
    std::optional<std::string> MemberReleased();
    // The battle rules' play in the dell (BattleRulesPlaythrough.cpp): the moths met, the tonic member's
    // menu, the member's Herb Tonic ordered and set aside, the action cancelled as the member dozes off with
    // the tonic back in the battle's stock, and the battle won with the return event's line.
    std::optional<std::string> RulesMothsMet();
    std::optional<std::string> RulesTonicMenu();
    std::optional<std::string> RulesTonicOrdered();
    std::optional<std::string> RulesTonicDropped();
    std::optional<std::string> RulesMothsWon();
    std::optional<std::string> MothsWon();
    // The drill master's practice bout (DrillPlaythrough.cpp): the yard reached, his bout started from his
    // event, Drill Call's forced attacks on a member, Stand Fast holding one still, Spellward's doom felling
    // the member who acts next, Bind Drill sealing a member's slot, Call Time ending the bout (outcome 6),
    // and the return event's line.
    std::optional<std::string> DrillYardReached();
    std::optional<std::string> DrillMet();
    std::optional<std::string> MemberDrilled();
    std::optional<std::string> MemberHeld();
    std::optional<std::string> MemberWarded();
    std::optional<std::string> MemberBound();
    std::optional<std::string> TimeCalled();
    std::optional<std::string> DrillDone();
    // The fairy ring's side fight (RingPlaythrough.cpp): its battle started from the ring's event, the
    // Puffcap's ripening count, a member spored, a member spellbound, the ripening run out (the Puffcap
    // burst), the spores worn off, a member rooted and let go, a member dazed into random commands and clear
    // again, the fairy toll's count over a member, the Warden regrown to full HP, the toll run out (its
    // member asleep in the ring), the Warden bound still in the ring and let go, a member snared and let go,
    // the Warden hidden in the ring and back, a member whirled into the random pool's abilities and clear
    // again, the Warden's last toll taking its HP to 0, and the battle won with the return event's line on
    // the field. Ring() notes the ring's conditions each frame before a detector reads them.
    struct RingNotes;
    RingNotes& Ring();
    std::optional<std::string> RingMet();
    std::optional<std::string> RingRipening();
    std::optional<std::string> RingSpored();
    std::optional<std::string> RingSpellSpore();
    std::optional<std::string> RingBurst();
    std::optional<std::string> RingSporesGone();
    std::optional<std::string> RingRooted();
    std::optional<std::string> RingDazed();
    std::optional<std::string> RingToll();
    std::optional<std::string> RingRegrown();
    std::optional<std::string> RingTollOut();
    std::optional<std::string> RingBound();
    std::optional<std::string> RingSnared();
    std::optional<std::string> RingSteppedOut();
    std::optional<std::string> RingWhirled();
    std::optional<std::string> RingLastToll();
    std::optional<std::string> RingWon();
    // The Ember Idol's side fight (IdolPlaythrough.cpp): its battle started from the alcove's event, a
    // member's turns handed to random attacks by its Lamp Trance, the member's own order without its menu,
    // the trance worn off with the menu back, and the battle won with the return event's line.
    std::optional<std::string> IdolMet();
    std::optional<std::string> MemberEntranced();
    std::optional<std::string> EntrancedOrders();
    std::optional<std::string> TranceWornOff();
    std::optional<std::string> IdolWon();
    // The echo bell's battle (EchoPlaythrough.cpp): started from the bell's event, its battle event shaking
    // the stage and poisoning the first member, fading the party out and in, stilling the stage and lifting
    // the poison, its music cue, and the battle won with the return event's line on the field.
    std::optional<std::string> EchoMet();
    std::optional<std::string> EchoTrembled();
    std::optional<std::string> EchoFaded();
    std::optional<std::string> EchoStilled();
    std::optional<std::string> EchoCued();
    // The Tide Oracle's battle (TidePlaythrough.cpp): started from the oracle's event, its Riptide, Ebb Mend,
    // Undertow, Tide Reading, Moon Pull, Undertide, Flank Surge and Tide Mark each showing the work of the
    // effects they carry, and
    // the battle won with the return event's line on the field.
    std::optional<std::string> TideMet();
    std::optional<std::string> TideRiptide();
    std::optional<std::string> TideEbbMend();
    std::optional<std::string> TideUndertow();
    std::optional<std::string> TideReading();
    std::optional<std::string> TideMoonPull();
    std::optional<std::string> TideUndertide();
    std::optional<std::string> TideFlankSurge();
    std::optional<std::string> TideMark();
    std::optional<std::string> TideWon();
    // The Puppet Master's show (PuppetPlaythrough.cpp): started from the puppet stage's event, then one stage
    // per act its slot script plays (the bow, the tangle, the strings tied and pulled, the strings cut, the
    // curtain call, the jig, the riposte, the dancing doll, the midnight strings, the farewell and the
    // encore), each the move its tests led to and the member it struck, and the show won with the return
    // event's line on the field.
    std::optional<std::string> PuppetMet();
    std::optional<std::string> PuppetBow();
    std::optional<std::string> PuppetTangle();
    std::optional<std::string> PuppetStrung();
    std::optional<std::string> PuppetCut();
    std::optional<std::string> PuppetCurtain();
    std::optional<std::string> PuppetJig();
    std::optional<std::string> PuppetRiposte();
    std::optional<std::string> PuppetDoll();
    std::optional<std::string> PuppetMidnight();
    std::optional<std::string> PuppetFarewell();
    std::optional<std::string> PuppetBravo();
    std::optional<std::string> PuppetWound();
    std::optional<std::string> PuppetEncore();
    std::optional<std::string> PuppetWon();
    // The master's `move` (command `command`) played and the members its popups were shown over before the
    // next foe command; when `expected` is given and the first is someone else, a line saying so.
    std::optional<std::string> PuppetStruck(std::int32_t command, const char* move,
                                            const std::string& expected);
    std::optional<std::string> EchoWon();
    // Tap walking through Emberford (PathfinderPlaythrough.cpp): the options page's row turning it on, a
    // free tile walked to by a tap, the notice board walked up to and read by a
    // tap, a tapped walk ended short by a second tap, and a tapped walk a key takes over.
    std::optional<std::string> TapWalkingOn();
    std::optional<std::string> TileTapped();
    std::optional<std::string> NoticeTapped();
    std::optional<std::string> TapWalkStopped();
    std::optional<std::string> TapWalkOverridden();
    // The sighting post on Mistwood Road (the same file): its event's three view steps running on the field's
    // motion rig while its line shows, and the view standing again with its second line shown.
    std::optional<std::string> PostSighted();
    std::optional<std::string> SightSettled();
    // The timekeeper on Mistwood Road (TimekeeperPlaythrough.cpp): the dusk and her two lamp timers started,
    // the lamps turned by them, her event over with the timers running on, the dial stone's event fired by a
    // turn of the lamps with the player standing on it, and the dusk lifted again.
    std::optional<std::string> TimekeeperLampsLit();
    std::optional<std::string> TimekeeperLampsTurned();
    std::optional<std::string> TimekeeperDialShown();
    std::optional<std::string> TimekeeperDialStruck();
    std::optional<std::string> TimekeeperDuskLifted();
    // The lantern revel on Mistwood Road (RevelPlaythrough.cpp): the split screen open for three teams, the
    // teams drawn and listed, the firsts called onto the player's tile, the master's event over with his
    // lanterns' timer running, the lanterns traded, the mat's event fired on the player's tile with the
    // lantern set switched and the select screen open, and the party one again.
    std::optional<std::string> RevelDrawOpen();
    std::optional<std::string> RevelTeamsDrawn();
    std::optional<std::string> RevelTeamsCalled();
    std::optional<std::string> RevelLanternsLit();
    std::optional<std::string> RevelLanternsTraded();
    std::optional<std::string> RevelRoundCalled();
    std::optional<std::string> RevelPartyJoined();
    // The lamplighter on Mistwood Road (FieldEffectsPlaythrough.cpp): her lantern's picture in the player's
    // hands, carried a tile down the road, hung back on its hook with her post tended, and the field's map
    // overview and sub-screen keys answered by their log lines; the field HUD's touch button held by a finger
    // and let go (the same file).
    std::optional<std::string> LamplitLanternTaken();
    std::optional<std::string> LamplitLanternCarried();
    std::optional<std::string> LamplitLanternHung();
    std::optional<std::string> LamplitOverviewKey();
    std::optional<std::string> LamplitSubScreenKey();
    std::optional<std::string> FieldHudButtonHeld();
    std::optional<std::string> FieldHudButtonLetGo();
    // Emberford's field paths (FieldPathsPlaythrough.cpp): the menu opened after the step the menu key was
    // pressed in, and closed again.
    std::optional<std::string> PathsMenuAfterStep();
    std::optional<std::string> PathsMenuClosed();
    // The road watch's muster (MusterPlaythrough.cpp): the fight started with Dorn at the fire, the scout
    // joined in view, Ada's oath laid, the foes' line changed to the pikes, the oath lifted, and the fight
    // won with the captain's dismissal on the field.
    std::optional<std::string> MusterCalled();
    std::optional<std::string> MusterScoutJoined();
    std::optional<std::string> MusterOathSworn();
    std::optional<std::string> MusterPikesCame();
    std::optional<std::string> MusterOathKept();
    std::optional<std::string> MusterStoned();
    std::optional<std::string> MusterCarriedOff();
    std::optional<std::string> MusterBack();
    std::optional<std::string> MusterWon();
    // The old quarry's fight (QuarryPlaythrough.cpp): the walk to the foreman, the fight started from his
    // event, the Rubble Golem's Cutter's Stance, Sledge Blow, Gravel Spray and Quarry Blast each played by
    // its own task and landing on a member, and the battle won with the return event's line on the field.
    std::optional<std::string> QuarryReached();
    std::optional<std::string> QuarryMet();
    std::optional<std::string> QuarryStance();
    std::optional<std::string> QuarrySledge();
    std::optional<std::string> QuarryGravel();
    std::optional<std::string> QuarryBlast();
    std::optional<std::string> QuarryWon();
    // The reed piper's fight (PiperPlaythrough.cpp): the walk to the reeds, the fight started from the nook's
    // event, a member Called (condition 623), the piper's Reed Dart at the Called member missed while the
    // call holds, a later dart landing once the call has worn off, and the battle won with the return event's
    // line on the field.
    std::optional<std::string> PiperReached();
    std::optional<std::string> PiperMet();
    std::optional<std::string> PiperCalled();
    std::optional<std::string> PiperDartTurned();
    std::optional<std::string> PiperDartStruck();
    std::optional<std::string> PiperWon();
    // The beacon keeper (BeaconPlaythrough.cpp): the walk to her, her event's ask with the wall beacon on the
    // road's layer, and the beacon lifted onto the upper layer by its trigger with her thanks shown; then the
    // signal board reached, its line shown with Brann's party actor standing in the player's place, and
    // closed.
    std::optional<std::string> BeaconReached();
    std::optional<std::string> BeaconAsked();
    std::optional<std::string> BeaconLit();
    std::optional<std::string> BoardReached();
    std::optional<std::string> BoardRead();
    std::optional<std::string> BoardClosed();
    // Old Pell's tin troop (TinTroopPlaythrough.cpp): the walk to the toymaker's corner, the bout started
    // from his event, every member behind the shieldmen's wall (condition 433), the drummer's Tin Whistle
    // missing every member (none below its level gate), a member dented (condition 4), his Drum Call's
    // borrowed Rally Beat on one soldier drawn at random, his Tin Tap at the dented member taken by the
    // walled member with the most HP, and the bout won with the return event's line on the field.
    std::optional<std::string> TinTroopReached();
    std::optional<std::string> TinTroopMet();
    std::optional<std::string> TinTroopWhistled();
    std::optional<std::string> TinTroopWalled();
    std::optional<std::string> TinTroopDented();
    std::optional<std::string> TinTroopCovered();
    std::optional<std::string> TinTroopRallied();
    std::optional<std::string> TinTroopWon();
    // His tin knight (TinTroopPlaythrough.cpp): the step on to the knight, the bout started from his event, a
    // member's shield polished to a mirror (condition 413), the knight's Tin Jab at that member turned back
    // onto him, and the bout won with the return event's line on the field.
    std::optional<std::string> TinKnightReached();
    std::optional<std::string> TinKnightMet();
    std::optional<std::string> TinKnightMirrored();
    std::optional<std::string> TinKnightTurned();
    std::optional<std::string> TinKnightWon();
    // Greta's tannery (TanneryPlaythrough.cpp): the tanner reached, the bout opened on both sides, Mossa
    // brought in, Wynn taken out, Rook joined to the party, Corwin joined in Wynn's place, Dorn dismissed,
    // and the bout won with her thanks (the new boy's name entry is read by the hall's evening stages).
    std::optional<std::string> TanneryReached();
    std::optional<std::string> TanneryBoutOpened();
    std::optional<std::string> TanneryMossaCame();
    std::optional<std::string> TanneryWynnLeft();
    std::optional<std::string> TanneryRookSigned();
    std::optional<std::string> TanneryCorwinCame();
    std::optional<std::string> TanneryDornDismissed();
    std::optional<std::string> TanneryWon();
    // The waystones (WaystonePlaythrough.cpp): Emberford's sending the party to a cell of Mistwood Road, and
    // the road's sending it back to a town it knows, each move's arrival event shown.
    std::optional<std::string> WaystoneHummed();
    std::optional<std::string> WaystoneArrived();
    std::optional<std::string> WaystoneAnswered();
    std::optional<std::string> WaystoneHome();
    // Emberford's scroll chest (ScrollChestPlaythrough.cpp): its ability scroll kept by the whole party and
    // its ability given to every character to learn.
    std::optional<std::string> ScrollShared();
    // The fen's step watchers (FenPlaythrough.cpp): the pool's (kind 25, its event run once the step ends)
    // and the reeds' (kind 26, its event fired at once), each with the party inside it and its line shown.
    std::optional<std::string> FenPoolStirred();
    std::optional<std::string> FenReedsRustled();
    // The loom hall's tale (TalePlaythrough.cpp): cut-scene 200's stages one by one with its choices and
    // prompts answered, its closing timeline and its end; then the Loom Wraith's battle, its battle event
    // turning the figures, drawing the party in its order and starting the wraith's
    // flicker, and the battle won with the
    // return event's line on the field, and its move of the party back to the town's start.
    std::optional<std::string> TaleBegun();
    std::optional<std::string> TaleAsked();
    std::optional<std::string> TaleWoven();
    std::optional<std::string> TaleThreaded();
    std::optional<std::string> TaleShuttled();
    std::optional<std::string> TalePulled();
    std::optional<std::string> TaleClosing();
    std::optional<std::string> TaleTold();
    std::optional<std::string> TaleWraithMet();
    std::optional<std::string> TaleTurned();
    std::optional<std::string> TaleRewoven();
    std::optional<std::string> TaleFlickered();
    std::optional<std::string> TaleWon();
    std::optional<std::string> TaleHome();
    // The old loom's battle (LoomPlaythrough.cpp): started from the loom's event, the Loom Spirit's Weft
    // Shift (a battlefield change), Spindle Snare, Twin Shuttle (a leap through a member onto another) and
    // Shuttle Leap (after which it is hidden and has escaped), and the battle won with the return event's
    // line.
    std::optional<std::string> LoomMet();
    std::optional<std::string> LoomWefted();
    std::optional<std::string> LoomSnared();
    std::optional<std::string> LoomShuttled();
    std::optional<std::string> LoomLeapt();
    std::optional<std::string> LoomWon();
    // The marsh-lights' side fight (MarshPlaythrough.cpp): the Marsh Wisp's battle started from the lights'
    // event, each condition its moves lay landing on its holder, doing its work and wearing off, and the
    // battle won with the return event's line on the field. Marsh() notes the wisp's conditions each frame
    // before a detector reads them.
    struct MarshNotes;
    MarshNotes& Marsh();
    std::optional<std::string> MarshMet();
    std::optional<std::string> MarshStacked();
    std::optional<std::string> MarshMired();
    std::optional<std::string> MarshFloated();
    std::optional<std::string> MarshGlimmered();
    std::optional<std::string> MarshLulled();
    std::optional<std::string> MarshSwayed();
    std::optional<std::string> MarshHushed();
    std::optional<std::string> MarshDried();
    std::optional<std::string> MarshBeckoned();
    std::optional<std::string> MarshMurked();
    std::optional<std::string> MarshWatched();
    std::optional<std::string> MarshCalled();
    std::optional<std::string> MarshPaired();
    std::optional<std::string> MarshVeiled();
    std::optional<std::string> MarshWon();
    // The Gale Drummer's side fight (GalePlaythrough.cpp): the spot reached, its battle started from the
    // spot's event, each beat's condition landed on a member and worn off again (the marks 669, 670, 656,
    // 623 and 662, the chance answer 629, the transformation 616, the thunder's hold 660, the time limit
    // 621, the block chance 618, the own trick 620 and the random choosing 630), the drummer swept out of
    // play and back (659), draining itself (627), then
    // vanished (628, HP 0 and its body hidden), which wins the battle, and the return event's line.
    std::optional<std::string> GaleSpotReached();
    std::optional<std::string> GaleMet();
    std::optional<std::string> GaleMarked();
    std::optional<std::string> GaleHollow();
    std::optional<std::string> GaleRolled();
    std::optional<std::string> GaleCalled();
    std::optional<std::string> GaleLulled();
    std::optional<std::string> GaleDoubtful();
    std::optional<std::string> GaleChanged();
    std::optional<std::string> GaleSwept();
    std::optional<std::string> GaleStruck();
    std::optional<std::string> GaleDrained();
    std::optional<std::string> GaleShielded();
    std::optional<std::string> GaleEchoed();
    std::optional<std::string> GaleScattered();
    std::optional<std::string> GaleTimed();
    std::optional<std::string> GaleVanished();
    std::optional<std::string> GaleWon();
    // The beats' conditions on the members, followed each frame one of their stages waits: the member that
    // first holds each is remembered with what it shows then, and what it shows once it holds it no more
    // (worn off while the drummer still stands). A beat's stage comes once its condition has worn off.
    void GaleTrack();
    std::optional<std::string> GaleWoreOff(std::int32_t conditionId);
    // The Kiln Sprites' battle (KilnPlaythrough.cpp): the kiln reached and its battle started from its
    // event, each trick's condition landing on its holder and doing its work (the condition switch, the
    // motion override, the shown effects, the hold, the scorch's HP steps, the blinking copy, the lowered
    // figure, the ward's command test), the smoke veil hiding and showing the members' effects, each
    // condition worn off, and the battle won with the return event's line.
    // The mender's doll bout (MenderPlaythrough.cpp): the mender reached and the bout started from her
    // event with her kit in the bag, a member felled by the doll's blow, the doll's new look, the fallen
    // member stood up by Smelling Salts, the strays it whistles in, the balm on every member, the chime on
    // every unit, the doll and its strays stitched into a new formation, the flash at all the foes, and the
    // bout won with the return event's line.
    std::optional<std::string> MenderReached();
    std::optional<std::string> MenderMet();
    std::optional<std::string> MenderFelled();
    std::optional<std::string> MenderPatched();
    std::optional<std::string> MenderRevived();
    std::optional<std::string> MenderWhistled();
    std::optional<std::string> MenderBalmed();
    std::optional<std::string> MenderChimed();
    std::optional<std::string> MenderReworked();
    std::optional<std::string> MenderFlashed();
    std::optional<std::string> MenderWon();
    // The Thornback's battle (ThornbackPlaythrough.cpp): the patch reached and the battle started from its
    // event, the Bramble Sprite's prod striking the Thornback, the Thornback answering each prod with Thorn
    // Burst on a member (twice), and the battle won with the return event's line.
    std::optional<std::string> ThornbackReached();
    std::optional<std::string> ThornbackMet();
    std::optional<std::string> ThornbackProdded();
    std::optional<std::string> ThornbackCountered();
    std::optional<std::string> ThornbackWon();
    // Ser Vance's duel (DuelistPlaythrough.cpp): the duelist reached and the duel started from his event,
    // Brann challenged, then each blow from a foe's own side and the answer its slot script chose for it
    // (DuelistAnswered: the blow played, then the answer after it, with what the answerer's controller
    // holds of the blow), the second's heal on him taken without an answer, the second dazed striking its own
    // side, its last moves as it falls, and the duel won with the return event's line.
    std::optional<std::string> DuelistReached();
    std::optional<std::string> DuelistMet();
    std::optional<std::string> DuelistChallenged();
    std::optional<std::string> DuelistAnswered(std::int32_t blow, const char* blowTask, std::int32_t answer,
                                               std::string_view answererKey);
    std::optional<std::string> DuelistMarkedThrust();
    std::optional<std::string> DuelistRiposte();
    std::optional<std::string> DuelistParryCut();
    std::optional<std::string> DuelistBladeBind();
    std::optional<std::string> DuelistStopThrust();
    std::optional<std::string> DuelistDisengage();
    std::optional<std::string> DuelistWildRiposte();
    std::optional<std::string> DuelistBucklerBash();
    std::optional<std::string> DuelistCoverCut();
    std::optional<std::string> DuelistSalved();
    std::optional<std::string> DuelistDazed();
    std::optional<std::string> DuelistLastSalute();
    std::optional<std::string> DuelistWon();
    // The glassblower's show (GlimmerPlaythrough.cpp): his greeting, then each act of his object scripts seen
    // in his actor (its tile, engine layer, fade, tone, speed and facing) while its line shows.
    std::optional<std::string> GlimmerGreeted();
    std::optional<std::string> GlimmerPerched();
    std::optional<std::string> GlimmerCooled();
    std::optional<std::string> GlimmerBeside();
    std::optional<std::string> GlimmerQuickened();
    std::optional<std::string> GlimmerHome();
    // The wayfarer's walk (WayfarerPlaythrough.cpp): his greeting, his wave up the lane (the event's own
    // clip playing on his actor) and he back on his tile, each seen in his actor while its line shows.
    std::optional<std::string> WayfarerGreeted();
    std::optional<std::string> WayfarerWaved();
    std::optional<std::string> WayfarerHome();
    // Tamsin's shadow-show (PuppetsPlaythrough.cpp): her greeting faced from (6, 12), the show's first and
    // second screens each with its last caption shown, her encore's line once the show played to its end and
    // the cut-scene screen closed, her encore's last screen, and her bow once it played to its end too.
    std::optional<std::string> PuppetsGreeted();
    std::optional<std::string> PuppetsFlight();
    std::optional<std::string> PuppetsHomecoming();
    std::optional<std::string> PuppetsEncore();
    std::optional<std::string> PuppetsWinter();
    std::optional<std::string> PuppetsBowed();
    // A show of hers played to its end: the line of `lineKey` shown, `playedLine` in the log, the cut-scene
    // screen closed and the story value back at 0.
    std::optional<std::string> PuppetsShowEnded(const char* lineKey, const char* playedLine,
                                                std::int32_t show);
    std::optional<std::string> KilnReached();
    std::optional<std::string> KilnMet();
    std::optional<std::string> KilnWarmed();
    std::optional<std::string> KilnSheen();
    std::optional<std::string> KilnAshLit();
    std::optional<std::string> KilnVeiled();
    std::optional<std::string> KilnScorched();
    std::optional<std::string> KilnGlazed();
    std::optional<std::string> KilnClayBound();
    std::optional<std::string> KilnFlickered();
    std::optional<std::string> KilnSooted();
    std::optional<std::string> KilnWarded();
    std::optional<std::string> KilnWornOff();
    std::optional<std::string> KilnWon();
    // The Frost Lantern's battle (FrostPlaythrough.cpp): started from the lanterns' event, each of its cold
    // workings seen landing on its holder, doing its work and wearing off, and the battle won with the
    // return event's line. Frost() notes the workings each frame before a detector reads them.
    struct FrostNotes;
    FrostNotes& Frost();
    std::optional<std::string> FrostMet();
    std::optional<std::string> FrostRimeMarked();
    std::optional<std::string> FrostRimeCoated();
    std::optional<std::string> FrostWispFollowed();
    std::optional<std::string> FrostBeaconLit();
    std::optional<std::string> FrostQuickened();
    std::optional<std::string> FrostSnuffed();
    std::optional<std::string> FrostRimeBound();
    std::optional<std::string> FrostWon();
    // The Vigil Keeper's battle (VigilPlaythrough.cpp): started from the watch-lamp's event, each rite of its
    // vigil seen landing on its holder, doing its work and wearing off, and the battle won with the return
    // event's line. Vigil() notes the rites each frame before a detector reads them.
    struct VigilNotes;
    VigilNotes& Vigil();
    std::optional<std::string> VigilMet();
    std::optional<std::string> VigilWatchKept();
    std::optional<std::string> VigilChanted();
    std::optional<std::string> VigilOathAnswered();
    std::optional<std::string> VigilVowAnswered();
    std::optional<std::string> VigilWon();
    // The Clockwork Sentry's battle (SentryPlaythrough.cpp): started from its event, its Wind Up's countdown
    // shown and counting down, the count run out with the sentry knocked out with HP left, and the battle won
    // with the return event's line.
    std::optional<std::string> SentryMet();
    std::optional<std::string> SentryWoundUp();
    std::optional<std::string> SentryRunDown();
    std::optional<std::string> SentryWon();
    // The Ember Alchemist's battle (AlchemistPlaythrough.cpp): started from his event, his Leaden Draught
    // setting a member's HP, his Ember Brew giving him MP back, his Iron Tincture raising his defence, his
    // Quicksilver Draught and Kindling Salts his attack, his Transmutation Flask trading his HP and MP with a
    // member's, and the battle won with the return event's line on the field.
    std::optional<std::string> AlchemistMet();
    std::optional<std::string> AlchemistDraught();
    std::optional<std::string> AlchemistBrewed();
    std::optional<std::string> AlchemistTinctured();
    std::optional<std::string> AlchemistQuickened();
    std::optional<std::string> AlchemistSalted();
    std::optional<std::string> AlchemistSwapped();
    std::optional<std::string> AlchemistWon();
    // The Shrine Tumbler's battle (TumblerPlaythrough.cpp): started from his event, his Leeching Flip's blow
    // taken back as his own HP, and the battle won with the return event's line on the field.
    std::optional<std::string> TumblerMet();
    std::optional<std::string> TumblerDrained();
    std::optional<std::string> TumblerWon();
    // The knucklebone player's game (KnucklebonePlaythrough.cpp): his dice lent, put in Ada's hand through
    // the field menu, his rival's battle started from his second talk, Ada's throw shown on the battle's dice
    // display, and the battle won with the return event's line on the field and the dice given back.
    std::optional<std::string> KnuckleboneLent();
    std::optional<std::string> KnuckleboneWorn();
    std::optional<std::string> KnuckleboneMet();
    std::optional<std::string> KnuckleboneRolled();
    std::optional<std::string> KnuckleboneWon();
    // The herbalist's kettle (HerbalistPlaythrough.cpp): Tam joined in Dorn's place, her maximum HP before
    // the herbalist teaches her Heartwort and after (a quarter more), and Tam gone with Dorn back.
    std::optional<std::string> HerbalistMet();
    std::optional<std::string> HerbalistTaught();
    std::optional<std::string> HerbalistDone();
    // The carter's parcels (CarterPlaythrough.cpp): the party facing the carter, his three parcels carried,
    // the party facing the storage chest, the deposit list with the parcels movable, the count popup opened
    // at its maximum, stepped down to 1 and up to 2, the two parcels stored, and the storage closed.
    std::optional<std::string> CarterReached();
    std::optional<std::string> CarterGiven();
    std::optional<std::string> CarterChestReached();
    std::optional<std::string> CarterDepositListed();
    std::optional<std::string> CarterCountOpened();
    std::optional<std::string> CarterCountLowered();
    std::optional<std::string> CarterCountRaised();
    std::optional<std::string> CarterParcelsStored();
    std::optional<std::string> CarterStorageClosed();
    // The parcels taken back (CarterPlaythrough.cpp): the withdraw list with the stored parcels, its count
    // popup opened at the two stored and stepped down to 1, the one parcel carried again, and the storage
    // closed with one parcel left in it.
    std::optional<std::string> CarterWithdrawListed();
    std::optional<std::string> CarterWithdrawCountOpened();
    std::optional<std::string> CarterWithdrawCountLowered();
    std::optional<std::string> CarterParcelWithdrawn();
    std::optional<std::string> CarterWithdrawClosed();
    // The gauntlet bell's battle (BattleWindows2Playthrough.cpp): started from the bell's event, a lull
    // between its tolls with a member's command list open, a spell's and Attack's targets being picked, each
    // sealed by the next toll's hush back to the command list, and the battle won.
    std::optional<std::string> GauntletMet();
    std::optional<std::string> GauntletLull();
    std::optional<std::string> GauntletSpellAimed();
    std::optional<std::string> GauntletAttackAimed();
    std::optional<std::string> GauntletSealed();
    std::optional<std::string> GauntletWon();
    // The same on the button-driven battle windows: the lull, a technique's and Attack's target window and
    // the item list, each sealed back to the command list.
    std::optional<std::string> GauntletPointerLull();
    std::optional<std::string> GauntletTechniqueAimed();
    std::optional<std::string> GauntletPointerAttackAimed();
    std::optional<std::string> GauntletItemsOpen();
    std::optional<std::string> GauntletPointerSealed();
    // The cartwright's runaway wheel (CartwrightPlaythrough.cpp): the fight started from her event with Tam
    // in the party, his command list, his Cadence's technique window, its direction entry and the technique
    // struck, his Loose Spoke's random pick, his Wheel of Fortune's three reels spun, stopped and decided,
    // and the fight won with the return event's line on the field.
    std::optional<std::string> CartwrightMet();
    std::optional<std::string> CartwrightCommands();
    std::optional<std::string> CartwrightTechniques();
    std::optional<std::string> CartwrightDirectionEntry();
    std::optional<std::string> CartwrightCadenceStruck();
    std::optional<std::string> CartwrightSpokeLoosed();
    std::optional<std::string> CartwrightReelsSpinning();
    std::optional<std::string> CartwrightReelsStopped();
    std::optional<std::string> CartwrightWheelDecided();
    std::optional<std::string> CartwrightWon();
    // The kite flyers (KitePlaythrough.cpp): the spot and the children's greeting, the view re-aimed for the
    // first dive, the children's tow of the box kite (the two lower layers' speed ramp with its lines), each
    // flight of the event's table ended where its route ends (KiteFlown, by the table's index) with its line
    // shown, and the leader landed back on the road with the layers still.
    std::optional<std::string> KiteReached();
    std::optional<std::string> KiteGreeted();
    std::optional<std::string> KiteAimed();
    std::optional<std::string> KiteTowed();
    std::optional<std::string> KiteFlown(std::size_t flight);
    template <std::size_t kFlight>
    std::optional<std::string> KiteFlew() {
        return KiteFlown(kFlight);
    }
    std::optional<std::string> KiteLanded();
    // The forge's trial bout (ForgePlaythrough.cpp): the party at the forge, the bout with Kit alone, his
    // command menu open on each of the turns the play orders, his Hammer Chain with the hammer's sprite on
    // its effect, his Mould Cast with the dummy's figure in its mould, and the smith's praise after it.
    std::optional<std::string> ForgeReached();
    std::optional<std::string> ForgeMet();
    std::optional<std::string> ForgeTurn();
    std::optional<std::string> ForgeChained();
    std::optional<std::string> ForgeMoulded();
    std::optional<std::string> ForgeWon();
    std::optional<std::string> ForgeDone();
    // The lantern-maker's bouts (LanternsPlaythrough.cpp): the party at his stall, the entry effect of each
    // bout as the field's effect director holds it once the event that starts the bout has run, and his last
    // line after the fifth.
    std::optional<std::string> LanternsReached();
    bool LanternStarted(const char* event) const;
    std::optional<std::string> LanternsVeil();
    std::optional<std::string> LanternsChime();
    std::optional<std::string> LanternsSparks();
    std::optional<std::string> LanternsMirror();
    std::optional<std::string> LanternsShadow();
    std::optional<std::string> LanternsDone();
    // The tollgate's bout (TollgatePlaythrough.cpp): started from its event with Wilda in Dorn's place and
    // the party on both sides of the bar, her command list, her Toll Song's selector moved over the members,
    // to her side, back, across to a foe, to the other and to both, across to a side's first member and given
    // up, then sung at both foes; her Lucky Toll's random pick spinning, slowing and striking the unit it
    // stopped on; and the bout won with the return event's line on the field.
    std::optional<std::string> TollgateMet();
    std::optional<std::string> TollgateCommands();
    std::optional<std::string> TollgateSongMember();
    std::optional<std::string> TollgateSongNext();
    std::optional<std::string> TollgateSongSide();
    std::optional<std::string> TollgateSongBack();
    std::optional<std::string> TollgateSongFoe();
    std::optional<std::string> TollgateSongNextFoe();
    std::optional<std::string> TollgateSongBothFoes();
    std::optional<std::string> TollgateSongAcross();
    std::optional<std::string> TollgateSongCancelled();
    std::optional<std::string> TollgateSongSung();
    std::optional<std::string> TollgateCommandsAgain();
    std::optional<std::string> TollgateCoinSpinning();
    std::optional<std::string> TollgateCoinStopping();
    std::optional<std::string> TollgateCoinPaid();
    std::optional<std::string> TollgateCommandsThird();
    std::optional<std::string> TollgateSongKeeper();
    std::optional<std::string> TollgateSongKeeperSung();
    std::optional<std::string> TollgateWon();
    // The crossroads ambush (CrossroadsPlaythrough.cpp): started from its event with Tessa in Dorn's place
    // and the foes on both sides of the party, her command list, her Spear Sweep's selector on one member,
    // across to the foe of one side, back to the member, across to the foe of the other side, to that foe's
    // whole side and swept there; and the fight won with the return event's line on the field.
    std::optional<std::string> CrossroadsMet();
    std::optional<std::string> CrossroadsCommands();
    std::optional<std::string> CrossroadsSweepMember();
    std::optional<std::string> CrossroadsSweepFoe();
    std::optional<std::string> CrossroadsSweepBack();
    std::optional<std::string> CrossroadsSweepOtherFoe();
    std::optional<std::string> CrossroadsSweepFoeSide();
    std::optional<std::string> CrossroadsSwept();
    std::optional<std::string> CrossroadsWon();
    // The ring walk (RingWalkPlaythrough.cpp): entered through the lower hall's west door, the player
    // standing over its west edge, back over it, once round over its east edge, and back in the lower hall;
    // each with the flat map view's layer renderer's window and the loop's crossings it counted.
    std::optional<std::string> RingWalkEntered();
    std::optional<std::string> RingWalkWest();
    std::optional<std::string> RingWalkBack();
    std::optional<std::string> RingWalkRound();
    std::optional<std::string> RingWalkLeft();
    // The player standing still on the ring walk's row at column x facing `facing`, with `seams` seams
    // counted across x by the renderer: the stage line; none before, and a stop with `failure` (unless it
    // is empty) when the player stands there with another count.
    std::optional<std::string> RingWalkStanding(std::int32_t x, std::int32_t facing, std::int32_t seams,
                                                std::string_view failure);
    // The minstrel (MinstrelPlaythrough.cpp): the spot, Wynn in Dorn's place, Ada's command page and his,
    // whose rows the special member's entry lists offer or hold back, and the party as it came.
    std::optional<std::string> MinstrelReached();
    std::optional<std::string> MinstrelJoined();
    std::optional<std::string> MinstrelPageOf(const char* member);
    std::optional<std::string> MinstrelLeaderPage();
    std::optional<std::string> MinstrelPage();
    std::optional<std::string> MinstrelSongs();
    std::optional<std::string> MinstrelDone();
    // The Shrine Tinker's battle (TinkerPlaythrough.cpp): started from her event, her Oil Jinx on a member
    // drawn at random, her Cog Siphon's blow shared between her and her Cogwork, her Soot Valve blinding the
    // oiled, her Clank Burst poisoning a member, and the battle won with the return event's line on the
    // field.
    std::optional<std::string> TinkerMet();
    std::optional<std::string> TinkerJinxed();
    std::optional<std::string> TinkerSiphoned();
    std::optional<std::string> TinkerSooted();
    std::optional<std::string> TinkerClanked();
    std::optional<std::string> TinkerRusted();
    std::optional<std::string> TinkerWon();
    // The trickster spirits' battle (TricksterPlaythrough.cpp): started from their niche's event, the sprite
    // spun giddy and handed to the random-attack behaviour, the wisp's glow reaching the sprite's and the
    // imp's minds as their own side's command, the imp's feint reaching the sprite's as a miss, the giddy
    // sprite's strike at a member drawn at random, the party's blows reaching its behaviour, and the battle
    // won with the return event's line on the field.
    std::optional<std::string> TricksterMet();
    std::optional<std::string> TricksterGiddy();
    std::optional<std::string> TricksterGlowed();
    std::optional<std::string> TricksterFeinted();
    std::optional<std::string> TricksterLashed();
    std::optional<std::string> TricksterStruck();
    std::optional<std::string> TricksterWon();
    // The shrine keeper's rites (KeeperPlaythrough.cpp): her welcome shown in full, then put away by her
    // event; the rite's words waiting for the player's close; the visit saved into the special slot A once
    // they are closed; her blessing with the event over.
    std::optional<std::string> KeeperWelcomed();
    std::optional<std::string> KeeperRiteShown();
    std::optional<std::string> KeeperSaved();
    std::optional<std::string> KeeperBlessed();
    // The chorus lantern's battle (ChorusPlaythrough.cpp): started from its event, each verse's notes played
    // on every member but the song's leader, and the battle won with the return event's line on the field.
    std::optional<std::string> ChorusMet();
    std::optional<std::string> ChorusVerse(std::size_t verse);
    std::optional<std::string> ChorusFirstVerse();
    std::optional<std::string> ChorusSecondVerse();
    std::optional<std::string> ChorusThirdVerse();
    std::optional<std::string> ChorusCoda();
    std::optional<std::string> ChorusWon();
    // The augury stone's omen trial (OmenPlaythrough.cpp): started from its event, Ada's raven blade
    // counting the battle, the follow-up queued with shared integer 8 and the first omen, the foes changed to
    // formation 523 with the seer veiled, Dorn marked with the omen's reader chosen, the veil lifted once
    // both ravens are down, and the battle won with the queued follow-up's line on the field.
    std::optional<std::string> OmenMet();
    std::optional<std::string> OmenBladeCounted();
    std::optional<std::string> OmenQueued();
    std::optional<std::string> OmenVeiled();
    std::optional<std::string> OmenMarked();
    std::optional<std::string> OmenUnveiled();
    std::optional<std::string> OmenWon();
    // The blade dancer's battle (DancerPlaythrough.cpp): her tile reached, the battle started from her event,
    // her Count In and Quickstep setting and raising her beat counter, her Fan Whirl striking every member by
    // level, her Improvise borrowing a Flourish that strikes a member, her Final Bow spending her, and the
    // battle won with the return event's line on the field.
    std::optional<std::string> DancerReached();
    std::optional<std::string> DancerMet();
    std::optional<std::string> DancerCounted();
    std::optional<std::string> DancerQuickened();
    std::optional<std::string> DancerWhirled();
    std::optional<std::string> DancerImprovised();
    std::optional<std::string> DancerBowed();
    std::optional<std::string> DancerWon();
    // The mummers' play (MummerPlaythrough.cpp): started from their event, the Mummer Lead's cue read, the
    // battle menu's panels put away
    // and its notice shown, character 1 drawn in front, every member drawn at the base order again, a member
    // turned to stone and taken out of the battle, the notice hidden, the formation's event taking over, the
    // battle host told the foe is down and the fixed battle's story event started, and the battle won with
    // the return event's line on the field.
    std::optional<std::string> MummerMet();
    std::optional<std::string> MummerCued();
    std::optional<std::string> MummerDimmed();
    std::optional<std::string> MummerHeroForward();
    std::optional<std::string> MummerInLine();
    std::optional<std::string> MummerStatueCarried();
    std::optional<std::string> MummerCurtainDown();
    std::optional<std::string> MummerSecondAct();
    std::optional<std::string> MummerCurtainCall();
    std::optional<std::string> MummerWon();
    // The armoury's practice bout (ArmouryPlaythrough.cpp): the rack reached, its four weapons lent, each
    // member re-equipped through the field menu, the bout started from the rack's second talk, each weapon's
    // strike seen in its motion block, and the bout won with the return event's line on the field.
    std::optional<std::string> ArmouryReached();
    std::optional<std::string> ArmouryLent();
    std::optional<std::string> ArmouryEquipped();
    std::optional<std::string> ArmouryMet();
    std::optional<std::string> ArmouryThrown();
    std::optional<std::string> ArmouryTrailed();
    std::optional<std::string> ArmouryFlickered();
    std::optional<std::string> ArmouryClubbed();
    std::optional<std::string> ArmouryWon();
    // The wardens' trial (WardenPlaythrough.cpp): started from their plinth's event, both guards raised, the
    // elder's lowered on the younger's watch, the guard passed back to the elder on its signal and lowered on
    // the younger, the party weighed and braced, the younger's sandglass run out, a warden's downed phase,
    // and the trial won with the return event's line on the field.
    std::optional<std::string> WardensMet();
    std::optional<std::string> WardensGuardsRaised();
    std::optional<std::string> WardensElderForward();
    std::optional<std::string> WardensPartyWeighed();
    std::optional<std::string> WardensSandRunOut();
    std::optional<std::string> WardensDowned();
    std::optional<std::string> WardensGuardPassed();
    std::optional<std::string> WardensWon();
    // The herald's pageant (HeraldPlaythrough.cpp): his spot reached and the pageant started from his talk,
    // each player's entrance seen through its animator (the step in from the left, from beyond the edge and
    // the drop from above, the fade in, the dark brightening, the appearance where it stands, motion 11's
    // state), and the pageant won with the return event's line.
    std::optional<std::string> HeraldReached();
    std::optional<std::string> HeraldMet();
    std::optional<std::string> HeraldPageEntered();
    std::optional<std::string> HeraldJesterEntered();
    std::optional<std::string> HeraldKiteRiderEntered();
    std::optional<std::string> HeraldMaidenEntered();
    std::optional<std::string> HeraldMummerBrightening();
    std::optional<std::string> HeraldConjurerAppeared();
    std::optional<std::string> HeraldDoubleEntered();
    std::optional<std::string> HeraldWon();
    // The item use screen's detail toggle (MenuPathsPlaythrough.cpp): the screen open on its item list, the
    // first row's text turned to its description by the toggle and back to its name by a second click.
    std::optional<std::string> MenuPathsItemUseText(bool detail);
    std::optional<std::string> MenuPathsItemUseOpen();
    std::optional<std::string> MenuPathsDetailShown();
    std::optional<std::string> MenuPathsDetailHidden();
    // The trial's entry prompt (the same file): the stone reached, its list, the question asked and
    // declined, the prompt ended.
    std::optional<std::string> MenuPathsStoneReached();
    std::optional<std::string> MenuPathsTrialList();
    std::optional<std::string> MenuPathsTrialAsked();
    std::optional<std::string> MenuPathsTrialDeclined();
    std::optional<std::string> MenuPathsTrialEnded();
    // The healers' ledger (the same file): the lectern reached, its leaf and seal given, the leaf chosen on
    // the use list and read (Ada learns Mend, the learning's message pinned in the help window), the seal's
    // target picker, the seal pressed (used up, the picker closed) and the menu closed by its key.
    std::optional<std::string> MenuPathsLedgerReached();
    std::optional<std::string> MenuPathsLedgerGiven();
    std::optional<std::string> MenuPathsLedgerLeafChosen();
    std::optional<std::string> MenuPathsLedgerLeafRead();
    std::optional<std::string> MenuPathsLedgerSealPicker();
    std::optional<std::string> MenuPathsLedgerSealed();
    std::optional<std::string> MenuPathsLedgerClosed();
    // The ledger's leaf on the member page (the same file): the leaf under the item use list's cursor, its
    // target side and its refusal for Ada.
    std::optional<std::string> MenuPathsLeafMemberList();
    std::optional<std::string> MenuPathsLeafMemberTargets();
    std::optional<std::string> MenuPathsLeafMemberRefused();
    std::optional<std::string> MenuPathsLeafPageList();
    std::optional<std::string> MenuPathsLeafPageTaught();
    std::optional<std::string> MenuPathsLeafPageDescribed();
    std::optional<std::string> MenuPathsLeafPageTargets();
    std::optional<std::string> MenuPathsLeafPageSealed();
    std::optional<std::string> MenuPathsLeafPageAgain();
    std::optional<std::string> MenuPathsLeafPagePicked();
    std::optional<std::string> MenuPathsLeafPageUnpicked();
    // The pointer-driven item page's arrange mode with its list in that state.
    std::optional<std::string> MenuPathsLeafPageArrangeIn(std::int32_t state);
    std::optional<std::string> MenuPathsTrialMembers();
    std::optional<std::string> MenuPathsTrialMemberMoved();
    // The trial prompt's member row with its cursor on the party member at the index.
    std::optional<std::string> MenuPathsTrialMemberAt(std::int32_t index);
    std::optional<std::string> MenuPathsTrialSent();
    // The tinsmith's yard (TinsmithPlaythrough.cpp): the party in front of him with his yard's pieces built
    // and the lamp's post armed, his first line, the lamp lit and its post triggered, the talk over.
    std::optional<std::string> TinsmithAtYard();
    std::optional<std::string> TinsmithLampTold();
    std::optional<std::string> TinsmithLampLit();
    std::optional<std::string> TinsmithDone();
    // The sundial (SundialPlaythrough.cpp): the party at the dial with the gnomon's plain character in
    // place, its first line, the noon shade's battle with the gnomon's prototype preloaded, the fight won.
    std::optional<std::string> SundialAtDial();
    std::optional<std::string> SundialHourTold();
    std::optional<std::string> SundialShadeMet();
    std::optional<std::string> SundialWon();
    // The travelling troupe (TroupePlaythrough.cpp): the party at the wagon, cast, on the shrine's stage with
    // Tam as its extra, and back in Emberford for the bow, the event over.
    std::optional<std::string> TroupeAtWagon();
    std::optional<std::string> TroupeCast();
    std::optional<std::string> TroupeOnStage();
    std::optional<std::string> TroupeExtraJoined();
    std::optional<std::string> TroupeBowed();
    std::optional<std::string> TroupeDone();
    // The sparring master's bout (SparPlaythrough.cpp): the party at his post, the bout with Garrick alone,
    // his chain strike, rally strike and combo, the refused order, and the master's praise after it.
    std::optional<std::string> SparReached();
    std::optional<std::string> SparMet();
    std::optional<std::string> SparTurn();
    std::optional<std::string> SparOrdered(std::int32_t command, const char* task);
    std::optional<std::string> SparChained();
    std::optional<std::string> SparRallied();
    std::optional<std::string> SparComboed();
    std::optional<std::string> SparRefused();
    std::optional<std::string> SparWon();
    std::optional<std::string> SparDone();
    // The knife thrower's bout (KnifePlaythrough.cpp): the party at her mark, the bout with Brisk alone, his
    // thrown knife, and her praise after it.
    std::optional<std::string> KnifeReached();
    std::optional<std::string> KnifeMet();
    std::optional<std::string> KnifeTurn();
    std::optional<std::string> KnifeThrown();
    std::optional<std::string> KnifeWon();
    std::optional<std::string> KnifeDone();
    // The apiary's battle (ApiaryPlaythrough.cpp): the party at the hives, the swarm's battle with the two
    // honey pots given, the queen's Swarm Call followed up by three strikes, a member's command menu open on
    // each of the turns the play orders, the Echo Honey and the Royal Jelly each having its taster do again
    // the newest action a friend finished, the Waggle Dance followed up by a dive on the party, the Wild Buzz
    // and the Hive Hum each performing a command drawn from its follow-up group, and the battle won with the
    // return event's line on the field.
    // The lines written since the stage before (all of the run's with `wholeRun`), in their order.
    std::vector<std::string> ApiaryLines(bool wholeRun) const;
    std::optional<std::string> ApiaryReached();
    std::optional<std::string> ApiaryMet();
    std::optional<std::string> ApiarySwarmCalled();
    std::optional<std::string> ApiaryTurnOf(const std::string& member);
    std::optional<std::string> ApiaryBrannTurn();
    std::optional<std::string> ApiaryCelaTurn();
    std::optional<std::string> ApiaryDornTurn();
    std::optional<std::string> ApiaryAdaTurn();
    std::optional<std::string> ApiaryTasted(const std::string& member, std::int32_t item,
                                            const char* caption);
    std::optional<std::string> ApiaryHoneyTasted();
    std::optional<std::string> ApiaryJellyTasted();
    std::optional<std::string> ApiaryWaggled();
    std::optional<std::string> ApiaryDrawn(std::int32_t command, std::int32_t group);
    std::optional<std::string> ApiaryBuzzed();
    std::optional<std::string> ApiaryHummed();
    std::optional<std::string> ApiaryWon();
    // The falconer's perch (FalconerPlaythrough.cpp): the spot, Iola in Dorn's place, her command page's rows
    // as the command rules offer or hold them back without and in her mantle, the mantle put on, her hawk
    // calls' compact list, and the party as it came.
    std::optional<std::string> FalconerReached();
    std::optional<std::string> FalconerJoined();
    std::optional<std::string> FalconerPageShown(bool mantled);
    std::optional<std::string> FalconerPageBare();
    std::optional<std::string> FalconerMantled();
    std::optional<std::string> FalconerPage();
    std::optional<std::string> FalconerCalls();
    std::optional<std::string> FalconerDone();
    // The ferry landing (FerryPlaythrough.cpp): the spot before the ferryman, the raft's fight, its mist's
    // barrier raised and raised again in the first one's place, a member's turns, the rope thrown (the raft
    // tied to the thrower and still), the knot tied (the tie recorded on the holder's character), the knot
    // slipped (the raft loose: its gauge from empty, the tie gone) and the fight won with the return event's
    // line on the field.
    std::optional<std::string> FerryReached();
    std::optional<std::string> FerryMet();
    std::optional<std::string> FerryShrouded();
    std::optional<std::string> FerryReshrouded();
    std::optional<std::string> FerryTurnOf(const std::string& member);
    std::optional<std::string> FerryThrowerTurn();
    std::optional<std::string> FerryMoored();
    std::optional<std::string> FerryRopeFast();
    std::optional<std::string> FerrySlipped();
    std::optional<std::string> FerryWon();
    // The ferry's song: the raft's fight, its area's music loaded by the field's preload set.
    std::optional<std::string> FerrySongPreloaded();
    // The pilgrims' register (RegisterPlaythrough.cpp): the scribe's greeting, then the entry sent on
    // through the location service with the places the field keeps and the entry's numbers.
    std::optional<std::string> RegisterGreeted();
    std::optional<std::string> RegisterSent();
    // The chorus-master's rehearsal (ChoirPlaythrough.cpp): her welcome, the first notes, the feast's roll
    // and its first name's entry, the choir gathered, the two verses and the refrain, the hymn's end, the
    // hush, the procession, the farewell and her event's end.
    std::optional<std::string> ChoirGreeted();
    std::optional<std::string> ChoirVoices();
    std::optional<std::string> ChoirRoll();
    std::optional<std::string> ChoirRollEntry();
    std::optional<std::string> ChoirGathered();
    std::optional<std::string> ChoirVerse();
    std::optional<std::string> ChoirSecondVerse();
    std::optional<std::string> ChoirRefrain();
    std::optional<std::string> ChoirHush();
    std::optional<std::string> ChoirRumour();
    std::optional<std::string> ChoirProcession();
    std::optional<std::string> ChoirFarewell();
    std::optional<std::string> ChoirDone();
    // The cairn wardens' battle (CairnPlaythrough.cpp): the party at the cairn, the wardens' battle with
    // the watcher's guarded flag 0 while the guard stands, the guard beaten and the flag turned to 1, and the
    // battle won with the return event's line on the field.
    std::optional<std::string> CairnReached();
    std::optional<std::string> CairnMet();
    std::optional<std::string> CairnUnguarded();
    std::optional<std::string> CairnWon();
    // The pawnbroker's strongbox guardian (PawnbrokerPlaythrough.cpp): the party before his stall, the
    // guardian's battle, its Coin Fling striking the party from its own hoard, its Pawn Grab taking the
    // party's money, its Ledger Shuffle rewriting each member's element affinities, its Null Seal making one
    // of them null, its Devalue halving its level and the cheaper Small Change after it, its Pawn Ticket
    // pledging a member, its Foreclose calling the pledge in (Forfeit at the pledged member), its Burst Lock
    // spending it, and the battle won with the return event's line and the hoard's rest on the field.
    std::optional<std::string> PawnbrokerReached();
    std::optional<std::string> PawnbrokerMet();
    std::optional<std::string> PawnbrokerCoinsFlung();
    std::optional<std::string> PawnbrokerGrabbed();
    std::optional<std::string> PawnbrokerShuffled();
    std::optional<std::string> PawnbrokerSealed();
    std::optional<std::string> PawnbrokerDevalued();
    std::optional<std::string> PawnbrokerChangeFlung();
    std::optional<std::string> PawnbrokerPledged();
    std::optional<std::string> PawnbrokerForeclosed();
    std::optional<std::string> PawnbrokerBurst();
    std::optional<std::string> PawnbrokerWon();
    // The adventurers' hall (HallPlaythrough.cpp): the party before the keeper, each group of hirelings as
    // she presents it (placed, in reserve, gone, back), the minstrels in the hall's spotlight and their tune,
    // and the party as it came once the doors close.
    std::optional<std::string> HallAtKeeper();
    std::optional<std::string> HallGreeted();
    std::optional<std::string> HallSigned();
    std::optional<std::string> HallBackRow();
    std::optional<std::string> HallApprentices();
    std::optional<std::string> HallLesson();
    std::optional<std::string> HallPaid();
    std::optional<std::string> HallVeterans();
    std::optional<std::string> HallRoad();
    std::optional<std::string> HallVeteransBack();
    std::optional<std::string> HallMinstrels();
    std::optional<std::string> HallTune();
    std::optional<std::string> HallChorus();
    std::optional<std::string> HallTownsfolk();
    std::optional<std::string> HallFarewell();
    std::optional<std::string> HallDone();
    // The hall's evening roll (Hall2Playthrough.cpp): the party before the roll book, the newcomer's name
    // entry and its confirmation, the evening's hands placed and in reserve, Ada back in her place, and every
    // one of them gone once the book is closed.
    std::optional<std::string> HallEveningAtBook();
    std::optional<std::string> HallEveningOpened();
    std::optional<std::string> HallEveningNewcomer();
    std::optional<std::string> HallEveningEntry();
    std::optional<std::string> HallEveningConfirm();
    std::optional<std::string> HallEveningSigned();
    std::optional<std::string> HallEveningFront();
    std::optional<std::string> HallEveningRest();
    std::optional<std::string> HallEveningFarewell();
    std::optional<std::string> HallEveningDone();
    // The town crier's festival day (CrierPlaythrough.cpp): the festival called, the pipers' quick tune, the
    // tune held while the bell and the door sound, the race's countdown held, the countdown kept and set
    // again, the parade's party, the tug-of-war's HP, Dorn knocked out, still down after the cheer and up at
    // 1 HP after the salts, the prize's lot, and the party, countdown and music as they were.
    std::optional<std::string> CrierCalled();
    std::optional<std::string> CrierTunePlayed();
    std::optional<std::string> CrierTuneHeld();
    std::optional<std::string> CrierRaceHeld();
    std::optional<std::string> CrierRaceRun();
    std::optional<std::string> CrierParade();
    std::optional<std::string> CrierTug();
    std::optional<std::string> CrierFell();
    std::optional<std::string> CrierCheered();
    std::optional<std::string> CrierRevived();
    std::optional<std::string> CrierLotDrawn();
    std::optional<std::string> CrierFestivalOver();
    // His evening: the Lantern Walk's programme (guide 2) shown and closed, the walk's countdown with its
    // seconds left kept in script integer 2 while it runs, Brann's name entry opened by the event, a festival
    // name typed, confirmed and worn, his everyday name written back, and the night with all as it was.
    std::optional<std::string> CrierEveningCalled();
    std::optional<std::string> CrierProgrammeShown();
    std::optional<std::string> CrierLanternWalk();
    std::optional<std::string> CrierLanternBook();
    std::optional<std::string> CrierNameEntryOpen();
    std::optional<std::string> CrierFestivalNameAsked();
    std::optional<std::string> CrierLanternNamed();
    std::optional<std::string> CrierPaintWiped();
    std::optional<std::string> CrierEverydayNameAsked();
    std::optional<std::string> CrierNight();
    // The chronicler's show (ChroniclerPlaythrough.cpp): the greeting, the quake on the field popup, the old
    // map's picture, the first lamps on the map view, the chronicle's guide shown and turned, the tally in
    // the event's locals, the founders bound and let go, the leader's name entry, the re-enactment's battle
    // (the shade struck by an ordered blow and removed by the battle event), and the town as it was.
    std::optional<std::string> ChroniclerGreeted();
    std::optional<std::string> ChroniclerQuake();
    std::optional<std::string> ChroniclerOldMap();
    std::optional<std::string> ChroniclerLamps();
    std::optional<std::string> ChroniclerGuideShown();
    std::optional<std::string> ChroniclerGuideTurned();
    std::optional<std::string> ChroniclerTally();
    std::optional<std::string> ChroniclerFounders();
    std::optional<std::string> ChroniclerPage();
    std::optional<std::string> ChroniclerNameEntryOpen();
    std::optional<std::string> ChroniclerNameAsked();
    std::optional<std::string> ChroniclerShadeCalled();
    std::optional<std::string> ChroniclerReenacted();
    std::optional<std::string> ChroniclerShadeFaded();
    std::optional<std::string> ChroniclerClosed();
    // The surveyor's talk (SurveyorPlaythrough.cpp): the party in front of her at her mark, where she marks
    // time, her two lines, and her marking time again once the talk is over.
    std::optional<std::string> SurveyorAtMark();
    std::optional<std::string> SurveyorChainTold();
    std::optional<std::string> SurveyorTallyTold();
    std::optional<std::string> SurveyorCountingAgain();
    // The shop keeper's counter on keys (ResultScreensPlaythrough.cpp): the buy list open, a page down and
    // back up, the count picker at 1, raised to 3 and lowered to 2, the two bought, the scroll's members'
    // slots shown and their cursor stepped, its single price shown and paid, and the visit ended.
    std::optional<std::string> ResultsShopOpen();
    std::optional<std::string> ResultsListPaged();
    std::optional<std::string> ResultsListTop();
    std::optional<std::string> ResultsCountOpen();
    std::optional<std::string> ResultsCountRaised();
    std::optional<std::string> ResultsCountLowered();
    std::optional<std::string> ResultsBought();
    std::optional<std::string> ResultsMembersShown();
    std::optional<std::string> ResultsSlotStepped();
    std::optional<std::string> ResultsScrollPriced();
    std::optional<std::string> ResultsScrollBought();
    std::optional<std::string> ResultsShopLeft();
    std::optional<std::string> ResultsSmithyOpen();
    std::optional<std::string> ResultsGearDescribed();
    std::optional<std::string> ResultsGearFiguresBack();
    std::optional<std::string> ResultsSunderSlots();
    std::optional<std::string> ResultsReplaceAsked();
    std::optional<std::string> ResultsReplaceOnYes();
    std::optional<std::string> ResultsReplaceOnNo();
    std::optional<std::string> ResultsReplaceDeclined();
    std::optional<std::string> ResultsReplaceAgain();
    std::optional<std::string> ResultsReplacePriced();
    std::optional<std::string> ResultsReplaced();
    std::optional<std::string> ResultsSmithyLeft();
    // The continue prompt (ResultScreensPlaythrough.cpp): open on slot 1 after a lost battle, its give-up
    // asked and declined, and the game continued on the road where it saved.
    std::optional<std::string> ResultsPromptShown();
    std::optional<std::string> ResultsGiveUpAsked();
    std::optional<std::string> ResultsGiveUpDeclined();
    std::optional<std::string> ResultsContinued();
    std::optional<std::string> ResultsSaveField();
    std::optional<std::string> ResultsSaveSlots();
    std::optional<std::string> ResultsSaveSaved();
    std::optional<std::string> ResultsSaveListed();
    std::optional<std::string> ResultsSaveLeaveAsked();
    std::optional<std::string> ResultsSaveStayed();
    std::optional<std::string> ResultsSaveLeft();
    // The storyteller's tale (StorytellerPlaythrough.cpp): her greeting, the tale with her tally in the
    // system counters, the map rule's answer and the field layer drawn close, her book of tales (guide 10)
    // open on each page with the layer drawn away, her farewell, and the end with the party as it was.
    std::optional<std::string> StorytellerGreeted();
    std::optional<std::string> StorytellerTaleTold();
    std::optional<std::string> StorytellerBookOpen();
    std::optional<std::string> StorytellerBookTurned();
    std::optional<std::string> StorytellerFarewell();
    std::optional<std::string> StorytellerDone();
    std::optional<std::string> StorytellerAskedAgain();
    std::optional<std::string> StorytellerNicknameEntry();
    std::optional<std::string> StorytellerNicknameAsked();
    std::optional<std::string> StorytellerNicknamed();
    std::optional<std::string> StorytellerNameBackAsked();
    std::optional<std::string> StorytellerNight();
    // The archive (ArchivePlaythrough.cpp): the archivist's welcome, each shelf's guides read in order (every
    // page logged, each guide closed) with her next line, the ledger's record panel shown and put away, the
    // blank page, the notice after the sandglass, her request, the scrolls' choice list open, her verdict on
    // their order and her goodbye with the party as it was.
    std::optional<std::string> ArchiveGreeted();
    std::optional<std::string> ArchiveBattleShelfRead();
    std::optional<std::string> ArchivePartyShelfRead();
    std::optional<std::string> ArchiveRoadShelfRead();
    std::optional<std::string> ArchiveLedgerShown();
    std::optional<std::string> ArchiveLedgerClosed();
    std::optional<std::string> ArchiveBlankPage();
    std::optional<std::string> ArchiveNoticeShown();
    std::optional<std::string> ArchiveSortAsked();
    std::optional<std::string> ArchiveScrollsOffered();
    std::optional<std::string> ArchiveVerdict();
    std::optional<std::string> ArchiveDone();
    // The pad's view of its bindings (MenuWindowsPlaythrough.cpp): the pad's list shown, and its view with
    // the D-pad picture lit by a direction row.
    std::optional<std::string> MenuWindowsPadList();
    std::optional<std::string> MenuWindowsPadView();
    // The menu screens' last paths (MenuScreensPlaythrough.cpp).
    std::optional<std::string> MenuScreensFace();
    std::optional<std::string> MenuScreensStoreOpened();
    std::optional<std::string> MenuScreensTopGroup();
    std::optional<std::string> MenuScreensScenesGroup();
    std::optional<std::string> MenuScreensNewsOverScenes();
    std::optional<std::string> MenuScreensNewsClosed();
    std::optional<std::string> MenuScreensOptionsShown();
    std::optional<std::string> MenuScreensQuitAsked();
    std::optional<std::string> MenuScreensQuit();
    std::optional<std::string> MenuScreensPickerOpen();
    std::optional<std::string> MenuScreensPickerPointed();
    std::optional<std::string> MenuScreensPickerClicked();
    // The menu frame's cursor memory (MenuFramePlaythrough.cpp): the options page, its first page, the cursor
    // memory on, the menu closed, opened again on the options; the use list, sorted by name, by count, by
    // name again and by kind (each a change of order, the rows in that order), and the menu closed again.
    std::optional<std::string> MenuFrameOptionsShown();
    std::optional<std::string> MenuFrameFirstPage();
    std::optional<std::string> MenuFrameMemoryOn();
    std::optional<std::string> MenuFrameClosedOnce();
    std::optional<std::string> MenuFrameRemembered();
    std::optional<std::string> MenuFrameUseListShown();
    std::optional<std::string> MenuFrameByCount();
    std::optional<std::string> MenuFrameByName();
    std::optional<std::string> MenuFrameByKind();
    std::optional<std::string> MenuFrameClosed();
    // The town almanac (the same file): its front, the dialog's save question, the go-on question, the slot
    // list, the unsaved question, and the almanac's closing line with nothing saved.
    std::optional<std::string> MenuFrameAtAlmanac();
    std::optional<std::string> MenuFrameSaveAsked();
    std::optional<std::string> MenuFrameQuitAsked();
    std::optional<std::string> MenuFrameSlots();
    std::optional<std::string> MenuFrameUnsavedAsked();
    std::optional<std::string> MenuFrameAlmanacClosed();
    // The idle title's attract sequence (SystemPathsPlaythrough.cpp): playing behind the prompt, ended by a
    // key and waiting again, played again after the wait, and the main menu opened past it.
    std::optional<std::string> SystemSequencePlaying();
    std::optional<std::string> SystemSequenceStopped();
    std::optional<std::string> SystemSequenceReplayed();
    std::optional<std::string> SystemSequenceMainMenu();
    // The hedge foxes' fight (AmbushPlaythrough.cpp): the leaf heap reached, the fight opened in the
    // surrounding layout (the members on alternate sides, the foxes split between the two far anchors, the
    // members' saved rows held at 1 for the fight), and the fight won with the rows given back.
    std::optional<std::string> AmbushReached();
    std::optional<std::string> AmbushSurrounded();
    std::optional<std::string> AmbushWon();
    // The orchard's bout (OrchardPlaythrough.cpp): the gate reached, the charm and hook lent, both worn by
    // Ada (Graft begun, Attack swapped for Prune), the bout met, Prune played, the bout won and the charm's
    // mastery with its learning mark.
    std::optional<std::string> OrchardReached();
    std::optional<std::string> OrchardLent();
    std::optional<std::string> OrchardWorn();
    std::optional<std::string> OrchardMet();
    std::optional<std::string> OrchardPruned();
    std::optional<std::string> OrchardWon();
    std::optional<std::string> OrchardMarked();
    // The brook spring's battle (BrookPlaythrough.cpp): started from its event, the member on party slot 1
    // kept by the brook (condition 602), knocked out and collapsing while battle time stands still, raised
    // again by the keeping's follow-up, the member on party slot 2 caught by the current (424) and weak with
    // the ebb (4) and so handed to the steady behaviour, its sip from the brook, the ebb passed with the
    // member's own choosing back, the member on party slot 3 dazed by the spray (630) and struck while it
    // holds, that member chilled (16) and gripped by the spirit, the daze gone, the grip let go as the spirit
    // falls, and the battle won with the return event's line on the field.
    std::optional<std::string> BrookMet();
    std::optional<std::string> BrookKept();
    std::optional<std::string> BrookCollapsed();
    std::optional<std::string> BrookReturned();
    std::optional<std::string> BrookCaught();
    std::optional<std::string> BrookSipped();
    std::optional<std::string> BrookEbbed();
    std::optional<std::string> BrookSprayed();
    std::optional<std::string> BrookGripped();
    std::optional<std::string> BrookCleared();
    std::optional<std::string> BrookLetGo();
    std::optional<std::string> BrookWon();
    // The pageant's battle (PageantPlaythrough.cpp): started from its event, the prompter's look with the
    // players' slot scripts still running and the lead's cue given, the cue passed to the jester, the
    // tumbler's flourish, the understudy's part handed to the lead once it has fallen, the first act won with
    // the interval's line, the second act started, the fallen dancer's encore, and the second act won with
    // the return event's line on the field.
    std::optional<std::string> PageantMet();
    std::optional<std::string> PageantMarked();
    std::optional<std::string> PageantCued();
    std::optional<std::string> PageantFlourished();
    std::optional<std::string> PageantParted();
    std::optional<std::string> PageantInterval();
    std::optional<std::string> PageantFinaleMet();
    std::optional<std::string> PageantEncored();
    std::optional<std::string> PageantWon();
    // The wickerwright's figures (WickerPlaythrough.cpp): the fight started from his event, the twins' weave
    // handed over, the giant's first shape marked, the tally of the fight's actions, the figures on guard
    // and the sentry stunned, and the fight won with the return event's line.
    std::optional<std::string> WickerMet();
    std::optional<std::string> WickerWoven();
    std::optional<std::string> WickerGiantMarked();
    std::optional<std::string> WickerStunned();
    std::optional<std::string> WickerTallied();
    std::optional<std::string> WickerWon();
    // Kat's bout with the flail (FlailPlaythrough.cpp): started from her dare with Kat beside Ada, Kat
    // knocked out and sent home (gone from the battle's party, not joined), and the friends back after the
    // bout.
    std::optional<std::string> FlailMet();
    std::optional<std::string> FlailDismissed();
    std::optional<std::string> FlailDone();
    // The Lure Wisp (LureWispPlaythrough.cpp): the step down to its bend, its battle started from its event,
    // a member beckoned (condition 431), the Wisp Volley over that missed the beckoned member and struck the
    // rest, and the battle won with the return event's line on the field.
    std::optional<std::string> LureWispReached();
    std::optional<std::string> LureWispMet();
    std::optional<std::string> LureWispBeckoned();
    std::optional<std::string> LureWispVolleyed();
    std::optional<std::string> LureWispWon();
    // The Turnglass Sprite (TurnglassPlaythrough.cpp): the step to its stretch of road, its battle started
    // from its event (the battle event's first start counted), the fight begun again by Turn the Glass (its
    // second start counted, the sprite whole), and the battle won with the return event's line on the field.
    std::optional<std::string> TurnglassReached();
    std::optional<std::string> TurnglassMet();
    std::optional<std::string> TurnglassTurned();
    std::optional<std::string> TurnglassWon();
    // The harvest show that follows: started from his event with his map flag set, the Barley Maiden down
    // with her revival's timer running, risen again while the Harvest Queen stands, and the show ended
    // without results with the return event's line on the field.
    std::optional<std::string> HarvestMet();
    std::optional<std::string> HarvestFallen();
    std::optional<std::string> HarvestRisen();
    std::optional<std::string> HarvestTimeCalled();
    // The guides of one shelf read in order since the stage before, each page shown and the guide closed,
    // and the line that follows the shelf: the stage's facts, or none while the shelf is not done.
    std::optional<std::string> ArchiveShelfRead(const std::vector<std::int32_t>& guides, const char* nextKey);
    // The courier's errands (CourierPlaythrough.cpp): the greeting, her list shown and turned, the runners
    // sent off and back, the split for the oil run with the second group called on the bound list, taken and
    // left, the groups joined with the list shown again, and the party as she met it.
    static std::string CourierGear();
    std::optional<std::string> CourierGreeted();
    std::optional<std::string> CourierListShown();
    std::optional<std::string> CourierListTurned();
    std::optional<std::string> CourierErrandsAway();
    std::optional<std::string> CourierErrandsBack();
    std::optional<std::string> CourierSplit();
    std::optional<std::string> CourierLeadCalled();
    std::optional<std::string> CourierFollowCalled();
    std::optional<std::string> CourierOilStore();
    std::optional<std::string> CourierOilMeasured();
    std::optional<std::string> CourierWaited();
    std::optional<std::string> CourierGlanced();
    std::optional<std::string> CourierListTicked();
    std::optional<std::string> CourierThanked();
    // The Bellows Keeper's battle (BellowsPlaythrough.cpp): the bellows reached and its battle started from
    // their event, then each beat of its battle event's scene seen in the battle's own state while its line
    // shows (the members' orientation, their draw order set three ways, the gauges, Brann's figure brought
    // forward, the keeper's flames toggled on their timer, the stone and its cure, the wheeze on every
    // member, the keeper sunk with its gauge emptied and risen with its HP back, the members turned back, the
    // party's HP back; then the second act: the creeping stone's behaviour on Cela and ended again, a held
    // key kept from hurrying the blows and let again), and the battle won with the return's line.
    std::optional<std::string> BellowsReached();
    std::optional<std::string> BellowsMet();
    std::optional<std::string> BellowsGlowed();
    std::optional<std::string> BellowsDrawn();
    std::optional<std::string> BellowsSettled();
    std::optional<std::string> BellowsDraught();
    std::optional<std::string> BellowsWorked();
    std::optional<std::string> BellowsFlaring();
    std::optional<std::string> BellowsThawed();
    std::optional<std::string> BellowsWheezed();
    std::optional<std::string> BellowsSunk();
    std::optional<std::string> BellowsRisen();
    std::optional<std::string> BellowsCooled();
    std::optional<std::string> BellowsWarmed();
    std::optional<std::string> BellowsCreeping();
    std::optional<std::string> BellowsAshBlown();
    std::optional<std::string> BellowsSteadied();
    std::optional<std::string> BellowsRacing();
    std::optional<std::string> BellowsWon();
    // The Lanternist's show (LanternistPlaythrough.cpp): her event started facing her, then each act as
    // its line waits for the player, read from the map view's layer cues, its script requests and the
    // leader's tint; the last once the road is as it was.
    std::optional<std::string> LanternistMet();
    std::optional<std::string> LanternistLamps();
    std::optional<std::string> LanternistSlides();
    std::optional<std::string> LanternistGlow();
    std::optional<std::string> LanternistShadow();
    std::optional<std::string> LanternistBowed();
    // The battle on the pointer interface (BattlePointerPlaythrough.cpp).
    std::optional<std::string> BattlePointerCommands();
    std::optional<std::string> BattlePointerAllFoes();
    std::optional<std::string> BattlePointerAttackBack();
    std::optional<std::string> BattlePointerItems();
    std::optional<std::string> BattlePointerItemMember();
    std::optional<std::string> BattlePointerItemOrdered();
    std::optional<std::string> BattlePointerSpells();
    std::optional<std::string> BattlePointerSpellsBack();
    std::optional<std::string> BattlePointerMendMember();
    std::optional<std::string> BattlePointerMendOrdered();
    std::optional<std::string> BattlePointerEmberFoe();
    std::optional<std::string> BattlePointerEmberBack();
    std::optional<std::string> BattlePointerEmberOrdered();
    // The battle's windows deeper on the pointer interface (BattleWindowsPlaythrough.cpp).
    std::optional<std::string> BattleWindowsCommands();
    std::optional<std::string> BattleWindowsToggleA();
    std::optional<std::string> BattleWindowsToggleB();
    std::optional<std::string> BattleWindowsToggleC();
    std::optional<std::string> BattleWindowsToggleCOff();
    std::optional<std::string> BattleWindowsEntries();
    std::optional<std::string> BattleWindowsSlots();
    std::optional<std::string> BattleWindowsSlotItems();
    std::optional<std::string> BattleWindowsRingWorn();
    std::optional<std::string> BattleWindowsFirstOrdered();
    std::optional<std::string> BattleWindowsSpells();
    std::optional<std::string> BattleWindowsMendMember();
    std::optional<std::string> BattleWindowsMendOrdered();
    std::optional<std::string> BattleWindowsSidesCommands();
    std::optional<std::string> BattleWindowsSidesFoe();
    std::optional<std::string> BattleWindowsSidesMember();
    std::optional<std::string> BattleWindowsSidesOrdered();
    // The battle on the key-driven menu's lists (KeyBattlePlaythrough.cpp).
    std::optional<std::string> KeyBattleCommands();
    std::optional<std::string> KeyBattleItems();
    std::optional<std::string> KeyBattleItemsLeft();
    std::optional<std::string> KeyBattleShortcuts();
    std::optional<std::string> KeyBattleSlots();
    std::optional<std::string> KeyBattleChoice();
    std::optional<std::string> KeyBattleEquipped();
    std::optional<std::string> KeyBattleTonicMember();
    std::optional<std::string> KeyBattleTonicLeft();
    std::optional<std::string> KeyBattleTonicOrdered();
    std::optional<std::string> KeyBattleSecondCommands();
    std::optional<std::string> KeyBattleThirdCommands();
    std::optional<std::string> KeyBattleSpells();
    std::optional<std::string> KeyBattleSpellsLeft();
    std::optional<std::string> KeyBattleMendMember();
    std::optional<std::string> KeyBattleMendLeft();
    std::optional<std::string> KeyBattleMendOrdered();
    std::optional<std::string> KeyBattleAttackTargets();
    std::optional<std::string> KeyBattleAttackLeft();
    std::optional<std::string> KeyBattleEmberFoe();
    std::optional<std::string> KeyBattleEmberNext();
    std::optional<std::string> KeyBattleEmberBack();
    std::optional<std::string> KeyBattleEmberOrdered();
    std::optional<std::string> KeySidesCommands();
    std::optional<std::string> KeySidesFlashFoe();
    std::optional<std::string> KeySidesFlashAllFoes();
    std::optional<std::string> KeySidesFlashMember();
    std::optional<std::string> KeySidesFlashAllMembers();
    std::optional<std::string> KeySidesFlashOrdered();
    std::optional<std::string> KeySidesSecondCommands();
    std::optional<std::string> KeySidesChimeEveryone();
    std::optional<std::string> KeySidesChimeOrdered();
    std::optional<std::string> TargetsFirstCommands();
    std::optional<std::string> TargetsTonicMember();
    std::optional<std::string> TargetsTonicMemberDown();
    std::optional<std::string> TargetsTonicOrdered();
    std::optional<std::string> TargetsSecondCommands();
    std::optional<std::string> TargetsThirdCommands();
    std::optional<std::string> TargetsEmberFoe();
    std::optional<std::string> TargetsEmberFoeDown();
    std::optional<std::string> TargetsEmberFoeUp();
    std::optional<std::string> TargetsEmberFoeDownAgain();
    std::optional<std::string> TargetsEmberOrdered();
    std::optional<std::string> PointerMenderCommands();
    std::optional<std::string> PointerMenderItems();
    std::optional<std::string> PointerMenderFlashFoe();
    std::optional<std::string> PointerMenderFlashAllFoes();
    std::optional<std::string> PointerMenderFlashMember();
    std::optional<std::string> PointerMenderFlashAllMembers();
    std::optional<std::string> PointerMenderItemsAgain();
    std::optional<std::string> PointerMenderCommandsAgain();
    std::optional<std::string> PointerMenderSaltsMember();
    std::optional<std::string> PointerMenderSaltsFallen();
    std::optional<std::string> PointerMenderBalmCommands();
    std::optional<std::string> PointerMenderBalmItems();
    std::optional<std::string> PointerMenderBalmEveryone();
    std::optional<std::string> PointerMenderChimeItems();
    std::optional<std::string> PointerMenderChimeCommands();
    std::optional<std::string> PointerMenderChimeEveryone();
    // The mender's bout with its target window driven by clicks (BattleScreensPlaythrough.cpp).
    std::optional<std::string> ScreensCommands();
    std::optional<std::string> ScreensFlashFoe();
    std::optional<std::string> ScreensFlashAllFoes();
    std::optional<std::string> ScreensFlashMember();
    std::optional<std::string> ScreensFlashAllMembers();
    std::optional<std::string> ScreensFlashMemberPicked();
    std::optional<std::string> ScreensItemsAgain();
    std::optional<std::string> ScreensCommandsAgain();
    std::optional<std::string> ScreensSaltsMember();
    std::optional<std::string> ScreensSaltsFallen();
    std::optional<std::string> ScreensBalmCommands();
    std::optional<std::string> ScreensBalmEveryone();
    std::optional<std::string> ScreensBalmOrdered();
    std::optional<std::string> ScreensChimeCommands();
    std::optional<std::string> ScreensChimeEveryone();
    std::optional<std::string> ScreensChimeOrdered();
    std::optional<std::string> ScreensSpellCommands();
    std::optional<std::string> ScreensLastCommands();
    std::optional<std::string> ScreensLastFlashFoe();
    std::optional<std::string> ScreensLastFlashAllFoes();
    std::optional<std::string> ScreensLastFlashOrdered();
    std::optional<std::string> ScreensSpells();
    std::optional<std::string> ScreensSpellFoe();
    std::optional<std::string> ScreensSpellOrdered();
    std::optional<std::string> ScreensHudTimer();
    // The drummer's battle with a beat's condition on the name list (BattleScreensPlaythrough.cpp): a
    // member's command list while a member holds a condition the name list shows, the entry list, the target
    // window on one member with that condition beside the holder's name, and the command list again.
    std::optional<std::string> ScreensGaleHeld();
    std::optional<std::string> ScreensGaleItems();
    std::optional<std::string> ScreensGaleNamed();
    std::optional<std::string> ScreensGaleBack();
    std::optional<std::string> ScreensPagesCommands();
    std::optional<std::string> ScreensPagesFirstRow();
    std::optional<std::string> ScreensPagesSecondRow();
    std::optional<std::string> ScreensPagesDecided();
    std::optional<std::string> ScreensOrderSeen(const std::string& actor, std::size_t count) const;
    // The options pages (MenusPlaythrough.cpp): the field menu's options page shown, its quit question asked
    // and declined, the keyboard's decide bound to E, the bindings' view shown and left, the reset question
    // asked and the keys restored, a pad button given to another action and the pad restored, and the menu
    // closed with a new game's bindings.
    std::optional<std::string> MenusOptionsShown();
    std::optional<std::string> MenusQuitAsked();
    std::optional<std::string> MenusQuitDeclined();
    std::optional<std::string> MenusKeyRebound();
    std::optional<std::string> MenusKeyView();
    std::optional<std::string> MenusKeyListAgain();
    std::optional<std::string> MenusKeyResetAsked();
    std::optional<std::string> MenusKeysRestored();
    std::optional<std::string> MenusPadRebound();
    std::optional<std::string> MenusPadRestored();
    std::optional<std::string> MenusOptionsClosed();
    // The options tabs (MenusPlaythrough.cpp): the pointer-driven options page in tab mode, its third page
    // shown, the page's switches applied, tab mode again, the leave question asked and declined, asked again
    // and answered yes, and the title again.
    std::optional<std::string> MenusTabsShown();
    std::optional<std::string> MenusThirdPage();
    std::optional<std::string> MenusSwitchesApplied();
    std::optional<std::string> MenusTabsAgain();
    std::optional<std::string> MenusLeaveAsked();
    std::optional<std::string> MenusLeaveDeclined();
    std::optional<std::string> MenusBackAtTitle();
    // The equipment header (MenusPlaythrough.cpp): the pointer-driven equipment page on the first member, the
    // next arrow on the second, the previous arrow on the first again, the first's gear changed by the
    // automatic equipping, and the menu closed.
    std::optional<std::string> MenusEquipShown();
    std::optional<std::string> MenusEquipNext();
    std::optional<std::string> MenusEquipAutoOn();
    std::optional<std::string> MenusEquipFirstAgain();
    std::optional<std::string> MenusEquipClosed();
    // The party's member of that name with its gear, and the gear as the equipment stages write it.
    static std::optional<Gear> MenusGearOf(const std::string& member);
    // The item arrangement (MenusPartyPlaythrough.cpp): the item page on its command bar, the arrange list,
    // its first two rows traded and traded back, the command bar again and the menu closed.
    std::optional<std::string> MenusItemPage();
    std::optional<std::string> MenusItemArrangeList();
    std::optional<std::string> MenusItemSwapped();
    std::optional<std::string> MenusItemRestored();
    std::optional<std::string> MenusItemBarAgain();
    std::optional<std::string> MenusItemClosed();
    // The member switch (MenusPartyPlaythrough.cpp): the key-driven equipment page's choice row on the first
    // member, on the second after the switch, on the first again.
    std::optional<std::string> MenusPartyShows(std::size_t member);
    std::optional<std::string> MenusPartyFirst();
    std::optional<std::string> MenusPartyNext();
    // The party split deeper (PartyScreensPlaythrough.cpp): the split screen open, a status page asked, the
    // parties filled, a slot picked and exchanged, the split confirmed.
    std::optional<std::string> PartyScreensSplitOpen();
    std::optional<std::string> PartyScreensStatusAsked();
    std::optional<std::string> PartyScreensFilled();
    std::optional<std::string> PartyScreensSlotPicked();
    std::optional<std::string> PartyScreensExchanged();
    std::optional<std::string> PartyScreensSlotStatusAsked();
    std::optional<std::string> PartyScreensConfirmed();
    // The member page's option stones (the same file): the option tab, the stone's detail page, its entry
    // row and title, the stone given, Brann's detail, the swap asked, declined and asked again, the stone
    // moved.
    std::optional<std::string> PartyScreensOptionTab();
    std::optional<std::string> PartyScreensOptionDetailShown(const std::string& member);
    std::optional<std::string> PartyScreensAdaDetail();
    std::optional<std::string> PartyScreensDetailRow();
    std::optional<std::string> PartyScreensDetailTitle();
    std::optional<std::string> PartyScreensStoneHeldOnTab(const std::string& member);
    std::optional<std::string> PartyScreensStoneGiven();
    std::optional<std::string> PartyScreensBrannDetail();
    std::optional<std::string> PartyScreensSwapAsked();
    std::optional<std::string> PartyScreensSwapDeclined();
    std::optional<std::string> PartyScreensStoneMoved();
    std::optional<std::string> PartyScreensDetailAgain();
    std::optional<std::string> PartyScreensDetailLeft();
    // The rename screen's typed name (the same file): the text input open, the typed name asked about,
    // declined and, typed again, stored.
    std::optional<std::string> PartyScreensTextInput();
    std::optional<std::string> PartyScreensNameAsked();
    std::optional<std::string> PartyScreensNameDeclined();
    std::optional<std::string> PartyScreensNameTyped();
    // The status page's party rows (the same file): the row change on the chosen member's slot, the member
    // keys' steps, the swap target and its cancel with the formation kept.
    std::optional<std::string> PartyScreensRowsChosen(std::int32_t state, std::int32_t slot);
    std::optional<std::string> PartyScreensRowChange();
    std::optional<std::string> PartyScreensRowsNext();
    std::optional<std::string> PartyScreensRowsPrevious();
    std::optional<std::string> PartyScreensRowsSwapTarget();
    std::optional<std::string> PartyScreensRowsTargetLeft();
    // The member command page (the same file): on a member in a state, its member keys, the option list's
    // cursor, an option's page opened and left, a command's entries.
    std::optional<std::string> PartyScreensCommandShows(std::int32_t state, const std::string& member);
    std::optional<std::string> PartyScreensCommandPage();
    std::optional<std::string> PartyScreensCommandPrevious();
    std::optional<std::string> PartyScreensCommandOptionMoved();
    std::optional<std::string> PartyScreensCommandOptionPage();
    std::optional<std::string> PartyScreensCommandOptionLeft();
    std::optional<std::string> PartyScreensCommandEntries();
    // The member detail page (the same file): shown on a member with its values, stepped, closed.
    std::optional<std::string> PartyScreensDetailShows(const std::string& member);
    std::optional<std::string> PartyScreensDetailAda();
    std::optional<std::string> PartyScreensDetailBrann();
    std::optional<std::string> PartyScreensDetailDorn();
    std::optional<std::string> PartyScreensDetailClosed();
    // The member screens' member steps (PartyScreens3Playthrough.cpp): the command page's option list and a
    // command's entries, each left by the next-member key for the next member's commands; the row change
    // with Ada sent to the back row and to the front again; the member page's category list stepped on.
    std::optional<std::string> PartyScreens3OptionList();
    std::optional<std::string> PartyScreens3OptionStepped();
    std::optional<std::string> PartyScreens3MagicEntries();
    std::optional<std::string> PartyScreens3EntriesStepped();
    std::optional<std::string> PartyScreens3AdaInRow(std::int32_t row);
    std::optional<std::string> PartyScreens3RowBack();
    std::optional<std::string> PartyScreens3RowFront();
    std::optional<std::string> PartyScreens3RowClicked();
    std::optional<std::string> PartyScreens3RowHeld();
    std::optional<std::string> PartyScreens3PartnerClicked();
    std::optional<std::string> PartyScreens3RowsSwapped();
    std::optional<std::string> PartyScreens3CategoryList();
    std::optional<std::string> PartyScreens3CategoryStepped();
    // The re-equipping by slot kinds (RulesPlaythrough.cpp): the page's third choice on the member of that
    // place in the party, its log line naming what the stored member now holds, the choice row shown again.
    std::optional<std::string> RulesKinds(std::size_t member);
    // The Copper Ring on the first member's first accessory slot, put on by hand.
    std::optional<std::string> RulesRingOn();
    std::optional<std::string> RulesKindsFirst();
    std::optional<std::string> RulesKindsNext();
    // The item page's deeper screens (PartyMenuPlaythrough.cpp): the bag stocked, the use list paged, the
    // charm's detail view opened and closed; the balm's picker on the whole party and its refused use; Key
    // Items without a key item.
    std::optional<std::string> PartyMenuStocked();
    std::optional<std::string> PartyMenuUseList();
    std::optional<std::string> PartyMenuListPaged();
    std::optional<std::string> PartyMenuCharmDetail();
    std::optional<std::string> PartyMenuDetailClosed();
    std::optional<std::string> PartyMenuBalmAll();
    std::optional<std::string> PartyMenuBalmRefused();
    std::optional<std::string> PartyMenuNoKeyItems();
    // The title's settings window (TitleMenuPlaythrough.cpp): the title's Other group shown and left, the
    // Settings group shown and left, the display tab on its panel, its value list, a value chosen, the apply
    // question asked and declined, the leave question asked and declined, the window left, the pad's key
    // configuration shown, the Scenes group shown and left.
    std::optional<std::string> TitleMenuOtherGroup();
    std::optional<std::string> TitleMenuMainMenu();
    std::optional<std::string> TitleMenuSettingsGroup();
    std::optional<std::string> TitleMenuDisplayPanel();
    std::optional<std::string> TitleMenuDisplayList();
    std::optional<std::string> TitleMenuDisplayChosen();
    std::optional<std::string> TitleMenuDisplayAsked();
    std::optional<std::string> TitleMenuDisplayKept();
    std::optional<std::string> TitleMenuLeaveAsked();
    std::optional<std::string> TitleMenuLeaveDeclined();
    std::optional<std::string> TitleMenuWindowLeft();
    std::optional<std::string> TitleMenuPadKeys();
    std::optional<std::string> TitleMenuSceneGroup();
    // The title's display settings applied (MenuScreens3Playthrough.cpp): the full-screen window pending
    // and applied, the window pending and applied, another size pending, asked from the apply row and
    // applied.
    std::optional<std::string> MenuScreens3WindowChosen();
    std::optional<std::string> MenuScreens3WindowApplied();
    std::optional<std::string> MenuScreens3PlainChosen();
    std::optional<std::string> MenuScreens3PlainApplied();
    std::optional<std::string> MenuScreens3SizeChosen();
    std::optional<std::string> MenuScreens3ApplyRowAsked();
    std::optional<std::string> MenuScreens3SizeApplied();
    // The grouped title's way back: the third and the first scene opened and closed, the options page on its
    // return row,
    // its question, the grouped title back from the game.
    std::optional<std::string> MenuScreens3ThirdScene();
    std::optional<std::string> MenuScreens3SceneClosed();
    std::optional<std::string> MenuScreens3FirstScene();
    std::optional<std::string> MenuScreens3FirstClosed();
    std::optional<std::string> MenuScreens3OptionsPage();
    std::optional<std::string> MenuScreens3ReturnAsked();
    std::optional<std::string> MenuScreens3Returned();
    // The grouped title's pages (TitleMenuPlaythrough.cpp): the top group, the third group, its web link
    // opened, the language page, the other language pending, its question, the question declined, the top
    // group again, the display filter page, its first choice (smoothing on), its second (off), the page left.
    std::optional<std::string> TitleGroupedTop();
    std::optional<std::string> TitleGroupedOther();
    std::optional<std::string> TitleGroupedLink();
    std::optional<std::string> TitleGroupedLanguage();
    std::optional<std::string> TitleGroupedOtherLanguage();
    std::optional<std::string> TitleGroupedLanguageAsked();
    std::optional<std::string> TitleGroupedLanguageKept();
    std::optional<std::string> TitleGroupedTopAgain();
    std::optional<std::string> TitleGroupedFilter();
    std::optional<std::string> TitleGroupedSmoothing();
    std::optional<std::string> TitleGroupedSharp();
    // The pointer shop's buy-and-equip (TitleMenuPlaythrough.cpp): the shop open, the members' slot rows
    // for the Cleave scroll, its price asked for the chosen slot, Cleave in Ada's slot, and the shop left.
    std::optional<std::string> TitleShopOpen();
    std::optional<std::string> TitleShopTargets();
    std::optional<std::string> TitleShopPrice();
    std::optional<std::string> TitleShopLearnt();
    std::optional<std::string> TitleShopLeft();
    // The menu's pages by swipes (TouchPointerPlaythrough.cpp): the menu open on its first page, a drag down
    // to the next page and another, a drag up back to the one before.
    std::optional<std::string> TouchMenuOpen();
    std::optional<std::string> TouchMenuSwipedOn();
    std::optional<std::string> TouchMenuSwipedOnAgain();
    std::optional<std::string> TouchMenuSwipedBack();
    // The pointer-driven member page (PartyMenuPointerPlaythrough.cpp): Cela's Magic tab listed, Purify
    // refused, Mend's use-target panel opened, Brann picked with nothing cast, the list again.
    std::optional<std::string> PartyMenuPointerMagicTab();
    std::optional<std::string> PartyMenuPointerPurifyRefused();
    std::optional<std::string> PartyMenuPointerMendTargets();
    std::optional<std::string> PartyMenuPointerMendOnBrann();
    std::optional<std::string> PartyMenuPointerMagicAgain();
    // The pointer-driven item page (PartyMenuPointerPlaythrough.cpp): the use list, the Key Items and Use
    // tabs, the Arrange list opened, the sort by name asked and done, the order by hand and a swap.
    std::optional<std::string> PartyMenuPointerItemPage();
    std::optional<std::string> PartyMenuPointerKeyItems();
    std::optional<std::string> PartyMenuPointerUseTab();
    std::optional<std::string> PartyMenuPointerArrangeOpen();
    std::optional<std::string> PartyMenuPointerSortAsked();
    std::optional<std::string> PartyMenuPointerSortedByName();
    std::optional<std::string> PartyMenuPointerByHand();
    std::optional<std::string> PartyMenuPointerSwapped();
    // The pointer-driven rename screen (PartyMenuPointerPlaythrough.cpp): shown, Brann picked, the name panel
    // opened and cancelled, a new name stored, the usual name back.
    std::optional<std::string> PartyMenuPointerRenameShown();
    std::optional<std::string> PartyMenuPointerBrannPicked();
    std::optional<std::string> PartyMenuPointerNamePanel();
    std::optional<std::string> PartyMenuPointerEntryCancelled();
    std::optional<std::string> PartyMenuPointerRenamed();
    std::optional<std::string> PartyMenuPointerNameReset();
    // The party's member of that name, or none.
    static std::optional<Member> PartyMenuMember(const std::string& name);
    static std::string MenusDescribeGear(const Gear& gear);
    // The Mirror Juggler's show (JugglerPlaythrough.cpp): started from his event, each of his five tricks
    // seen playing its effect (every player of its tracks begun and the effect ended), and the battle won
    // with the return event's line. Juggler() notes the show's effects each frame before a detector reads
    // them.
    struct JugglerNotes;
    JugglerNotes& Juggler();
    std::optional<std::string> JugglerMet();
    std::optional<std::string> JugglerTrickPlayed(std::int32_t command);
    std::optional<std::string> JugglerShuffled();
    std::optional<std::string> JugglerCascaded();
    std::optional<std::string> JugglerArced();
    std::optional<std::string> JugglerSwayed();
    std::optional<std::string> JugglerCurtain();
    std::optional<std::string> JugglerWon();
    // The Siege of the Road (SiegePlaythrough.cpp): the battle started from the siege camp's event, the
    // guard release's timer turned and run for a frame, the captain's count of his highest foe slot able to
    // act, the ram's brace and its sweep striking every member, the drums' order picked by the pattern clock
    // and played, the hold-the-road timer started, the spore dust over the party seen by the party check and
    // blown away, a fallen foe told to the captain by the watch, and the battle won with the return event's
    // line; then the second act: the herald's battle from the camp once the siege is lifted, the reserves
    // taking his place by a formation change, the sappers' places kept, and the reserves routed.
    std::optional<std::string> SiegeMet();
    std::optional<std::string> SiegeSandglass();
    std::optional<std::string> SiegeCounted();
    std::optional<std::string> SiegeSwept();
    std::optional<std::string> SiegeDrummed();
    std::optional<std::string> SiegeHeld();
    std::optional<std::string> SiegeDustedParty();
    std::optional<std::string> SiegeDustBlown();
    std::optional<std::string> SiegeBroken();
    std::optional<std::string> SiegeWon();
    std::optional<std::string> SiegeHeraldMet();
    std::optional<std::string> SiegeReservesCame();
    std::optional<std::string> SiegeSappersDug();
    std::optional<std::string> SiegeRouted();
    // Whether a message of `key` has been shown since the stage list started.
    bool SiegeShown(const std::string& key) const;
    // The warband past the gate (WarbandPlaythrough.cpp): the battle started from the warband's fire, the war
    // paint on every foe, the ranks closed (every foe's rank the largest), the chief's script values copied
    // to the drummer, the chief's forced challenge on a member and his cuffs on the raider and the drummer,
    // each answered by its slot script, the raider's shove answered by the chief's Rebuke, every foe healed,
    // a member's forced jostle on another, a stone posted without an actor, the paint washed off, the
    // raider's and the drummer's last blows as they fall, and the battle won with the return event's line.
    std::optional<std::string> WarbandMet();
    std::optional<std::string> WarbandPainted();
    std::optional<std::string> WarbandRanksClosed();
    std::optional<std::string> WarbandOrdered();
    std::optional<std::string> WarbandChallenged();
    std::optional<std::string> WarbandCuffed();
    std::optional<std::string> WarbandSquabbled();
    std::optional<std::string> WarbandRallied();
    std::optional<std::string> WarbandJostled();
    std::optional<std::string> WarbandSlung();
    std::optional<std::string> WarbandWashed();
    std::optional<std::string> WarbandLastBlows();
    std::optional<std::string> WarbandWon();
    // The developer tools' System page (DevToolsPlaythrough.cpp): the menu open on it, then one stage per
    // operation, each read from the game's settings, the page's fields or the platform's store.
    std::optional<std::string> DevToolsSystemPage();
    std::optional<std::string> DevToolsSpeedTyped();
    std::optional<std::string> DevToolsPaused();
    std::optional<std::string> DevToolsViewNarrowed();
    std::optional<std::string> DevToolsLayerScaled();
    std::optional<std::string> DevToolsNumberChecked();
    std::optional<std::string> DevToolsStatsReset();
    std::optional<std::string> DevToolsWebReset();
    std::optional<std::string> DevToolsTimeDoubled();
    // The Party and Field view pages (DevToolsPlaythrough.cpp): each stage reads the roster, the counter,
    // the achievement records, the config or the field's actors.
    std::optional<std::string> DevToolsPartyPage();
    std::optional<std::string> DevToolsCharacterAdded();
    std::optional<std::string> DevToolsCounted();
    std::optional<std::string> DevToolsProgressed();
    std::optional<std::string> DevToolsFieldViewPage();
    std::optional<std::string> DevToolsTimeMode();
    std::optional<std::string> DevToolsActorsHidden();
    std::optional<std::string> DevToolsActorsShown();
    // The Battle page (DevToolsPlaythrough.cpp): each stage reads the party's battle units.
    std::optional<std::string> DevToolsBattlePage();
    std::optional<std::string> DevToolsPartyConditioned();
    std::optional<std::string> DevToolsPartlyCured();
    std::optional<std::string> DevToolsFullyCured();
    std::optional<std::string> DevToolsEscaped();
    // The music player left to run (UiManPlaythrough.cpp): each stage reads the player's track list and its
    // current row.
    std::optional<std::string> UiManPlayerOpen();
    std::optional<std::string> UiManPlayAll();
    std::optional<std::string> UiManLastTrackPlaying();
    std::optional<std::string> UiManTrackFading();
    std::optional<std::string> UiManTrackEnded();
    std::optional<std::string> UiManWentRound();
    std::optional<std::string> UiManPaused();
    std::optional<std::string> UiManTownTrackPlaying();
    std::optional<std::string> UiManWalkerJumped();
    std::optional<std::string> UiManWalkerChanged();
    std::optional<std::string> UiManSceneClear();
    std::optional<std::string> UiManWalkerLookedBack();
    // The sound and cursor settings (MenuSystemPlaythrough.cpp): the options page shown, the cursor memory
    // on, the music, the ambience and the effects at their new volumes, the display level raised, the page
    // again on the row left, and the menu closed with the settings kept.
    std::optional<std::string> MenuSysOptionsShown();
    std::optional<std::string> MenuSysMemoryOn();
    std::optional<std::string> MenuSysMusic();
    std::optional<std::string> MenuSysAmbience();
    std::optional<std::string> MenuSysEffects();
    std::optional<std::string> MenuSysBrighter();
    std::optional<std::string> MenuSysRemembered();
    std::optional<std::string> MenuSysClosed();
    // The grouped title's load panel (MenuSystemPlaythrough.cpp): the top group, the panel over the slots,
    // a slot's question open, declined, the panel closed, the chosen slot loading and its game on the field.
    std::optional<std::string> MenuSysLoadTop();
    std::optional<std::string> MenuSysLoadPanel();
    std::optional<std::string> MenuSysLoadAsked();
    std::optional<std::string> MenuSysLoadDeclined();
    std::optional<std::string> MenuSysLoadClosed();
    std::optional<std::string> MenuSysLoading();
    std::optional<std::string> MenuSysLoadedField();
    // The grouped title's text viewer (MenuSystemPlaythrough.cpp): the Other group, the viewer's lines shown
    // and the viewer closed on the Other group; the Scenes group.
    std::optional<std::string> MenuSysViewerOther();
    std::optional<std::string> MenuSysViewerShown();
    std::optional<std::string> MenuSysViewerClosed();
    std::optional<std::string> MenuSysViewerScenes();
    // The formation the last "Field: battle mode with formation N" line since the stage before named (0 for
    // none).
    std::int32_t FormationMet() const;
    // The names of the party's members whose saved conditions hold `conditionId`.
    static std::vector<std::string> SavedHolders(std::int32_t conditionId);
    // The save folder's file of the slot ("slot N") that is new or changed since the folder's snapshot (taken
    // at the first ask), or "" when none is.
    std::string ChangedSlotFile(const std::string& slotName);
    // A stored save file read back through the stored-file codec: its record, or a stop naming the slot and
    // the file (a file that does not decode or holds no record).
    std::optional<SaveSlotRecord> ReadStoredSlot(const std::string& slotName,
                                                 const std::filesystem::path& path);

    const Course* course_;
    std::size_t lastStage_;
    Writer out_;
    Writer err_;
    State state_ = State::Playing;
    std::size_t next_ = 0;
    std::int64_t stageFrame_ = 0;
    std::string stopReason_;
    // The watched game lines, by the frame they were written on.
    std::vector<std::pair<std::int64_t, std::string>> lines_;
    // What the stage before the one waited for left: the items, the party's HP and the battles won.
    std::map<std::int32_t, Item> itemsBefore_;
    std::vector<Member> partyBefore_;
    std::int32_t victoriesBefore_ = 0;
    std::int32_t moneyBefore_ = 0;
    std::vector<Gear> gearBefore_;
    OptionValues optionsBefore_;
    // The member the road's battle poisoned.
    std::string poisonedMember_;
    // The member the Shades blinded.
    std::string blindedMember_;
    // The beetle's defence as its battle began, and the count its stonecreep showed first.
    std::int32_t beetleDefence_ = 0;
    std::int32_t firstCount_ = 0;
    // The party and the alchemist as the brew the stage waits for began.
    std::vector<Member> alchemistPartyBefore_;
    std::int32_t alchemistHp_ = 0;
    std::int32_t alchemistMp_ = 0;
    // The Shrine Tumbler's HP as his Leeching Flip began.
    std::int32_t tumblerHp_ = 0;
    // The member the tinker's Oil Jinx drew, her Cogwork's HP and the party as her Cog Siphon began, and the
    // members poisoned before her Clank Burst.
    std::string tinkerOiled_;
    std::int32_t tinkerCogworkHp_ = 0;
    std::vector<Member> tinkerPartyBefore_;
    std::vector<std::string> tinkerPoisoned_;
    // What the sprite's and the imp's minds held of the wisp's glow once it reached each.
    std::string tricksterSpriteGlow_;
    std::string tricksterImpGlow_;
    // Whether the keeper's welcome window was seen closed before her rite's words opened, and whether the
    // special slot A was in use as her event began.
    bool keeperWelcomeClosed_ = false;
    bool keeperSlotUsedBefore_ = false;
    // The members the chorus lantern's notes are played on (every member but the song's leader).
    std::vector<std::string> chorusSingers_;
    std::vector<Member> tumblerPartyBefore_;
    // The party as the blade dancer's Fan Whirl began.
    std::vector<Member> dancerPartyBefore_;
    // The party as the strongbox guardian's Coin Fling began, and the member its Pawn Ticket pledged.
    std::vector<Member> pawnbrokerPartyBefore_;
    std::string pawnbrokerPledged_;
    // The party's money as the guardian's fight began.
    std::int32_t pawnbrokerMoneyBefore_ = 0;
    // What the grab took of it, and the hoard as a fling began (as the guardian fell, for the reward).
    std::int32_t pawnbrokerMoneyTaken_ = 0;
    std::int32_t pawnbrokerHoardBefore_ = 0;
    std::int32_t alchemistDefence_ = 0;
    std::int32_t alchemistAttack_ = 0;
    // The Shade's HP as the keeper's glow began; the party and the keeper as its drain began.
    std::int32_t curioShadeHp_ = 0;
    std::vector<Member> curioPartyBefore_;
    std::int32_t curioKeeperHp_ = 0;
    // The smoke's first order and the stone, each seen while its line showed, before the beat after it.
    bool bellowsSmokeSeen_ = false;
    bool bellowsStoneSeen_ = false;
    bool bellowsCreepSeen_ = false;
    bool bellowsSteadySeen_ = false;
    std::int32_t curioKeeperMp_ = 0;
    // The frames the stall's lantern has shown, in turn.
    std::vector<std::string> lanternFrames_;
    // The party's rows as the Bellwarden's bout began, by member name.
    std::vector<std::pair<std::string, std::int32_t>> relicRows_;
    // The members the Dusk Moths' drowse and hush held and their moonlure took over.
    std::string drowsyMember_;
    std::string hushedMember_;
    std::string moonstruckMember_;
    // The battle rules' play: the Herb Tonics in the bag as the moths' battle starts, the member who reaches
    // for one and the command the order carried.
    std::int32_t rulesTonicCount_ = 0;
    std::string rulesTonicMember_;
    std::string rulesTonicCommand_;
    // The members the drill master's Drill Call and Stand Fast took.
    std::string drilledMember_;
    // The member the mender's doll felled.
    std::string fallenMember_;
    std::string heldMember_;
    // The Gale Drummer's beats: by condition id, the member that held it, what it showed while it held and,
    // once worn off, what it showed then.
    std::map<std::int32_t, std::vector<std::string>> galeHeld_;
    // The frame from which the drummer's battle's lines count.
    std::int64_t galeFrame_ = 0;
    // The fairy ring's notes of its conditions (shared, as the type is the ring's source's own).
    std::shared_ptr<RingNotes> ring_;
    // The marsh-lights' notes of the wisp's conditions (shared, as the type is the marsh's source's own).
    std::shared_ptr<MarshNotes> marsh_;
    // The member the idol entranced, and the frame its trance was seen gone.
    std::string entrancedMember_;
    std::int64_t tranceEndFrame_ = 0;
    // The Frost Lantern's notes of its workings (shared, as the type is the lantern's source's own).
    std::shared_ptr<FrostNotes> frost_;
    // The Vigil Keeper's notes of its rites (shared, as the type is the keeper's source's own).
    std::shared_ptr<VigilNotes> vigil_;
    // The party's formation (names and rows, in place order) and HP as the crier called the festival.
    std::string crierFormation_;
    std::vector<Member> crierParty_;
    // The party as the chronicler greeted it.
    std::vector<Member> chroniclerParty_;
    // The party as the storyteller greets it.
    std::vector<Member> storytellerParty_;
    // The party as the archivist welcomes it.
    std::vector<Member> archiveParty_;
    // The archive's guides as the stages see them open: the guide, its title, its pages, how many of them
    // were shown (the highest page seen) and whether it has closed since.
    struct ArchiveReading {
        std::int32_t guide = 0;
        std::string title;
        std::size_t pages = 0;
        std::size_t seen = 0;
        bool closed = false;
    };
    std::vector<ArchiveReading> archiveReadings_;
    // The last guide seen open (0 before the first).
    std::int32_t archiveLastGuide_ = 0;
    // The game time the archive's blank page showed at.
    double archiveBlankAt_ = 0.0;
    // The party, its formation (names and rows) and the formation's members as the courier greeted it.
    std::vector<Member> courierParty_;
    std::string courierFormation_;
    std::string courierPlaces_;
    std::string courierGear_;
    // The pointer-driven item page's rows as the menu frame's stage before left them
    // (MenuFramePlaythrough.cpp).
    std::string menuFrameRows_;
    // The pointer-driven options page's switches as the options tabs' stage before left them.
    std::string menusSwitches_;
    // The page the menu showed at the last swipe stage (TouchPointerPlaythrough.cpp).
    std::int32_t touchSwipeKind_ = 0;
    // The first member's gear as the equipment page first showed it.
    std::string menusGear_;
    // The caster's MP as the member page's use-target panel first showed it.
    std::int32_t castersMp_ = 0;
    // The bag's counts as the item target picker first showed (MenuScreensPlaythrough.cpp).
    std::map<std::int32_t, std::int32_t> pickerCounts_;
    // The pointer-driven item page's rows as the stage before left them.
    std::string pointerItemOrder_;
    // The name the rename screen stored for the second member.
    std::string renamedTo_;
    // The party's formation as the party rows' last stage saw it.
    std::string partyScreensFormation_;
    // The Mirror Juggler's notes of his tricks' effects (shared, as the type is the juggler's source's own).
    std::shared_ptr<JugglerNotes> juggler_;
    // The item page's arrange list and the bag's kept order as the arrange list first showed them.
    std::string menusItemOrder_;
    std::string menusKeptOrder_;
    // The save folder's files as they were when the save stage began, and what the save held.
    std::unique_ptr<SaveFolderSnapshot> saveFolder_;
    std::optional<SaveRoundTrip::Snapshot> saved_;
    double savedPlayTime_ = 0.0;
    std::optional<FieldSpot> savedSpot_;
    std::int32_t savedTreasures_ = 0;
    std::unique_ptr<OpeningSceneDemo> opening_;
    std::int64_t openingStart_ = 0;
    bool openingTried_ = false;
};

}  // namespace game
