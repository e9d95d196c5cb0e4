/*
 * Shows a long list with a handful of objects. Scrolling changes the content's position,
 * `GetCurLineIndex` turns that into a line, and `UpdateRectItem` moves objects that left the
 * window to the entries that entered it. An object's name holds its entry number and is read back
 * to tell what it shows, so other code must not rename items. Changes to the layout go through
 * `ReBuild`, which does nothing until the scroll view, the content and an item are set.
 */
#include "game/screens/hub/ScrollList.h"

#include "engine/ui/Text.h"
#include "game/foundation/flow/FirstScript.h"
#include "game/foundation/save/SaveData.h"
#include "game/screens/hub/BgItemScript.h"

namespace game {
namespace {

constexpr int kLiveLines = 3;
constexpr int kFirstScrolledLevel = 5;
// Content pulled further than this past its start counts as resting there.
constexpr float kEdgeSlack = 0.1f;
// From a page's top to where the content stands for each node, by its level mod 15.
constexpr std::array<float, ScrollList::kNodesPerPage> kNodeOffsets{
    1080, -480, -230, -230, -230, 90, 90, 90, 330, 635, 635, 635, 855, 1080, 1080};

// Where a block starts that is aligned to the near end (0), the middle (1) or the far end (2) of its room.
float Aligned(int alignment, float block, float room, float nearMargin, float farMargin) {
    if (alignment == 0) return nearMargin;
    return alignment == 1 ? (room - block) / 2 : room - farMargin - block;
}

void NumberNodes(const SceneObject& page, int pageIndex) {
    for (int i = 0; i < std::min(page.ChildCount(), ScrollList::kNodesPerPage); ++i) {
        SceneObject& node = page.Child(i);
        // Levels start at 1: the first node of page 2 is 2 * 15 + 0 + 1 = 31.
        const std::string level = std::to_string(pageIndex * ScrollList::kNodesPerPage + i + 1);
        // A node that keeps its number is skipped whole, so its status is not refreshed here
        // either.
        if (node.Name() == level) continue;
        // The name comes first because `SetStatus` reads the level from it.
        node.SetName(level);
        node.Child(1).Require<Text>().SetText(level);
        node.Require<BgItemScript>().SetStatus();
    }
}

}  // namespace

void ScrollList::OnCreate() {
    scrollView = Object().Require<ScrollView>();
    content = scrollView->content;
    if (!content) return Log::Error("{} Has No Content, Please Check And Retry.", Object().Name());
    viewPort = Object().Require<RectLayout>().GetSize();
    // Anchored at the top left, the content moves to positive y when scrolled down and to negative
    // x when scrolled right.
    content->SetAnchors({0, 1}, {0, 1}).SetPivot({0, 1});
    ReBuild();
}

void ScrollList::SetMaxPerLine(int max) {
    // At least 1, as line numbers are found by dividing by it.
    maxPerLine = std::max(max, 1);
    ReBuild();
}

void ScrollList::SetItem(Ref<SceneObject> value) {
    if (!value) return;
    item = value;
    itemSize = item->Require<RectLayout>().SetPivot({0, 1}).GetSize();
    otherItemSize = {itemSize.x, -itemSize.y};
    ReBuild();
}

void ScrollList::SetViewPort(Vec2 port) {
    if (std::exchange(viewPort, port) != port) ReBuild();
}

// The index is only checked for being negative; the list just grows by one entry at its end.
void ScrollList::AddChild(int index) {
    if (index < 0) return;
    SetWindow(scrollLineIndex);
    SetChildCount(childCount + 1);
}

void ScrollList::RemoveChild(int index) {
    if (index < 0 || index >= childCount) return;
    SetWindow(scrollLineIndex);
    SetChildCount(childCount - 1);
}

void ScrollList::ReBuild() {
    if (!scrollView || !content || !item) return;
    // Only the references go. The objects stay as hidden children, and `CreateItem` takes them up
    // again.
    items.clear();
    for (SceneObject* child : content->Object().Children()) child->SetActive(false);
    startPos = FirstCell();
    // An arrangement outside the two values leaves no live lines, and `SetChildCount` then builds
    // nothing.
    totalCount = IsHorizontal() || arrangement == Arrangement::Vertical ? kLiveLines : 0;
    SetChildCount(childCount);
    BackTop();
    // Cleared first, or each rebuild would add one more handler.
    scrollView->onValueChanged.Clear();
    scrollView->onValueChanged.Add(this, [this] { OnValueChanged(); });
}

Vec2 ScrollList::FirstCell() const {
    const Vec2 line = BlockSize(Vec2(static_cast<float>(maxPerLine)));
    if (IsHorizontal()) {
        return {marginLeft,
                -Aligned(static_cast<int>(verticalAlign), line.y, viewPort.y, marginTop, marginBottom)};
    }
    return {Aligned(static_cast<int>(horizontalAlign), line.x, viewPort.x, marginLeft, marginRight),
            -marginTop};
}

void ScrollList::SetChildCount(int value) {
    childCount = std::max(value, 0);
    if (totalCount < 1) return;
    // Objects are created up to the window's size only: 100 entries at one per line need 3.
    // Surplus ones after a shrink are hidden, not destroyed.
    for (int i = std::ssize(items); i < std::min(childCount, maxPerLine * totalCount); ++i) CreateItem(i);
    FitContent();
    UpdateRectItem(GetCurLineIndex(), true);
}

void ScrollList::FitContent() {
    const Vec2 whole = BlockSize(Vec2(static_cast<float>(LineCount()))) +
                       Vec2(marginLeft + marginRight, marginTop + marginBottom);
    const Vec2 size = IsHorizontal() ? Vec2(whole.x, viewPort.y) : Vec2(viewPort.x, whole.y);
    const Vec2 travel = size - viewPort;
    Vec2 position = content->AnchoredPosition();
    // Pulls the position back inside the new range when the content has shrunk. Ten pages of 1920
    // in a port of 1920 allow a y of at most 17280.
    if (travel.x > 0) position.x = std::max(position.x, -travel.x);
    if (travel.y > 0) position.y = std::min(position.y, travel.y);
    content->SetSize(size).SetAnchoredPosition(position);
}

void ScrollList::CreateItem(int index) {
    SceneObject& parent = content->Object();
    SceneObject& object = parent.ChildCount() > index ? parent.Child(index) : Instantiate(item, parent);
    object.SetUniformScale(1);
    ShowEntry(object, index);
    items.emplace_back(object);
}

void ScrollList::ShowEntry(SceneObject& object, int entry) const {
    const int line = entry / maxPerLine, place = entry % maxPerLine;
    const Vec2 cell = IsHorizontal() ? Vec2(line, -place) : Vec2(place, -line);
    object.SetActive(true);
    object.SetLocalPosition({startPos + cell * (itemSize + Gap()) + otherItemSize, 0});
    object.SetName(std::to_string(entry));
    NumberNodes(object, entry);
}

int ScrollList::GetCurLineIndex() const {
    const Vec2 pitch = itemSize + Gap(), position = content->AnchoredPosition();
    if (IsHorizontal())
        return static_cast<int>(std::abs(position.x < kEdgeSlack ? position.x : kEdgeSlack - marginLeft) /
                                pitch.x);
    return static_cast<int>(std::abs(position.y > -kEdgeSlack ? position.y : -kEdgeSlack - marginTop) /
                            pitch.y);
}

void ScrollList::SetWindow(int line) {
    startIndex = maxPerLine * line;
    // One past the last entry, cut at the list's end, so the window can be short or empty.
    endIndex = std::min((line + totalCount) * maxPerLine, childCount);
}

void ScrollList::UpdateRectItem(int curLineIndex, bool forced) {
    if (curLineIndex < 0) return;
    SetWindow(curLineIndex);
    contains.clear();
    outOfContains.clear();
    for (int i = 0; i < std::ssize(items); ++i) {
        const int entry = GameHelp::CutInt(items[i]->Name());
        // If two objects carry the same entry number, the first keeps it and the other becomes
        // free.
        const bool stays = entry >= startIndex && entry < endIndex && contains.emplace(entry, i).second;
        items[i]->SetActive(stays);
        if (!stays) outOfContains.push_back(i);
    }

    auto nextFree = outOfContains.begin();
    for (int entry = startIndex; entry < endIndex; ++entry) {
        const bool isNew = !contains.contains(entry);
        // The free objects suffice, because the window never holds more entries than
        // `SetChildCount` created objects for. When it moves from entries 1-3 to 2-4, the object
        // of 1 becomes 4.
        SceneObject& object = *items[isNew ? *nextFree++ : contains[entry]];
        if (isNew) ShowEntry(object, entry);
        if (onItemRender && (isNew || forced)) onItemRender(entry, object);
    }
    scrollLineIndex = curLineIndex;
}

void ScrollList::OnValueChanged() {
    if (const int line = GetCurLineIndex(); line != scrollLineIndex) UpdateRectItem(line, false);
}

void ScrollList::BackTop() {
    content->Object().SetLocalPosition({});
    UpdateRectItem(0, true);
}

void ScrollList::BackBottom() {
    const Vec2 travel = content->GetSize() - viewPort;
    content->Object().SetLocalPosition(IsHorizontal() ? Vec3(-travel.x, 0, 0) : Vec3(0, travel.y, 0));
    // Ten lines give 8 as the first live line. A single line gives -1, which `UpdateRectItem`
    // ignores.
    UpdateRectItem(LineCount() + 1 - totalCount, true);
}

void ScrollList::SetDetalPos(int index, Vec2 vec, int whitchOne) {
    UpdateRectItem(index, true);
    const float offset = whitchOne >= 0 && whitchOne < kNodesPerPage ? kNodeOffsets[whitchOne] : 0;
    // Level 20 is node 5 of page 1: 1920 * 1 + 90 = 2010.
    const Vec2 position = Record().NowLevel < kFirstScrolledLevel ? vec : Vec2(0, setBig * index + offset);
    content->Object().SetLocalPosition({position, 0});
    // The offset may have moved the content into another line than `index`, so the window is
    // matched to the real position.
    OnValueChanged();
}

}  // namespace game
