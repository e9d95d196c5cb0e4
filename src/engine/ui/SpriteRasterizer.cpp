/*
 * Draws queued sprites on one worker thread, while callers may claim or drop a job at any time. A
 * job goes from Waiting through Drawing to Done, or straight to Taken if a caller gets to it
 * first. States and results change only under the mutex, and the drawing runs outside it.
 */
#include "engine/ui/SpriteRasterizer.h"

namespace engine {

struct SpriteRasterizer::Job {
    // Taken is final: the result was handed over or the job dropped. Such a job must not go to
    // Take again, which would wait for a Done that never comes.
    enum class State { Waiting, Drawing, Done, Taken };

    SpritePtr sprite;
    float pixelsPerUnit;
    State state = State::Waiting;
    Drawn drawn;
};

SpriteRasterizer::~SpriteRasterizer() {
    if (!thread.joinable()) return;
    {
        const std::scoped_lock lock(mutex);
        // Set under the lock, or the worker could miss it between its test and its wait. Queued
        // jobs are left undrawn, but one in progress is finished before the join returns.
        isEnding = true;
    }
    changed.notify_all();
    thread.join();
}

SpriteRasterizer::Drawn SpriteRasterizer::Draw(const Sprite& sprite, float pixelsPerUnit) {
    Drawn drawn;
    drawn.picture = sprite.Rasterize(pixelsPerUnit, drawn.error);
    drawn.picture.Premultiply();
    return drawn;
}

SpriteRasterizer::JobPtr SpriteRasterizer::Start(SpritePtr sprite, float pixelsPerUnit) {
    auto job = std::make_shared<Job>(Job{std::move(sprite), pixelsPerUnit});
    {
        const std::scoped_lock lock(mutex);
        if (!thread.joinable()) thread = std::thread([this] { Run(); });
        queue.push_back(job);
    }
    // The worker and the callers in Take wait on the same variable, so waking just one could wake
    // the wrong one.
    changed.notify_all();
    return job;
}

bool SpriteRasterizer::IsDone(const Job& job) {
    const std::scoped_lock lock(mutex);
    return job.state == Job::State::Done;
}

SpriteRasterizer::Drawn SpriteRasterizer::Take(Job& job) {
    std::unique_lock lock(mutex);
    if (job.state == Job::State::Waiting) {
        // Claimed before the lock is let go, so that Run passes over the job, which is still in
        // its queue.
        job.state = Job::State::Taken;
        lock.unlock();
        return Draw(*job.sprite, job.pixelsPerUnit);
    }
    changed.wait(lock, [&] { return job.state == Job::State::Done; });
    job.state = Job::State::Taken;
    return std::move(job.drawn);
}

bool SpriteRasterizer::Cancel(Job& job) {
    const std::scoped_lock lock(mutex);
    if (job.state == Job::State::Drawing) return false;
    job.state = Job::State::Taken;
    job.drawn = {};
    return true;
}

void SpriteRasterizer::Run() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return isEnding || !queue.empty(); });
        if (isEnding) return;
        // From the back, while whoever waits takes them from the front, so that the two meet in the middle.
        const JobPtr job = std::move(queue.back());
        queue.pop_back();
        if (job->state != Job::State::Waiting) continue;
        job->state = Job::State::Drawing;
        lock.unlock();
        Drawn drawn = Draw(*job->sprite, job->pixelsPerUnit);
        lock.lock();
        job->drawn = std::move(drawn);
        job->state = Job::State::Done;
        changed.notify_all();
    }
}

}  // namespace engine
