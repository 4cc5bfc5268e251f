#pragma once

#include "game/data/master/MasterRecord.h"
#include "game/data/master/TableId.h"
// Table67Record has an operation of its own; it is still one of these classes.
#include "game/data/master/Table67Record.h"

namespace game {

// The record classes named after their table id: tables whose columns the rest of the game reads without
// giving the table a wider role. Columns with a known role have names (GetInt("count")); the others go by
// position (GetInt02).
#define KESTREL_TABLE_RECORD(Class, Table, IntColumns, StringColumns, LineOrder, ColumnNames) \
    class Class final : public MasterRecordOf<Class> {                                        \
    public:                                                                                   \
        static constexpr RecordLayout kLayout{#Class,        TableId::Table, IntColumns,      \
                                              StringColumns, LineOrder,      ColumnNames};    \
    }

KESTREL_TABLE_RECORD(Table2Record, Table2, 1, 1, "int 0, text 0", "");
// The field events and map objects: text 0 the event's script name; a map object's flag number (int 1,
// bank B), group kind (int 3, 1 or 2) and whether it is counted (int 4) for the flag counter.
KESTREL_TABLE_RECORD(Table3Record, Table3, 5, 1, "int 0, text 0, int 1-4",
                     "int 1 flagNumber, int 3 groupKind, int 4 counted");
KESTREL_TABLE_RECORD(Table6Record, Table6, 3, 2, "int 0-1, text 0, int 2, text 1", "text 0 viewName");
KESTREL_TABLE_RECORD(Table10Record, Table10, 3, 0, "int 0-2", "");
KESTREL_TABLE_RECORD(Table11Record, Table11, 34, 1, "int 0-33, text 0", "int 14 abilityId, int 31 price");
KESTREL_TABLE_RECORD(Table12Record, Table12, 2, 1, "int 0, text 0, int 1", "text 0 appearanceName");
KESTREL_TABLE_RECORD(Table18Record, Table18, 4, 2, "int 0-3, text 0-1", "");
KESTREL_TABLE_RECORD(Table19Record, Table19, 3, 0, "int 0-2", "");
KESTREL_TABLE_RECORD(Table21Record, Table21, 5, 0, "int 0-4", "");
KESTREL_TABLE_RECORD(Table22Record, Table22, 5, 0, "int 0-4",
                     "int 1 curve, int 2 group, int 3 level, int 4 threshold");
KESTREL_TABLE_RECORD(Table23Record, Table23, 11, 2, "int 0, text 0-1, int 1-10",
                     "text 0 nameKey, text 1 secondKey, int 6 assetId");
KESTREL_TABLE_RECORD(Table30Record, Table30, 1, 1, "int 0, text 0", "text 0 objectName");
KESTREL_TABLE_RECORD(Table31Record, Table31, 1, 1, "int 0, text 0", "text 0 tag");
KESTREL_TABLE_RECORD(Table32Record, Table32, 3, 0, "int 0-2", "");
// The character placement table of the condition display: per (character, progress) and row kind 1, the
// body id its condition markers are placed by.
KESTREL_TABLE_RECORD(Table33Record, Table33, 5, 0, "int 0-4",
                     "int 1 characterId, int 2 progressId, int 3 rowKind, int 4 bodyId");
KESTREL_TABLE_RECORD(Table34Record, Table34, 8, 0, "int 0-7", "");
KESTREL_TABLE_RECORD(Table38Record, Table38, 13, 0, "int 0-12", "");
KESTREL_TABLE_RECORD(Table39Record, Table39, 4, 0, "int 0-3", "");
KESTREL_TABLE_RECORD(Table40Record, Table40, 3, 0, "int 0-2", "");
KESTREL_TABLE_RECORD(Table42Record, Table42, 2, 2, "int 0, text 0-1, int 1",
                     "text 0 assetGroup, text 1 assetName, int 1 resident");
KESTREL_TABLE_RECORD(Table43Record, Table43, 2, 0, "int 0-1", "");
KESTREL_TABLE_RECORD(Table44Record, Table44, 34, 0, "int 0-33", "");
KESTREL_TABLE_RECORD(Table45Record, Table45, 6, 0, "int 0-5", "");
KESTREL_TABLE_RECORD(Table46Record, Table46, 4, 0, "int 0-3", "");
// The two key tables of the asset path groups, walked one inside the other by the asset preloader: a
// group id per record (its id) and an id within a group per record (its id).
KESTREL_TABLE_RECORD(PathGroupRecord, Table48, 5, 0, "int 0-4", "");
KESTREL_TABLE_RECORD(Table49Record, Table49, 1, 1, "int 0, text 0", "text 0 textKey");
KESTREL_TABLE_RECORD(Table50Record, Table50, 16, 1, "int 0-8, text 0, int 9-15",
                     "int 2 table56Id, int 5 musicId, int 7 objectKind, int 11 count");
KESTREL_TABLE_RECORD(Table51Record, Table51, 33, 0, "int 0-32", "");
KESTREL_TABLE_RECORD(Table52Record, Table52, 8, 0, "int 0-7", "");
KESTREL_TABLE_RECORD(Table53Record, Table53, 3, 0, "int 0-2", "int 1 recordId, int 2 contentId");
KESTREL_TABLE_RECORD(Table54Record, Table54, 3, 1, "int 0, text 0, int 1-2", "");
KESTREL_TABLE_RECORD(Table55Record, Table55, 2, 1, "int 0-1, text 0", "");
KESTREL_TABLE_RECORD(Table56Record, Table56, 33, 0, "int 0-32", "");
// The marker placement table of the condition display: per body id, marker group (a condition's int 23) and
// set index (1 the default set, 2 the alternate), the marker's offset.
KESTREL_TABLE_RECORD(Table57Record, Table57, 11, 3, "int 0-2, text 0-2, int 3-10",
                     "int 1 bodyId, int 2 markerGroup, int 3 setIndex, int 9 offsetX, int 10 offsetY");
KESTREL_TABLE_RECORD(Table58Record, Table58, 5, 0, "int 0-4", "");
KESTREL_TABLE_RECORD(Table59Record, Table59, 27, 0, "int 0-26", "int 7 selected");
KESTREL_TABLE_RECORD(Table60Record, Table60, 6, 0, "int 0-5", "");
KESTREL_TABLE_RECORD(Table62Record, Table62, 3, 0, "int 0-2", "int 1 parameterKind, int 2 displayMode");
KESTREL_TABLE_RECORD(Table63Record, Table63, 5, 0, "int 0-4", "");
// The floor effects of damage floors: a floor cell's id, its floor value, the condition record it gives
// and its effect record (a sound table row).
KESTREL_TABLE_RECORD(Table64Record, Table64, 4, 0, "int 0-3",
                     "int 1 floorValue, int 2 conditionRecordId, int 3 effectRecordId");
KESTREL_TABLE_RECORD(Table65Record, Table65, 2, 0, "int 0-1", "");
KESTREL_TABLE_RECORD(Table66Record, Table66, 5, 0, "int 0-4", "");
KESTREL_TABLE_RECORD(Table68Record, Table68, 2, 1, "int 0, text 0, int 1", "text 0 assetName");
KESTREL_TABLE_RECORD(Table69Record, Table69, 5, 0, "int 0-4", "");
KESTREL_TABLE_RECORD(PathMemberRecord, Table70, 4, 0, "int 0-3", "");
KESTREL_TABLE_RECORD(Table71Record, Table71, 5, 0, "int 0-4", "");
KESTREL_TABLE_RECORD(Table72Record, Table72, 2, 2, "int 0-1, text 0-1", "");
KESTREL_TABLE_RECORD(Table73Record, Table73, 3, 0, "int 0-2", "");
KESTREL_TABLE_RECORD(Table74Record, Table74, 3, 0, "int 0-2", "");
KESTREL_TABLE_RECORD(Table75Record, Table75, 9, 0, "int 0-8",
                     "int 1 variant1, int 2 variant2, int 3 variant3, int 4 variant4, int 5 variant5, "
                     "int 6 variant6, int 7 variant7, int 8 variant8");
KESTREL_TABLE_RECORD(Table76Record, Table76, 7, 0, "int 0-6", "");
KESTREL_TABLE_RECORD(Table79Record, Table79, 5, 0, "int 0-4", "");
KESTREL_TABLE_RECORD(Table80Record, Table80, 5, 0, "int 0-4", "");
KESTREL_TABLE_RECORD(Table81Record, Table81, 4, 2, "int 0-3, text 0-1",
                     "int 1 characterId, text 0 variableName, text 1 nameKey");
KESTREL_TABLE_RECORD(Table82Record, Table82, 1, 3, "int 0, text 0-2",
                     "text 0 assetGroup, text 1 assetName, text 2 labelKey");
KESTREL_TABLE_RECORD(Table83Record, Table83, 2, 0, "int 0-1", "");
KESTREL_TABLE_RECORD(Table84Record, Table84, 4, 0, "int 0-3", "");
KESTREL_TABLE_RECORD(Table85Record, Table85, 4, 1, "int 0-1, text 0, int 2-3", "");
KESTREL_TABLE_RECORD(Table86Record, Table86, 3, 0, "int 0-2", "");
// The parameter display table of equipment descriptions: which parameter kinds a description lists, and how.
// The command types, by a command's kind (int 1): its category (int 2) and the effect a party member's action
// of that kind plays after its hit (int 3, a `table44` id; 0: none). The table's first row also names the
// tail effect every action with targets plays (int 23).
KESTREL_TABLE_RECORD(Table87Record, Table87, 24, 0, "int 0-23",
                     "int 1 kind, int 2 category, int 3 effectId, int 23 tailEffectId");
KESTREL_TABLE_RECORD(Table88Record, Table88, 5, 1, "int 0-3, text 0, int 4", "");
// The speaker styles of the message window: the speaker's message key, the name colour as an HTML colour text
// and the face image's name.
KESTREL_TABLE_RECORD(Table89Record, Table89, 1, 3, "int 0, text 0-2",
                     "text 0 speakerKey, text 1 nameColor, text 2 faceName");
// The messages shown in the accent colour, by message key.
KESTREL_TABLE_RECORD(Table90Record, Table90, 1, 1, "int 0, text 0", "text 0 messageKey");
// The group summon's members: four rows a group (record id = row + 1), each a monster, its enemy slot (0: the
// next free one) and whether it comes in with the summoner's current HP (1).
KESTREL_TABLE_RECORD(SummonGroupRecord, SummonGroup, 4, 0, "int 0-3",
                     "int 1 monsterId, int 2 slot, int 3 copiesHp");
// The music player's tracks in list order: the message key of the title (text 0), the music id (int 1), the
// length in seconds (int 2) and 1 in int 3 for a track that ends without fading out over its last seconds.
KESTREL_TABLE_RECORD(MusicTrackRecord, MusicTrack, 4, 1, "int 0, text 0, int 1-3",
                     "text 0 titleKey, int 1 musicId, int 2 seconds, int 3 noFade");
// The weighted follow-up commands of a random follow-up: a group (int 1), its command (int 2), its weight
// (int 3) and the condition group whose conditions on the actor select the row (int 4; 0 the default rows).
KESTREL_TABLE_RECORD(FollowUpRecord, FollowUp, 5, 0, "int 0-4",
                     "int 1 groupId, int 2 commandId, int 3 weight, int 4 conditionKey");
// The characters one of whom leads the music player's walking picture (int 1).
KESTREL_TABLE_RECORD(WalkLeaderRecord, WalkLeader, 2, 0, "int 0-1", "int 1 characterId");
// Who walks into the walking picture (int 1, a character) and the walker's and the leader's routines when the
// two meet (int 2: 1 to 4; int 3: 0 to 5).
KESTREL_TABLE_RECORD(WalkPairingRecord, WalkPairing, 4, 0, "int 0-3",
                     "int 1 characterId, int 2 walkerRoutine, int 3 leaderRoutine");
// The guide windows a script shows and waits on: a guide's title (text 0, a message key) and its pages, the
// guide_page rows naming it (int 1) in id order, each page's text a message key (text 0).
KESTREL_TABLE_RECORD(GuideRecord, Guide, 1, 1, "int 0, text 0", "text 0 titleKey");
KESTREL_TABLE_RECORD(GuidePageRecord, GuidePage, 2, 1, "int 0-1, text 0", "int 1 guideId, text 0 pageKey");
// What the target information reads about a foe: the rules of a monster group (int 1, a foe's int 38) by code
// (int 2: 1 the foe cannot be read, 14 its HP line is left out).
KESTREL_TABLE_RECORD(TargetInfoRuleRecord, TargetInfoRule, 3, 0, "int 0-2",
                     "int 1 monsterGroup, int 2 ruleCode");
// The weakness lines of the target information: the message key (text 0) shown for an attribute (int 2) whose
// affinity on the target has the value of int 3.
KESTREL_TABLE_RECORD(AttributeTextRecord, AttributeText, 4, 1, "int 0-3, text 0",
                     "text 0 lineKey, int 2 attributeId, int 3 attributeValue");
// The names the rename screen suggests, in table order: a suggestion's message key (text 0) and the name
// group it belongs to (int 1, a character record's int 6).
KESTREL_TABLE_RECORD(NameSuggestionRecord, NameSuggestion, 2, 1, "int 0-1, text 0",
                     "int 1 nameGroup, text 0 nameKey");
// The animated map layers' rows: the actor view key (text 0) whose view a layer with that animation id draws.
KESTREL_TABLE_RECORD(AnimationRowRecord, AnimationRow, 1, 1, "int 0, text 0", "text 0 viewKey");

#undef KESTREL_TABLE_RECORD

}  // namespace game
