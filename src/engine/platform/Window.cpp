/*
 * Opens an SDL window with an OpenGL ES 3.0 context, builds the renderer and the painter on it,
 * and carries events and frames between them and the desktop. Events are drained by PollEvents
 * into Handle, which posts input in pixels and keeps the focus, minimised and close flags that the
 * getters report. A frame goes from the painter to the renderer in Draw, and reaches the display
 * in Present. The constructor's order matters: hints, SDL, attributes, window, context, and only
 * then what needs GL.
 */
#include "engine/platform/Window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/platform/Device.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlPicture.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Brush.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;

constexpr Size kSmallest{180, 320};

Size FittedToDesktop() {
    // The height of 1080 stands in when SDL cannot tell the bounds.
    SDL_Rect desktop{0, 0, 0, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // The portrait is 9 by 16 units and takes at most nine tenths of the height: 1080 gives 972, a
    // unit of 60 and a window of 540 by 960.
    const int unit = desktop.h * 9 / 10 / 16;
    return {unit * 9, unit * 16};
}

// SDL falls back on drivers that show nothing, which is only right when one was asked for by name.
bool ShowsNothing() {
    // The driver's name is null until video is initialised, and no string_view may be made from
    // null, so this is called only after SDL_Init has succeeded.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

// Mesa keeps memory until the process ends; the leak checker can only tell whose it is while it is loaded.
void KeepDriverLoaded() {
    std::vector<std::string> libraries;
    // The names are gathered first and opened afterwards, because the loader holds its lock while
    // it walks the list.
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* found) {
            static_cast<std::vector<std::string>*>(found)->emplace_back(info->dlpi_name);
            return 0;
        },
        &libraries);
    for (const std::string& library : libraries) {
        // RTLD_NOLOAD loads nothing new; with RTLD_NODELETE it only marks a library that is
        // already there as one to keep.
        if (library.ends_with("_dri.so") || library.find("_mesa.so") != library.npos)
            dlopen(library.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

// A code without an entry in the table posts nothing.
void PostKey(SDL_Keycode code) {
    constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
        {SDLK_BACKSPACE, Key::Backspace}, {SDLK_RETURN, Key::Enter}, {SDLK_KP_ENTER, Key::Enter},
        {SDLK_ESCAPE, Key::Escape},       {SDLK_f, Key::F},          {SDLK_g, Key::G}};
    for (const auto& [known, key] : kKeys) {
        if (known == code) Input::Post({.kind = Kind::Key, .key = key});
    }
}

}  // namespace

// Window declares this member first, so it is destroyed last, after the renderer and painter whose
// GL objects need the context. It also cleans up when Window's constructor throws, which is why
// either handle may still be null.
struct Window::Video {
    ~Video() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

Window::Window(const Settings& settings) : video(std::make_unique<Video>()) {
    // The override priority beats a driver named in the environment. The hint then also tells
    // ShowsNothing that this driver was asked for.
    if (settings.isOffscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SIGINT and SIGTERM keep their usual effect instead of arriving as SDL_QUIT.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // The click that brings the window to the front also counts as a press in it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || ShowsNothing())
        throw Fault("There is no display to open a window on");

    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(bits, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    const Size size = settings.size.value_or(FittedToDesktop());
    video->window =
        SDL_CreateWindow("Fletchwind", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (video->window) video->context = SDL_GL_CreateContext(video->window);
    // A failed window leaves the context null as well, so this one check covers both steps.
    if (!video->context) throw Fault("OpenGL ES 3.0 is not available: {}", SDL_GetError());
    KeepDriverLoaded();

    if (!settings.isOffscreen) SDL_SetWindowMinimumSize(video->window, kSmallest.x, kSmallest.y);
    SDL_GL_SetSwapInterval(settings.isUncapped || Renderer::IsSoftware() ? 0 : 1);
    // This sets the density and the Screen size before the renderer and painter are built.
    MeasureSize();
    renderer = std::make_unique<Renderer>(settings.multisample.value_or(!Renderer::IsSoftware()));
    painter = std::make_unique<UiPainter>([this] { renderer->ForgetUnusedTextures(); });
}

// Defined here because the header only declares Video, Renderer and UiPainter, and unique_ptr
// needs the whole type to delete it.
Window::~Window() = default;

// It asks the environment rather than a window or SDL's state, so it also works when the
// constructor has thrown.
void Window::ShowError(const std::string& text) {
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy")) return;
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Fletchwind", text.c_str(), nullptr);
}

void Window::SetIcon(const Picture& icon) {
    // The temporary surface lasts until the end of the statement, which is enough because SDL
    // keeps its own copy of the icon.
    SDL_SetWindowIcon(video->window, SurfaceOver(icon).get());
}

void Window::PollEvents() {
    SDL_ShowCursor(Services::Get<Device>().isCursorVisible);
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

// SDL reports the first finger on a touch screen as the mouse.
void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: isCloseRequested = true; break;
        case SDL_MOUSEMOTION:
            Services::Get<Device>().isMouseOver = event.motion.which != SDL_TOUCH_MOUSEID;
            // SDL gives positions in the desktop's points; times density they become pixels.
            Input::Post({Kind::Move, Vec2(event.motion.x, event.motion.y) * density});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            Input::Post({event.button.state == SDL_PRESSED ? Kind::Press : Kind::Release,
                         Vec2(event.button.x, event.button.y) * density});
            break;
        case SDL_MOUSEWHEEL: Input::Post({.kind = Kind::Wheel, .wheel = event.wheel.preciseY}); break;
        case SDL_KEYDOWN: PostKey(event.key.keysym.sym); break;
        case SDL_TEXTINPUT: Input::Post({.kind = Kind::Text, .text = event.text.text}); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) hasFocus = true;
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) hasFocus = false;
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) Services::Get<Device>().isMouseOver = false;
            // The state is read from the window's flags at each window event, so no pair of
            // minimise and restore events has to be matched.
            isMinimized =
                (SDL_GetWindowFlags(video->window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
            MeasureSize();
            break;
        default: break;
    }
}

void Window::MeasureSize() {
    Size points, pixels;
    SDL_GetWindowSize(video->window, &points.x, &points.y);
    SDL_GL_GetDrawableSize(video->window, &pixels.x, &pixels.y);
    // A window 960 points high with 1920 pixels has a density of 2. The max keeps a height of 0
    // from dividing by zero.
    density = static_cast<float>(pixels.y) / std::max(points.y, 1);
    Screen::SetWindowSize(pixels);
}

Window::Cost Window::Draw() {
    // Paint runs before the renderer is handed the painter's world and screen.
    painter->Paint();
    const auto [drawCalls, triangles] = renderer->Draw(painter->world, painter->screen);
    return {drawCalls, triangles};
}

void Window::Present() {
    SDL_GL_SwapWindow(video->window);
    // A swap may return while the frame is still queued; this blocks until GL has finished it.
    glFinish();
}

bool Window::Show() {
    if (Scenes::IsJustStarted()) return false;
    Draw();
    Present();
    return true;
}

Picture Window::Read() const {
    return renderer->ReadWindow();
}

}  // namespace engine
