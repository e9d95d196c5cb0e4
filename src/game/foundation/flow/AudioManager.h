#pragma once

#include <map>

#include "engine/audio/AudioSource.h"
#include "game/foundation/core/SceneSingleton.h"
#include "game/foundation/flow/AudioType.h"

namespace game {

// The one way to make sound: effects on pooled sources, music on a source of its own.
class AudioManager : public SceneSingleton<AudioManager> {
public:
    void PlaySound(AudioType type);
    // The pitch counts only for the draw.
    void PlaySound(AudioType type, float pitch);
    // On a source of its own under `parent`.
    void PlaySound(AudioType type, bool loops, SceneObject& parent, std::string_view name);
    // Plays it, and with `IsLoop` again every `Time` seconds. Any call ends an earlier repeat.
    void AudioPlay(AudioType audioType, bool IsLoop, float Time);
    void StopMusicPlay() const { AudioTween.Kill(); }

    // Does nothing while music is muted.
    void ChangeBgm(AudioType type, bool loops);
    void ChangeBgm(AudioType type) { ChangeBgm(type, bgm && bgm->loops); }

    void MuteEffect(bool mute);
    void MuteBgm(bool mute);
    void ChangeEffectVolume(float volume);
    void ChangeBgmVolume(float volume);
    void ReduceBGM() { SetMusicVolume(0); }
    void AddBGM();

    // The voice for a shot's score.
    static AudioType PlaySoundByNum(int score);
    // Null where the clip is missing, which is one fault and then silence.
    AudioClipPtr SetDic(AudioType type);

    void OnCreate() override;

private:
    void Play(AudioSource& source, AudioType type, float volume);
    void SetEffectVolumes(float volume) const;
    void SetMusicVolume(float volume) const;

    std::map<AudioType, AudioClipPtr> clipDic;
    // Music and ambience, which are large: held while something plays them, and read again when next wanted.
    std::map<AudioType, std::weak_ptr<const AudioClip>> longClips;
    Ref<SceneObject> effectClip;
    Ref<SceneObject> bgmClip;
    Ref<AudioSource> bgm;
    std::vector<Ref<AudioSource>> effects;
    Tween AudioTween;
    float AudioPlayTime = 0;
};

inline void PlaySound(AudioType type) {
    AudioManager::Instance().PlaySound(type);
}

// A place for combo sounds, of which there are none.
struct ShotAudioMananger {
    static void DoubleAudioPlay(int /*score*/) {}

    static inline int DoubleCount = 0;
};

}  // namespace game
