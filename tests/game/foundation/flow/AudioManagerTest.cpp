/*
 * Plays sounds through the one AudioManager and looks at the sources below its object, or at the
 * rendered output where silence matters. Sources that have finished stay as children but drop out
 * of the list of sounding ones, which is how reuse is told from growth. Clip lifetimes are watched
 * through weak pointers, which do not keep a clip alive themselves.
 */
#include "content/boot/Managers.h"
#include "engine/audio/AudioOutput.h"
#include "engine/platform/DataFolder.h"
#include "game/foundation/flow/AudioManager.h"
#include "game/foundation/flow/GameManager.h"
#include "support/RuntimeTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AudioManagerTest : public RuntimeTest {
protected:
    AudioManagerTest() {
        DataFolder::Open(folder.Path());
        content::RegisterSoundSources();
    }

    // The clip and the pitch of each source that is in use.
    std::vector<std::string> Sounding() const {
        std::vector<std::string> sounds;
        for (const auto& source : Audio().Object().GetAllInSubtree<AudioSource>())
            sounds.push_back(fmt::format("{} {}", source->clip->name, source->pitch));
        return sounds;
    }

    static AudioManager& Audio() { return AudioManager::Instance(); }

    TemporaryFolder folder;
};

TEST_F(AudioManagerTest, EveryMemberHasAClip) {
    for (int member = 0; member < kAudioTypeCount; ++member)
        EXPECT_TRUE(Audio().SetDic(static_cast<AudioType>(member))) << member;
}

TEST_F(AudioManagerTest, MusicIsLetGoOnceNothingHoldsItWhileEffectsStayLoaded) {
    // The returned pointer dies with the statement, so a clip that outlives it must be held
    // elsewhere. The music is not, the click is.
    const std::weak_ptr<const AudioClip> music = Audio().SetDic(AudioType::MainBgm);
    const std::weak_ptr<const AudioClip> click = Audio().SetDic(AudioType::Click);
    EXPECT_TRUE(music.expired());
    EXPECT_FALSE(click.expired());

    const AudioClipPtr playing = Audio().SetDic(AudioType::MainBgm);
    ASSERT_TRUE(playing);
    // While `playing` holds the music, asking again yields the same clip and not a second copy.
    EXPECT_EQ(Audio().SetDic(AudioType::MainBgm), playing);
}

TEST_F(AudioManagerTest, EffectsTakeASourceEachAndHandItBackAndOnlyTheDrawIsPitched) {
    for (int round = 0; round < 2; ++round) {
        Game().LaGongSpeed = 1.5f;
        PlaySound(AudioType::LaGong);
        PlaySound(AudioType::Click);
        EXPECT_THAT(Sounding(), testing::UnorderedElementsAre("LaGong 1.5", "Click 1"));
        RunSeconds(2);
        EXPECT_THAT(Sounding(), IsEmpty());
    }
    // Four plays in two rounds leave two sources, so the second round took those of the first.
    EXPECT_EQ(Audio().Object().ChildCount(), 2);
}

TEST_F(AudioManagerTest, ARepeatGoesOnUntilAnotherPlayEndsIt) {
    Audio().AudioPlay(AudioType::PiPei, true, 0.5f);
    RunSeconds(2.1f);
    EXPECT_THAT(Sounding(), ElementsAre("PiPei 1"));
    Audio().AudioPlay(AudioType::Click, false, 0);
    RunSeconds(0.5f);
    // An empty list shows that both the repeat and the click that ended it are over.
    EXPECT_THAT(Sounding(), IsEmpty());
}

TEST_F(AudioManagerTest, MutedMusicKeepsItsClipAndMutedEffectsDoNotStart) {
    AudioOutput& output = AudioOutput::OpenLoopback();
    // The frame passes changes on to the output. The first block is thrown away, so that the peak
    // is measured on sound rendered well after the change.
    const auto isHeard = [&] {
        RunFrames(1);
        output.Render(AudioOutput::kLoopbackRate / 5);
        return std::ranges::max(output.Render(AudioOutput::kLoopbackRate / 5)) > 0.005f;
    };
    Audio().ChangeBgm(AudioType::MainBgm, true);
    EXPECT_TRUE(isHeard());
    Audio().MuteBgm(true);
    Audio().MuteEffect(true);
    Audio().ChangeBgm(AudioType::Bgm1, true);
    PlaySound(AudioType::Bomb);
    EXPECT_FALSE(isHeard());
    Audio().MuteBgm(false);
    EXPECT_TRUE(isHeard());
    // Neither Bgm1 nor Bomb was kept for later: a change of music while muted leaves the old clip,
    // and the muted effect took no source.
    EXPECT_THAT(Sounding(), ElementsAre("MainBgm 1"));
}

}  // namespace
}  // namespace game
