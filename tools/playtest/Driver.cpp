/*
 * Hosts the game in this process and drives it one frame at a time. Input methods post an event
 * and run a frame for it to take effect, and waits run frames until a condition holds or time is
 * out. The UI queries walk the screen canvases and give window points, which taps then press as a
 * pointer would. All of it goes through Step, so the hooks and the sound recorder see each frame.
 */
#include "playtest/Driver.h"

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "game/foundation/core/Enumerations.h"
#include "game/foundation/save/GameDefines.h"
#include "game/foundation/save/IOHelper.h"

namespace playtest {
namespace {

using Kind = InputEvent::Kind;

// Whether any of it is drawn at that point: not faded out, scaled away, clipped or off the screen.
bool IsShownAt(const SceneObject& object, Vec2 point) {
    // One faded or masking ancestor hides the whole branch, so the climb goes on up to the root.
    for (const SceneObject* above = &object; above; above = above->Parent().Get()) {
        const GroupAlpha* group = above->First<GroupAlpha>();
        const ClipMask* mask = above->First<ClipMask>();
        if ((group && group->Alpha() <= 0) || (mask && !mask->LetsTouchIn(point))) return false;
    }
    const Vec2 half = Canvas::ScreenSize() / 2.f;
    return object.WorldScale().x != 0 && Rect{-half, half}.Contains(point);
}

std::optional<Element> Describe(SceneObject& object) {
    const Text* text = object.First<Text>();
    const PointerHandler* handler = object.First<PointerHandler>();
    const bool takesPresses = handler && handler->TakesPresses();
    const RectLayout* rect = RectLayout::Of(object);
    if (!rect || !(takesPresses || (text && text->Alpha() > 0))) return std::nullopt;

    // The middle stands for the whole element: if just an edge of it shows, it is left out.
    const Vec2 middle = object.ToWorld({rect->GetRect().At(Vec2(0.5f)), 0});
    if (!IsShownAt(object, middle)) return std::nullopt;
    const Control* control = object.First<Control>();
    // Whatever lies on top takes the press at the middle, so a covered button may still be listed
    // but is not pressable.
    const bool isPressable =
        takesPresses && (!control || control->isInteractable) && Pointer::PressTargetAt(middle) == object;
    return Element{object.Path(), text ? text->GetText() : "", Screen::ToWindow(Canvas::ToScreen(middle)),
                   isPressable};
}

std::optional<Element> FindPressable(std::string_view pathEnd) {
    for (const Element& element : Driver::VisibleUi()) {
        // The added slashes make whole path parts match: "Play" finds "Menu/Play" and a bare
        // "Play", but not "Menu/Replay".
        if (element.isPressable && ("/" + element.path).ends_with(fmt::format("/{}", pathEnd)))
            return element;
    }
    return std::nullopt;
}

}  // namespace

Setup& Setup::Unlocked(int level) {
    // The earlier hook is copied and runs last, so what it sets wins over the values here.
    prepare = [level, earlier = prepare](SaveData& record) {
        record.HavePassedFirsTutorial = true;
        record.NowLevel = level;
        // Level 12 gives eleven medals, and level 1 none.
        record.LevelMedal.assign(level - 1, kCopperMedal);
        // Nothing daily is due, so no page opens over the map.
        record.DailyGetTime = record.GiftGetTime = DateTime::Now();
        record.GetThanksReward = true;
        if (earlier) earlier(record);
    };
    return *this;
}

Driver::Driver(const Setup& setup) {
    runtime.emplace(setup.seed);
    WallClock::StartAt(setup.clock);
    Screen::SetWindowSize(setup.game.size.value_or(Size(540, 960)));
    if (!setup.assetFolder.empty()) Resources::SetAssetFolder(setup.assetFolder);
    engine::Options options = setup.game;
    if (options.dataFolder.empty()) options.dataFolder = folder.Path();
    // The sink holds this object's address, so it has to be taken out before the object goes.
    earlierSink = Log::SetSink([this](Log::Level, std::string_view line) { ++log[std::string(line)]; });
    try {
        options.Apply();
        if (!setup.soundFile.empty()) recorder.emplace(setup.soundFile);
        if (setup.prepare) {
            // Written before Boot, so that the game finds it as its save.
            SaveData record = SaveData::GetDefaultSaveData();
            setup.prepare(record);
            IOHelper::CreateDirectory(GameDefines::SAVEDATA_DIRECTORY());
            IOHelper::SetData(GameDefines::SAVEDATA_FILENAME(), record);
        }
        content::Boot(*runtime);
    } catch (...) {
        // No destructor runs for an object whose constructor throws, so the sink has to be put
        // back here.
        runtime.reset();
        Log::SetSink(earlierSink);
        throw;
    }
}

Driver::~Driver() {
    runtime->Quit();
    window.reset();
    runtime.reset();
    // The sink stays until the runtime is gone, so that lines logged on the way out are still
    // counted.
    Log::SetSink(earlierSink);
}

void Driver::Step() {
    // Taken before the frame: if the count is 3 here and the frame loads a scene, it becomes 4,
    // and WaitForScene holds out for one more frame.
    loadsSeen = Scenes::LoadCount();
    if (beforeFrame) beforeFrame();
    runtime->RunFrame();
    if (recorder) recorder->RecordFrame();
    if (afterFrame) afterFrame();
}

void Driver::Wait(float seconds) {
    for (long frames = std::lround(seconds * Time::kFrameRate); frames > 0; --frames) Step();
}

void Driver::WaitUntil(std::string_view what, const std::function<bool()>& condition) {
    // The condition is tested before the first frame, so a wait that is already met costs none.
    for (const double deadline = Time::Real() + kTimeoutSeconds; !condition(); Step()) {
        if (Time::Real() > deadline)
            throw Fault("Timed out in \"{}\" waiting for {}", Scenes::ActiveName(), what);
    }
}

void Driver::WaitForScene(std::string_view name) {
    WaitUntil(fmt::format("the scene \"{}\"", name),
              [&] { return Scenes::ActiveName() == name && loadsSeen == Scenes::LoadCount(); });
}

void Driver::Press(Vec2 point) {
    // The point is kept because Release is given none of its own.
    Input::Post({Kind::Press, pointer = point});
    Step();
}

void Driver::Move(Vec2 point) {
    Input::Post({Kind::Move, pointer = point});
    Step();
}

void Driver::Release() {
    Input::Post({Kind::Release, pointer});
    Step();
}

void Driver::Wheel(float notches) {
    Input::Post({.kind = Kind::Wheel, .wheel = notches});
    Step();
}

void Driver::Type(std::string_view text) {
    while (!text.empty()) {
        // "Ro\bb" becomes the text "Ro", a Backspace and the text "b", all posted before the
        // single frame at the end.
        const std::size_t plain = std::min(text.find_first_of("\n\b"), text.size());
        Input::Post(
            plain > 0 ? InputEvent{.kind = Kind::Text, .text = std::string(text.substr(0, plain))}
                      : InputEvent{.kind = Kind::Key, .key = text[0] == '\n' ? Key::Enter : Key::Backspace});
        // At least one character goes, or a leading Enter or Backspace would keep the loop going
        // forever.
        text.remove_prefix(std::max<std::size_t>(plain, 1));
    }
    Step();
}

void Driver::Tap(std::string_view pathEnd) {
    const std::optional<Element> element = FindPressable(pathEnd);
    if (!element) throw Fault("\"{}\" is hidden or covered in \"{}\"", pathEnd, Scenes::ActiveName());
    Press(element->point);
    Release();
}

void Driver::TapWhenReady(std::string_view pathEnd) {
    WaitUntil(pathEnd, [&] { return CanTap(pathEnd); });
    Tap(pathEnd);
}

std::vector<Element> Driver::VisibleUi() {
    std::vector<Element> elements;
    for (const Canvas* canvas : Canvas::All()) {
        if (canvas->space != Canvas::Space::Screen) continue;
        for (SceneObject* object : canvas->Object().Subtree()) {
            if (const auto element = Describe(*object)) elements.push_back(*element);
        }
    }
    return elements;
}

bool Driver::CanTap(std::string_view pathEnd) {
    return FindPressable(pathEnd).has_value();
}

bool Driver::Shows(std::string_view text) {
    // The whole text has to match, where Logged is content with a part.
    return std::ranges::count(VisibleUi(), text, &Element::text) > 0;
}

Window& Driver::OpenWindow(Window::Settings settings) {
    settings.size = Screen::WindowSize();
    if (!window) window.emplace(settings);
    return *window;
}

void Driver::SavePicture(const std::string& file) {
    // What the game's window would show: a scene that has only just started is not drawn yet.
    Window& shown = OpenWindow();
    if (!Scenes::IsJustStarted()) shown.Draw();
    window->Read().SavePng(file);
}

int Driver::Logged(std::string_view text) const {
    int count = 0;
    // A line written five times counts five times.
    for (const auto& [line, times] : log) count += line.find(text) != line.npos ? times : 0;
    return count;
}

}  // namespace playtest
