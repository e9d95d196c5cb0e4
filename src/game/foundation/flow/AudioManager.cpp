/*
 * Plays effects on pooled sources and music on a single source that is reused, with volumes and
 * mute flags kept in Record(). Sounds get their clip through SetDic, which holds short clips for
 * good and long ones only by weak pointers. A change of volume is stored first and then pushed to
 * the sources listed in `effects` or to `bgm`.
 */
#include "game/foundation/flow/AudioManager.h"

#include "engine/scene/Resources.h"
#include "game/foundation/core/ObjectPool.h"
#include "game/foundation/flow/GameManager.h"
#include "game/foundation/save/GameDefines.h"

namespace game {
namespace {

// Seconds. Effects are short and played often, so they stay loaded.
constexpr float kLongestKeptClip = 5;

}  // namespace

void AudioManager::OnCreate() {
    // Its sources stay listed in the pool, which lives for the whole run.
    Object().KeepAcrossLoads();
    effectClip = Resources::Template("Prefabs/Sound/EffectClip");
    bgmClip = Resources::Template("Prefabs/Sound/BgmClip");
}

AudioClipPtr AudioManager::SetDic(AudioType type) {
    if (AudioClipPtr playing = longClips[type].lock()) return playing;
    // The entry goes in as null before loading, so a clip that fails to load stays null and is not
    // tried again.
    const auto [entry, isNew] = clipDic.try_emplace(type);
    if (!isNew) return entry->second;
    AudioClipPtr clip;
    Guard(this,
          [&] { clip = AudioClip::Load(fmt::format("{}{}", GameDefines::AUDIO_DIRECTORY, NameOf(type))); });
    // A clip of exactly 5 seconds is still kept.
    if (!clip || clip->Length() <= kLongestKeptClip) return entry->second = clip;
    // The strong entry must go, or the clip would never be freed and a later call would return the
    // null left here.
    clipDic.erase(entry);
    longClips[type] = clip;
    return clip;
}

void AudioManager::Play(AudioSource& source, AudioType type, float volume) {
    source.clip = SetDic(type);
    source.volume = volume;
    source.Play();
}

void AudioManager::PlaySound(AudioType type) {
    PlaySound(type, Game().LaGongSpeed);
}

void AudioManager::PlaySound(AudioType type, float pitch) {
    if (Record().MuteEffect) return;
    ObjectPool& pool = ObjectPool::Instance();
    auto& source = pool.CreateObject(*effectClip, Object()).Require<AudioSource>();
    // Set every time, because a pooled source may still carry the pitch of an earlier draw.
    source.pitch = type == AudioType::LaGong ? pitch : 1;
    Play(source, type, Record().EffectVolume);
    // The pool can hand out the same source again; listing it once keeps `effects` from growing
    // with every sound.
    if (std::ranges::count(effects, Ref(source)) == 0) effects.emplace_back(source);
    // The source goes back when its clip is over, or with no delay if there is no clip.
    pool.CloseObjectDelay(source.Object(), source.clip ? source.clip->Length() : 0);
}

void AudioManager::PlaySound(AudioType type, bool loops, SceneObject& parent, std::string_view name) {
    if (Record().MuteEffect) return;
    auto& source = GameManager::InstantiateSceneObject(parent, *effectClip).Require<AudioSource>();
    source.loops = loops;
    Play(source, type, Record().EffectVolume);
    source.Object().SetName(name);
}

void AudioManager::AudioPlay(AudioType audioType, bool IsLoop, float Time) {
    AudioTween.Kill();
    PlaySound(audioType);
    if (!IsLoop) return;
    AudioPlayTime = Time;
    // Each repeat runs through AudioPlay again and sets the next timer. With `Time` at 2, the
    // sound starts at 0, 2, 4 seconds and so on until the tween is killed.
    AudioTween = Timer(AudioPlayTime).OnComplete([=, this] { AudioPlay(audioType, IsLoop, Time); });
}

void AudioManager::ChangeBgm(AudioType type, bool loops) {
    if (Record().MuteBgm) return;
    // Made on the first call that is not muted; until then `bgm` is null, which SetMusicVolume
    // allows for.
    if (!bgm) bgm = ObjectPool::Instance().CreateObject(*bgmClip, Object()).Require<AudioSource>();
    bgm->loops = loops;
    Play(*bgm, type, Record().BgmVolume);
}

void AudioManager::MuteEffect(bool mute) {
    Record().MuteEffect = mute;
    SetEffectVolumes(mute ? 0 : Record().EffectVolume);
}

void AudioManager::MuteBgm(bool mute) {
    Record().MuteBgm = mute;
    // Muting only turns the volume down and leaves the stored volume alone, so unmuting can bring
    // it back.
    SetMusicVolume(mute ? 0 : Record().BgmVolume);
}

void AudioManager::ChangeEffectVolume(float volume) {
    SetEffectVolumes(Record().EffectVolume = volume);
}

void AudioManager::ChangeBgmVolume(float volume) {
    SetMusicVolume(Record().BgmVolume = volume);
}

void AudioManager::AddBGM() {
    SetMusicVolume(Record().BgmVolume);
}

void AudioManager::SetEffectVolumes(float volume) const {
    for (const auto& source : effects) {
        if (source) source->volume = volume;
    }
}

void AudioManager::SetMusicVolume(float volume) const {
    if (bgm) bgm->volume = volume;
}

AudioType AudioManager::PlaySoundByNum(int score) {
    if (score > 20) return AudioType::newExcellent;
    if (score >= 16) return AudioType::newPerfect;
    if (score >= 13) return AudioType::newGreat;
    if (score == 12) return AudioType::newVO_12POINT;
    // Relies on the ten voices standing in unbroken order in the enum: a score of 8 is the first
    // voice plus 7, newVO_8POINT. Scores of 11, 0 or less fall through to Goal.
    if (score >= 1 && score <= 10)
        return static_cast<AudioType>(static_cast<int>(AudioType::newVO_1POINT) + score - 1);
    return AudioType::Goal;
}

}  // namespace game
