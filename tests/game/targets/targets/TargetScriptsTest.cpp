/*
 * Checks what targets do once they are hit: what they score, which parts they show or shed, when
 * they can be hit again and which clips they play. Make builds each target inside a small set
 * piece with the ancestors and cameras around it, and the driver then steps the running game so
 * that delayed effects can happen. Several scripts behave differently by level, so the level
 * number is set before the target is built. Switching IsCameraChange by hand plays the part of a
 * shot under way.
 */
#include "content/targets/Targets.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "game/screens/level/UIStatusView.h"
#include "game/shooting/ArrowController.h"
#include "game/shooting/Tag.h"
#include "game/targets/targets/AnimationMananger.h"
#include "game/targets/targets/BalloonScript.h"
#include "game/targets/targets/BombScript.h"
#include "game/targets/targets/ChickenScript.h"
#include "game/targets/targets/DuckScript.h"
#include "game/targets/targets/FruitScripts.h"
#include "game/targets/targets/ShatteringTargets.h"
#include "support/PlayTest.h"

namespace playtest {
namespace {

using namespace content::targets;

// Targets in an empty level, hit by calling what their clips call.
class TargetScriptsTest : public PlayTest {
protected:
    // The game is launched once, on level 4. Make later changes only NowLevel, which is enough for
    // the scripts to behave as on another level.
    TargetScriptsTest() { EnterLevel(4, R"({"pieces": []})"); }

    // A target three levels below a set piece with a camera and a wall, past its first frame on that level.
    SceneObject& Make(int level, void (*make)(SceneObject&, const Style&)) {
        Game().NowLevel = level;
        SceneObject& setPiece = SceneObject::Create("SetPiece");
        // The tree stays inactive until it is complete, so that no script starts before its
        // ancestors and its own parts are in place.
        setPiece.SetActive(false);
        setPiece.SetLocalPosition({0, 20, 100});
        setPiece.AddChild("WallParent");
        AddCloseUp(setPiece);
        SceneObject& holder = setPiece.AddChild("Machine").AddChild("Holder");
        AddCloseUp(holder);
        SceneObject& target = holder.AddChild("Target");
        make(target, {});
        setPiece.SetActive(true);
        driver->Step();
        return target;
    }
};

TEST_F(TargetScriptsTest, FruitLeavesAHalfOrIsArmedAgainByLevel) {
    // The levels differ by fruit: on level 25 a watermelon is armed again but an apple is not, and
    // on level 3 an apple leaves a half but a watermelon does not.
    const struct {
        decltype(&MakeApple) make;
        int level;
        bool leavesHalf, isArmedAgain;
    } cases[] = {{MakeApple, 3, true, false},       {MakeApple, 23, false, true},
                 {MakeApple, 25, false, false},     {MakeWatermelon, 96, true, false},
                 {MakeWatermelon, 3, false, false}, {MakeWatermelon, 25, false, true}};
    for (const auto& [make, level, leavesHalf, isArmedAgain] : cases) {
        SCOPED_TRACE(level);
        SceneObject& fruit = Make(level, make);
        auto& script = fruit.Require<FruitScript>();
        const int children = fruit.ChildCount();
        script.PlayParticle();
        // A second call on a spent fruit must do nothing, so just one child is added below.
        script.PlayParticle();
        EXPECT_FALSE(fruit.Child(0).IsActive());
        EXPECT_EQ(fruit.Child(1).IsActive(), leavesHalf);
        EXPECT_EQ(fruit.ChildCount(), children + 1);
        // The two waits straddle 3 seconds: at 2.9 the fruit is still spent, and by 3.1 the added
        // child has gone and the fruit is armed if its level says so.
        driver->Wait(2.9f);
        EXPECT_FALSE(script.IsArmed());
        driver->Wait(0.2f);
        EXPECT_EQ(script.IsArmed(), isArmedAgain);
        EXPECT_EQ(fruit.ChildCount(), children);
    }
}

TEST_F(TargetScriptsTest, ABalloonScoresOnceUntilItIsArmedAgain) {
    auto& balloon = Make(4, MakeBalloon).Require<BalloonScript>();
    balloon.BeHit();
    balloon.BeHit();
    EXPECT_EQ(Game().ThisNowScore, 10);
    // This arms the balloon again. The repeated hit before it scored nothing, so the next one
    // brings the total from 10 to 20.
    balloon.ChangeMaterial();
    balloon.BeHit();
    EXPECT_EQ(Game().ThisNowScore, 20);
}

TEST_F(TargetScriptsTest, TheBombTopplesItsWallOnLevel19AndRemovesItElsewhere) {
    for (const int level : {19, 92}) {
        SceneObject& bomb = Make(level, MakeWallBomb);
        bomb.Require<BombScript>().BeHit();
        driver->Wait(1.6f);
        // From the target the ancestors are Holder, Machine and SetPiece, so the third is the one
        // that holds the wall.
        const SceneObject& wall = bomb.Ancestor(3).Child("WallParent");
        EXPECT_EQ(wall.IsActive(), level == 19);
        // A toppled wall lies at -90 degrees, which reads as 270. Elsewhere the wall is switched
        // off without being turned.
        EXPECT_NEAR(wall.LocalAngles().z, level == 19 ? 270 : 0, 0.01f);
    }
}

TEST_F(TargetScriptsTest, ADishScoresOnceParksItsPiecesAndLeavesItsCarrierAfterTheShot) {
    SceneObject& dish = Make(3, MakeDish);
    // Both references are taken before the hit, because the piece then moves to the arrow pool and
    // the dish later changes its parent. Asking the dish again would give other objects.
    const SceneObject &piece = dish.Child(0), &carrier = dish.Ancestor(1);
    Game().IsCameraChange = true;
    dish.Require<DishScript>().AddGrivacy();
    dish.Require<DishScript>().AddGrivacy();
    EXPECT_EQ(Game().ThisNowScore, 5);
    driver->Wait(0.6f);
    EXPECT_EQ(piece.Parent(), ArrowController::Instance()->ArrowPool);
    EXPECT_EQ(piece.Tag(), Tag::Far);
    EXPECT_EQ(piece.Layer(), LayerNamed(kDebrisLayer));
    // The pieces are parked already, but the dish still hangs on the same carrier. Two seconds
    // later its parent is the set piece itself.
    EXPECT_EQ(&dish.Ancestor(1), &carrier);
    driver->Wait(2);
    EXPECT_EQ(dish.Ancestor(1).Name(), "SetPiece");
}

// Spent pieces lying still cover their own shadows; one that is set going again casts its shadow again.
TEST_F(TargetScriptsTest, ASpentPieceCastsAShadowOnlyWhileItMoves) {
    SceneObject& dish = Make(3, MakeDish);
    SceneObject& piece = dish.Child(0);
    const auto& body = piece.Require<RigidBody>();
    const auto& model = piece.Require<MeshRenderer>();
    dish.Require<DishScript>().AddGrivacy();
    driver->Wait(0.6f);
    ASSERT_EQ(piece.Parent(), ArrowController::Instance()->ArrowPool);
    // The piece must still be moving here, or the shadow check after it would prove nothing about
    // motion.
    ASSERT_FALSE(body.IsResting());
    EXPECT_TRUE(model.castsShadow);
    driver->Wait(6);
    ASSERT_TRUE(body.IsResting());
    EXPECT_FALSE(model.castsShadow);
    // Lifted by 30 the piece has nothing under it, so it falls and its body no longer rests.
    piece.SetPosition(piece.Position() + Vec3(0, 30, 0));
    driver->Wait(0.1f);
    EXPECT_FALSE(body.IsResting());
    EXPECT_TRUE(model.castsShadow);
}

TEST_F(TargetScriptsTest, ADuckIdlesForEverButNotDuringAShotNorOnceDead) {
    SceneObject& duck = Make(13, MakeDuck);
    auto& animation = duck.Require<Animation>();
    std::set<std::string> clips;
    // One look a second for 40 seconds gives each of the three idle clips time to turn up. The set
    // sorts their names, so the order in which they played does not matter.
    for (int second = 0; second < 40; ++second) {
        driver->Wait(1);
        const std::string& clip = animation.Current().clip->Name();
        EXPECT_EQ(animation.Current().speed, clip == "idle1" ? 1 : 0.5f);
        clips.insert(clip);
    }
    EXPECT_THAT(clips, testing::ElementsAre("idle1", "idle2", "idle3"));

    Game().IsCameraChange = true;
    driver->Wait(0.1f);
    EXPECT_FALSE(animation.IsPlaying());
    // The shot has silenced the idle clips, yet a hit during it must still play the death clip.
    duck.Require<DuckScript>().BeHit();
    EXPECT_TRUE(animation.IsPlaying("groundedDeath"));
    Game().IsCameraChange = false;
    // Long enough for the death clip to run out. The shot is over by now, so a duck that was still
    // alive would be idling again.
    driver->Wait(1.5f);
    EXPECT_FALSE(animation.IsPlaying());
}

// A hit clip can run on after the level has been left: with the HUD gone there is nothing to score or show.
TEST_F(TargetScriptsTest, TargetsHitAfterTheHudHasGoneFallQuietly) {
    SceneObject& chicken = Make(66, MakeChicken);
    SceneObject& duck = Make(13, MakeDuck);
    SceneObject& balloon = Make(4, MakeBalloon);
    SceneObject& dish = Make(3, MakeDish);
    const SceneObject& piece = dish.Child(0);
    game::Hud()->Object().Destroy();
    // The step lets the destruction take effect. The targets were made while the HUD still
    // existed, so they lose it in mid-life.
    driver->Step();
    ASSERT_FALSE(game::Hud());
    // The second round hits targets that are already spent, which must be just as quiet.
    for (int hit = 0; hit < 2; ++hit) {
        EXPECT_NO_THROW(chicken.Require<ChickenScript>().BeHit());
        EXPECT_NO_THROW(duck.Require<DuckScript>().BeHit());
        EXPECT_NO_THROW(balloon.Require<BalloonScript>().BeHit());
        EXPECT_NO_THROW(dish.Require<DishScript>().AddGrivacy());
    }
    driver->Wait(1);
    // Without a HUD the visible part of a hit still happens: the chicken is dead, the balloon
    // hidden and the dish's piece parked.
    EXPECT_TRUE(chicken.Require<ChickenScript>().IsDeath);
    EXPECT_FALSE(balloon.Child(0).IsActive());
    EXPECT_EQ(piece.Parent(), ArrowController::Instance()->ArrowPool);
}

TEST_F(TargetScriptsTest, ManagedClipsRepeatAndRewindForAShot) {
    SceneObject& setPiece = SceneObject::Create("SetPiece");
    // With two clips the test can tell which one is played: the one named like its object, not the
    // first one added.
    auto& animation = setPiece.AddChild("Mill").Add<Animation>().Add(Clip("Other", 1)).Add(Clip("Mill", 1));
    setPiece.Add<AnimationMananger>();
    // This runs past the end of a clip of length 1 twice, so a clip that is still playing has
    // repeated.
    driver->Wait(2.5f);
    EXPECT_TRUE(animation.IsPlaying("Mill"));
    Game().IsCameraChange = true;
    driver->Step();
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_EQ(animation.StateOf("Mill").time, 0);
}

}  // namespace
}  // namespace playtest
