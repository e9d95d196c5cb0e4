#pragma once

#include <map>

#include "engine/ui/ScrollView.h"
#include "game/Game.h"

namespace game {

// A long list in a scroll view, of which only three lines exist: items that leave the window are moved and
// refilled for the entries that enter it. An item is named after its entry; a map page also has its nodes
// renumbered. An item's origin is put on the bottom right corner of its cell.
class ScrollList : public Component {
public:
    enum class Arrangement { Horizontal, Vertical };
    enum class HorizontalAlign { Left, Middle, Right };
    enum class VerticalAlign { Top, Middle, Bottom };
    using OnItemRender = std::function<void(int entry, SceneObject& item)>;

    static constexpr int kNodesPerPage = 15;
    static constexpr float kPageHeight = 1920;

    int MaxPerLine() const { return maxPerLine; }
    Ref<SceneObject> Child() const { return item; }
    int ChildCount() const { return childCount; }
    Vec2 ViewPort() const { return viewPort; }

    // These three take effect with the next rebuild.
    void SetArrangement(int value) { arrangement = static_cast<Arrangement>(value); }
    void SetHorizontal(int value) { horizontalAlign = static_cast<HorizontalAlign>(value); }
    void SetVerticle(int value) { verticalAlign = static_cast<VerticalAlign>(value); }
    void SetMaxPerLine(int max);
    void SetItem(Ref<SceneObject> value);
    void SetChildCount(int value);
    void SetViewPort(Vec2 port);
    void AddChild(int index);
    void RemoveChild(int index);

    void BackTop();
    void BackBottom();
    void RefreshViewItem() { UpdateRectItem(scrollLineIndex, true); }
    // Scrolls to the node `whitchOne` (its level mod 15) of the page `index`; on the first levels, to `vec`.
    void SetDetalPos(int index, Vec2 vec, int whitchOne);

    OnItemRender onItemRender;
    Arrangement arrangement = Arrangement::Vertical;
    float rowSpace = 0;
    float columuSpace = 0;
    HorizontalAlign horizontalAlign = HorizontalAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    float marginTop = 0, marginBottom = 0, marginLeft = 0, marginRight = 0;
    // How far the content moves for a page.
    float setBig = kPageHeight;

    void OnCreate() override;

private:
    bool IsHorizontal() const { return arrangement == Arrangement::Horizontal; }
    Vec2 Gap() const { return {columuSpace, rowSpace}; }
    // The size of that many columns and rows of cells.
    Vec2 BlockSize(Vec2 cells) const { return itemSize * cells + Gap() * (cells - 1.f); }
    int LineCount() const { return (childCount + maxPerLine - 1) / maxPerLine; }
    Vec2 FirstCell() const;
    int GetCurLineIndex() const;

    void ReBuild();
    void FitContent();
    void CreateItem(int index);
    void ShowEntry(SceneObject& object, int entry) const;
    void SetWindow(int line);
    void UpdateRectItem(int curLineIndex, bool forced);
    void OnValueChanged();

    Ref<SceneObject> item;
    Ref<ScrollView> scrollView;
    Vec2 viewPort;
    Ref<RectLayout> content;
    Vec2 itemSize;
    Vec2 otherItemSize;
    std::vector<Ref<SceneObject>> items;
    // Places in `items`: by entry of those that are in the window already, and of those free for reuse.
    std::map<int, int> contains;
    std::vector<int> outOfContains;
    int childCount = 0;
    int scrollLineIndex = 0;
    // The lines kept alive.
    int totalCount = 0;
    Vec2 startPos;
    int startIndex = 0;
    int endIndex = 0;
    int maxPerLine = 1;
};

}  // namespace game
