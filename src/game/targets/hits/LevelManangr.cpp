/*
 * Connects hits to reactions and props to their actions, and picks aiming spots for the NPC.
 * Reactions are looked up by target name, prop actions by object handle; both tables are emptied
 * on enabling, so registrations have to follow that. Spot choice depends on the current PvP score
 * difference.
 */
#include "game/targets/hits/LevelManangr.h"

#include "game/foundation/flow/GameManager.h"
#include "game/pvp/PvpMananger.h"
#include "game/targets/hits/StateBasic.h"

namespace game {
namespace {

// From this lead of the player's on, the NPC picks its spot.
constexpr int kWorryingLead = 10;
constexpr int kHighSpot = 9;
constexpr float kResolve = 0.8f;

float BonusFor(int lead) {
    if (lead >= 16) return 0.5f;
    if (lead >= 13) return 0.3f;
    if (lead >= 11) return 0.2f;
    return lead >= 6 ? 0.11f : 0;
}

bool DaresHighMark(int lead) {
    const int streakBonus = SaveData::SaveVictoryData() / 5;
    const int levelBonus = Game().NowLevel / 10;
    // With no streak or level bonus, a lead of 11 adds 0.2, so the draw must reach 0.6 of 0.8,
    // about one chance in four. The other two are whole numbers: level 10 adds 1, which is already
    // above kResolve.
    return Random::Float(0, kResolve) + (BonusFor(lead) + streakBonus + levelBonus) >= kResolve;
}

}  // namespace

LevelManangr& LevelManangr::_instance() {
    return OnDemand(instance, "M_LevelManangr");
}

void LevelManangr::OnEnable() {
    EventList.clear();
    EventLiter.clear();
}

void LevelManangr::AddEvent(const std::string& name, StateBasic& stateBasic) {
    EventList.try_emplace(name, stateBasic);
}

Ref<StateBasic> LevelManangr::ReactionNamed(const std::string& name) const {
    const auto found = EventList.find(name);
    return found == EventList.end() ? nullptr : found->second;
}

void LevelManangr::OpenEvent(const Data& data) const {
    if (const Ref<StateBasic> reaction = ReactionNamed(data.name)) {
        reaction->StartOperation(data);
    } else {
        // An unknown name is only logged, and an NPC's PvP shot still plays the tween below.
        Log::Error("事件未注册 Name={}", data.name);
    }
    if (data.ArrowType == ArrowType::Npc && Game().GamePattern == GamePattern::Pvp)
        TweenMananger::PlayTween();
}

void LevelManangr::AddAniamtionEvent(SceneObject& obj, std::function<void()> action) {
    if (!EventLiter.emplace(obj.GetHandle(), std::move(action)).second)
        throw Fault("\"{}\" has an action already", obj.Path());
}

void LevelManangr::PlayAniEvent(const SceneObject& gameObject) const {
    const auto found = EventLiter.find(gameObject.GetHandle());
    if (found == EventLiter.end())
        return Log::Error("动画事件未注册 ，请检查+ {} 关卡= {}", gameObject.Name(), Game().NowLevel);
    found->second();
}

void LevelManangr::AddShotDot(const ScoreGameObj& scoreGameObj) {
    // Duplicates match in both score and object, so one object may be listed with different
    // scores.
    if (std::ranges::count(ScoreList, scoreGameObj) == 0) ScoreList.push_back(scoreGameObj);
}

Ref<SceneObject> LevelManangr::GetShotDot(int Score, ScoreType scoreType) const {
    if (ScoreList.empty()) return {};
    const PvpMananger& match = PvpMananger::Get();
    const int lead = match.PlyerPvpShotScore - match.NpcShotScore;
    const auto qualifies = [&](const ScoreGameObj& spot) {
        // With a lead of 10 and a wanted Score of 12, only a spot worth 11 fits.
        if (scoreType == ScoreType::LowGrade) return spot.Score < Score && spot.Score > lead;
        // The dare is drawn anew for each spot that is good enough, so a refusal passes on to the
        // next one.
        return (spot.Score >= Score || spot.Score >= kHighSpot) && DaresHighMark(lead);
    };
    // Below the worrying lead nothing is searched, and the end iterator leads to the random pick.
    const auto chosen = lead >= kWorryingLead ? std::ranges::find_if(ScoreList, qualifies) : ScoreList.end();
    return chosen != ScoreList.end() ? chosen->Tran : ScoreList[Random::Int(0, std::ssize(ScoreList))].Tran;
}

}  // namespace game
