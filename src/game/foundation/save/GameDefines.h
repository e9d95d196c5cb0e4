/*
 * Gathers the values that the game shares: resource paths, message keys, on-screen texts, PvP
 * times and limits. They are `inline`, so all source files that include the header share one
 * definition of each. `COMMON_TIME_TIME` is a variable among the constants, and
 * `GameManager::TakeLevelRules` fills it from the level's row. The save paths are functions
 * because they start from a folder that is asked for at run time.
 */
#pragma once

#include <string>

#include "game/Game.h"

// The fixed paths, keys, texts and times of the game.
namespace game::GameDefines {

// Paths of templates, sprites and clips
inline constexpr char PREFAB_DIRECTORY_UI[] = "Prefabs/UI/UI_";
// The slash at the end is part of the prefix, so a name can follow directly: `effects/` and `Hit`
// make `effects/Hit`.
inline constexpr char PREFAB_DIRECTORY_EFFECT[] = "effects/";
inline constexpr char PREFAB_DIRECTORY_LEVEL[] = "Prefabs/Level/";
inline constexpr char PREFAB_DIRECTORY_ARROW[] = "Prefabs/Arrow/";
inline constexpr char PREFAV_DIRECTORY_SETUI[] = "SetUI/";
inline constexpr char AVATAR_DIRECTORY[] = "UiIcon/";
inline constexpr char AUDIO_DIRECTORY[] = "Audio/";
inline constexpr char PREFAB_DIRECTORY_SOUND[] = "Prefabs/Sound/";
inline constexpr char PREFAB_DIRECTORY_ITEM[] = "Prefabs/Item/";
inline constexpr char PREFAB_DIRECTORY_MODEL[] = "Prefabs/Model/";
inline constexpr char PREFAB_DIRECTORY_PARTICLE[] = "Prefabs/Particle/";
inline constexpr char PREFAB_DIRECTORY_MATERIAL[] = "Prefabs/Material/";
// A name without a slash, unlike the folders above.
inline constexpr char PREFAB_WEAPON_UI[] = "WeaponPrefab";
inline constexpr char UI_SET_CLOSEMUSICBMG[] = "SetUI/sound off";
inline constexpr char UI_SET_OPENMUSICBMG[] = "SetUI/sound on";
// Holds the same text as `UI_SET_OPENMUSICBMG`, so a renamed sprite has to be changed in both.
inline constexpr char UI_SET_VALUMEMAX[] = "SetUI/sound on";

// Keys of the message bus and of the preference store
inline constexpr char SliderEventKey[] = "TimeSlider";
// Both sides of a message meet by the text and not by the constant's name, so two keys with equal
// texts would be taken for one. In the preference store, a changed text no longer finds the value
// saved under the old one.
inline constexpr char DoubleHitCopuntShow[] = "DoubleHitCopuntShow";
inline constexpr char StopDoubleHit[] = "StopDoubleHit";
inline constexpr char UI_MAINPANREL_BUTTONICONCUT[] = "MAINBUTTON";
inline constexpr char PvpResetPaenlLoad[] = "PvpResetPaenlLoad";
inline constexpr char PvpVictoryCount[] = "PvpVictoryCount";

// The shop and the talents
inline constexpr char WEAPON_TheBowSpeed_UI[] = "Draw Speed";
inline constexpr char WEAPON_ArrowSpeed_UI[] = "Arrow Speed";
inline constexpr char WEAPON_ResistWindPower_UI[] = "Resist Wind Power";
inline constexpr char WEAPON_USEWEPAON_UI[] = "EQUIPPED";
inline constexpr char WEAPON_EQUIP_UI[] = "EQUIP";
inline constexpr char WEAPON_BUY_UI[] = "BUY";
inline constexpr char WEAPON_BuyHint_UI[] = "PURCHASE SUCCESS";
inline constexpr char WEAPON_BuyGRLDFailure_UI[] = "GOLD INADEQUATE";
inline constexpr char WEAPON_BuyDIAMONDFailure_UI[] = "DIAMOND INADEQUATE";
inline constexpr char WEAPON_EQUITSUCCESS_UI[] = "EQUIP SUCCESS";
inline constexpr char WEAPON_HASBEENEQUIPPED_UI[] = "HAS BEEN EQUIPPED";
inline constexpr char WEAPON_DIMADONDNOTOPENHINT_UI[] = "TEMPORARY NOT OPEN";
inline constexpr char TemporaryNotOpen[] = "TEMPORARY NOT OPEN";
inline constexpr char Purchased[] = "PURCHASED";
inline constexpr char UPGRADE_SUCCESS[] = "LEVEL UP";
inline constexpr char UPGRADE_NOTENOUGH[] = "POINT NOT ENOUGH";
inline constexpr char UPGRADE_LEVELMAX[] = "HAVE THE HIGHEST LEVEL";

// Hints and other texts
inline constexpr char WINDHINT_UI1[] = "The farther the distance, the greater the wind effect";
// `GameManager::DataInfo` lists the six hints by name, so a new one is drawn only after it is
// added there too.
inline constexpr char WINDHINT_UI2[] = "Excellent bows can reduce wind impact";
inline constexpr char WINDHINT_UI3[] = "Pvp mode bursts three times, the wind effect is reduced by half";
inline constexpr char WINDHINT_UI4[] = "Wind icon pointing, representing the direction of wind deflection";
inline constexpr char WINDHINT_UI5[] = "Get more gold coins by completing daily tasks";
inline constexpr char WINDHINT_UI6[] = "So hard?You can acquire equipment!";
inline constexpr char COMMON_1[] = "Achieve the target score with 5 arrows.";
// `{0}` marks the place of the number: 30 gives "within 30 seconds".
inline constexpr char COMMON_2[] = "Achieve the target score within {0} seconds.";
inline constexpr char PUSH_DATA[] = "New challenges await you ";
inline constexpr char NewTask[] = "MISSION";
inline constexpr char DailyTask[] = "DAILY TASK";
inline constexpr char ResetChallenge[] = "I want to play again";
inline constexpr char NpcLeft[] = "have already left";
inline constexpr char PvpClosePanelHint[] = "Slide To Shut Down";
inline constexpr char PvpCloseLevelPanelHint[] = "Return to previous menu";

// PvP, in seconds: the duel, the longest wait of its opponent, and the combo timer
inline constexpr float PvpTime = 50;
inline constexpr float RobotPvpTime = 6;
inline constexpr float doubleHitTime = 20;
inline constexpr int DoubleMaxCount = 6;

// The start-up pads the medal list to one more than this, 361 entries. A higher count lengthens
// the list of an existing record with zeros, and a lower one cuts nothing off.
inline constexpr int kLevelCount = 360;
inline constexpr int kHighestTalent = 10;

// The time limit of the level being started, in seconds.
inline float COMMON_TIME_TIME = 0;

// Ends without a slash, so a name added to it brings its own, as in `SAVEDATA_FILENAME`.
std::string SAVEDATA_DIRECTORY();
std::string SAVEDATA_FILENAME();

}  // namespace game::GameDefines
