#include <set>

#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "game/screens/level/UIStatusView.h"
#include "game/shooting/ArrowController.h"
#include "game/shooting/Tag.h"
#include "game/targets/levels/WaveMananger.h"
#include "game/targets/targets/ShatteringTargets.h"
#include "support/PlayTest.h"

namespace playtest {
namespace {

struct Kind {
    std::string piece;
    // What the first arrow scores, and a second one into the same spot.
    int first = 7, second = 0;
    bool hasCloseUp = false;
    std::string options;
};

void PrintTo(const Kind& kind, std::ostream* out) {
    *out << kind.piece << kind.options;
}

const Kind kKinds[] = {
    {"apple"},
    {"watermelon"},
    {"melon"},
    {"pineapple"},
    {"balloon", 10},
    {"lantern"},
    {"bomb"},
    {"square_board"},
    {"round_board"},
    {"hexagon_board"},
    {"disc"},
    {"crate"},
    {"can"},
    {"cans"},
    {"bottle"},
    {.piece = "bottle", .options = "close_up"},
    {.piece = "villain", .hasCloseUp = true},
    {.piece = "dish", .hasCloseUp = true},
    {.piece = "dish_rack", .hasCloseUp = true},
    {.piece = "glass_ball", .hasCloseUp = true},
    {.piece = "bulb", .hasCloseUp = true},
    {.piece = "duck", .hasCloseUp = true},
    {.piece = "chicken", .hasCloseUp = true},
    {"doll", 7, 7},
    {"figure", 7, 7},
    {"drum", 7, 7},
    // It has sunk out of the way.
    {"drone"},
    {.piece = "drone", .hasCloseUp = true, .options = "bomb"},
};

std::string LayoutOf(const Kind& kind) {
    return fmt::format(R"({{"pieces": [{{"piece": "{}", "at": [8, 26, 130], "points": 7, "{}": true}}]}})",
                       kind.piece, kind.options);
}

int IconsLeft() {
    return std::ranges::count_if(Hud()->ArrowList, [](const auto& icon) {
        return icon->template Require<Image>().sprite == Hud()->HaveSprite;
    });
}

bool IsCloseUpShown() {
    return Camera::Main() && Camera::Main()->Object().Path().find("ZeroPos") != std::string::npos;
}

// A piece of the level, as it is drawn now.
class Look {
public:
    explicit Look(SceneObject& piece) {
        for (const Ref<MeshRenderer>& part : piece.GetAllInSubtree<MeshRenderer>()) {
            if (part->IsRunning()) parts.emplace_back(part, part->WorldSphere());
        }
    }

    bool HasChanged() const {
        return std::ranges::any_of(parts, [](const auto& part) {
            return !part.first || !part.first->IsRunning() ||
                   glm::distance(part.first->WorldSphere(), part.second) > 0.3f;
        });
    }

private:
    std::vector<std::pair<Ref<MeshRenderer>, Vec4>> parts;
};

// Where the eye looks, in degrees right and up; the arrow leaves from the bow, below and beside it.
Vec2 EyeAim() {
    const Vec3 line = ArrowController::Instance()->TargetPoint->Forward();
    return {Degrees(std::atan2(line.x, line.z)), Degrees(std::asin(line.y))};
}

SceneObject& ThePiece() {
    return Scenes::FindAll<ItemSelect>().at(0)->ZeroPos->Child(0).Child(0);
}

// Two triangles that lie in one plane, face one way and overlap: the depth test cannot choose between
// them, and the picture shows a hatched mix of both. Describes the first such pair, or nothing.
std::optional<std::string> OverlapInOnePlane(const Mesh& mesh) {
    constexpr float kSamePlane = 0.005f, kSharedEdge = 0.01f;
    struct Flat {
        Vec3 normal;
        float distance;
        std::array<Vec3, 3> corners;
        VertexColor color;
    };
    std::vector<Flat> flats;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const std::array<Vec3, 3> corners{mesh.vertices[mesh.indices[i]].position,
                                          mesh.vertices[mesh.indices[i + 1]].position,
                                          mesh.vertices[mesh.indices[i + 2]].position};
        const Vec3 cross = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
        if (glm::length(cross) < 1e-6f) continue;
        const Vec3 normal = glm::normalize(cross);
        flats.push_back(
            {normal, glm::dot(normal, corners[0]), corners, mesh.vertices[mesh.indices[i]].color});
    }
    // Separated when some edge's outward line has one triangle wholly beyond it, edges shared aside.
    const auto overlap = [&](const Flat& one, const Flat& other) {
        for (const Flat* owner : {&one, &other}) {
            for (int edge = 0; edge < 3; ++edge) {
                const Vec3 axis =
                    glm::cross(owner->corners[(edge + 1) % 3] - owner->corners[edge], owner->normal);
                float minOne = 1e9f, maxOne = -1e9f, minOther = 1e9f, maxOther = -1e9f;
                for (int k = 0; k < 3; ++k) {
                    minOne = std::min(minOne, glm::dot(axis, one.corners[k]));
                    maxOne = std::max(maxOne, glm::dot(axis, one.corners[k]));
                    minOther = std::min(minOther, glm::dot(axis, other.corners[k]));
                    maxOther = std::max(maxOther, glm::dot(axis, other.corners[k]));
                }
                const float reach = kSharedEdge * glm::length(axis);
                if (maxOne - minOther < reach || maxOther - minOne < reach) return false;
            }
        }
        return true;
    };
    for (std::size_t i = 0; i < flats.size(); ++i) {
        for (std::size_t j = i + 1; j < flats.size(); ++j) {
            const Flat &one = flats[i], &other = flats[j];
            if (glm::dot(one.normal, other.normal) < 0.999f || one.color.bytes == other.color.bytes) continue;
            if (std::abs(one.distance - other.distance) > kSamePlane || !overlap(one, other)) continue;
            const Vec3 at = one.corners[0];
            return fmt::format("triangles {} and {} near ({}, {}, {}) facing ({}, {}, {})", i, j, at.x, at.y,
                               at.z, one.normal.x, one.normal.y, one.normal.z);
        }
    }
    return std::nullopt;
}

class EveryTargetTest : public PlayTest, public testing::WithParamInterface<Kind> {};

TEST_P(EveryTargetTest, ReactsScoresAndUsesOneArrowAndASecondShotEndsToo) {
    const Kind& kind = GetParam();
    Archer& archer = EnterLevel(4, LayoutOf(kind));
    Vec2 aim;
    archer.beforeRelease = [&] { aim = EyeAim(); };
    archer.afterRelease = [&] {
        const Look before(ThePiece());
        driver->WaitUntil("the hit", [] { return Game().ThisNowScore > 0; });
        driver->Wait(0.5f);
        // The cut-out only puffs smoke, and the drum's skin has swung back by now.
        EXPECT_EQ(before.HasChanged(), kind.piece != "figure" && kind.piece != "drum");
        EXPECT_EQ(IsCloseUpShown(), kind.hasCloseUp);
    };
    archer.ShootBest();
    EXPECT_EQ(Game().ThisNowScore, kind.first);
    EXPECT_EQ(IconsLeft(), 4);

    archer.beforeRelease = nullptr;
    archer.afterRelease = nullptr;
    archer.ShootToward(aim);
    EXPECT_EQ(Game().ThisNowScore, kind.first + kind.second);
    EXPECT_EQ(IconsLeft(), 3);
    EXPECT_EQ(archer.Fallbacks(), 0);
}

INSTANTIATE_TEST_SUITE_P(, EveryTargetTest, testing::ValuesIn(kKinds),
                         [](const auto& info) { return info.param.piece + info.param.options; });

// A burst crate's slats tumble close past the camera, where a fight between faces shows most.
TEST_F(PlayTest, TheSlatsOfACrateHaveNoFacesThatFightForOnePlane) {
    EnterLevel(4, LayoutOf({"crate"}));
    std::set<const Mesh*> checked;
    for (const Ref<MeshRenderer>& slat : ThePiece().Child("Slats").GetAllInSubtree<MeshRenderer>(true)) {
        if (!checked.insert(&slat->GetMesh()).second) continue;
        const std::optional<std::string> overlap = OverlapInOnePlane(slat->GetMesh());
        EXPECT_FALSE(overlap) << slat->Object().Path() << ": " << overlap.value_or("");
    }
    EXPECT_EQ(checked.size(), 1u);
}

// On the levels where a fruit leaves its far half behind, that half is as solid as the support under it.
TEST_F(PlayTest, TheHalfThatABurstFruitLeavesStopsTheNextArrow) {
    for (const auto& [piece, half] : {std::pair("apple", "HalfApple"), std::pair("watermelon", "Half")}) {
        Archer& archer = EnterLevel(2, LayoutOf({piece}));
        Vec2 aim;
        archer.beforeRelease = [&] { aim = EyeAim(); };
        archer.ShootBest();
        ASSERT_EQ(Game().ThisNowScore, 7) << piece;
        const SceneObject& remains = ThePiece().Child(half);
        ASSERT_TRUE(remains.IsActiveInScene()) << piece;

        archer.beforeRelease = nullptr;
        archer.ShootToward(aim);
        driver->Wait(1);
        const SceneObject& arrow = *Game().ArrowList.back();
        EXPECT_TRUE(arrow.IsActiveInScene()) << piece;
        EXPECT_LT(glm::distance(arrow.Position(), remains.Position()), 8) << piece;
        EXPECT_EQ(Game().ThisNowScore, 7) << piece;
        EXPECT_EQ(IconsLeft(), 3) << piece;
        EXPECT_EQ(archer.Fallbacks(), 0) << piece;
    }
}

TEST_F(PlayTest, ADrumPuffsDustInSlowMotionThatEndsByItself) {
    Archer& archer = EnterLevel(4, LayoutOf({"drum"}));
    archer.afterRelease = [&] {
        driver->WaitUntil("slow motion", [] { return Time::Scale() < 1; });
        EXPECT_TRUE(ThePiece().Find("射击烟尘(Clone)(Clone)"));
        driver->WaitUntil("full speed", [] { return Time::Scale() == 1; });
        EXPECT_TRUE(Game().IsCameraChange);
    };
    archer.ShootBest();
}

TEST_F(PlayTest, ARingFaceWavesItsFlagAtEveryHit) {
    Archer& archer = EnterLevel(4, LayoutOf({.piece = "ring_face", .options = "flag"}));
    const SceneObject& flag = ThePiece().Child("Face/Flag");
    archer.afterRelease = [&] { driver->WaitUntil("a wave", [&] { return flag.Up().x > 0.5f; }); };
    for (int shot = 0; shot < 2; ++shot) {
        archer.ShootBest();
        driver->Wait(1.5f);
        EXPECT_NEAR(flag.Up().x, 0, 1e-3f);
    }
}

TEST_F(PlayTest, GlassIsDrawnSeeThroughAndChinaAndFruitAreNot) {
    for (const auto& [piece, isGlass] :
         {std::pair("bottle", true), std::pair("glass_ball", true), std::pair("bulb", true),
          std::pair("dish", false), std::pair("apple", false)}) {
        EnterLevel(4, LayoutOf({piece}));
        const auto drawn = ThePiece().GetAllInSubtree<MeshRenderer>();
        const bool isSeeThrough = std::ranges::any_of(drawn, [](const Ref<MeshRenderer>& part) {
            return part->IsRunning() && part->material->isTransparent;
        });
        EXPECT_EQ(isSeeThrough, isGlass) << piece;
    }
}

TEST_F(PlayTest, ABottleBreaksWithItsNeckWhole) {
    EnterLevel(4, LayoutOf({"bottle"}));
    std::vector<Bounds> shards;
    for (const Ref<MeshRenderer>& part : ThePiece().GetAllInSubtree<MeshRenderer>()) {
        if (part->Object().Tag() == Tag::Broken) shards.push_back(BoundsOf(part->GetMesh()));
    }
    ASSERT_GE(shards.size(), 3u);
    std::ranges::sort(shards, {}, [](const Bounds& shard) { return shard.max.y; });
    // The top piece is the neck with its cap and nothing of the label, narrow all the way down; the next
    // one holds the shoulder.
    const Bounds neck = shards.back(), below = shards[shards.size() - 2];
    EXPECT_LT(std::max(neck.Size().x, neck.Size().z), 3.5f);
    EXPECT_LE(below.max.y, neck.min.y + 0.01f);
}

// The dishes of level 3 spin on their tables, and their close-up camera with them; whichever way a table has
// turned, the close-up looks at its dish from the player's side.
TEST_F(PlayTest, ACloseUpOnATurntableLooksAtItsDishFromTheFront) {
    EnterLevel(3);
    const std::vector<Ref<DishScript>> dishes = Scenes::FindAll<DishScript>();
    ASSERT_EQ(dishes.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        SceneObject& dish = dishes[i]->Object();
        SceneObject* table = &dish;
        while (table->Name() != "Turntable") table = table->Parent().Get();
        table->SetLocalAngles(table->LocalAngles() + Vec3(0, 90.f * i, 0));

        dishes[i]->AddGrivacy();
        driver->Step();
        const auto cameras = table->GetAllInSubtree<Camera>();
        const auto shown =
            std::ranges::find_if(cameras, [](const auto& camera) { return camera->IsRunning(); });
        ASSERT_NE(shown, cameras.end());
        const SceneObject& eye = (*shown)->Object();
        const Vec3 sight = eye.Parent()->Position() - eye.Position();
        EXPECT_GT(eye.Forward().z, 0.8f);
        EXPECT_GT(sight.z, 0);
        EXPECT_GT(glm::dot(Normalized(sight), eye.Forward()), 0.99f);
        driver->Wait(3.5f);
    }
}

// The boards of level 330 ride a wheel. Their pieces must not ride on with it: carried off the floor that
// they came to rest on, they would fall again, and again, for as long as the wheel turns.
TEST_F(PlayTest, PiecesOfABoardOnAWheelStayWhereTheyCameToRest) {
    Archer& archer = EnterLevel(330);
    std::map<const RigidBody*, bool> rested;
    int wokenAgain = 0;
    driver->afterFrame = [&] {
        for (const Ref<RigidBody>& body : Scenes::FindAll<RigidBody>()) {
            if (body->Object().Layer() != LayerNamed(kDebrisLayer)) continue;
            bool& hasRested = rested[body.Get()];
            wokenAgain += hasRested && !body->IsResting();
            hasRested |= body->IsResting();
        }
    };
    archer.ShootBest();
    driver->Wait(4);
    driver->afterFrame = nullptr;
    ASSERT_FALSE(rested.empty());
    EXPECT_TRUE(std::ranges::all_of(rested, [](const auto& entry) { return entry.second; }));
    EXPECT_EQ(wokenAgain, 0);
}

// A shard lying still covers its own flattened shadow, so only those still in the air cast one. The shadow
// may follow a change a frame late. A dish hands its pieces over once they have flown, a board at once.
TEST_F(PlayTest, SpentPiecesCastAShadowOnlyWhileTheyMove) {
    for (const char* piece : {"dish", "round_board"}) {
        SCOPED_TRACE(piece);
        Archer& archer = EnterLevel(4, LayoutOf({piece}));
        std::map<const RigidBody*, bool> restedBefore, movedBefore;
        int flyingWithShadow = 0, flyingWithout = 0, restingWithShadow = 0, resting = 0;
        driver->afterFrame = [&] {
            for (const Ref<RigidBody>& body : Scenes::FindAll<RigidBody>()) {
                if (body->Object().Layer() != LayerNamed(kDebrisLayer)) continue;
                const bool casts = body->Object().Require<MeshRenderer>().castsShadow;
                bool &rested = restedBefore[body.Get()], &moved = movedBefore[body.Get()];
                if (body->IsResting() && rested) {
                    ++resting;
                    restingWithShadow += casts;
                } else if (!body->IsResting() && moved) {
                    (casts ? flyingWithShadow : flyingWithout) += 1;
                }
                rested = body->IsResting();
                moved = !rested;
            }
        };
        archer.ShootBest();
        driver->Wait(5);
        driver->afterFrame = nullptr;
        EXPECT_GT(flyingWithShadow, 0);
        EXPECT_EQ(flyingWithout, 0);
        EXPECT_GT(resting, 0);
        EXPECT_EQ(restingWithShadow, 0);
    }
}

// A ground shadow costs as many triangles as its model, and the trimmings on a target add nothing to its
// outline: a target whose script shatters it draws them apart, without a shadow, and hides them with it.
TEST_F(PlayTest, TheTrimmingsOfAShatteredTargetCastNoShadowAndGoWithIt) {
    for (const Kind& kind :
         {Kind{"dish"}, Kind{"glass_ball"}, Kind{"villain"}, Kind{"bottle", 7, 0, false, "close_up"}}) {
        SCOPED_TRACE(kind.piece);
        Archer& archer = EnterLevel(4, LayoutOf(kind));
        const auto shown = [] {
            std::vector<Ref<MeshRenderer>> running;
            for (const Ref<MeshRenderer>& part : ThePiece().GetAllInSubtree<MeshRenderer>())
                if (part->IsRunning()) running.push_back(part);
            return running;
        };
        const std::vector<Ref<MeshRenderer>> whole = shown();
        const auto isTrim = [](const Ref<MeshRenderer>& part) { return part->Object().Name() == "Trim"; };
        ASSERT_EQ(std::ranges::count_if(whole, isTrim), 1);
        for (const Ref<MeshRenderer>& part : whole) EXPECT_EQ(part->castsShadow, !isTrim(part));

        archer.ShootBest();
        EXPECT_GT(Game().ThisNowScore, 0);
        EXPECT_EQ(std::ranges::count_if(shown(), isTrim), 0);
    }
}

// The levels on which a script looks elsewhere for its camera.
class CloseUpTest : public PlayTest, public testing::WithParamInterface<std::pair<std::string, int>> {};

TEST_P(CloseUpTest, IsFoundOnLevelsWithARuleOfTheirOwn) {
    const auto& [piece, level] = GetParam();
    Archer& archer = EnterLevel(level, LayoutOf({.piece = piece, .options = "close_up"}));
    bool wasShown = false;
    driver->afterFrame = [&] { wasShown |= IsCloseUpShown(); };
    archer.ShootBest();
    driver->Wait(3);
    driver->afterFrame = nullptr;
    EXPECT_TRUE(wasShown);
    EXPECT_EQ(Game().ThisNowScore, 7);
}

INSTANTIATE_TEST_SUITE_P(
    , CloseUpTest,
    testing::Values(std::pair("bottle", 1), std::pair("bottle", 13), std::pair("bottle", 21),
                    std::pair("dish", 3), std::pair("dish_rack", 35), std::pair("dish", 76),
                    std::pair("glass_ball", 15), std::pair("glass_ball", 60), std::pair("bulb", 70),
                    std::pair("duck", 66), std::pair("chicken", 66)),
    [](const auto& info) { return info.param.first + std::to_string(info.param.second); });

// The distance from the middle of a collider down to the nearest other thing beneath it.
float GapBelow(const Collider& own) {
    Vec3 from = own.WorldCenter();
    for (int tries = 0; tries < 4; ++tries) {
        const std::optional<RayHit> hit = Physics::Raycast({from, Vec3(0, -500, 0)});
        if (!hit) return std::numeric_limits<float>::infinity();
        if (hit->collider.Get() != &own) return own.WorldCenter().y - hit->point.y;
        from = hit->point - Vec3(0, 0.01f, 0);
    }
    return std::numeric_limits<float>::infinity();
}

// The dishes of level 3 stand on poles with a plate on top. A shard that slid slowly down a pole or a plate's
// rim once came to rest there, in the air. Whenever the dishes are shot, each resting shard lies on
// something.
TEST_F(PlayTest, ShardsComeToRestOnSomethingAndNotInTheAir) {
    for (int trial = 0; trial < 40; ++trial) {
        Archer& archer = EnterLevel(3);
        driver->Wait(0.1f * static_cast<float>(trial));
        archer.ShootAt(trial % 2 ? "dish(3)" : "dish(4)");
        driver->Wait(1);
        archer.ShootAt(trial % 2 ? "dish(6)" : "dish(5)");
        driver->Wait(8);
        for (const Ref<RigidBody>& body : Scenes::FindAll<RigidBody>()) {
            if (body->Object().Layer() != LayerNamed(kDebrisLayer) || !body->IsResting()) continue;
            const Collider& shard = body->Object().Require<Collider>();
            EXPECT_LT(GapBelow(shard), 2 * shard.WorldRadius() + 1)
                << "trial " << trial << ": " << body->Object().Path() << " at " << shard.WorldCenter().y;
        }
    }
}

}  // namespace
}  // namespace playtest
