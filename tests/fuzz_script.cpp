// libFuzzer target: any bytes are either a stage script whose every hook plays to its end, or an error
// with a place.
#include <unicode/unistr.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "support.hpp"

namespace stage_dialog::testing {
namespace {

void require(bool holds) {
    if (!holds) std::abort();
}

// By ICU, so that the reader is not its own judge.
bool is_utf8(const std::string& bytes) {
    std::string again;
    return icu::UnicodeString::fromUTF8(bytes).toUTF8String(again) == bytes;
}

void check_error(const std::string& message) {
    int reached = 0;
    static_cast<void>(std::sscanf(message.c_str(), "f:%*u:%*u: expected %n", &reached));
    require(reached > 0 && is_utf8(message));
    for (const char c : message) require(static_cast<unsigned char>(c) >= ' ');
}

void play_every_hook(const std::shared_ptr<const StageScript>& script) {
    Host host;
    ScriptState state(&host, &host);
    state.load(script);
    for (const HookName name : all_hooks) {
        const auto hook = state.hook(name);
        if (!hook) continue;
        for (const std::string& call : host.play(*hook)) require(call.find('\r') == std::string::npos);
        require(state.co().state == DialogState::Ended);
    }
    require(state.co().state == DialogState::Ended);  // there was at least one
}

}  // namespace
}  // namespace stage_dialog::testing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace stage_dialog::testing;
    const std::string source(reinterpret_cast<const char*>(data), size);
    try {
        play_every_hook(std::make_shared<stage_dialog::StageScript>(source, "f"));
        require(is_utf8(source));
    } catch (const stage_dialog::ScriptError& error) {
        check_error(error.what());
    }
    return 0;
}
