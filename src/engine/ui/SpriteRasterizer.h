#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/ui/Sprite.h"

namespace engine {

// Rasterises sprites ahead of need on a thread of its own, one at a time, so that memory stays what one
// drawing takes. Whoever needs a drawing that has not begun draws it at once rather than wait.
class SpriteRasterizer {
public:
    // With premultiplied alpha, or what went wrong.
    struct Drawn {
        Picture picture;
        std::string error;
    };
    struct Job;
    using JobPtr = std::shared_ptr<Job>;

    SpriteRasterizer() = default;
    ~SpriteRasterizer();
    SpriteRasterizer(const SpriteRasterizer&) = delete;
    SpriteRasterizer& operator=(const SpriteRasterizer&) = delete;

    static Drawn Draw(const Sprite& sprite, float pixelsPerUnit);

    JobPtr Start(SpritePtr sprite, float pixelsPerUnit);
    bool IsDone(const Job& job);
    Drawn Take(Job& job);
    // False while it is being drawn, which cannot be stopped.
    bool Cancel(Job& job);

private:
    void Run();

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<JobPtr> queue;
    bool isEnding = false;
    std::thread thread;
};

}  // namespace engine
