/*
 * Checks when the atlas draws sprites anew, keeps their textures or lets them go. Each test
 * imitates a paint: Tidy first, then one request per sprite on the screen, and in the scene tests
 * Painted and a frame after that. Results are judged by texture identity: the same pointer means
 * nothing was rebuilt, and an expired weak pointer means the atlas let go.
 */
#include <thread>

#include "engine/core/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Atlas.h"
#include "support/RuntimeTest.h"

namespace engine {
namespace {

class AtlasTest : public RuntimeTest {};

TEST_F(AtlasTest, AScreenThatOverfillsThePageIsNotRasterisedAtEveryPaint) {
    Screen::SetWindowSize({540, 960});
    // Eighty sprites of 160 by 160 need about 2.05 million pixels, while a page of 1024 by 1024
    // has 1.05 million. Each is a sprite object of its own, so equal pictures do not share a
    // place.
    constexpr int kSprites = 80;
    std::vector<SpritePtr> screen;
    screen.reserve(kSprites);
    for (int i = 0; i < kSprites; ++i) {
        screen.push_back(std::make_shared<Sprite>(
            "Square", R"(<svg width="160" height="160"><rect width="160" height="160"/></svg>)"));
    }
    Atlas atlas;
    const auto paint = [&] {
        atlas.Tidy();
        for (const SpritePtr& sprite : screen) atlas.Of(sprite, 1, false);
        return atlas.White().texture;
    };
    // The first paints may still change the page. After them its texture has to stay the same one.
    for (int i = 0; i < 3; ++i) paint();
    const TexturePtr settled = paint();
    EXPECT_EQ(paint(), settled);
}

TEST_F(AtlasTest, WhatOnlyTheLastSceneUsedGoesAfterTheNextScenesFirstPaint) {
    Screen::SetWindowSize({540, 960});
    const auto square = [](int side) {
        return std::make_shared<Sprite>("Square", fmt::format(R"(<svg width="{0}" height="{0}"><rect )"
                                                              R"(width="{0}" height="{0}"/></svg>)",
                                                              side));
    };
    std::vector<SpritePtr> crowd(80);
    std::ranges::generate(crowd, [&] { return square(160); });
    const SpritePtr left = square(400), shared = square(400);
    Atlas atlas;
    const auto paint = [&](const std::vector<SpritePtr>& sprites) {
        atlas.Tidy();
        // The crowd's sprites are 160 wide and ask with false, the two of 400 with true.
        for (const SpritePtr& sprite : sprites) atlas.Of(sprite, 1, sprite->NaturalSize().x > 200);
        atlas.Painted();
        RunFrames(1);
    };

    std::vector<SpritePtr> first = crowd;
    first.insert(first.end(), {left, shared});
    for (int i = 0; i < 3; ++i) paint(first);
    const Size usual = atlas.White().texture->GetSize();
    // Held weakly, so that the test itself does not keep the texture alive. The sprite stays alive
    // in the test's own lists, so an expired texture means that the atlas dropped it.
    const std::weak_ptr<Texture> leftTexture = atlas.Of(left, 1, true).texture;
    const TexturePtr sharedTexture = atlas.Of(shared, 1, true).texture;
    EXPECT_GT(usual.x, 1024) << "one screen overfilled the usual page, which grew";

    Scenes::Register("Next", [](SceneObject&) {});
    Scenes::Load("Next");
    RunFrames(1);
    // Of everything painted before, this first paint of the new scene asks for the shared sprite
    // alone, so only that one may stay.
    paint({shared});
    EXPECT_EQ(atlas.White().texture->GetSize(), Size(1024)) << "a new scene starts at the usual size";
    EXPECT_TRUE(leftTexture.expired());
    EXPECT_EQ(atlas.Of(shared, 1, true).texture, sharedTexture);
}

TEST_F(AtlasTest, ANewScenesFirstDrawingWaitsUntilTheOldScenesHaveGone) {
    Screen::SetWindowSize({540, 960});
    const auto large = [] {
        return std::make_shared<Sprite>("Large", R"(<svg width="400" height="400"><rect width="400" )"
                                                 R"(height="400"/></svg>)");
    };
    const SpritePtr old = large(), shared = large(), fresh = large();
    Atlas atlas;
    std::vector<bool> wasOldGone;
    std::weak_ptr<Texture> oldTexture;
    // Notes, at the moment of the call, whether the old texture is already gone. An order that
    // tells first and releases afterwards would record false.
    atlas.onLetGo = [&] { wasOldGone.push_back(oldTexture.expired()); };
    const auto paint = [&](const std::vector<SpritePtr>& sprites) {
        atlas.Tidy();
        for (const SpritePtr& sprite : sprites) atlas.Of(sprite, 1, false);
        atlas.Painted();
        RunFrames(1);
    };
    paint({old, shared});
    oldTexture = atlas.Of(old, 1, false).texture;
    const TexturePtr sharedTexture = atlas.Of(shared, 1, false).texture;

    Scenes::Register("Next", [](SceneObject&) {});
    Scenes::Load("Next");
    RunFrames(1);
    // One sprite from the old scene and one new: the first keeps its texture, and the second must
    // not be drawn until the old scene's own is released.
    paint({shared, fresh});
    EXPECT_EQ(wasOldGone, std::vector<bool>{true}) << "told once, with the old scene's drawing gone";
    EXPECT_EQ(atlas.Of(shared, 1, false).texture, sharedTexture) << "shown before the new one, so kept";
    paint({shared, fresh});
    EXPECT_EQ(wasOldGone.size(), 1U) << "only a new scene's first paint lets go";
}

TEST_F(AtlasTest, ASpriteRasterisedAheadMatchesOneDrawnWhenAskedFor) {
    const auto sprite = std::make_shared<Sprite>(
        "Disc", R"(<svg width="300" height="200"><circle cx="150" cy="100" r="90" fill="#ff8000"/></svg>)");
    const auto pixelsOf = [&](Atlas& atlas) {
        const TexturePtr texture = atlas.Of(sprite, 1.5f, true).texture;
        return texture->TakePatches().at(0).picture.pixels;
    };
    Atlas direct;
    const auto expected = pixelsOf(direct);
    // At 1.5 times its size the disc covers 450 by 300 pixels. The check keeps two empty pictures
    // from passing as equal below.
    ASSERT_GT(expected.size(), 450u * 300u);

    Atlas ahead;
    while (!ahead.Prepare(sprite, 1.5f, true)) std::this_thread::yield();
    EXPECT_EQ(pixelsOf(ahead), expected);
    // One that is asked for before it is ready is waited for, or drawn at once.
    Atlas hurried;
    // The result is ignored on purpose: the request right after it has to give the same pixels
    // whether or not the work is done.
    hurried.Prepare(sprite, 1.5f, true);
    EXPECT_EQ(pixelsOf(hurried), expected);
}

}  // namespace
}  // namespace engine
