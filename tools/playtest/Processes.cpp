/*
 * Runs a range of numbered jobs in forked children, at most `jobs` at a time, and hands their
 * results to the parent's callback in the order of the numbers. Each child leaves its result as
 * JSON in a file named after its number, in a temporary folder that the parent made before the
 * first fork. The parent reads a file once that child and those with lower numbers have ended.
 */
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Files.h"
#include "playtest/Commands.h"

namespace playtest {
namespace {

Json Failure(int number, std::string_view reason) {
    return Json::array({{{"run", number}, {"error", reason}}});
}

[[noreturn]] void WorkAndExit(int number, const std::function<Json(int)>& work, const std::string& file) {
    Json lines;
    try {
        lines = work(number);
    } catch (const std::exception& error) {
        TakeFaults();
        lines = Failure(number, error.what());
    }
    Files::WriteSafely(file, lines.dump());
    // Ends the child without exit handlers and without flushing the stdio buffers it copied from
    // the parent, which would print their content twice.
    _exit(0);
}

}  // namespace

void RunInProcesses(Range range, int jobs, const std::function<Json(int)>& work,
                    const std::function<void(const Json&)>& report) {
    const TemporaryFolder folder;
    const auto fileOf = [&](int number) { return fmt::format("{}/{}", folder.Path(), number); };
    std::map<pid_t, int> running;
    for (int next = range.first, reported = range.first; reported <= range.last;) {
        if (next <= range.last && std::ssize(running) < jobs) {
            const pid_t child = fork();
            if (child < 0) throw Fault("Cannot start another process");
            if (child == 0) WorkAndExit(next, work, fileOf(next));
            running[child] = next++;
            continue;
        }
        running.erase(wait(nullptr));
        const auto isRunning = [&](int number) {
            return std::ranges::any_of(running, [=](const auto& entry) { return entry.second == number; });
        };
        // Results wait for their turn: if run 1 ends before run 0, nothing is reported until run 0
        // ends, and then both are.
        for (; reported < next && !isRunning(reported); ++reported) {
            const auto text = Files::Read(fileOf(reported));
            // A child that died before writing its file still yields one line, with the error
            // "crashed".
            for (const Json& line : text ? Json::parse(*text) : Failure(reported, "crashed")) report(line);
        }
    }
}

}  // namespace playtest
