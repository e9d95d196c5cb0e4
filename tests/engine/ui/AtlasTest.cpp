#include <thread>

#include "engine/core/Screen.h"
#include "engine/ui/Atlas.h"
#include "support/RuntimeTest.h"

namespace engine {
namespace {

class AtlasTest : public RuntimeTest {};

TEST_F(AtlasTest, AScreenThatOverfillsThePageIsNotRasterisedAtEveryPaint) {
    Screen::SetWindowSize({540, 960});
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
    for (int i = 0; i < 3; ++i) paint();
    const TexturePtr settled = paint();
    EXPECT_EQ(paint(), settled);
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
    ASSERT_GT(expected.size(), 450u * 300u);

    Atlas ahead;
    while (!ahead.Prepare(sprite, 1.5f, true)) std::this_thread::yield();
    EXPECT_EQ(pixelsOf(ahead), expected);
    // One that is asked for before it is ready is waited for, or drawn at once.
    Atlas hurried;
    hurried.Prepare(sprite, 1.5f, true);
    EXPECT_EQ(pixelsOf(hurried), expected);
}

}  // namespace
}  // namespace engine
