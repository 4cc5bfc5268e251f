/*
 * Checks how a requested step is resolved against characters, plain actors and collision shapes,
 * and how the result reaches the collider, listeners and renderers. ResolveStepTarget answers
 * where a step would end without taking it, and many cases use it through a helper; the others
 * call MoveTo or MoveAlongPath and let Frames carry the step out. The closing cases follow tone,
 * texture, sprite and rotation from the body to the twin, the overlay and an attached copy, where
 * the flag given to SyncRenderers decides whether the sprite goes along.
 */
#include "game/field/actors/FieldCharacter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/field/actors/FieldActorCopy.h"
#include "game/field/actors/FieldCharacterTestSupport.h"
#include "support/EngineTest.h"

namespace {

using field_test::MakeCharacter;
using field_test::MakeShape;
using field_test::Tile;
using game::FieldCharacter;

// A plain actor with a collider, which is no character and no collision shape.
class PostActor : public game::FieldActor {
public:
    // Starts false, so a post blocks until a case opens it. The answer depends on neither the
    // actor asking nor its direction.
    bool letThrough = false;
    bool LetsPass(const FieldActor&, const eng::Vector2&) const override { return letThrough; }
};

// Differs from a character only in its answer to IsTransport, so a step that succeeds here and
// fails for a plain character can be put down to that answer alone.
class Transport : public FieldCharacter {
public:
    bool IsTransport() const override { return true; }
};

class FieldCharacterTest : public EngineTest {
protected:
    // Where a one-step request from the character's tile by (dx, dy) tiles really goes, in tiles.
    static eng::Vector2 Resolve(FieldCharacter& who, int dx, int dy) {
        // Only asks and moves nothing, so a case can repeat the question from the same tile. Tiles
        // are 16 units apart: a result 16 right and 16 up of the start reads as (1, 1), and a
        // refused step returns the start, which reads as (0, 0).
        const eng::Vector3 from = who.transform()->localPosition();
        const eng::Vector3 to =
            who.ResolveStepTarget(from, from + eng::Vector3{dx * 16.0f, dy * 16.0f, 0.0f});
        return {(to.x - from.x) / 16.0f, (to.y - from.y) / 16.0f};
    }
};

TEST_F(FieldCharacterTest, CharactersBlockCharactersAndActorsWithoutAShapeBlockUnlessTheyLetThrough) {
    FieldCharacter* walker = MakeCharacter("Walker", 0, 0);
    MakeCharacter("Villager", 1, 0);
    eng::Vector3 target = Tile(1, 0);
    walker->MoveTo(target, 0, "", false, std::nullopt, 0.0f);
    EXPECT_FALSE(walker->IsStepping()) << "a step into a character is refused";
    // A refusal stops the movement but not the turn, so the facing follows the request even when
    // the position stays.
    EXPECT_EQ(walker->GetRecentDirection(), (eng::Vector2{1.0f, 0.0f})) << "it turns towards the step";

    eng::GameObject* post = eng::GameObject::Create("Post");
    post->set_layer(9);
    post->transform()->set_localPosition(Tile(0, 1));
    auto* postActor = post->AddComponent<PostActor>();
    // Two units less than a tile each way, which leaves a gap to colliders on neighbouring tiles.
    post->AddComponent<eng::BoxCollider2D>()->size = {14.0f, 14.0f};
    EXPECT_EQ(Resolve(*walker, 0, 1), (eng::Vector2{0.0f, 0.0f}));
    postActor->letThrough = true;
    EXPECT_EQ(Resolve(*walker, 0, 1), (eng::Vector2{0.0f, 1.0f}));

    // A trigger of an ordinary actor never blocks; the hit filter takes an actor out too.
    postActor->letThrough = false;
    post->GetComponent<eng::BoxCollider2D>()->isTrigger = true;
    EXPECT_EQ(Resolve(*walker, 0, 1), (eng::Vector2{0.0f, 1.0f}));
    // Returning true removes that actor from the hits. The villager that refused the very first
    // step therefore no longer counts, and the same step to (1, 0) goes through.
    walker->hitFilter = [](const game::FieldActor& actor) {
        return actor.gameObject()->name() == "Villager";
    };
    EXPECT_EQ(Resolve(*walker, 1, 0), (eng::Vector2{1.0f, 0.0f}));
}

// The behaviour that drives a character hears who refused its step, after the request, so that it may step
// elsewhere at once; walls and shapes are no one's block.
TEST_F(FieldCharacterTest, AStepAnotherCharacterRefusesIsReportedWithTheBlockerOnceTheRequestIsOver) {
    FieldCharacter* walker = MakeCharacter("Walker", 0, 0);
    FieldCharacter* villager = MakeCharacter("Villager", 1, 0);
    MakeShape(0, 1, 1);
    int reports = 0;
    game::FieldActor* blocker = nullptr;
    eng::Vector3 where;
    // The callback asks for a new step from inside the report. That works only because the refused
    // request has finished by then; if it were still running, its end could overwrite the step
    // aside. The tile at (0, -1) is free, so the nested request causes no second report.
    walker->blockedCallback = [&](game::FieldActor& other, const eng::Vector3& position) {
        ++reports;
        blocker = &other;
        where = position;
        eng::Vector3 aside = Tile(0, -1);
        walker->MoveTo(aside, 0, "", false, std::nullopt, 0.0f);
    };
    eng::Vector3 target = Tile(1, 0);
    walker->MoveTo(target, 0, "", false, std::nullopt, 0.0f);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(blocker, villager);
    // The position handed over is the one the walker stands on, not the tile it was refused.
    EXPECT_EQ(where, Tile(0, 0));
    EXPECT_TRUE(walker->IsStepping()) << "the step aside the report asked for";
    // The refusal flag describes the latest request, so the successful step from inside the
    // callback clears what the first one set.
    EXPECT_FALSE(walker->IsStepRefused()) << "the step aside was taken";
    EXPECT_EQ(walker->GetStepTo().x, Tile(0, -1).x);
    EXPECT_EQ(walker->GetStepTo().y, Tile(0, -1).y);

    // The step aside is still under way, so it is dropped before the walker is put back on its
    // starting tile; the wall and the villager are then one tile away again.
    walker->ClearPath(true);
    walker->Place(Tile(0, 0), 9, 4);
    eng::Vector3 wall = Tile(0, 1);
    walker->MoveTo(wall, 0, "", false, std::nullopt, 0.0f);
    EXPECT_FALSE(walker->IsStepping());
    EXPECT_EQ(reports, 1) << "a shape refuses without a report";
    EXPECT_TRUE(walker->IsStepRefused());
    EXPECT_FALSE(walker->IsStepRefusedByActor()) << "a shape is no actor";

    // Without this the callback would step aside again, and that accepted step would clear the
    // flags the next checks read.
    walker->blockedCallback = nullptr;
    eng::Vector3 intoVillager = Tile(1, 0);
    walker->MoveTo(intoVillager, 0, "", false, std::nullopt, 0.0f);
    EXPECT_TRUE(walker->IsStepRefused());
    EXPECT_TRUE(walker->IsStepRefusedByActor()) << "the villager may move on";
    walker->Place(Tile(0, 0), 9, 4);
    EXPECT_FALSE(walker->IsStepRefused()) << "a placement starts afresh";
}

TEST_F(FieldCharacterTest, ASlopeTurnsAStepIntoADiagonalOnlyWhenOneCornerGroupCounts) {
    struct SlopeCase {
        // Kinds 6 and 7 work by axis and not by corner: 6 lets the sideways step through and stops
        // the upward one, 7 does the reverse.
        int kind;
        int dx, dy;
        // Expected movement in tiles. A step bends towards the one corner that counts on the side
        // it meets. Kind 8 entered from above shows its top side, where only the upper left
        // counts, so (0, -1) becomes (-1, -1). Entered from below it shows two corners that do not
        // count, and the step is refused.
        eng::Vector2 result;
    };
    // Kind 8 counts upper-left only, 11 lower-left only, 12 upper-left and lower-right, 13 upper-right and
    // lower-left, 9 upper-right only; a whole block (1) counts every group and a free kind (0) none, so both
    // refuse. The side of the shape that faces the step decides.
    const SlopeCase cases[] = {
        {8, 1, 0, {1.0f, 1.0f}},   {11, 1, 0, {1.0f, -1.0f}},  {1, 1, 0, {0.0f, 0.0f}},
        {0, 1, 0, {0.0f, 0.0f}},   {12, 1, 0, {1.0f, 1.0f}},   {13, 1, 0, {1.0f, -1.0f}},
        {9, -1, 0, {-1.0f, 1.0f}}, {8, 0, -1, {-1.0f, -1.0f}}, {8, 0, 1, {0.0f, 0.0f}},
        {10, 0, 1, {1.0f, 1.0f}},  {6, 1, 0, {1.0f, 0.0f}},    {6, 0, 1, {0.0f, 0.0f}},
        {7, 0, 1, {0.0f, 1.0f}},   {7, -1, 0, {0.0f, 0.0f}},
    };
    for (const SlopeCase& c : cases) {
        // Starting on (5, 5) leaves room on every side, so the shape can be put on whichever tile
        // the case steps into.
        FieldCharacter* walker = MakeCharacter("Walker", 5, 5);
        game::FieldCollisionShape* shape = MakeShape(5 + c.dx, 5 + c.dy, c.kind);
        EXPECT_EQ(Resolve(*walker, c.dx, c.dy), c.result)
            << "kind " << c.kind << " step " << c.dx << "," << c.dy;
        // Destroyed at once and not at the end of the frame, since no frame passes between cases
        // and a leftover shape or walker would take part in the next query.
        eng::Object::DestroyImmediate(shape->gameObject());
        eng::Object::DestroyImmediate(walker->gameObject());
    }
}

TEST_F(FieldCharacterTest, ShapesLetNonSolidAndTransportStepsThrough) {
    FieldCharacter* walker = MakeCharacter("Walker", 0, 0);
    game::FieldCollisionShape* wall = MakeShape(1, 0, 1);
    EXPECT_EQ(Resolve(*walker, 1, 0), (eng::Vector2{0.0f, 0.0f}));
    wall->SetSolid(false);
    EXPECT_EQ(Resolve(*walker, 1, 0), (eng::Vector2{1.0f, 0.0f}));
    wall->SetSolid(true);
    // The boat has its own row with an equally solid wall, so the step passes because of the
    // transport and not because of a changed shape.
    Transport* boat = MakeCharacter<Transport>("Boat", 0, 1);
    MakeShape(1, 1, 1);
    EXPECT_EQ(Resolve(*boat, 1, 0), (eng::Vector2{1.0f, 0.0f}));
    // Kind 13 is in use in the slope cases, and 14 is past the range; the setter throws instead of
    // storing it.
    EXPECT_THROW(wall->SetKind(14), eng::IndexOutOfRangeException);
}

TEST_F(FieldCharacterTest, ADiagonalThatMeetsOnlyACornerKeepsOneAxisByTheFacing) {
    FieldCharacter* walker = MakeCharacter("Walker", 0, 0);
    // Only the diagonal tile is filled. The tiles beside and above the walker are free, so either
    // half of the step could be taken and the facing has to choose.
    MakeShape(1, 1, 1);
    walker->SetFacing({1.0f, 0.0f}, false);
    EXPECT_EQ(Resolve(*walker, 1, 1), (eng::Vector2{0.0f, 1.0f})) << "facing right keeps the vertical part";
    walker->SetFacing({0.0f, 1.0f}, false);
    EXPECT_EQ(Resolve(*walker, 1, 1), (eng::Vector2{1.0f, 0.0f})) << "facing up keeps the horizontal part";
    // Facing down gives the same result as facing up: the axis of the facing decides, not its
    // sign.
    walker->SetFacing({0.0f, -1.0f}, false);
    EXPECT_EQ(Resolve(*walker, 1, 1), (eng::Vector2{1.0f, 0.0f}));
    // A longer step skips the corner test.
    EXPECT_EQ(Resolve(*walker, 2, 2), (eng::Vector2{2.0f, 2.0f}));

    // Here the corner is held by a character and not a shape. The step is then not reduced to one
    // axis but refused whole.
    FieldCharacter* other = MakeCharacter("Other", 4, 4);
    MakeCharacter("Blocker", 5, 5);
    EXPECT_EQ(Resolve(*other, 1, 1), (eng::Vector2{0.0f, 0.0f})) << "a diagonal into a character is refused";
}

TEST_F(FieldCharacterTest, DuringAStepTheColliderStandsOnTheDestination) {
    FieldCharacter* walker = MakeCharacter("Walker", 0, 0);
    eng::Vector3 target = Tile(1, 0);
    walker->MoveTo(target, 0, "", false, std::nullopt, 0.0f);
    ASSERT_TRUE(walker->IsStepping());
    for (int frame = 0; frame < 6; ++frame) {
        Frames(1);
        const eng::Vector3 at = walker->transform()->position();
        // The offset makes up for the distance still to go: once the walker has covered 4 of the
        // 16 units, the collider sits 12 ahead of it. The body slides while the collider stays on
        // the destination, which is how a tile is claimed before it is reached.
        EXPECT_FLOAT_EQ(walker->collider->offset.x, Tile(1, 0).x - at.x) << "frame " << frame;
        EXPECT_EQ(walker->collider->offset.y, 0.0f);
    }
    Frames(20);
    EXPECT_FALSE(walker->IsStepping());
    EXPECT_EQ(walker->transform()->localPosition(), Tile(1, 0));
    // On arrival the offset must be back at zero, or the collider would stay shifted from the tile
    // the walker stands on.
    EXPECT_EQ(walker->collider->offset, (eng::Vector2{0.0f, 0.0f}));

    // Another character cannot step onto a tile one is walking into, not even in the frame that step began.
    FieldCharacter* second = MakeCharacter("Second", 3, 0);
    eng::Vector3 onto = Tile(2, 0);
    walker->MoveTo(onto, 0, "", false, std::nullopt, 0.0f);
    // No frame has run since MoveTo, so the claim on (2, 0) must already be in place when that
    // call returns; otherwise two characters could both be granted the tile within one frame.
    EXPECT_EQ(Resolve(*second, -1, 0), (eng::Vector2{0.0f, 0.0f})) << "the same frame";
    Frames(1);
    EXPECT_EQ(Resolve(*second, -1, 0), (eng::Vector2{0.0f, 0.0f}));
}

TEST_F(FieldCharacterTest, TonesLayerTexturesAndTheVisualOffsetReachTheRenderers) {
    FieldCharacter* walker = MakeCharacter("Walker", 0, 0, true);
    eng::RenderTexture* first = eng::RenderTexture::Create(4, 4);
    eng::RenderTexture* second = eng::RenderTexture::Create(4, 4);
    struct LayerCase {
        // The layer decides which textures arrive: 9 gets both, 10 gets the second one moved into
        // slot A, and 11 gets none. A slot without a texture must end up null, since the same
        // walker runs through all three and would otherwise keep the textures of the case before.
        int layer;
        eng::Texture* slotA;
        eng::Texture* slotB;
    };
    for (const LayerCase& c :
         {LayerCase{9, first, second}, LayerCase{10, second, nullptr}, LayerCase{11, nullptr, nullptr}}) {
        // The layer has to be set first, because the textures are chosen from it in the call that
        // follows.
        walker->gameObject()->set_layer(c.layer);
        walker->SetLayerTextures(first, second);
        eng::Material* twin = walker->twinRenderer->material();
        EXPECT_EQ(twin->GetTexture("_MaskTexA"), c.slotA) << "layer " << c.layer;
        EXPECT_EQ(twin->GetTexture("_MaskTexB"), c.slotB) << "layer " << c.layer;
        EXPECT_EQ(twin->GetFloat("_MaskOnA"), c.slotA != nullptr ? 1.0f : 0.0f);
    }
    walker->ApplyReducedTone();
    // The reduced tone is checked on the body and on an overlay material, as a character whose
    // overlay stayed bright would look wrong.
    EXPECT_FLOAT_EQ(walker->renderer->material()->GetFloat("_Tone"), 0.5625f);
    EXPECT_FLOAT_EQ(walker->overlay->mainRendererB->material()->GetFloat("_Tone"), 0.5625f);
    walker->ApplyFullTone();
    EXPECT_FLOAT_EQ(walker->renderer->material()->GetFloat("_Tone"), 1.0f);
    walker->SetOnAreaObject(true);
    EXPECT_EQ(walker->renderer->material()->GetFloat("_OnAreaObject"), 1.0f);
    EXPECT_EQ(walker->twinRenderer->material()->GetFloat("_OnAreaObject"), 1.0f);
    walker->SetOnAreaObject(false);
    EXPECT_EQ(walker->twinRenderer->material()->GetFloat("_OnAreaObject"), 0.0f);

    // With a duration of zero the fade finishes inside the call: the object is inactive and the
    // alpha is 0 without a frame in between.
    walker->FadeOut(0.0f);
    EXPECT_FALSE(walker->gameObject()->activeSelf());
    EXPECT_EQ(walker->twinRenderer->material()->GetColor(game::FieldActor::MainColorId()).a, 0.0f);
    walker->FadeIn(0.0f);
    EXPECT_EQ(walker->renderer->material()->GetFloat("_Opaque"), 1.0f);
    EXPECT_EQ(walker->materials.size(), 6u) << "body, twin and the overlay's four";
}

// The field's play loop: one tile at a time through a small map of walls, a slope and a standing character.
TEST_F(FieldCharacterTest, APlayerWalksTenTilesThroughWallsASlopeAndACharacter) {
    FieldCharacter* player = MakeCharacter("Player", 0, 0, true);
    MakeShape(4, 0, 1);  // wall
    MakeShape(4, 1, 8);  // slope: a step right into it goes up a tile
    MakeCharacter("Villager", 6, 1);
    // dx and dy are the request, tileX and tileY where the player must stand afterwards. Stepping
    // right from (3, 1) meets the slope on (4, 1) and ends on (4, 2); stepping down from (6, 2)
    // meets the villager on (6, 1) and stays.
    struct Step {
        int dx, dy;
        int tileX, tileY;
    };
    const Step walk[] = {
        {1, 0, 1, 0}, {1, 0, 2, 0}, {1, 0, 3, 0},  {1, 0, 3, 0},  // the fourth is refused at the wall
        {0, 1, 3, 1}, {1, 0, 4, 2},                               // the slope lifts the step
        {1, 0, 5, 2}, {1, 0, 6, 2}, {0, -1, 6, 2},                // the villager refuses the step down
        {1, 0, 7, 2},
    };
    int steps = 0;
    // Counts steps that were taken, not requests: ten requests less the wall and the villager give
    // 8.
    auto counter = std::make_shared<game::FieldActor::Listener>([&](game::FieldActor&) { ++steps; });
    player->AddListener(counter);
    int index = 0;
    for (const Step& step : walk) {
        // Each target starts from where the player really is, so a refused or bent step does not
        // shift the ones after it.
        const eng::Vector3 at = player->transform()->localPosition();
        player->MoveAlongPath(std::make_shared<game::FieldActor::Path>(std::vector<eng::Vector3>{
                                  at + eng::Vector3{step.dx * 16.0f, step.dy * 16.0f, 0.0f}}),
                              0, "", false);
        // One request per tile, as input gives them: a point the step did not reach is not retried.
        player->ClearPath(false);
        // Clearing with false drops only the waiting points; the step already begun still runs to
        // its tile during these frames.
        Frames(30);
        EXPECT_EQ(player->transform()->localPosition(), Tile(step.tileX, step.tileY)) << "step " << index;
        ++index;
    }
    EXPECT_EQ(steps, 8) << "two steps were refused";
    // The refused step down had turned the player, so this also shows that the last step set the
    // facing right again.
    EXPECT_EQ(player->GetRecentDirection(), (eng::Vector2{1.0f, 0.0f}));
    EXPECT_EQ(player->GetCurrentMotionName(), "right");
    EXPECT_TRUE(console().entries().empty());
}

TEST_F(FieldCharacterTest, ASyncThatCopiesTheSpriteKeepsTheActorsCopyInStepToo) {
    FieldCharacter* character = MakeCharacter("Copied", 0, 0);
    // The actor has no copy yet, and a sync with the sprite must cope with that.
    character->SyncRenderers(true);  // no copy: only the twin follows

    eng::GameObject* copyObject = eng::GameObject::Create("Copy");
    auto* copy = copyObject->AddComponent<game::FieldActorCopy>();
    eng::GameObject* primary = eng::GameObject::Create("CopyPrimary");
    primary->transform()->SetParent(copyObject->transform(), false);
    copy->primarySprite = primary->AddComponent<eng::SpriteRenderer>();
    character->actorCopy = copy;

    eng::Sprite* first = eng::Sprite::Create("first");
    character->renderer->set_sprite(first);
    // The flip and the local offset are set along with the sprite because the copy has to take
    // over all three; the sprite alone would leave it mirrored or out of place.
    character->renderer->flipX = true;
    character->renderer->transform()->set_localPosition({2.0f, 6.0f, 0.0f});
    // This sync runs first, while the copy is still empty, so a sprite that leaked through without
    // the flag would be seen.
    character->SyncRenderers(false);
    EXPECT_EQ(copy->primarySprite->sprite(), nullptr) << "a sync without the sprite leaves the copy";
    character->SyncRenderers(true);
    EXPECT_EQ(copy->primarySprite->sprite(), first);
    EXPECT_TRUE(copy->primarySprite->flipX);
    EXPECT_EQ(copy->primarySprite->transform()->localPosition(), eng::Vector3(2.0f, 6.0f, 0.0f));
    EXPECT_EQ(character->twinRenderer->sprite(), first);
}

TEST_F(FieldCharacterTest, ASyncCarriesTheToneParametersEveryFrameAndTheSpritesVerticalRangeWithTheSprite) {
    FieldCharacter* character = MakeCharacter("Toned", 0, 0);
    // Both materials are fetched once and read after every sync, so the checks hold only as long
    // as a sync writes into these same objects and does not swap them.
    eng::Material* body = character->renderer->material();
    eng::Material* twin = character->twinRenderer->material();
    body->SetFloat("_ToneA", 0.25f);
    body->SetFloat("_ToneB", 0.75f);
    character->SyncRenderers(false);
    EXPECT_FLOAT_EQ(twin->GetFloat("_ToneA"), 0.25f);
    EXPECT_FLOAT_EQ(twin->GetFloat("_ToneB"), 0.75f);
    EXPECT_FALSE(twin->HasProperty("_UvMin")) << "the range goes with the sprite only";

    // A 16 x 24 cell at (32, 8) of a 64 x 64 sheet spans v 0.125 to 0.5.
    eng::Sprite* cell = eng::Sprite::Create("cell", eng::Rect(32, 8, 16, 24));
    // The range is measured against the height of the sheet, so the cell needs its texture before
    // the sync: 8 / 64 = 0.125 and (8 + 24) / 64 = 0.5.
    cell->set_texture(eng::Texture2D::Create(64, 64, "Sheet"));
    character->renderer->set_sprite(cell);
    character->SyncRenderers(true);
    // Unlike the tone values, which go from body to twin, the range is worked out from the sprite
    // and written to both.
    for (eng::Material* material : {body, twin}) {
        EXPECT_FLOAT_EQ(material->GetFloat("_UvMin"), 0.125f);
        EXPECT_FLOAT_EQ(material->GetFloat("_UvMax"), 0.5f);
    }
    // Clearing the sprite must reset the range to 0 to 1, or the twin would keep the limits of the
    // last cell.
    character->renderer->set_sprite(nullptr);
    character->SyncRenderers(true);
    EXPECT_FLOAT_EQ(twin->GetFloat("_UvMin"), 0.0f) << "no sprite: the whole height";
    EXPECT_FLOAT_EQ(twin->GetFloat("_UvMax"), 1.0f);
}

TEST_F(FieldCharacterTest, ALocalRotationTurnsBothBodyHoldersAndAResetTurnsThemBack) {
    FieldCharacter* character = MakeCharacter("Turned", 0, 0);
    const eng::Quaternion tilt = eng::Quaternion::Euler(0.0f, 0.0f, 30.0f);
    character->SetLocalRotation(tilt);
    // The rotation sits on the parent of each renderer and not on the renderer's own transform,
    // and body and twin must turn together to stay aligned.
    EXPECT_EQ(character->renderer->transform()->parent()->localRotation(), tilt);
    EXPECT_EQ(character->twinRenderer->transform()->parent()->localRotation(), tilt);
    // The reset has to reach both holders as well, since a tilt left on one of them would separate
    // body and twin.
    character->ResetRenderState();
    EXPECT_TRUE(character->renderer->transform()->parent()->localRotation().IsIdentity());
    EXPECT_TRUE(character->twinRenderer->transform()->parent()->localRotation().IsIdentity());
}

}  // namespace
