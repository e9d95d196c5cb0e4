#pragma once

#include "engine/ui/Controls.h"
#include "game/foundation/core/DateTime.h"
#include "game/foundation/data/Records.h"
#include "game/foundation/ui/UIBase.h"

namespace game {

// One row of the weekly cup.
class ItemScript : public Component {
public:
    // `a` is 1 for the player's own row.
    void SetInfo(std::string_view avatar, int rank, std::string_view name, int grade, int a) const;

    // The mark of the top three, the face, and the player's marker.
    Ref<Image> RankIcon, Avatar, NameIcon;
    Ref<Text> Rank, Name, Grade;
};

// The weekly cup: the player among the ranked NPCs, the time left, and the prize once it is up.
class UIRankingView : public UIBase {
public:
    // Shows the end page or runs the countdown, by the cup's age.
    void StartFresh();
    // The end page.
    void init();
    // Pays the prize and starts a new cup.
    void GetCoins();

    // The rows down to the player's, and those after it, from the NPC at index `z` on.
    void InitLoadRank();
    void ContinueLoad(int z);
    static void SetInfo(SceneObject& go, std::string_view avatar, int rank, std::string_view name, int score,
                        int a);

    void Back() const { OnClickBack(); }
    void CloseFunc() const { OnClickClose(); }
    void MyRank() const { OnClickMyRank(); }
    void All() const { OnClickAll(); }

    Ref<Button> btn_Back, btn_Close, btn_MyRank, btn_All, btn_GetCoins;
    // The countdown and the prize.
    Ref<Text> text_ShowTime, text_Num;
    // The rows' parent, and their template, which is its first child.
    Ref<SceneObject> Content, Item;
    Ref<SceneObject> OverPage;

    OrderCallback OnClickBack, OnClickClose, OnClickMyRank, OnClickAll;

    void OnEnable() override;
    void OnFirstFrame() override;

private:
    // Reads the clock.
    bool IsOver();
    Routine FreshTime();
    void ShowTimeLeft();
    void RebuildRows();
    void AddRow(const RankPerson& person, int rank, bool isPlayer);

    std::span<const RankPerson> rankPeople;
    // The cup's start, the present, and the seconds between them.
    DateTime LastTimeSpan, NowTimeSpan;
    double totalTime = 0;
    int coins = 0;
    std::string showDay, showHour, showMinute;
};

class RankingViewHandler : public ViewHandler<UIRankingView> {
public:
    explicit RankingViewHandler(UIBase& view);

private:
    static void Back();
    static void Close();
    // There is only the one list.
    static void MyRank() {}
    static void All() {}
};

}  // namespace game
