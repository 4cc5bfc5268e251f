/*
 * Checks the geometry and the timed reveal of a line drawn through tile centres 16 units apart.
 * Build turns a route into one-unit steps of main quads plus outline layers, and the helpers turn
 * the vertex arrays back into quads or covered unit cells, so that shapes can be compared with
 * whole numbers. Time is then driven by engine frames or by Advance: a pass lights the quads in
 * order, calls the completion action, pauses and starts again. The fixture wires the components
 * and calls Init first, because Build writes into the meshes that Init makes.
 */
#include "game/field/map/RouteLineMesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace {

using game::RouteLineMesh;
using Cell = std::pair<int, int>;

// A power of two, so sums of frames are exact: 8 frames are precisely 0.5 s, which the pause test
// relies on.
constexpr double kFrame = 1.0 / 16.0;

// The alpha is that of the quad's first vertex alone; where colours run across a quad, the tests
// read the colour array directly.
struct Quad {
    eng::Vector2 centre;
    float width = 0.0f;
    float height = 0.0f;
    float alpha = 0.0f;
};

// Expects four vertices per quad, the first at the top left and the last at the bottom right, with
// y pointing up. When colours are given there must be one per vertex; with none, alpha is 0.
std::vector<Quad> QuadsOf(const std::vector<eng::Vector3>& vertices, const std::vector<eng::Color>& colours) {
    std::vector<Quad> quads;
    for (std::size_t b = 0; b + 3 < vertices.size(); b += 4) {
        const eng::Vector3& topLeft = vertices[b];
        const eng::Vector3& bottomRight = vertices[b + 3];
        quads.push_back({{(topLeft.x + bottomRight.x) / 2.0f, (topLeft.y + bottomRight.y) / 2.0f},
                         bottomRight.x - topLeft.x,
                         topLeft.y - bottomRight.y,
                         colours.empty() ? 0.0f : colours[b].a});
    }
    return quads;
}

// How many times each unit cell (by its lower-left corner) is covered by the quads.
std::map<Cell, int> Coverage(const std::vector<Quad>& quads) {
    std::map<Cell, int> cells;
    for (const Quad& q : quads)
        for (int x = static_cast<int>(std::lround(q.centre.x - q.width / 2));
             x < std::lround(q.centre.x + q.width / 2); ++x)
            for (int y = static_cast<int>(std::lround(q.centre.y - q.height / 2));
                 y < std::lround(q.centre.y + q.height / 2); ++y)
                ++cells[{x, y}];
    return cells;
}

class RouteLineMeshTest : public EngineTest {
protected:
    RouteLineMeshTest() {
        eng::GameObject* object = eng::GameObject::Create("RouteLine");
        line = object->AddComponent<RouteLineMesh>();
        // These references and the layer parent must be set before Init, which throws when the
        // material template is missing.
        line->meshFilter = object->AddComponent<eng::MeshFilter>();
        line->meshRenderer = object->AddComponent<eng::MeshRenderer>();
        line->materialTemplate = eng::Material::Create("RouteLine");
        eng::GameObject* layers = eng::GameObject::Create("Layers");
        layers->transform()->SetParent(object->transform(), false);
        line->layerParent = layers->transform();
        line->Init([this] { ++cycles; });
    }
    std::vector<Quad> Main() const { return QuadsOf(line->GetVertices(), line->GetColorArray()); }
    std::vector<Quad> Layer(std::size_t k) const {
        return QuadsOf(line->GetLayerVertices(k), line->GetLayerColors(k));
    }

    // A straight row of four tile centres, and a turn from the right into up.
    const std::vector<eng::Vector3> straight{{8, 8, 0}, {24, 8, 0}, {40, 8, 0}, {56, 8, 0}};
    const std::vector<eng::Vector3> turn{{8, 8, 0}, {24, 8, 0}, {24, 24, 0}};

    RouteLineMesh* line = nullptr;
    int cycles = 0;
};

TEST_F(RouteLineMeshTest, InitMakesAChildMeshPerLayerAndRejectsMoreThanTwoStylesNamingTheCount) {
    EXPECT_EQ(line->GetSortValue(), 2);
    ASSERT_NE(line->GetLayerMesh(1), nullptr);
    EXPECT_EQ(line->layerParent->childCount(), 2);
    EXPECT_EQ(line->meshFilter->sharedMesh(), line->GetMainMesh());
    EXPECT_NE(line->meshRenderer->sharedMaterial(), line->materialTemplate.get()) << "a copy of the template";
    ASSERT_TRUE(line->GetCycleAction());
    // Init has just stored the callback: cycles is still 0 here and this one call makes it 1.
    line->GetCycleAction()();
    EXPECT_EQ(cycles, 1);

    line->styles.push_back({6, eng::Color::white()});
    // Caught by hand rather than with EXPECT_THROW, because the message must also name the count
    // that was refused.
    try {
        line->Init(nullptr);
        FAIL() << "three styles were taken";
    } catch (const eng::ArgumentException& error) {
        EXPECT_NE(std::string(error.what()).find("not 3"), std::string::npos) << error.what();
    }
    // Each fault is undone before the next is set up, so that every throw has a single cause: the
    // third style goes before the width is tested, and the width is put back before the template
    // is taken away.
    line->styles.pop_back();
    line->styles[1].width = 1;
    EXPECT_THROW(line->Init(nullptr), eng::ArgumentException)
        << "narrower than the line: the outline would stall";
    line->styles[1].width = 4;
    line->materialTemplate = nullptr;
    EXPECT_THROW(line->Init(nullptr), eng::NullReferenceException);
}

// A line runs from the midpoint before each inner point to the midpoint after it. The inner points
// x 24 and 40 cover 16 to 32 and 32 to 48, which makes 2 x 16 = 32 quads; the end quad covers 48
// to 49.
TEST_F(RouteLineMeshTest, AStraightRowOfFourPointsMakes32UnitQuadsAndTheEndQuad) {
    line->Build(straight);
    const std::vector<Quad> quads = Main();
    ASSERT_EQ(quads.size(), 33u);
    for (std::size_t i = 0; i < 32; ++i) {
        EXPECT_EQ(quads[i].width, 1.0f);
        EXPECT_EQ(quads[i].height, 2.0f);
        EXPECT_EQ(quads[i].centre, eng::Vector2(16.5f + static_cast<float>(i), 8.0f)) << i;
    }
    EXPECT_EQ(quads[32].centre, eng::Vector2(48.5f, 8.0f)) << "one unit into the step towards the target";
    EXPECT_EQ(quads[32].width, 1.0f);
    EXPECT_TRUE(line->HasMesh());
    EXPECT_FLOAT_EQ(line->GetRevealDuration(), 0.4f)
        << "32 quads at 80 a second; the end quad does not count";
    // Six indices for each quad's two triangles, so index 6 is the first one of the second quad.
    EXPECT_EQ(line->GetMainMesh()->triangles().size(), 33u * 6);
    EXPECT_EQ(line->GetMainMesh()->triangles()[6], 4) << "the second quad starts at vertex 4";
}

TEST_F(RouteLineMeshTest, TwoPointsMakeNoLineAndFewerKeepThePreviousOne) {
    line->Build(straight);
    // With no point or one point Build returns without touching the meshes. Two points have no
    // inner point to draw through, so they empty the meshes instead.
    line->Build({{8, 8, 0}});
    EXPECT_EQ(line->GetMainMesh()->vertices().size(), 33u * 4) << "one point changes nothing";
    line->Build({});
    EXPECT_TRUE(line->HasMesh());

    line->Build({{8, 8, 0}, {24, 8, 0}});
    EXPECT_FALSE(line->HasMesh());
    EXPECT_TRUE(line->GetMainMesh()->vertices().empty());
    EXPECT_TRUE(line->GetLayerMesh(0)->vertices().empty());
    EXPECT_TRUE(line->GetLayerMesh(1)->vertices().empty());
}

// The run covers x 16 to 23, the 2 x 2 corner quad x 23 to 25 and y 7 to 9, and the climb y 9 to
// 16: 7 + 1 + 7 quads, and the end quad makes 16.
TEST_F(RouteLineMeshTest, ARightAngleTurnSteps7AcrossACornerAnd7Up) {
    line->Build(turn);
    const std::vector<Quad> quads = Main();
    ASSERT_EQ(quads.size(), 16u);
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_EQ(std::make_pair(quads[i].width, quads[i].height), std::make_pair(1.0f, 2.0f)) << i;
    EXPECT_EQ(quads[7].centre, eng::Vector2(24.0f, 8.0f));
    EXPECT_EQ(std::make_pair(quads[7].width, quads[7].height), std::make_pair(2.0f, 2.0f));
    for (std::size_t i = 8; i < 15; ++i)
        EXPECT_EQ(std::make_pair(quads[i].width, quads[i].height), std::make_pair(2.0f, 1.0f)) << i;
    EXPECT_EQ(quads[15].centre, eng::Vector2(24.0f, 16.5f)) << "the end quad lies across the upward step";
    EXPECT_EQ(std::make_pair(quads[15].width, quads[15].height), std::make_pair(2.0f, 1.0f));
}

TEST_F(RouteLineMeshTest, DiagonalJointsFollowTheExitDiagonalAndCountTheirVerticalLeadIn) {
    // Left diagonally (down and right) whichever diagonal it came in on: the 16 quads of the exit only.
    const eng::Vector3 c{24, 24, 0};
    const eng::Vector3 b{40, 8, 0};
    std::vector<Quad> first;
    for (const eng::Vector3 a : {eng::Vector3{8, 8, 0}, eng::Vector3{40, 40, 0}}) {
        line->Build({a, c, b});
        std::vector<Quad> quads = Main();
        ASSERT_EQ(quads.size(), 17u);
        // The end quad is last and lies past the joint, so it is dropped before the 16 centres are
        // compared.
        quads.pop_back();
        for (std::size_t i = 0; i < quads.size(); ++i)
            EXPECT_EQ(quads[i].centre,
                      eng::Vector2(16.5f + static_cast<float>(i), 32.0f - static_cast<float>(i)));
        if (first.empty())
            first = quads;
    }

    // Entered vertically and left diagonally: 7 rows going down, 8 going up, 9 when the y direction reverses.
    struct Case {
        eng::Vector3 previous;
        eng::Vector3 next;
        std::size_t rows;
    };
    for (const Case& k : {Case{{24, 40, 0}, {40, 8, 0}, 7}, Case{{24, 8, 0}, {40, 40, 0}, 8},
                          Case{{24, 8, 0}, {40, 8, 0}, 9}}) {
        line->Build({k.previous, c, k.next});
        const std::vector<Quad> quads = Main();
        // Counts the leading quads that are 2 wide and 1 high, the shape of a vertical step, and
        // stops at the first quad of another shape.
        std::size_t rows = 0;
        while (rows < quads.size() && quads[rows].width == 2.0f && quads[rows].height == 1.0f)
            ++rows;
        EXPECT_EQ(rows, k.rows) << "from y " << k.previous.y << " to y " << k.next.y;
    }
}

// The ten cells are the six of the fade-in, two bars for each of three pieces, and four more. The
// fade-in matches the main line's dim first quads: 0.2, 0.4 and 0.6 of the style's alpha.
TEST_F(RouteLineMeshTest, EachOutlineLayerOfTheStraightRowHasTenCellsOpenAtTheStart) {
    line->Build(straight);
    for (std::size_t k = 0; k < 2; ++k) {
        const std::vector<Quad> cells = Layer(k);
        ASSERT_EQ(cells.size(), 10u) << "layer " << k;
        const float alpha = line->styles[k].color.a;
        // Three one-quad pieces of two bars each, fading in.
        for (std::size_t piece = 0; piece < 3; ++piece)
            for (std::size_t bar = 0; bar < 2; ++bar)
                EXPECT_NEAR(cells[piece * 2 + bar].alpha, alpha * static_cast<float>(piece + 1) * 0.2f,
                            1e-6f);
        EXPECT_FLOAT_EQ(cells[6].alpha, alpha);
        EXPECT_EQ(line->GetLayerMesh(k)->triangles().size(), 60u);
        // A bar closing the line's left end would lie at x 15 to 16, outside the line's start at
        // 16.
        for (const Quad& cell : cells)
            EXPECT_GE(cell.centre.x - cell.width / 2, 16.0f) << "nothing closes the line's left end";
    }
    // Layer 1's bars: one unit above and one below the line (which covers y 7 to 9).
    std::set<int> rows;
    for (const auto& [cell, count] : Coverage(Layer(1)))
        rows.insert(cell.second);
    EXPECT_EQ(rows, (std::set<int>{6, 9}));
}

TEST_F(RouteLineMeshTest, AroundATurnEachLayerCoversItsBandExactlyOnce) {
    line->Build(turn);
    std::vector<Quad> mainQuads = Main();
    mainQuads.pop_back();  // the end quad has no outline
    const std::map<Cell, int> lineCells = Coverage(mainQuads);

    // Same cells as the line, each counted once. Comparing the line with it proves that the main
    // quads do not overlap, and comparing layer 0 with it proves that the layer has neither gap
    // nor overlap.
    std::map<Cell, int> expectedLine;
    for (const auto& [cell, count] : lineCells)
        expectedLine[cell] = 1;
    EXPECT_EQ(lineCells, expectedLine) << "the main quads do not overlap";
    EXPECT_EQ(Coverage(Layer(0)), expectedLine) << "layer 0 lies on the line's own cells";

    // Layer 1: below the run and right of the climb (with the outer corner), above the run and left of the
    // climb (the inner corner once); open at the start (x 15) and at the end (y 16).
    std::map<Cell, int> band;
    // The row runs on to x 25, one past the climb's cells at 23 and 24, so it includes the outer
    // corner (25, 6).
    for (int x = 16; x <= 25; ++x)
        band[{x, 6}] = 1;
    for (int y = 7; y <= 15; ++y)
        band[{25, y}] = 1;
    for (int x = 16; x <= 22; ++x)
        band[{x, 9}] = 1;
    // Starts at y 10 because the inner corner (22, 9) already belongs to the row above the run; a
    // layer that drew it for both arms would count it twice.
    for (int y = 10; y <= 15; ++y)
        band[{22, y}] = 1;
    EXPECT_EQ(Coverage(Layer(1)), band);
}

TEST_F(RouteLineMeshTest, ThePassTakesItsDurationThenPausesHalfASecondAndCallsTheCompletionOnce) {
    line->Build(straight);
    int completed = 0;
    line->SetCompletionAction([&] { ++completed; });
    int frames = 0;
    // Six frames make 0.375 s and seven 0.4375 s, so the seventh is the first to reach 0.4 s. The
    // limit of 100 ends the loop if the completion is not called.
    while (completed == 0 && frames < 100) {
        engine().RunFrame(kFrame);
        ++frames;
    }
    EXPECT_EQ(frames, 7) << "the first frame whose clock reaches 0.4 s";
    // The clock restarts at exactly -0.5; the 0.0375 s by which the last frame overshot is not
    // carried into the pause.
    EXPECT_FLOAT_EQ(line->GetRevealClock(), -0.5f);
    EXPECT_EQ(line->GetRevealedQuads(), 0);
    EXPECT_FALSE(line->GetCompletionAction()) << "called once, then dropped";

    // Eight frames bring the clock from -0.5 to exactly 0, where nothing is revealed yet; the
    // ninth makes it positive.
    for (int pause = 0; pause < 8; ++pause) {
        engine().RunFrame(kFrame);
        EXPECT_EQ(line->GetRevealedQuads(), 0) << "pausing, frame " << pause;
    }
    engine().RunFrame(kFrame);
    EXPECT_GT(line->GetRevealedQuads(), 0) << "the next pass after 0.5 s";
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(line->GetMainMesh()->colors(), line->GetColorArray()) << "the frame's colours are uploaded";
}

TEST_F(RouteLineMeshTest, TheFirstThreeQuadsStayDimAndPassedQuadsFadeBackWithinTheirFadeTime) {
    line->Build(straight);
    float brightest[3] = {0.0f, 0.0f, 0.0f};
    float brightestElse = 0.0f;
    int completed = 0;
    line->SetCompletionAction([&] { ++completed; });
    while (completed == 0) {
        // At 80 quads a second, a frame of 1/120 s moves the head by two thirds of a quad, so no
        // quad is passed unseen between two samples.
        engine().RunFrame(1.0 / 120.0);
        const std::vector<Quad> quads = Main();
        for (std::size_t q = 0; q < quads.size(); ++q) {
            for (std::size_t v = 0; v < 4; ++v) {
                const float a = line->GetColorArray()[q * 4 + v].a;
                if (q < 3)
                    brightest[q] = std::max(brightest[q], a);
                else
                    brightestElse = std::max(brightestElse, a);
            }
        }
    }
    for (int q = 0; q < 3; ++q) {
        // The limits are 0.2, 0.4 and 0.6 for the first three quads; the small addition allows for
        // float rounding.
        EXPECT_LE(brightest[q], 0.2f * static_cast<float>(q + 1) + 1e-6f) << q;
        EXPECT_GT(brightest[q], 0.0f) << q;
    }
    EXPECT_GT(brightestElse, 0.9f);

    // The line colour's alpha is 0: everything is dark again 0.4 s into the pause.
    for (int frame = 0; frame < 7; ++frame)
        engine().RunFrame(kFrame);
    for (const eng::Color& colour : line->GetColorArray())
        EXPECT_EQ(colour.a, 0.0f);
}

TEST_F(RouteLineMeshTest, AFramesRevealBrightensTowardsTheHeadWithTheLeadingEdgeBrightest) {
    line->Build(straight);
    // 0.1 s of a 0.4 s pass: 8 of the 33 quads, from the head colour (alpha 1 - 0.1 x 2.5) to full.
    line->Advance(0.1f);
    EXPECT_EQ(line->GetRevealedQuads(), 8);
    const std::vector<eng::Color>& colours = line->GetColorArray();
    // Starts at 3 because the first three quads are dimmed. Quad 3 runs from 0.8125 to 0.84375,
    // and its leading value equals the trailing value of quad 4, so the brightness climbs without
    // a jump between quads.
    for (std::size_t q = 3; q < 8; ++q) {
        const float j = static_cast<float>(q);
        // Running right, the right-hand vertices (1 and 3) lead.
        EXPECT_FLOAT_EQ(colours[q * 4].a, 0.75f + 0.25f * (j - 1.0f) / 8.0f) << q;
        EXPECT_FLOAT_EQ(colours[q * 4 + 1].a, 0.75f + 0.25f * j / 8.0f) << q;
        EXPECT_FLOAT_EQ(colours[q * 4 + 2].a, colours[q * 4].a);
        EXPECT_FLOAT_EQ(colours[q * 4 + 3].a, colours[q * 4 + 1].a);
    }
    EXPECT_EQ(colours[8 * 4].a, 0.0f) << "not revealed yet";
    // At q = 0 the formula above would give 0.71875 for the trailing edge, but the head colour's
    // 0.75 is the lower bound, so a fifth of it, 0.15, is expected.
    EXPECT_FLOAT_EQ(colours[0].a, 0.2f * 0.75f) << "the first quad at a fifth";
}

TEST_F(RouteLineMeshTest, AWindingRouteThroughEveryKindOfJointBuildsAndRevealsWhole) {
    // Straight, into and out of diagonals both ways, corners, and a diagonal that reverses the climb.
    const eng::Vector2 steps[] = {{1, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 1}, {1, -1}, {1, 0}, {0, -1}};
    std::vector<eng::Vector3> route{{8, 8, 0}};
    for (std::size_t i = 0; i < 24; ++i) {
        const eng::Vector2 step = steps[i % std::size(steps)];
        route.push_back({route.back().x + 16 * step.x, route.back().y + 16 * step.y, 0});
    }
    line->Build(route);
    ASSERT_TRUE(line->HasMesh());
    for (std::size_t k = 0; k < 2; ++k) {
        const std::size_t cells = line->GetLayerVertices(k).size() / 4;
        EXPECT_GT(cells, 0u);
        EXPECT_EQ(line->GetLayerMesh(k)->triangles().size(), cells * 6);
        EXPECT_EQ(line->GetLayerColors(k).size(), cells * 4);
    }
    // One pass lights every quad but the dim first three on its way, the end quad too.
    std::vector<float> brightest(line->GetColorArray().size(), 0.0f);
    int completed = 0;
    line->SetCompletionAction([&] { ++completed; });
    while (completed == 0) {
        line->Advance(1.0f / 60.0f);
        for (std::size_t v = 0; v < brightest.size(); ++v)
            brightest[v] = std::max(brightest[v], line->GetColorArray()[v].a);
    }
    // Vertex 12 is the first one of the fourth quad, just after the three dim ones.
    for (std::size_t v = 12; v < brightest.size(); ++v)
        EXPECT_GT(brightest[v], 0.9f) << "vertex " << v;
}

TEST_F(RouteLineMeshTest, ClearingStopsTheRevealAndDestroyingDropsTheMeshes) {
    line->Build(straight);
    line->SetCompletionAction([] {});
    // Empties the meshes but keeps the mesh objects, so the Build below can fill them again;
    // DestroyMeshes gives them up.
    line->ClearMeshes();
    EXPECT_FALSE(line->HasMesh());
    EXPECT_FALSE(line->GetCompletionAction());
    EXPECT_TRUE(line->GetMainMesh()->vertices().empty());
    EXPECT_TRUE(line->GetLayerMesh(1)->vertices().empty());
    engine().RunFrame(kFrame);
    EXPECT_EQ(line->GetRevealClock(), 0.0f) << "no reveal without a line";

    line->Build(turn);
    EXPECT_TRUE(line->HasMesh()) << "built again by the next route";
    // Taken before the destruction, because GetMainMesh returns null afterwards. A Ref tests false
    // once its object is destroyed, and a frame is run before it is checked.
    const eng::Ref<eng::Mesh> mesh = line->GetMainMesh();
    line->DestroyMeshes();
    engine().RunFrame(kFrame);
    EXPECT_FALSE(mesh) << "destroyed";
    EXPECT_EQ(line->GetMainMesh(), nullptr);
    EXPECT_FALSE(line->HasMesh());
}

}  // namespace
