/*
 * Builds the sliding mission panel as a template and stores its parts in a UIMissionView.
 * BuildMissionView lays out the panel, a grid for the rows and one hidden sample row kept outside
 * that grid. Two small components then keep the looks in step each frame by reading the scene
 * itself: RowLook reads its row's slider, and EmptyListNote counts the grid's children. RowLook
 * finds its parts by name, so the names given in AddRow have to match those it looks up.
 */
#include "content/screens/missions/Missions.h"

#include "content/ui/View.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Layouts.h"
#include "game/screens/missions/UIMissionView.h"

namespace content {
namespace {

using namespace ui;

constexpr Vec2 kPanelSize{940, 1500};
constexpr Vec2 kRowSize{836, 250};
constexpr Vec2 kRowSpacing{14, 14};
// Five rows of 250 with four gaps of 14 take 1306 of the panel's height of 1500. With 106 kept
// free at the top, 88 remain below.
constexpr int kRowsShown = 5;

Font CountFont() {
    Font font = Outlined(46);
    font.style.outline = 0.14f;
    return font;
}

// A finished mission stands out in amber.
class RowLook : public Component {
public:
    void OnEnable() override { OnFrame(); }

    // The slider alone decides: at 1 or above the row counts as finished, at 0.99 it does not.
    // Nothing has to tell the row that its progress changed.
    void OnFrame() override {
        const bool isFinished = Object().Child("Slider").Require<Slider>().Value() >= 1;
        Object().Require<Image>().sprite = Sprite::Load(isFinished ? "Ui/CardAmber" : "Ui/Card");
        Object().Child("ClickButton").Require<Image>().sprite =
            ButtonFace(isFinished ? Hue::Green : Hue::Blue);
    }
};

SceneObject& AddRow(SceneObject& parent) {
    SceneObject& row = AddImage(parent, "Row", At(0, 0, kRowSize.x, kRowSize.y), "Ui/Card").Object();
    AddIcon(row, "Coins", Left(96, 36, 124));
    AddLabel(row, "Num", Left(96, -56, 160, 56), "", Outlined(48, kYellow));
    AddLabel(row, "TitleText", Left(400, 48, 410, 116), "", Ink(48).Left().Wrapped());
    // The count sits on the bar, so it is large and heavily outlined to read on the green fill as on the
    // dark.
    AddBar(row, "Slider", Left(396, -54, 410, 66));
    // The two counts are aligned toward the slash, which shares the bar's x of 396; 306 and 486
    // lie 90 to either side of it.
    AddLabel(row, "NowText", Left(306, -52, 150, 60), "", CountFont().Right());
    AddLabel(row, "Slash", Left(396, -52, 34, 60), "/", CountFont());
    AddLabel(row, "TargetText", Left(486, -52, 150, 60), "", CountFont().Left());
    AddButton(row, "ClickButton", Right(-118, 2, 190, 130), "");
    // Comes after the slider and the button, since RowLook looks both up as soon as it is enabled.
    row.Add<RowLook>();
    row.SetActive(false);
    return row;
}

// Shows its object's children only while the list is empty.
class EmptyListNote : public Component {
public:
    Ref<SceneObject> list;

    void OnFrame() override {
        // The children are switched and not this object, so the component stays active and can
        // bring them back.
        for (SceneObject* child : Object().Children()) child->SetActive(list->ChildCount() == 0);
    }
};

void AddAllDoneNote(SceneObject& panel, SceneObject& list) {
    SceneObject& note = AddGroup(panel, "AllDone");
    note.Add<EmptyListNote>().list = list;
    // The insets leave 940 - 2 * 52 = 836 by 1500 - 106 - 88 = 1306, the size of the five rows
    // with their gaps.
    AddImage(note, "Card", Fill(52, 106, 52, 88), "Ui/CardAmber").Object().SetActive(false);
    AddIcon(note, "Crown", At(0, 120, 320)).Object().SetActive(false);
    AddLabel(note, "Text", At(0, -120, 760, 80), "Every mission is complete!", Ink(60))
        .Object()
        .SetActive(false);
}

void BuildMissionView(SceneObject& root) {
    auto& view = MakeView<UIMissionView, MissionViewHandler>(root);
    view.btn_Back = MakeButton(AddDimmer(root, 0));
    view.btn_Back->sinkDepth = 0;
    view.btn_Back->onClick.Bind(view, &UIMissionView::CloseFunc);

    view.AllBg = AddGroup(root, "Slide", At(UIMissionView::kClosedX, 0, 1080, kPanelSize.y));
    view.AllBg->Add<MissionPanelDrag>().view = view;
    Image& face = AddImage(*view.AllBg, "Panel", Right(-kPanelSize.x / 2 - 24, 0, kPanelSize.x, kPanelSize.y),
                           "Ui/Panel");
    // Touches on the bare panel stop here instead of reaching the button behind it, which closes
    // the view.
    face.takesTouches = true;
    SceneObject& panel = face.Object();
    view.Text = AddRibbon(panel, Top(0, -22, 680, 150), "", Hue::Green);
    view.btn_Close = AddIconButton(panel, "Close", TopRight(-44, -34, 112), "Close", Hue::Red);

    AddEmptySlots(panel, Fill(0, 106, 0, 0), 1, kRowsShown, kRowSize, kRowSpacing);
    // With its pivot on the top edge the list grows downward from 106 below the panel's top, where
    // the empty slots begin too.
    RectLayout& list = Put(panel.AddChild("Rows"), Top(0, -106, kRowSize.x)).SetPivot({0.5f, 1});
    view.Content = list.Object().Add<GridLayout>(1, kRowSize, kRowSpacing).Object();
    // Kept beside the grid and not in it: as a child of the list it would count as a mission, and
    // the note for an empty list would never show.
    view.Item = AddRow(panel);
    AddAllDoneNote(panel, *view.Content);
    view.ItenmResetButton = AddIconButton(panel, "Reset", TopLeft(44, -34, 112), "Retry").Object();
    view.ItenmResetButton->SetActive(false);
}

}  // namespace

void RegisterMissions() {
    Resources::RegisterTemplate("Prefabs/UI/UI_MissionView", BuildMissionView);
}

}  // namespace content
