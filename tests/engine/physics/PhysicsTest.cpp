/*
 * Runs small scenes through the physics and checks what rays meet, which contacts are reported,
 * and how bodies fall, settle and wake. The fixture's helpers place walls, darts and falling
 * solids, and Feeler writes down the contacts of its object in the order they arrive. A test sets
 * up its objects, lets time pass and then reads positions, rest states or contacts. Tests that try
 * several scenes replace the runtime for each, and references into the former scene must not be
 * used after that.
 */
#include "engine/meshkit/Shape.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/physics/Physics.h"
#include "support/RuntimeTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Notes each contact of its object as "trigger NAME" or "solid NAME".
class Feeler : public Component {
public:
    void OnTriggerContact(Collider& other) override { Note("trigger ", other); }
    void OnSolidContact(const Collision& collision) override { Note("solid ", collision.other); }

    std::vector<std::string> contacts;
    // Runs after a contact has been noted, so it can count that contact, and it may switch off or
    // destroy objects while contacts are still being reported.
    std::function<void()> afterContact;

private:
    void Note(const std::string& kind, const Collider& other) {
        contacts.push_back(kind + other.Object().Name());
        // Calling an empty std::function throws, and most feelers have nothing set here.
        if (afterContact) afterContact();
    }
};

class PhysicsTest : public RuntimeTest {
protected:
    static SceneObject& At(std::string_view name, Vec3 position) {
        SceneObject& object = SceneObject::Create(name);
        object.SetPosition(position);
        return object;
    }

    static Collider& Wall(std::string_view name, float z, bool isTrigger) {
        // The size is the full one, so the near face of a wall lies 0.05 before its z.
        Collider& wall = At(name, {0, 0, z}).Add<BoxCollider>(Vec3(20, 20, 0.1f));
        wall.isTrigger = isTrigger;
        return wall;
    }

    static Feeler& Dart(Vec3 position = {}) {
        SceneObject& dart = At("dart", position);
        // The dart is switched off while it is put together, so it goes live with its layer,
        // collider and sweeping all in place.
        dart.SetActive(false);
        dart.SetLayer("Dart");
        dart.Add<SphereCollider>(0.1f);
        dart.Add<RigidBody>().isSwept = true;
        dart.SetActive(true);
        return dart.Add<Feeler>();
    }

    static RigidBody& Falling(SceneObject& object, const Shape& shape) {
        object.Add<MeshCollider>(shape.Finish());
        auto& body = object.Add<RigidBody>();
        body.SetGravity(true);
        return body;
    }

    // Carries it as a tween would, 4 units in each physics step.
    void Carry(Feeler& dart, Vec3 end) {
        // A path of 40 units takes 10 physics steps. The extra tenth of a second below lets the
        // last contacts arrive.
        const float seconds = glm::distance(dart.Object().Position(), end) / 4 * Time::kPhysicsStep;
        dart.Animate().Position(end, seconds).SetEase(Ease::Linear);
        RunSeconds(seconds + 0.1f);
    }

    // Pieces of a ball, blown apart high above the floor.
    std::vector<Ref<Collider>> Burst(float radius) {
        std::vector<Ref<Collider>> pieces;
        for (const Shape& shape : Shape::Sphere(radius).Fracture(8, kWhite)) {
            SceneObject& piece = At("piece", {0, 60, 0});
            // The blast starts at the ball's own middle, so the pieces fly apart to all sides.
            Falling(piece, shape).AddExplosionForce(1500, {0, 60, 0}, 20);
            pieces.push_back(piece.Get<Collider>());
        }
        return pieces;
    }

    void ExpectToComeToRest(const std::vector<Ref<Collider>>& pieces, float radius) {
        RunSeconds(9);
        std::vector<Vec3> places;
        places.reserve(pieces.size());
        for (const auto& piece : pieces) places.push_back(piece->WorldCenter());
        RunSeconds(1);
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            // Exact equality is meant: a piece that has come to rest may not creep at all.
            EXPECT_EQ(pieces[i]->WorldCenter(), places[i]);
            // For a radius of 4 this allows heights from -2 to 6, so a piece that fell through the
            // floor or hangs in the air fails.
            EXPECT_NEAR(places[i].y, radius / 2, radius);
            EXPECT_GT(glm::length(places[i]), radius) << "was not thrown";
        }
    }
};

TEST_F(PhysicsTest, AFastBodyReportsTheRingThatARayNames) {
    SceneObject& face = At("face", {12, 20, 200});
    face.SetLocalAngles({10, 25, 0});
    face.SetLocalScale({1.5f, 1.5f, 0.2f});
    for (int ring = 0; ring < 10; ++ring)
        face.AddChild(std::to_string(10 - ring))
            .Add<MeshCollider>(Shape::Ring(ring, ring + 1).Finish())
            .isTrigger = true;
    // Darts start at the eye that the rays are cast from, so they must not stop a ray.
    Physics::SetLayerStopsRays("Dart", false);

    const Vec3 eye(0, 16, 0);
    for (int shot = 0; shot < 180; ++shot) {
        // Just inside or just outside a border, clear of the chords that stand in for its circle.
        const int border = 1 + shot % 9;
        const bool isOutside = shot % 2;
        const Vec3 spot =
            AngleAxis(shot * 37.f, kForward) * kRight * (border + (isOutside ? 0.005f : -0.025f));
        const auto hit = Physics::Raycast({eye, face.ToWorld(spot) - eye});
        ASSERT_TRUE(hit);
        const std::string ring = hit->collider->Object().Name();
        // Border 3 parts the ring from 2 to 3, named 8, from the ring from 3 to 4, named 7. Just
        // inside it the name is 11 - 3 = 8, and just outside one less.
        EXPECT_EQ(ring, std::to_string(11 - border - isOutside));

        Feeler& dart = Dart(eye);
        // The dart goes exactly to the point the ray found, so near a border it must touch the one
        // ring and not its neighbour, though it has a width of its own.
        Carry(dart, hit->point);
        EXPECT_THAT(dart.contacts, ElementsAre("trigger " + ring)) << "shot " << shot;
        dart.Object().Destroy();
    }
}

TEST_F(PhysicsTest, RaysMeetEachShapeAtItsSurface) {
    At("box", {0, 0, 50}).Add<BoxCollider>(Vec3(4), Vec3(0, 0, 1));
    At("sphere", {20, 0, 50}).Add<SphereCollider>(3).Object().SetUniformScale(2);
    At("capsule", {40, 0, 50}).Add<CapsuleCollider>(1, 8);
    // The box's middle lies at 51 and half its depth is 2, so its face is at 49. The sphere's
    // radius of 3 is doubled by the scale, giving 50 - 6 = 44. The capsule's radius of 1 gives 49.
    for (const auto& [x, distance] : {std::pair(0.f, 49.f), {20.f, 44.f}, {40.f, 49.f}}) {
        // The direction has length 7, yet the distance must come back in units of the world.
        const auto hit = Physics::Raycast({{x, 0, 0}, {0, 0, 7}});
        ASSERT_TRUE(hit) << x;
        EXPECT_NEAR(hit->distance, distance, 0.01f);
        EXPECT_LT(hit->normal.z, -0.9f);
    }
    // A capsule of height 8 ends at y = 4, so a ray at 4.1 passes over it. The ray after it has no
    // direction and meets nothing.
    EXPECT_FALSE(Physics::Raycast({{40, 4.1f, 0}, kForward}));
    EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, {}}));
}

TEST_F(PhysicsTest, RaysMeetAColliderWhereverItHasGone) {
    SceneObject& carrier = At("carrier", {0, 0, 50});
    SceneObject& crate = carrier.AddChild("crate");
    auto& box = crate.Add<BoxCollider>(Vec3(2));
    const auto distanceAt = [](float x) {
        const auto hit = Physics::Raycast({{x, 0, 0}, kForward});
        return hit ? hit->distance : -1.f;
    };
    EXPECT_NEAR(distanceAt(0), 49, 0.01f);

    crate.SetLocalPosition({30, 0, 0});
    EXPECT_EQ(distanceAt(0), -1);
    EXPECT_NEAR(distanceAt(30), 49, 0.01f);

    // The crate stays 30 to the side of its carrier, so it is back at x = 0, now with its face at
    // 60 - 1 = 59.
    carrier.SetPosition({-30, 0, 60});
    EXPECT_NEAR(distanceAt(0), 59, 0.01f);
    // The scale reaches the crate's offset as well as its size: x is -30 + 3 * 30 = 60, and half
    // its depth is 3, so the face is at 57.
    carrier.SetUniformScale(3);
    EXPECT_EQ(distanceAt(0), -1) << "the crate was carried 90 units aside";
    EXPECT_NEAR(distanceAt(60), 57, 0.01f);

    // The depth of 10 is tripled too, so the face is 15 before the middle, at 45.
    box.SetSize(Vec3(2, 2, 10));
    EXPECT_NEAR(distanceAt(60), 45, 0.01f);
    crate.SetLocalScale({1, 0, 1});
    EXPECT_EQ(distanceAt(60), -1) << "a flattened box is met nowhere";

    crate.SetLocalScale(Vec3(1));
    box.SetEnabled(false);
    // Moved while it is out of the world, the box must be put where it now is when it returns: x =
    // -30, with its face at 60 - 15 = 45.
    crate.SetLocalPosition({});
    box.SetEnabled(true);
    EXPECT_NEAR(distanceAt(-30), 45, 0.01f) << "it moved while it was disabled";
    // The crate keeps its local pose of zero and loses the carrier's scale, so it stands at the
    // new parent with half its depth of 10 before it: 20 - 5 = 15.
    crate.SetParent(At("other", {10, 0, 20}), Keep::LocalPose);
    EXPECT_EQ(distanceAt(-30), -1);
    EXPECT_NEAR(distanceAt(10), 15, 0.01f);
}

TEST_F(PhysicsTest, ContactsComeOnceNearestFirstAndASolidEndsTheFlight) {
    // The walls are made out of order, so that the order of the contacts can come from distance
    // alone.
    Wall("beyond", 12, true);
    Feeler& wall = Wall("wall", 11, false).Object().Add<Feeler>();
    Wall("second", 10, true);
    Wall("first", 9, true);
    Feeler& dart = Dart();
    dart.Object().Require<RigidBody>().SetVelocity({0, 0, 200});
    RunSeconds(1);
    EXPECT_THAT(dart.contacts, ElementsAre("trigger first", "trigger second", "solid wall"));
    EXPECT_THAT(wall.contacts, ElementsAre("solid dart"));
    // The near face of the solid wall is at 11 - 0.05. The dart stops about there and does not
    // reach "beyond".
    EXPECT_NEAR(dart.Object().Position().z, 10.95f, 0.05f);
}

TEST_F(PhysicsTest, AColliderDisabledOrDestroyedInAContactGetsNoMore) {
    Wall("first", 9, true);
    Collider& second = Wall("second", 9.5f, true);
    Wall("third", 10, true);
    Wall("fourth", 10.5f, true);
    Feeler& dart = Dart();
    dart.afterContact = [&] {
        // The first contact destroys the second wall, and the next one, with the third, switches
        // off the dart's own collider. The walls stand within 1.5 units and a step covers 4, so
        // contacts found in the same step must be checked again before each is reported.
        dart.contacts.size() == 1 ? second.Object().Destroy()
                                  : dart.Object().Require<Collider>().SetEnabled(false);
    };
    Carry(dart, {0, 0, 40});
    EXPECT_THAT(dart.contacts, ElementsAre("trigger first", "trigger third"));
}

TEST_F(PhysicsTest, AReusedBodyMeetsTheSameColliderAgain) {
    Wall("wall", 2, true);
    Feeler& dart = Dart();
    // The dart is switched off from within its own contact, as an object that is kept for reuse
    // would be.
    dart.afterContact = [&] { dart.Object().SetActive(false); };
    for (int use = 0; use < 2; ++use) {
        // It goes back to the start while switched off, so the return is no flight through the
        // wall. Moved to z = 4 once it is on, it crosses the wall at 2 and must report it as if
        // for the first time.
        dart.Object().SetPosition({});
        dart.Object().SetActive(true);
        dart.Object().SetPosition({0, 0, 4});
        RunFrames(3);
    }
    EXPECT_THAT(dart.contacts, ElementsAre("trigger wall", "trigger wall"));
}

TEST_F(PhysicsTest, LayersLetRaysAndBodiesPass) {
    Wall("debris", 10, false).Object().SetLayer("Debris");
    Wall("wall", 20, false);
    EXPECT_EQ(Physics::Raycast({{}, kForward})->collider->Object().Name(), "debris");
    Physics::SetLayerStopsRays("Debris", false);
    EXPECT_EQ(Physics::Raycast({{}, kForward})->collider->Object().Name(), "wall");

    Physics::SetLayersCollide("Debris", "Dart", false);
    Feeler& dart = Dart();
    // The path crosses the debris at 10 and ends at 15, short of the solid wall at 20.
    Carry(dart, {0, 0, 15});
    EXPECT_THAT(dart.contacts, IsEmpty());

    // The top of the shelf is at y = 1, so a box of size 2 rests on it at y = 2. The ghost is on
    // the dart's layer and falls through.
    At("shelf", {100, 0, 0}).Add<BoxCollider>(Vec3(40, 2, 40)).Object().SetLayer("Debris");
    SceneObject &caught = At("caught", {95, 5, 0}), &ghost = At("ghost", {105, 5, 0});
    ghost.SetLayer("Dart");
    for (SceneObject* box : {&caught, &ghost}) Falling(*box, Shape::Box(Vec3(2)));
    RunSeconds(2);
    EXPECT_NEAR(caught.Position().y, 2, 0.2f);
    EXPECT_LT(ghost.Position().y, -20);
}

TEST_F(PhysicsTest, FragmentsFallAndRestOnASlab) {
    At("floor", {0, -5, 0}).Add<BoxCollider>(Vec3(800, 10, 800));
    ExpectToComeToRest(Burst(4), 4);
}

TEST_F(PhysicsTest, SmallFragmentsDoNotFallThroughASheet) {
    // The sheet has no thickness, so a small piece that got past it within one step would have
    // nothing to push it back.
    At("floor", {}).Add<MeshCollider>(Shape::Grid({800, 800}, {8, 8}).Finish());
    ExpectToComeToRest(Burst(1), 1);
}

TEST_F(PhysicsTest, TwoRunsScatterTheirFragmentsAlike) {
    const auto run = [this] {
        // Each run begins with a new runtime, so nothing of the first scene can carry over into
        // the second.
        runtime.emplace();
        At("floor", {0, -5, 0}).Add<BoxCollider>(Vec3(800, 10, 800));
        const auto pieces = Burst(4);
        RunSeconds(4);
        std::vector<Vec3> places;
        places.reserve(pieces.size());
        for (const auto& piece : pieces) places.push_back(piece->WorldCenter());
        return places;
    };
    const std::vector<Vec3> first = run();
    // The places are compared exactly: the same start must give the same numbers, not merely close
    // ones.
    EXPECT_EQ(run(), first);
}

TEST_F(PhysicsTest, ForcesFollowTheirModeTheMassAndTheConstraints) {
    auto& body = At("body", {}).Add<BoxCollider>(Vec3(2)).Object().Add<RigidBody>();
    body.mass = 2;
    // Gravity is off until it is asked for, so an untouched body stays where it is.
    RunSeconds(0.5f);
    EXPECT_EQ(body.Object().Position(), Vec3(0));

    body.AddForce({100, 0, 0});
    body.AddForce({0, 100, 0}, ForceMode::Acceleration);
    body.AddForce({0, 0, 100}, ForceMode::Impulse);
    body.AddExplosionForce(1000, {0, 30, 0}, 20);
    // In a step of 0.02 s a force of 100 on a mass of 2 gives 1, an acceleration of 100 gives 2
    // whatever the mass, and an impulse of 100 gives 50 at once. The blast is 30 units away with a
    // reach of 20 and adds nothing. The velocity shows all this before a step has run.
    EXPECT_LT(glm::distance(body.Velocity(), Vec3(1, 2, 50)), 1e-4f);

    body.constraints.position = {true, true, false};
    body.SetGravity(true);
    // The push is off the middle, at x = 1, so it turns the body as well as driving it.
    body.AddForceAt({0, 0, 4}, {1, 0, 0}, ForceMode::Impulse);
    RunSeconds(0.2f);
    EXPECT_EQ(Vec2(body.Object().Position()), Vec2(0));
    // The impulse of 4 adds 2 to the speed of 50, and 52 * 0.2 s = 10.4. Gravity does not show,
    // since y is held.
    EXPECT_NEAR(body.Object().Position().z, 10.4f, 1);
    EXPECT_GT(body.Object().Right().z, 0.1f) << "the pushed side leads";
}

// Shards that have all but stopped are put to sleep within a third of a second, whether they lie on a
// face or balance on a corner.
TEST_F(PhysicsTest, ABodyThatHasStoppedSoonSleeps) {
    for (const bool onAFace : {true, false}) {
        SCOPED_TRACE(onAFace ? "on a face" : "on a corner");
        runtime.emplace();
        At("floor", {0, -5, 0}).Add<BoxCollider>(Vec3(200, 10, 200));
        SceneObject& piece = At("piece", {0, onAFace ? 1.5f : 3, 0});
        auto& body = Falling(piece, onAFace ? Shape::Box(Vec3(2)) : Shape::Sphere(1));
        int slowSteps = 0;
        for (int step = 0; step < 200 && !body.IsResting(); ++step) {
            RunSeconds(Time::kPhysicsStep);
            // Counts the slow steps in a row: one faster step, as in a bounce, starts the count
            // again. The limit of 15 steps is 0.3 s.
            slowSteps = glm::length(body.Velocity()) < 6 ? slowSteps + 1 : 0;
        }
        ASSERT_TRUE(body.IsResting());
        EXPECT_LE(slowSteps, 15);
    }
}

// Touching the floor takes its spin away: a round piece rolls a little way, not across the room.
TEST_F(PhysicsTest, ABallRollingOnTheFloorSoonStops) {
    At("floor", {0, -5, 0}).Add<BoxCollider>(Vec3(400, 10, 400));
    SceneObject& ball = At("ball", {0, 1, 0});
    auto& body = Falling(ball, Shape::Sphere(1));
    // The push is at the top of the ball, so it sets the ball spinning forward as well as moving.
    body.AddForceAt({30, 0, 0}, {0, 2, 0}, ForceMode::Impulse);
    RunSeconds(1.5f);
    EXPECT_TRUE(body.IsResting());
    EXPECT_GT(ball.Position().x, 1) << "it rolled";
    EXPECT_LT(ball.Position().x, 10);
}

// Scenery far from every moving body is left out of the simulation until one comes near; a fast body still
// meets it, as does one that falls on scenery that moves under it.
TEST_F(PhysicsTest, BodiesMeetSceneryThatStartsFarAway) {
    At("wall", {300, 0, 0}).Add<BoxCollider>(Vec3(0.2f, 400, 400));
    auto& shuttle = At("shuttle", {-200, -10, 0}).Add<BoxCollider>(Vec3(20, 2, 20));
    SceneObject& flung = At("flung", {0, 0, 0});
    // At 600 units a second the box covers 12 in a step, while the wall is 0.2 thick, so looking
    // for overlaps at the end of each step would miss it.
    Falling(flung, Shape::Box(Vec3(2))).SetVelocity({600, 150, 0});
    SceneObject& dropped = At("dropped", {0, 100, 0});
    Falling(dropped, Shape::Box(Vec3(2)));
    shuttle.Animate().Position({0, -10, 0}, 1).SetEase(Ease::Linear);
    RunSeconds(3);
    EXPECT_LT(flung.Position().x, 300) << "it went through the wall";
    // The shuttle arrives after one second, while the box needs about a second and a half to fall
    // from 100. The shuttle's top is then at -9, so the box rests at -8.
    EXPECT_NEAR(dropped.Position().y, -8, 0.5f) << "it fell through the shuttle";
}

TEST_F(PhysicsTest, ABodyAtRestFallsWhenItsSupportGoes) {
    for (const bool isDestroyed : {true, false}) {
        SCOPED_TRACE(isDestroyed ? "destroyed" : "disabled");
        runtime.emplace();
        auto& shelf = At("shelf", {}).Add<BoxCollider>(Vec3(20, 2, 20));
        SceneObject& box = At("box", {0, 2, 0});
        const auto& body = Falling(box, Shape::Box(Vec3(2)));
        RunSeconds(5);
        ASSERT_TRUE(body.IsResting());
        // A support can go in two ways, with its object or by its collider alone, and the sleeping
        // box must wake for both.
        isDestroyed ? shelf.Object().Destroy() : shelf.SetEnabled(false);
        RunSeconds(1);
        EXPECT_LT(box.Position().y, -20);
    }
}

TEST_F(PhysicsTest, ABodyAtRestFallsWhenItsSupportSlidesAway) {
    auto& shelf = At("shelf", {}).Add<BoxCollider>(Vec3(20, 2, 20));
    SceneObject& box = At("box", {0, 2, 0});
    Falling(box, Shape::Box(Vec3(2)));
    RunSeconds(3);
    EXPECT_NEAR(box.Position().y, 2, 0.1f);
    // The shelf reaches 10 to each side, so a slide of 40 takes it out from under the box and
    // leaves about a second for the fall.
    shelf.Animate().Position({40, 0, 0}, 0.5f);
    RunSeconds(1.5f);
    EXPECT_LT(box.Position().y, -20);
}

TEST_F(PhysicsTest, ABodyAtRestFallsWhenItsSupportIsTakenAwayWhileOutOfTheWorld) {
    auto& shelf = At("shelf", {}).Add<BoxCollider>(Vec3(20, 2, 20));
    SceneObject& box = At("box", {0, 2, 0});
    auto& body = Falling(box, Shape::Box(Vec3(2)));
    RunSeconds(3);
    ASSERT_TRUE(body.IsResting());
    shelf.SetEnabled(false);
    // The shelf moves while it is out of the world, so on its return there is no motion to see.
    // The box must wake because its support was taken away.
    shelf.Object().SetPosition({40, 0, 0});
    shelf.SetEnabled(true);
    RunSeconds(1);
    EXPECT_LT(box.Position().y, -20);
}

// Settled bodies are looked at again only when something concerning them moves: a body lifted by hand, or
// one whose floor slides away after a long rest beside other moving scenery, still falls.
TEST_F(PhysicsTest, ABodyAtRestFallsWhenItIsLiftedOrItsFloorGoesAfterALongRest) {
    auto& floor = At("floor", {}).Add<BoxCollider>(Vec3(20, 2, 20));
    auto& shuttle = At("shuttle", {100, 0, 0}).Add<BoxCollider>(Vec3(4));
    // It runs back and forth without end, so some scenery is always moving while the two boxes
    // should sleep.
    shuttle.Animate().Position({100, 20, 0}, 0.5f).SetLoops(-1, Loop::Yoyo);
    SceneObject& lifted = At("lifted", {-5, 2, 0});
    SceneObject& left = At("left", {5, 2, 0});
    auto& liftedBody = Falling(lifted, Shape::Box(Vec3(2)));
    auto& leftBody = Falling(left, Shape::Box(Vec3(2)));
    RunSeconds(3);
    ASSERT_TRUE(liftedBody.IsResting());
    ASSERT_TRUE(leftBody.IsResting());

    lifted.SetPosition({-5, 30, 0});
    RunSeconds(0.2f);
    EXPECT_FALSE(liftedBody.IsResting());
    EXPECT_LT(lifted.Position().y, 30) << "it hung where it was put";
    // Lifting the one box must not wake the other, which still lies on its floor.
    EXPECT_TRUE(leftBody.IsResting());
    RunSeconds(3);
    // Both boxes must be asleep again before the floor goes, or a box that was still awake would
    // fall without needing to be woken.
    ASSERT_TRUE(liftedBody.IsResting());

    floor.Object().SetPosition({0, -40, 0});
    RunSeconds(1);
    EXPECT_LT(left.Position().y, -20);
    EXPECT_LT(lifted.Position().y, -20);
}

TEST_F(PhysicsTest, ABodyAtRestSleepsOnAFloorThatTurnsUnderItAndWakesWhenItTilts) {
    auto& turntable = At("turntable", {}).Add<BoxCollider>(Vec3(30, 2, 30));
    SceneObject& box = At("box", {6, 2, 4});
    auto& body = Falling(box, Shape::Box(Vec3(2)));
    RunSeconds(3);
    ASSERT_TRUE(body.IsResting());
    const Vec3 rest = box.Position();

    // One full turn takes 4 s, and the 16 checks of 0.25 s cover it. The box lies off the axis, so
    // the floor really slides along beneath it.
    turntable.Animate().LocalAngles({0, 360, 0}, 4).SetEase(Ease::Linear);
    for (int check = 0; check < 16; ++check) {
        RunSeconds(0.25f);
        EXPECT_TRUE(body.IsResting()) << "at " << check * 0.25f << " s";
    }
    // The box is not carried round, and while it sleeps it must not drift at all.
    EXPECT_EQ(box.Position(), rest);

    // The yaw stays at the full turn already made, so what changes now is the tilt.
    turntable.Animate().LocalAngles({0, 360, 40}, 0.5f);
    RunSeconds(1.5f);
    EXPECT_LT(box.Position().y, rest.y - 2) << "it slid off the slope";
}

// One flies by itself, the other in Bullet's world, which has nothing for it to meet.
TEST_F(PhysicsTest, ABodyWithoutAColliderFliesAsOneWithACollider) {
    std::vector<RigidBody*> bodies;
    for (const bool hasCollider : {false, true}) {
        SceneObject& object = At(hasCollider ? "ball" : "filament", {0, 50, 0});
        // Of the radius that spins a body without one.
        if (hasCollider) object.Add<SphereCollider>(1);
        auto& body = object.Add<RigidBody>();
        body.constraints.position.z = true;
        body.SetGravity(true);
        // The push is 1 above the middle and 0.5 beside it, so it spins both bodies. Its part
        // along z must move neither, as z is held.
        body.AddForceAt({40, 60, 20}, {0, 51, 0.5f}, ForceMode::Impulse);
        bodies.push_back(&body);
    }
    RunSeconds(1.5f);
    const SceneObject& flown = bodies[0]->Object();
    const SceneObject& stepped = bodies[1]->Object();
    EXPECT_FALSE(bodies[0]->IsResting());
    EXPECT_LT(glm::distance(flown.Position(), stepped.Position()), 0.01f) << "it flew elsewhere";
    EXPECT_EQ(flown.Position().z, 0);
    EXPECT_GT(glm::distance(flown.Position(), Vec3(0, 50, 0)), 10) << "it did not fly";
    // The absolute value is taken because a rotation and its negated quaternion are the same.
    EXPECT_GT(std::abs(glm::dot(flown.Rotation(), stepped.Rotation())), 0.9999f) << "it turned otherwise";
}

// A body without a collider falls through everything. Once out of the world it rests there, though what
// carries it turns on, and it falls again only when it is put back up.
TEST_F(PhysicsTest, ABodyThatFellOutOfTheWorldRestsWhileItsCarrierTurns) {
    SceneObject& wheel = At("wheel", {});
    SceneObject& seat = wheel.AddChild("seat", {10, 0, 0});
    auto& body = seat.AddChild("filament").Add<RigidBody>();
    int rests = 0;
    // Adds one for each change to resting and nothing for a waking, so a body that woke and slept
    // again would show as 2.
    body.restingChanged.Add(body, [&](bool resting) { rests += resting; });
    body.SetGravity(true);
    RunSeconds(6);
    ASSERT_TRUE(body.IsResting());
    ASSERT_LT(body.Object().Position().y, Physics::kAbyss);
    ASSERT_EQ(rests, 1);

    // The turning wheel moves the body through its parents, which must not be taken for being put
    // back.
    body.Animate(wheel).LocalAngles({0, 360, 0}, 2).SetEase(Ease::Linear).SetLoops(Tween::kForever);
    RunSeconds(2);
    EXPECT_TRUE(body.IsResting());
    EXPECT_EQ(rests, 1) << "it was woken as it turned";

    // This brings the body back to its seat beside the wheel, far above the depth at which it
    // rested.
    body.Object().SetLocalPosition({});
    RunFrames(2);
    EXPECT_FALSE(body.IsResting()) << "it was put back up";
}

TEST_F(PhysicsTest, ABodyAtRestStaysPutWhileSceneryMovesBesideIt) {
    At("floor", {0, -5, 0}).Add<BoxCollider>(Vec3(200, 10, 200));
    SceneObject& box = At("box", {0, 1, 0});
    auto& body = Falling(box, Shape::Box(Vec3(2)));
    RunSeconds(3);
    // Exactly zero, not merely small, as the comparisons at the end ask for a box that has not
    // stirred.
    ASSERT_EQ(body.Velocity(), Vec3(0)) << "it has settled";
    const Vec3 rest = box.Position();

    // A hoop around it, whose box holds the body's box.
    auto& hoop = At("hoop", {0, 2, 0}).Add<MeshCollider>(Shape::Torus(8, 1).Finish());
    hoop.Animate().Position({0, 6, 0}, 0.5f).SetLoops(-1, Loop::Yoyo);
    RunSeconds(2);
    EXPECT_EQ(box.Position(), rest);
    EXPECT_EQ(body.Velocity(), Vec3(0));
}

TEST_F(PhysicsTest, ABodyAtRestIsKnockedAwayOnlyByOneThatCanTouchIt) {
    for (const bool layersCollide : {true, false}) {
        SCOPED_TRACE(layersCollide ? "layers collide" : "layers pass");
        runtime.emplace();
        // The box and the ball share one layer, so whether they meet depends on this setting for
        // the layer with itself. The floor is on another layer and holds them both either way.
        Physics::SetLayersCollide("Debris", "Debris", layersCollide);
        At("floor", {0, -5, 0}).Add<BoxCollider>(Vec3(400, 10, 400));
        SceneObject& box = At("box", {0, 1, 0});
        box.SetLayer("Debris");
        auto& body = Falling(box, Shape::Box(Vec3(2)));
        RunSeconds(3);
        ASSERT_TRUE(body.IsResting());
        const Vec3 rest = box.Position();

        SceneObject& ball = At("ball", {-20, 2, 0});
        ball.SetLayer("Debris");
        Falling(ball, Shape::Sphere(2)).SetVelocity({150, 0, 0});
        bool slept = true;
        for (int step = 0; step < 20; ++step) {
            RunSeconds(Time::kPhysicsStep);
            // Gathers the state after each step, so a short waking is noticed even if the box has
            // gone back to sleep by the end.
            slept &= body.IsResting();
        }
        RunSeconds(1);
        if (layersCollide) {
            EXPECT_GT(box.Position().x, rest.x + 2);
        } else {
            EXPECT_TRUE(slept) << "a ball that passes through it woke it";
            EXPECT_EQ(box.Position(), rest);
            EXPECT_GT(ball.Position().x, 20) << "the ball went on through";
        }
    }
}

TEST_F(PhysicsTest, SceneryGivenABodyWhileOthersTumbleFallsAsABody) {
    At("floor", {0, -5, 0}).Add<BoxCollider>(Vec3(200, 10, 200));
    // Beyond the floor, so that it tumbles all through the test.
    Falling(At("faller", {300, 0, 0}), Shape::Box(Vec3(2)));
    SceneObject& crate = At("crate", {0, 10, 0});
    crate.Add<BoxCollider>(Vec3(2));
    RunSeconds(0.5f);
    ASSERT_EQ(crate.Position(), Vec3(0, 10, 0));

    // Until now the crate was fixed scenery and hung in the air. With a body it must be taken over
    // as a moving one though the simulation is already running.
    crate.Add<RigidBody>().SetGravity(true);
    RunSeconds(3);
    EXPECT_NEAR(crate.Position().y, 1, 0.1f) << "it fell to the floor";
    EXPECT_NEAR(crate.Position().x, 0, 0.1f);
}

TEST_F(PhysicsTest, ATriggerMovedWhileOthersTumbleHoldsBodiesWhereItWentOnceSolid) {
    Falling(At("faller", {300, 0, 0}), Shape::Box(Vec3(2)));
    auto& slab = At("slab", {}).Add<BoxCollider>(Vec3(20, 2, 20));
    slab.isTrigger = true;
    RunSeconds(0.2f);
    // Nothing can rest on a trigger, but its place must still be kept up to date, since it turns
    // solid here. Its top is then at -19, and the box comes to rest at -18.
    slab.Object().SetPosition({0, -20, 0});
    RunSeconds(0.2f);
    slab.isTrigger = false;
    SceneObject& box = At("box", {0, -10, 0});
    Falling(box, Shape::Box(Vec3(2)));
    RunSeconds(2);
    EXPECT_NEAR(box.Position().y, -18, 0.2f) << "it fell through the slab";
}

TEST_F(PhysicsTest, SceneryHoldsBodiesOnItsPartsAndLetsThemThroughItsHoles) {
    Shape scenery = Shape::Box({20, 2, 20}).Move({-40, 0, 0});
    // The tube's middle runs 10 from the centre at x = 40 and is 2 thick to each side. A box at x
    // = 50 therefore rests on the rim at 2 + 1 = 3, while one in the centre has a hole of radius 8
    // to fall through. A single hull around the mesh would catch it.
    scenery.Add(Shape::Torus(10, 2, 24, 8), {40, 0, 0});
    At("scenery", {}).Add<MeshCollider>(scenery.Finish());
    SceneObject &onSlab = At("on slab", {-40, 6, 0}), &onRim = At("on rim", {50, 6, 0}),
                &throughHole = At("through hole", {40, 6, 0});
    for (SceneObject* box : {&onSlab, &onRim, &throughHole}) Falling(*box, Shape::Box(Vec3(2)));
    RunSeconds(3);
    EXPECT_NEAR(onSlab.Position().y, 2, 0.2f);
    EXPECT_NEAR(onRim.Position().y, 3, 0.5f);
    EXPECT_LT(throughHole.Position().y, -20);
}

TEST_F(PhysicsTest, BodiesLandOnEachBoardOfAShelfAtAnyScale) {
    // Two boards of one mesh, off its middle and at two heights, stretched and mirrored.
    for (const Vec3 scale : {Vec3(1), Vec3(2, 1, 1.5f), Vec3(-1, 1, 1)}) {
        runtime.emplace();
        SCOPED_TRACE(testing::Message() << scale.x << " " << scale.y << " " << scale.z);
        Shape shelf = Shape::Box({10, 1, 10}).Move({-20, 0, 0});
        shelf.Add(Shape::Box({10, 1, 10}), {20, 4, 0});
        SceneObject& scenery = At("shelf", {});
        scenery.SetLocalScale(scale);
        scenery.Add<MeshCollider>(shelf.Finish());
        // The boxes follow the boards, so a mirrored shelf has the low board at x = 20. The
        // heights are not scaled in any case: the boards' tops are at 0.5 and 4.5, so the boxes
        // rest at 1.5 and 5.5.
        SceneObject &low = At("low", {-20 * scale.x, 8, 0}), &high = At("high", {20 * scale.x, 8, 0});
        for (SceneObject* box : {&low, &high}) Falling(*box, Shape::Box(Vec3(2)));
        RunSeconds(3);
        EXPECT_NEAR(low.Position().y, 1.5f, 0.2f);
        EXPECT_NEAR(high.Position().y, 5.5f, 0.2f);
    }
}

// A body's hull is the first vertex that reaches farthest in each of 26 directions, each place once: the
// eight corners of a box, and for a shard the same points as asking direction by direction.
TEST_F(PhysicsTest, AHullTakesTheFirstFarthestVertexInEachDirection) {
    const Vec3 size(2, 4, 6);
    CollisionMesh box(Shape::Box(size).Finish());
    std::vector<Vec3> corners = box.OutermostPoints();
    ASSERT_EQ(corners.size(), 8u);
    for (const Vec3& corner : corners) EXPECT_EQ(glm::abs(corner), size / 2.f);

    for (const Shape& shard : Shape::Sphere(3).Fracture(6, kWhite)) {
        const MeshPtr mesh = shard.Finish();
        CollisionMesh geometry(mesh);
        // Kept above zero because the directions are divided by it, and a flat piece would have a
        // half size of 0.
        const Vec3 half = glm::max(geometry.HalfSize(), 1e-3f);
        std::vector<Vec3> expected;
        for (int code = 0; code < 27; ++code) {
            // The three base-3 digits of the code, less one, are the signs along x, y and z: code
            // 5 gives (1, 0, -1). Dividing by the half size fits the direction to the piece's
            // proportions, so a long piece is not judged by its length alone.
            const Vec3 direction = Vec3(code % 3 - 1, code / 3 % 3 - 1, code / 9 - 1) / half;
            const Vertex* best = &mesh->vertices[0];
            // The comparison is strict, so of several vertices equally far the first one stays.
            for (const Vertex& vertex : mesh->vertices)
                if (glm::dot(vertex.position, direction) > glm::dot(best->position, direction))
                    best = &vertex;
            if (std::ranges::find(expected, best->position) == expected.end())
                expected.push_back(best->position);
        }
        // The order of the points must match too, not just the set.
        EXPECT_EQ(geometry.OutermostPoints(), expected);
    }
}

// Colliders of one mesh share what is found of it; a mesh made after the last of them has gone, at whatever
// address, is found afresh.
TEST_F(PhysicsTest, MeshCollidersOfOneMeshShareItsGeometry) {
    MeshPtr ball = Shape::Sphere(1).Finish();
    auto& first = At("first", {}).Add<MeshCollider>(ball);
    auto& second = At("second", {}).Add<MeshCollider>(ball);
    auto& other = At("other", {}).Add<MeshCollider>(Shape::Sphere(1).Finish());
    // Sharing goes by the mesh itself: an equal ball that was built separately has its own
    // geometry.
    EXPECT_EQ(&first.Geometry(), &second.Geometry());
    EXPECT_NE(&first.Geometry(), &other.Geometry());

    first.Object().Destroy();
    second.Object().Destroy();
    // The step lets the destroyed colliders go before the test drops its own hold on the mesh.
    RunSeconds(Time::kPhysicsStep);
    ball.reset();
    // This mesh may get the address that the ball had. Geometry kept from the ball would give a
    // half size of about 1 instead of 2.
    auto& later = At("later", {}).Add<MeshCollider>(Shape::Box(Vec3(4)).Finish());
    EXPECT_EQ(later.Geometry().HalfSize(), Vec3(2));
}

TEST_F(PhysicsTest, TheHullsOfPiecesHeldInPlaceAreMadeBeforeTheyAreThrown) {
    // Pieces of a target: triggers with bodies that nothing has woken yet, one of them scaled.
    std::vector<Ref<Collider>> pieces;
    for (const Shape& shape : Shape::Sphere(3).Fracture(4, kWhite)) {
        SceneObject& piece = At("piece", {0, 20, 0});
        // The first piece is twice as large, since a hull is looked up by its scale and the right
        // one must be ready.
        piece.SetLocalScale(Vec3(pieces.empty() ? 2 : 1));
        Collider& collider = piece.Add<MeshCollider>(shape.Finish());
        collider.isTrigger = true;
        piece.Add<RigidBody>();
        pieces.emplace_back(collider);
    }
    SceneObject& trigger = At("trigger", {});
    trigger.Add<MeshCollider>(Shape::Box(Vec3(2)).Finish()).isTrigger = true;
    // The pieces stand still all this time, so a hull that is found afterwards was made ahead and
    // not because a piece moved.
    RunSeconds(0.5f);
    for (const Ref<Collider>& piece : pieces) {
        EXPECT_TRUE(piece->Geometry().ShapeAt("hull", piece->Object().WorldScale()))
            << "its hull waits for the step in which it is thrown";
    }
    EXPECT_FALSE(trigger.Get<Collider>()->Geometry().ShapeAt("hull", Vec3(1)))
        << "a trigger without a body never tumbles";
}

TEST_F(PhysicsTest, BodiesStandWhileTheGameIsPaused) {
    SceneObject& box = At("box", {});
    Falling(box, Shape::Box(Vec3(2)));
    RunSeconds(1);
    // Half of 98 times one second squared is a fall of 49. Moving step by step gives slightly
    // more, which the tolerance allows.
    EXPECT_NEAR(box.Position().y, -49, 2.5f);
    Time::SetScale(0);
    const Vec3 paused = box.Position();
    RunSeconds(1);
    EXPECT_EQ(box.Position(), paused);
}

}  // namespace
}  // namespace engine
