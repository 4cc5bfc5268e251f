/*
 * Checks the text form of effect prefabs from reading to playing. Parse turns the text into a
 * description of objects and tracks, Build hangs the described tree under a root the caller made,
 * and Register takes a store address, after which LoadPrefab answers for that address. An object
 * that a track refers to can be a plain name in the description and becomes a reference in the
 * built tree, so several tests look at both stages. Refused input is checked by its message, which
 * starts with the file name and line. The last tests use files on disk and the stage.
 */
#include "game/battle/effects/EffectPrefabFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Sprite.h"
#include "game/battle/effects/EffectPrefabHolder.h"
#include "game/battle/effects/EffectRoot.h"
#include "game/battle/effects/EffectStage.h"
#include "game/battle/effects/EffectTrack.h"
#include "game/battle/effects/EffectWeaponSprite.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/state/owned/EffectObjectInfo.h"
#include "game/system/assets/FileNotFoundException.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

using game::EffectPrefabFile;

// glow_a2 has only a parent and a scale, none of the side, layout, anchor, start or hit values
// blade_a4 has, and the info component check relies on that difference. Its track names blade_a4
// as object, so the reference points from a child up to its parent. Words such as loop, keep and
// holds-object stand alone without a value.
constexpr const char* kSlash = R"(# a slash
effect reverse
object blade_a4 position=1,2,0 side=4 layout=4 anchor=2 start=0.1 hit=0.25
object glow_a2 parent=blade_a4 scale=-1,1,1
track blade_a4 kind=12 start=0.1 duration=0.5 target=3 loop curve=0:0,0.5:1,1:0
track glow_a2 kind=45 object=blade_a4 command=apply keep holds-object
)";

// Adds nothing to EngineTest but a suite name; the tests use its engine() and Frames.
class EffectPrefabFileTest : public EngineTest {};

TEST_F(EffectPrefabFileTest, TheBuiltTreeCarriesTheFilesPlacementAndTrackSettings) {
    const EffectPrefabFile::Description description = EffectPrefabFile::Parse(kSlash, "slash");
    eng::GameObject* root = eng::GameObject::Create("slash");
    // The root is passed in bare. Build puts the EffectRoot on this very object and hangs objects
    // without a parent directly below it.
    EffectPrefabFile::Build(description, root);

    auto* effectRoot = root->GetComponent<game::EffectRoot>();
    ASSERT_NE(effectRoot, nullptr);
    // The bare word reverse on the effect line sets one flag; replaceAnchor isn't written there
    // and stays false.
    EXPECT_TRUE(effectRoot->reverse);
    EXPECT_FALSE(effectRoot->replaceAnchor);
    // Two objects are described but only one sits directly under the root, because glow_a2 names
    // blade_a4 as its parent.
    ASSERT_EQ(root->transform()->childCount(), 1);
    eng::GameObject* blade = root->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(blade->name(), "blade_a4");
    EXPECT_EQ(blade->transform()->localPosition(), eng::Vector3(1.0f, 2.0f, 0.0f));
    const auto* info = blade->GetComponent<game::EffectObjectInfo>();
    ASSERT_NE(info, nullptr);
    // The words of the file and the fields differ in name: side=4 lands in targetKind and anchor=2
    // in anchorKind.
    EXPECT_EQ(info->targetKind, 4);
    EXPECT_EQ(info->anchorKind, 2);
    EXPECT_FLOAT_EQ(info->startTime, 0.1f);
    EXPECT_FLOAT_EQ(info->hitTime, 0.25f);
    ASSERT_EQ(blade->transform()->childCount(), 1);
    eng::GameObject* glow = blade->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(glow->GetComponent<game::EffectObjectInfo>(), nullptr) << "no placement settings, no info";
    EXPECT_EQ(glow->transform()->localScale(), eng::Vector3(-1.0f, 1.0f, 1.0f));

    // The list covers the whole tree, not just the root's direct children: one track sits on
    // blade_a4 and the other one level deeper on glow_a2.
    const std::vector<game::EffectTrack*> tracks = effectRoot->GetTracks();
    ASSERT_EQ(tracks.size(), 2u);
    const game::EffectTrack& first = *blade->GetComponent<game::EffectTrack>();
    EXPECT_EQ(first.kind, 12);
    EXPECT_TRUE(first.settings.loop);
    EXPECT_EQ(first.settings.targetKind, 3);
    EXPECT_FLOAT_EQ(first.settings.duration, 0.5f);
    // The keys are 0:0, 0.5:1 and 1:0. Time 0.25 is halfway up the first segment and 0.75 halfway
    // down the second, so both give 0.5.
    EXPECT_FLOAT_EQ(first.settings.timeCurve.Evaluate(0.25f), 0.5f) << "t:v keys give straight segments";
    EXPECT_FLOAT_EQ(first.settings.timeCurve.Evaluate(0.75f), 0.5f);
    const game::EffectTrack& second = *glow->GetComponent<game::EffectTrack>();
    // The name has become a reference to the blade_a4 of this same tree, so the pointers are
    // equal.
    EXPECT_EQ(second.settings.targetObject.get(), blade);
    EXPECT_EQ(second.settings.command, "apply");
    EXPECT_TRUE(second.settings.keepAtEnd);
    EXPECT_TRUE(second.settings.holdsObject);
    // The loop of the first track line must not carry over to the next one.
    EXPECT_FALSE(second.settings.loop);
}

// Every row is a short text with one mistake, and Parse alone has to find it: no root is made and
// nothing is built.
TEST_F(EffectPrefabFileTest, ABadLineIsRefusedNamingTheFileAndLine) {
    struct Case {
        const char* text;
        const char* where;
    };
    const std::vector<Case> cases{
        {"object a\nsparkle b\n", "fx:2:"},
        {"object a side=x\n", "fx:1:"},
        {"object a colour=3\n", "fx:1:"},
        {"object a\nobject a\n", "fx:2:"},
        {"object a parent=b\n", "fx:1:"},
        {"object a\n\n# note\ntrack a kind=49\n", "fx:4:"},
        {"object a\ntrack a kind=popup param-int=6\n", "fx:2:"},
        {"object a\ntrack a kind=46 param-int=-1\n", "fx:2:"},
        {"object a\ntrack a kind=popup param-int=2 param-float=-0.1\n", "fx:2:"},
        {"object a\ntrack a duration=1\n", "fx:2:"},
        {"track a kind=1\n", "fx:1:"},
        {"object a\ntrack a kind=1 object=ghost\n", "fx:2:"},
        {"object a\ntrack a kind=1 curve=1:0,0:1\n", "fx:2:"},
        {"object a\ntrack a kind=1 loop loop\n", "fx:2:"},
        {"effect\neffect\n", "fx:2:"},
        {"object a position=1,2\n", "fx:1:"},
        {"object a weapon-sprites=\n", "fx:1:"},
        {"object a weapon-sprites=forge/tongs,,forge/hammer\n", "fx:1:"},
        {"object a holder=1\n", "fx:1:"},
        {"object a\ntrack a kind=sparkle\n", "fx:2:"},
        {"object a\ntrack a kind=2 flash-color=1,1,1\n", "fx:2:"},
        {"object a\ntrack a kind=8 gradient=0:1:1:1\n", "fx:2:"},
        {"object a\ntrack a kind=3 mosaic-cell=0\n", "fx:2:"},
        {"object a\ntrack a kind=shake offset=1\n", "fx:2:"},
        {"object a\ntrack a kind=camera-offset-move offset-object=ghost\n", "fx:2:"},
        {"object a\ntrack a kind=edge-fade-slide edge-margins=1,2\n", "fx:2:"},
        {"object a\ntrack a kind=arc-move arc-end-mode=6\n", "fx:2:"},
        {"object a\ntrack a kind=move-to-point point-end=1\n", "fx:2:"},
        {"object a\ntrack a kind=move-object move-object=ghost\n", "fx:2:"},
        {"object a\ntrack a kind=move-object move-start-mode=2\n", "fx:2:"},
        {"object a\ntrack a kind=multi-unit-path path-count=1 path-entry-1=0,1,0,0,0,0,0,0,0,0,1,0\n",
         "fx:2:"},
        {"object a\ntrack a kind=multi-unit-path path-count=1 path-entry-0=0,5,0,0,0,0,0,0,0,0,1,0\n",
         "fx:2:"},
        {"object a\ntrack a kind=multi-unit-path path-count=1 path-entry-0=0,1,0,0\n", "fx:2:"},
        {"object a\ntrack a kind=multi-unit-path path-count=9\n", "fx:2:"},
        {"object a\ntrack a kind=multi-unit-path path-anchors=1,12\n", "fx:2:"},
        {"object a\ntrack a kind=orbit orbit-speed=fast\n", "fx:2:"},
        {"object a\ntrack a kind=jump jump-curve-ay=0:0,0:1\n", "fx:2:"},
        {"object a\ntrack a kind=create-prefab create-object=ghost\n", "fx:2:"},
        {"object a\ntrack a kind=create-prefab create-scale=1,1\n", "fx:2:"},
        {"object a\ntrack a kind=follow-object follow-mode=3\n", "fx:2:"},
        {"object a\ntrack a kind=follow-object follow-existing=ghost\n", "fx:2:"},
        {"object a\ntrack a kind=motion motion=65\n", "fx:2:"},
        {"object a\ntrack a kind=behaviour-value behaviour-value=256\n", "fx:2:"},
        {"object a\ntrack a kind=multi-sprite sprite-index=-1\n", "fx:2:"},
    };
    // Only a FormatException counts as a refusal. An exception of an unrelated type leaves the
    // loop and fails the whole test.
    for (const Case& c : cases) {
        try {
            EffectPrefabFile::Parse(c.text, "fx");
            // Records the failure without leaving the test, so one accepted text doesn't hide the
            // rows after it.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const eng::FormatException& error) {
            // Searching backwards from position 0 can match only at the very start. The result is
            // 0 when the message begins with the expected place and npos otherwise, even if the
            // same text occurs further on.
            EXPECT_EQ(std::string(error.what()).rfind(c.where, 0), 0u) << error.what();
        }
    }
}

TEST_F(EffectPrefabFileTest, AKindIsNamedByItsPlayerAndTheMaterialValuesAreRead) {
    // Object b is declared between the tracks of a, so object and track lines may be mixed.
    const EffectPrefabFile::Description description = EffectPrefabFile::Parse(
        "object a\n"
        "track a kind=flash-overlay flash-color=1,0,0,1 flash-level=0.5 fade-reverse\n"
        "track a kind=gradient-tint gradient=0:0:0:0:1,1:1:1:1:0.5 mosaic-cell=8 sprite-vector=1,2,3,4\n"
        "object b\n"
        "track a kind=camera-offset-move offset-object=b offset=3,-2 offset-local param-float=2.5\n"
        "track b kind=stepped-fade stepped-fade stepped-value=7 edge-margins=1,2,3,4 image-cap=3\n",
        "fx");
    // Tracks are kept in the order of their lines across all objects: indices 0 to 2 belong to a
    // and index 3 to b.
    ASSERT_EQ(description.tracks.size(), 4u);
    const game::EffectTrackSettings& flash = description.tracks[0].settings;
    // A player's name ends up as the same kind number that could have been written directly:
    // flash-overlay is 2, and further down gradient-tint is 8.
    EXPECT_EQ(description.tracks[0].kind, 2);
    EXPECT_EQ(flash.flashColor, eng::Color::red());
    EXPECT_FLOAT_EQ(flash.flashLevel, 0.5f);
    EXPECT_TRUE(flash.fadeReverse);
    const game::EffectTrackSettings& tint = description.tracks[1].settings;
    EXPECT_EQ(description.tracks[1].kind, 8);
    // Each gradient key is time, red, green, blue and alpha. Halfway between 0:0:0:0:1 and
    // 1:1:1:1:0.5 the colours are 0.5 and the alpha is (1 + 0.5) / 2 = 0.75.
    EXPECT_EQ(tint.gradient.Evaluate(0.5f), eng::Color(0.5f, 0.5f, 0.5f, 0.75f));
    EXPECT_EQ(tint.mosaicCell, 8);
    EXPECT_EQ(tint.spriteVector, eng::Vector4(1, 2, 3, 4));
    const EffectPrefabFile::Track& move = description.tracks[2];
    EXPECT_EQ(move.kind, 17);
    // The name is kept on the Track beside its settings, since no object exists to point at until
    // Build.
    EXPECT_EQ(move.offsetName, "b");
    EXPECT_EQ(move.settings.offset, eng::Vector2(3, -2));
    EXPECT_TRUE(move.settings.offsetLocal);
    EXPECT_FLOAT_EQ(move.settings.paramFloat, 2.5f);
    const game::EffectTrackSettings& stepped = description.tracks[3].settings;
    EXPECT_EQ(description.tracks[3].kind, 32);
    EXPECT_TRUE(stepped.steppedFade);
    EXPECT_EQ(stepped.steppedValue, 7);
    EXPECT_EQ(stepped.imageCap, 3);
    // Index 3 is the last of the four margins 1,2,3,4; the table of refused texts shows that two
    // numbers aren't enough.
    EXPECT_EQ(stepped.edgeMargins[3], 4.0f);
    // The popup's pattern and interval; another kind's param-int is not a pattern.
    const EffectPrefabFile::Description popup = EffectPrefabFile::Parse(
        "object a\ntrack a kind=popup param-int=5 param-float=0.2\ntrack a kind=shake param-int=9\n", "fx");
    EXPECT_EQ(popup.tracks[0].kind, 46);
    // Five is the highest value accepted for this kind, as the table of refused texts turns 6
    // away.
    EXPECT_EQ(popup.tracks[0].settings.paramInt, 5);
    EXPECT_FLOAT_EQ(popup.tracks[0].settings.paramFloat, 0.2f);
    // The popup's limit doesn't reach other kinds: a shake takes 9, which a popup would be
    // refused.
    EXPECT_EQ(popup.tracks[1].settings.paramInt, 9);
    // The built track carries the object it moves.
    eng::GameObject* root = eng::GameObject::Create("fx");
    // Builds the first description, not the popup one, so four tracks are expected below.
    EffectPrefabFile::Build(description, root);
    const auto tracks = root->GetComponentsInChildren<game::EffectTrack>(true);
    ASSERT_EQ(tracks.size(), 4u);
    // The same index works here as in the description, because a's three tracks come before b's
    // one in the tree as well.
    ASSERT_NE(tracks[2]->settings.offsetObject, nullptr);
    EXPECT_EQ(tracks[2]->settings.offsetObject->name(), "b");
}

TEST_F(EffectPrefabFileTest, ThePathMoversValuesAreRead) {
    // Adjacent literals join, so the arc-hop track is a single line of the text, spread over three
    // literals. The space at the end of the first two keeps their last word apart from the next
    // one.
    const EffectPrefabFile::Description description = EffectPrefabFile::Parse(
        "object a\n"
        "track a kind=arc-hop arc-start-mode=2 arc-start=1,2 arc-end-offset=-3,4 arc-anchor=5 "
        "arc-height=12.5 "
        "arc-scale=2,2,1 arc-curve-y=0:0,1:2 arc-no-fall arc-hop-in-place\n"
        "track a kind=move-to-point point-end-mode=4 point-end=7,8 point-anchor=2\n",
        "fx");
    ASSERT_EQ(description.tracks.size(), 2u);
    const game::EffectTrackSettings& arc = description.tracks[0].settings;
    EXPECT_EQ(description.tracks[0].kind, 35);
    EXPECT_EQ(arc.arcStartMode, 2);
    EXPECT_EQ(arc.arcStartPoint, eng::Vector2(1, 2));
    EXPECT_EQ(arc.arcEndOffset, eng::Vector2(-3, 4));
    // arc-anchor fills arcAnchorCode; in the same way point-anchor fills pointEndAnchorCode on the
    // second track.
    EXPECT_EQ(arc.arcAnchorCode, 5);
    EXPECT_FLOAT_EQ(arc.arcHeight, 12.5f);
    // No word of the text sets this flag by name: giving arc-scale turns it on. The second track
    // gives no scale, and its pointSetScale stays false.
    EXPECT_TRUE(arc.arcSetScale);
    EXPECT_EQ(arc.arcScale, eng::Vector3(2, 2, 1));
    // The last key is 1:2, so the curve ends at 2; key values aren't held to the range from 0 to
    // 1.
    EXPECT_FLOAT_EQ(arc.arcCurveY.Evaluate(1.0f), 2.0f);
    EXPECT_TRUE(arc.arcNoFall);
    EXPECT_TRUE(arc.arcHopInPlace);
    // A flag that the line doesn't mention stays false, even with its neighbours arc-no-fall and
    // arc-hop-in-place set.
    EXPECT_FALSE(arc.arcMirrorFlip);
    const game::EffectTrackSettings& point = description.tracks[1].settings;
    EXPECT_EQ(description.tracks[1].kind, 28);
    EXPECT_EQ(point.pointEndMode, 4);
    EXPECT_EQ(point.pointEnd, eng::Vector2(7, 8));
    EXPECT_EQ(point.pointEndAnchorCode, 2);
    EXPECT_FALSE(point.pointSetScale);
}

TEST_F(EffectPrefabFileTest, TheObjectAndSignalPlayersValuesAreReadAndTheirObjectsResolved) {
    // A path entry is a start mode, an end mode, four pairs of coordinates, a duration and a
    // delay. In path-entry-1 the modes are 2 and 4, the pairs run from 1,2 to 7,8, and 0.3 and
    // 0.25 are the times. All seven tracks belong to a; rock_b1 is there to be referred to.
    const EffectPrefabFile::Description description = EffectPrefabFile::Parse(
        "object a\n"
        "object rock_b1\n"
        "track a kind=move-object move-object=rock_b1 move-start-mode=1 move-start=1,2 move-end-offset=3,4 "
        "move-end-anchor=5 move-face-end\n"
        "track a kind=multi-unit-path path-count=2 path-follow=a path-anchors=3,4 "
        "path-entry-1=2,4,1,2,3,4,5,6,7,8,0.3,0.25\n"
        "track a kind=jump jump-duration-a=0.2 jump-wait=0.5 jump-curve-by=0:0,1:-1\n"
        "track a kind=create-prefab create-object=rock_b1 create-offset=1,2,3 create-scale=2,1,1\n"
        "track a kind=follow-object follow-mode=1 follow-existing=rock_b1 follow-frame-time=0.1 follow-flag\n"
        "track a kind=motion motion=12 end-motion=3\n"
        "track a kind=behaviour-value behaviour-value=200 behaviour-flag\n",
        "fx");
    ASSERT_EQ(description.tracks.size(), 7u);
    const game::EffectTrackSettings& move = description.tracks[0].settings;
    EXPECT_EQ(description.tracks[0].kind, 11);
    EXPECT_EQ(move.moveStartMode, 1);
    EXPECT_EQ(move.moveStartPoint, eng::Vector2(1, 2));
    EXPECT_EQ(move.moveEndOffset, eng::Vector2(3, 4));
    EXPECT_EQ(move.moveEndAnchorCode, 5);
    EXPECT_TRUE(move.moveFaceEnd);
    const game::EffectTrackSettings& paths = description.tracks[1].settings;
    EXPECT_EQ(description.tracks[1].kind, 23);
    EXPECT_EQ(paths.pathCount, 2);
    EXPECT_EQ(paths.pathAnchorCodes, (std::vector<std::int32_t>{3, 4}));
    // path-count=2 makes two entries although only entry 1 is written, so entries may be left out
    // but not written beyond the count.
    ASSERT_EQ(paths.pathEntries.size(), 2u) << "entry 0 left as it was";
    EXPECT_EQ(paths.pathEntries[1].startMode, 2);
    EXPECT_EQ(paths.pathEntries[1].endMode, 4);
    // The end offset is the last of the four pairs, the ninth and tenth numbers of the entry.
    EXPECT_EQ(paths.pathEntries[1].endOffset, eng::Vector2(7, 8));
    EXPECT_FLOAT_EQ(paths.pathEntries[1].duration, 0.3f);
    EXPECT_FLOAT_EQ(paths.pathEntries[1].delay, 0.25f);
    EXPECT_EQ(description.tracks[2].kind, 34);
    EXPECT_FLOAT_EQ(description.tracks[2].settings.jumpWait, 0.5f);
    // Curve values may be negative: the last key 1:-1 gives -1 at time 1.
    EXPECT_FLOAT_EQ(description.tracks[2].settings.jumpCurveBY.Evaluate(1.0f), -1.0f);
    EXPECT_EQ(description.tracks[3].settings.createScale, eng::Vector3(2, 1, 1));
    EXPECT_TRUE(description.tracks[4].settings.followFlag);
    EXPECT_EQ(description.tracks[5].settings.motionId, 12);
    EXPECT_EQ(description.tracks[5].settings.endMotionId, 3);
    // 200 is accepted where the table of refused texts has 256 turned away.
    EXPECT_EQ(description.tracks[6].settings.behaviourValue, 200);
    EXPECT_TRUE(description.tracks[6].settings.behaviourFlag);

    // The built tracks carry the objects their settings name.
    eng::GameObject* root = eng::GameObject::Create("fx");
    EffectPrefabFile::Build(description, root);
    const auto tracks = root->GetComponentsInChildren<game::EffectTrack>(true);
    // All seven tracks sit on one object, so their order here is that of the lines and the indices
    // match the description.
    ASSERT_EQ(tracks.size(), 7u);
    ASSERT_NE(tracks[0]->settings.moveObject, nullptr);
    EXPECT_EQ(tracks[0]->settings.moveObject->name(), "rock_b1");
    ASSERT_NE(tracks[1]->settings.pathFollowObject, nullptr);
    // This track sits on a and follows a: a track may name its own object.
    EXPECT_EQ(tracks[1]->settings.pathFollowObject->name(), "a");
    // Three tracks name rock_b1 and all must hold the one object in the tree, not a copy each. The
    // pointers are compared because equal names wouldn't show a copy.
    EXPECT_EQ(tracks[3]->settings.createObj.get(), tracks[0]->settings.moveObject.get());
    EXPECT_EQ(tracks[4]->settings.followExisting.get(), tracks[0]->settings.moveObject.get());
}

TEST_F(EffectPrefabFileTest, AnObjectCarriesTheWeaponSpritePartOrThePrefabHolder) {
    const EffectPrefabFile::Description description = EffectPrefabFile::Parse(
        "object blade weapon-sprites=forge/tongs,forge/hammer\nobject mould parent=blade holder\n", "fx");
    ASSERT_EQ(description.objects.size(), 2u);
    EXPECT_EQ(description.objects[0].weaponSprites,
              (std::vector<std::string>{"forge/tongs", "forge/hammer"}));
    // holder is a bare word like loop, and an object line without it reads as false.
    EXPECT_FALSE(description.objects[0].holder);
    EXPECT_TRUE(description.objects[1].weaponSprites.empty());
    EXPECT_TRUE(description.objects[1].holder);

    // The weapon part draws on a renderer of its own object, its sprites in the file's order from the source.
    eng::Sprite* tongs = eng::Sprite::Create("tongs");
    eng::Sprite* hammer = eng::Sprite::Create("hammer");
    eng::GameObject* root = eng::GameObject::Create("fx");
    // Notes each address the build asks for. Comparing the whole list checks the order and also
    // that no sprite is asked for twice.
    std::vector<std::string> asked;
    // The optional third argument turns a sprite's address into a sprite, so the test needs no
    // sprite files.
    EffectPrefabFile::Build(description, root, [&](const std::string& address) {
        asked.push_back(address);
        return address == "forge/tongs" ? tongs : hammer;
    });
    EXPECT_EQ(asked, description.objects[0].weaponSprites);
    auto* weapon = root->GetComponentInChildren<game::EffectWeaponSprite>(true);
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->gameObject()->name(), "blade");
    ASSERT_EQ(weapon->sprites.size(), 2u);
    EXPECT_EQ(weapon->sprites[0].get(), tongs);
    EXPECT_EQ(weapon->sprites[1].get(), hammer);
    ASSERT_NE(weapon->renderer.get(), nullptr);
    // The text never mentions a renderer; the build adds it to the weapon's object and links the
    // part to it.
    EXPECT_EQ(weapon->renderer.get(), weapon->gameObject()->GetComponent<eng::SpriteRenderer>());
    // Sprite indices start at zero, so 1 is the second address in the list, the hammer.
    weapon->ShowSprite(1);
    EXPECT_EQ(weapon->renderer->sprite(), hammer);
    auto* holder = root->GetComponentInChildren<game::EffectPrefabHolder>(true);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->gameObject()->name(), "mould");
    // mould hangs below blade, yet the weapon part stays on the object whose line names the
    // sprites.
    EXPECT_EQ(holder->gameObject()->GetComponent<game::EffectWeaponSprite>(), nullptr);

    // Without a source the part keeps a place for each sprite, none filled.
    eng::GameObject* bare = eng::GameObject::Create("bare");
    // Building doesn't use the description up: the same one makes a second tree, this time with no
    // sprite source.
    EffectPrefabFile::Build(description, bare);
    auto* empty = bare->GetComponentInChildren<game::EffectWeaponSprite>(true);
    ASSERT_NE(empty, nullptr);
    // The list keeps its length of two with null entries, so an index still means the same place;
    // code that reads an entry has to expect null.
    ASSERT_EQ(empty->sprites.size(), 2u);
    EXPECT_EQ(empty->sprites[0].get(), nullptr);
}

TEST_F(EffectPrefabFileTest, TheSampleForgeEffectLoadsItsWeaponSpritesFromTheStore) {
    const std::string address = "battle/effects/forge_strike";
    // Register has to come before LoadPrefab, which takes the same address without a file ending.
    EffectPrefabFile::Register(engine().assets(), address);
    eng::GameObject* prefab = engine().assets().LoadPrefab(address);
    ASSERT_NE(prefab, nullptr);
    auto* weapon = prefab->GetComponentInChildren<game::EffectWeaponSprite>(true);
    ASSERT_NE(weapon, nullptr);
    ASSERT_EQ(weapon->sprites.size(), 2u);
    // The pointers can be equal only when the store gives the same sprite again for the same
    // address.
    EXPECT_EQ(weapon->sprites[0].get(), engine().assets().LoadSprite("battle/effects/forge/tongs"));
    EXPECT_EQ(weapon->sprites[1].get(), engine().assets().LoadSprite("battle/effects/forge/hammer"));
    // Two null pointers would also compare equal, so the hammer is checked to be there at all.
    EXPECT_NE(weapon->sprites[1].get(), nullptr);
    EXPECT_NE(prefab->GetComponentInChildren<game::EffectPrefabHolder>(true), nullptr);
}

// A data folder of its own, whose one effect file names a weapon sprite the folder lacks.
struct SpriteFolder {
    SpriteFolder() {
        // An ofstream doesn't create folders, so fx has to exist before the files are opened.
        std::filesystem::create_directories(folder.Path() / "fx");
        // The stream is a temporary: it is flushed and closed at the end of the statement, so the
        // file is complete before the engine reads it.
        std::ofstream(folder.Path() / "fx" / "strike.effect.txt")
            << "effect\nobject hand\nobject blade parent=hand weapon-sprites=fx/knife,fx/lost\n";
        std::ofstream(folder.Path() / "fx" / "knife.sprite.json")
            << R"({"x": 0, "y": 0, "width": 8, "height": 8})";
    }
    // Takes the default test settings and changes only the data root. It needs folder to be
    // constructed already.
    eng::EngineConfig Config() const {
        eng::EngineConfig config = testing_support::DefaultTestConfig();
        config.dataRoot = folder.Path();
        return config;
    }
    testing_support::TempFolder folder{"kestrel-effect-sprites"};
};

// SpriteFolder must stay the first base. Bases are constructed in the order written here, so the
// folder and its files exist when Config() is called for EngineTest. Destruction runs the other
// way round, so the engine part goes before the folder does.
class EffectPrefabFileMissingSpriteTest : protected SpriteFolder, public EngineTest {
protected:
    EffectPrefabFileMissingSpriteTest() : EngineTest(Config()) {}
};

TEST_F(EffectPrefabFileMissingSpriteTest, AMissingWeaponSpriteRefusesTheFileNamingItsLineAndTheSprite) {
    try {
        // The sprites are looked up while registering, so the missing one shows here and not at a
        // later load.
        EffectPrefabFile::Register(engine().assets(), "fx/strike");
        ADD_FAILURE() << "registered with a missing sprite";
    } catch (const game::FileNotFoundException& error) {
        // The whole message is compared. fx/strike became fx/strike.effect.txt, 3 is the line of
        // blade, and the sprite is shown with its own file ending. The knife, listed first, was
        // found and isn't mentioned.
        EXPECT_EQ(std::string(error.what()), "fx/strike.effect.txt:3: no weapon sprite fx/lost.sprite.json");
    }
    // A failed registration must leave no entry behind in the catalog.
    EXPECT_FALSE(eng::PrefabCatalog::Contains("fx/strike"));
}

TEST_F(EffectPrefabFileTest, ARegisteredEffectPlaysOnTheStageAsACopy) {
    const std::string address = "battle/effects/physical_hit";
    EffectPrefabFile::Register(engine().assets(), address);
    EXPECT_TRUE(eng::PrefabCatalog::Contains(address));
    eng::GameObject* prefab = engine().assets().LoadPrefab(address);
    ASSERT_NE(prefab, nullptr);

    auto* stage = eng::GameObject::Create("stage")->AddComponent<game::EffectStage>();
    auto* actor = eng::GameObject::Create("actor")->AddComponent<game::BattleSpriteRenderer>();
    stage->Play(actor, nullptr, {}, prefab, 1, nullptr);
    // The played effect hangs under the stage, which had no children of its own, so child 0 is the
    // copy.
    ASSERT_EQ(stage->transform()->childCount(), 1);
    eng::GameObject* copy = stage->transform()->GetChild(0)->gameObject();
    EXPECT_NE(copy, prefab);
    auto* root = copy->GetComponent<game::EffectRoot>();
    ASSERT_NE(root, nullptr);
    // Play has to set the root up before it returns: no frame has passed yet.
    EXPECT_TRUE(root->IsSetUp());
    // The flash, the spark and the shake.
    EXPECT_EQ(root->GetTracks().size(), 3u);
    // The effect has to end within these thirty frames for the stage to stop reporting that it
    // plays.
    Frames(30);
    EXPECT_FALSE(stage->IsPlaying());

    // An address without an effect file throws and, like the missing sprite, leaves nothing
    // registered.
    EXPECT_THROW(EffectPrefabFile::Register(engine().assets(), "battle/effects/none"),
                 game::FileNotFoundException);
    EXPECT_FALSE(eng::PrefabCatalog::Contains("battle/effects/none"));
}

}  // namespace
