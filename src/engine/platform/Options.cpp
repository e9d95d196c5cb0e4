/*
 * Describes the command line and passes its values on to the services. `AddTo` ties the options to
 * this object's members, so it must stay in place until `Parse` has filled them in. `Apply` comes
 * after that and hands on everything but `size`, which is left to the caller.
 */
#include "engine/platform/Options.h"

#include <CLI/CLI.hpp>

#include "engine/platform/BuildSettings.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Device.h"
#include "engine/platform/Sdks.h"

namespace engine {
namespace {

Size ParseSize(const std::string& text) {
    Size size;
    char rest = 0;
    // The last `%c` catches anything left over: "540x960" matches two fields, "540x960p" three,
    // and is refused. Five digits at most keep the numbers within an int.
    const bool isSize = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) == 2;
    if (!isSize || std::min(size.x, size.y) < 16 || std::max(size.x, size.y) > 8192)
        throw CLI::ValidationError("--size", "expected a size such as 540x960");
    return size;
}

std::string CheckHost(const std::string& host) {
    const auto isAllowed = [](unsigned char c) {
        // There is no slash or "@" here, so a host cannot bring along a path or a user name. An
        // empty host passes, and counts as none.
        return std::isalnum(c) || std::string_view(".-:[]").find(c) != std::string_view::npos;
    };
    // The library takes an empty string for valid and any other as the error to show.
    return std::ranges::all_of(host, isAllowed) ? "" : "expected a host, with a port if need be";
}

}  // namespace

void Options::AddTo(CLI::App& command) {
    command.set_version_flag("--version", fmt::format("Fletchwind {}", BuildSettings::kVersion));
    command.add_option("--data-dir", dataFolder, "Where the save and the log are kept")->type_name("DIR");
    command
        .add_option_function<std::string>(
            "--size", [this](const std::string& text) { size = ParseSize(text); }, "The size of the window")
        ->type_name("WxH");
    // The library keeps the reference to `host`, so it has to be a member and not a local string.
    const auto addHost = [&](const char* name, std::string& host, const char* help) {
        command.add_option(name, host, help)->type_name("HOST")->check(CheckHost);
    };
    addHost("--clock-host", web.clockHost, "Ask this host for the time, not the device");
    addHost("--event-host", web.eventHost, "Ask this host for the country, not the locale");
    addHost("--store-host", web.storeHost, "Open the store page of this host in the browser");
    command.add_option("--ca-file", caFile, "A further root certificate to trust")->check(CLI::ExistingFile);
    command.add_option("--link", link, "The deep link that started the game")->type_name("URI");
    command.add_flag("--debug-aids", debugAids,
                     "For developers: F and G freeze and resume the moving targets, and the tutorial's "
                     "spotlight has a Test button");
}

std::optional<int> Options::Parse(CLI::App& command, int argc, char** argv) {
    command.failure_message([](const CLI::App* app, const CLI::Error& error) {
        return fmt::format("{}: {}\n", app->get_name(), error.what());
    });
    try {
        command.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // Help and version arrive here as well; `exit` prints their text and returns 0 for them.
        return command.exit(error);
    }
}

void Options::Apply() const {
    // Goes first: if the folder cannot be had, this throws before any service has been changed.
    DataFolder::Open(dataFolder.empty() ? DataFolder::DefaultPath() : dataFolder).TakeLog();
    Services::Get<Web>().settings = web;
    Services::Get<PluginBridge>().link = link;
    Services::Get<Device>().hasDebugAids = debugAids;
    if (!caFile.empty()) Services::Get<Http>().caFile = caFile;
}

}  // namespace engine
