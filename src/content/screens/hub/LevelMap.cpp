#include "content/screens/hub/Hub.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Brush.h"
#include "game/foundation/core/Numbers.h"
#include "game/screens/hub/BgItemScript.h"
#include "game/screens/hub/ScrollList.h"
#include "game/screens/hub/UISelectView.h"

namespace content::hub {
namespace {

using namespace ui;

const Vec2 kPageSize{1080, ScrollList::kPageHeight};
// The pages take these drawings in turn. Each begins and ends in mid-river, so any two join.
constexpr std::array kLands{"Meadow", "Autumn", "Desert", "Blossom", "Snow", "Shore"};
// A node, and where its medal hangs from its middle. The medal hangs below, but aside where the marker
// bobbing over a later node would cover it there: then on the side away from the node before, so that it
// never sits between two nodes. Never out towards the round buttons at either side of the hub, which the
// map scrolls under.
struct Spot {
    Vec2 node;
    Vec2 medal{0, -66};
};

// Where the nodes lie on the road, in the drawings' own coordinates: from the top left, y down.
const std::array<Spot, ScrollList::kNodesPerPage> kSpots{{{{250, 240}, {-8, -66}},
                                                          {{350, 470}},
                                                          {{570, 500}, {0, 70}},
                                                          {{785, 520}, {90, 8}},
                                                          {{770, 770}},
                                                          {{555, 780}},
                                                          {{340, 800}, {-88, 42}},
                                                          {{245, 1010}, {-6, -66}},
                                                          {{350, 1220}},
                                                          {{570, 1240}},
                                                          {{780, 1260}, {88, 42}},
                                                          {{845, 1470}, {26, -66}},
                                                          {{750, 1680}},
                                                          {{540, 1660}},
                                                          {{330, 1700}}}};

// Paints the land of the page that its object is named after. The list puts a page's origin on the bottom
// right corner of its cell, so the drawing lies up and to the left of it.
class Landscape : public Graphic {
protected:
    void Paint(const Brush& brush) const override {
        const Rect area{{-kPageSize.x, 0}, {0, kPageSize.y}};
        // A page that has just joined the list, out of sight, is left until its drawing is ready.
        if (!brush.Shows(area) && !brush.atlas->Prepare(Land(), brush.pixelsPerUnit, true)) return;
        const Atlas::Region& region = brush.atlas->Of(Land(), brush.pixelsPerUnit, true);
        // The outermost pixels may be partly clear, which would show as a line between two pages.
        const Vec2 rim = 2.f / kPageSize;
        brush.Fill(area, region.texture, {region.uv.At(rim), region.uv.At(1.f - rim)}, kWhite);
    }

private:
    SpritePtr Land() const {
        const int page = ParseInt(Object().Name()).value_or(0);
        return Sprite::Load(fmt::format("Ui/Map/{}", kLands[page % kLands.size()]));
    }
};

void AddNode(SceneObject& page, const Spot& spot) {
    const Place place = TopLeft(spot.node.x - kPageSize.x, kPageSize.y - spot.node.y, 150);
    SceneObject& node = MakeButton(AddImage(page, "Node", place, "Ui/Map/NodeUnlock")).Object();
    AddImage(node, "Medal", At(spot.medal.x, spot.medal.y, 84), "Ui/Icon/MedalGold");
    AddLabel(node, "Number", At(0, 8, 96, 60), "", Outlined(56));
    AddIcon(node, "Lock", At(0, -54, 58));

    auto& script = node.Add<BgItemScript>();
    script.CompleteSprite = Sprite::Load("Ui/Map/NodeComplete");
    script.UnlockTarget = Sprite::Load("Ui/Map/NodeUnlock");
    script.NowTarget = Sprite::Load("Ui/Map/NodeCurrent");
    script.GoldSprite = Sprite::Load("Ui/Icon/MedalGold");
    script.SliverSprite = Sprite::Load("Ui/Icon/MedalSilver");
    script.CopperSprite = Sprite::Load("Ui/Icon/MedalCopper");
}

SceneObject& AddMarker(SceneObject& parent) {
    Image& pin = AddImage(parent, "AvatarBg", At(0, 0, 130, 160), "Ui/Map/Pin");
    // A tap on the marker is a tap on its node.
    pin.takesTouches = true;
    pin.Layout().SetPivot({0.5f, 0.27f});
    SceneObject& marker = pin.Object();
    AddImage(marker, "Portrait", Top(0, -65, 100), "UiIcon/None");
    marker.AddChild("过关闪光1")
        .Add<ParticleSystem>(ParticleSystem::Settings{.burst = 22,
                                                      .life = {0.4f, 0.6f},
                                                      .speed = {250, 520},
                                                      .size = {36, 70},
                                                      .otherColor = kYellow,
                                                      .drag = 3,
                                                      .look = Billboards::Look::Star});
    marker.SetActive(false);
    return marker;
}

}  // namespace

void BuildMapPage(SceneObject& root) {
    Put(root, TopLeft(0, 0, kPageSize.x, kPageSize.y));
    root.Add<Landscape>();
    for (const Spot& spot : kSpots) AddNode(root, spot);
}

void AddLevelMap(SceneObject& parent, UISelectView& view) {
    // The map starts under the top bar's shadow.
    SceneObject& content = AddScrollView(parent, "Map", Fill(0, kTopBarHeight - 12, 0, kTabBarHeight));
    // The list takes the content's local position to be how far it has scrolled.
    content.Parent()->Require<RectLayout>().SetPivot({0, 1});
    view.BgScrollView = content.Ancestor(2).Add<ScrollList>().Object();
    view.AvatarBg = AddMarker(*view.BgScrollView);
}

}  // namespace content::hub
