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

}  // namespace
}  // namespace engine
