#include "engine/ui/Sprite.h"
#include "support/RuntimeTest.h"

namespace engine {
namespace {

class SpriteTest : public RuntimeTest {};

// Shapes that straddle the bands' edges, a stroke and a gradient, in a view box of other units than the size.
constexpr std::string_view kDrawing = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="500"
    viewBox="10 20 150 250"><defs><linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%">
    <stop offset="0%" stop-color="#ff7d66"/><stop offset="100%" stop-color="#2a7fe0"/></linearGradient></defs>
    <rect x="12" y="22" width="140" height="240" rx="30" fill="url(#g)"/>
    <circle cx="85" cy="140" r="61.3" fill="none" stroke="#1d2b4a" stroke-width="7.5"/>
    <path d="M20 30 L150 250 L30 200 Z" fill="#58b947" fill-opacity="0.6"/></svg>)svg";

// The rasteriser steps along each edge from where it enters the picture, so an edge that enters a band
// afresh may land a fraction of a pixel apart; nothing may move further.
TEST_F(SpriteTest, ALargeDrawingInBandsIsTheDrawingWhole) {
    const Sprite sprite("Bands", std::string(kDrawing));
    for (const float pixelsPerUnit : {2.f, 3.37f}) {
        std::string error;
        Picture whole = sprite.Rasterize(pixelsPerUnit, error, 1);
        whole.Premultiply();
        for (const int bands : {3, 8}) {
            Picture banded = sprite.Rasterize(pixelsPerUnit, error, bands);
            banded.Premultiply();
            ASSERT_EQ(banded.size, whole.size);
            int differing = 0, far = 0;
            for (std::size_t i = 0; i < whole.pixels.size(); ++i) {
                const glm::ivec4 apart = glm::abs(glm::ivec4(whole.pixels[i]) - glm::ivec4(banded.pixels[i]));
                const int most = std::max({apart.r, apart.g, apart.b, apart.a});
                differing += most > 0;
                far += most > 48;
            }
            const auto pixels = static_cast<int>(whole.pixels.size());
            EXPECT_LT(differing, pixels / 100) << bands << " bands at " << pixelsPerUnit;
            EXPECT_LT(far, pixels / 5000) << bands << " bands at " << pixelsPerUnit;
        }
        EXPECT_EQ(error, "");
    }
}

}  // namespace
}  // namespace engine
