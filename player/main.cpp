// Stands in for the game: loads each stage, calls its hooks in battle order and drives their steppers.
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "scene.hpp"
#include "stage_dialog/script_state.hpp"
#include "terminal.hpp"
#include "text.hpp"
#include "views.hpp"

namespace stage_dialog::player {
namespace {

constexpr std::string_view usage = R"(usage: play [--scripts DIR] [PACK [STAGE...]]

Plays stage dialogs: the stages given, or the whole pack in order.

  PACK           en (the default), sc, tc or th
  STAGE          a five-digit stage id, such as 01101
  --scripts DIR  the folder that holds the packs
  --help         show this

At a terminal, Enter goes on and q quits; set NO_COLOR for no colours.
When input or output is not a terminal, it prints a plain transcript.
)";

// Has a type of its own so that main can answer a bad command line with a hint and status 2, where
// other failures give 1.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// With no pack, play takes en; with no stages, it takes those that list_stages returns.
struct Options {
    bool help = false;
    std::filesystem::path root = "scripts";
    std::optional<LanguagePack> pack;
    std::vector<StageId> stages;
};

// The first word that is no option is the pack and the later ones are stages, so "play 01101"
// fails as an unknown pack. Reading stops at --help: a wrong word after it goes unnoticed, but one
// before it still throws.
Options parse_options(const std::vector<std::string>& words) {
    Options options;
    for (auto word = words.begin(); word != words.end() && !options.help; ++word) {
        if (*word == "--help" || *word == "-h") {
            options.help = true;
        } else if (*word == "--scripts") {
            if (++word == words.end()) throw UsageError("--scripts needs a folder");
            options.root = *word;
        } else if (word->starts_with('-')) {
            throw UsageError("unknown option '" + *word + "'");
        } else if (!options.pack) {
            options.pack = parse_pack(*word);
            if (!options.pack)
                throw UsageError("unknown pack '" + *word + "': the packs are en, sc, tc and th");
        } else if (const auto stage = StageId::parse(*word)) {
            options.stages.push_back(*stage);
        } else {
            throw UsageError("'" + *word + "' is not a stage id, such as 01101");
        }
    }
    return options;
}

// Runs one dialog to its end. False if the reader quit.
bool play_dialog(const Hook& hook, Scene& scene, bool interactive) {
    // A suspended scene makes the stepper return true without moving on, so release must come
    // between two calls, or the loop would stay at one line. With two lines, the hook shows the
    // first; a release and the next call bring the second; after another release the call runs the
    // continuation and still returns true, but with no key to wait for; the last call returns
    // false.
    for (const Stepper stepper = hook(); stepper(); scene.release()) {
        if (interactive && scene.suspended() && wait_for_key() == Key::Quit) return false;
    }
    return true;
}

void play(const Options& options) {
    const LanguagePack pack = options.pack.value_or(LanguagePack::en);
    const auto stages = options.stages.empty() ? list_stages(options.root, pack) : options.stages;
    if (stages.empty()) throw ScriptError((options.root / to_string(pack)).string() + ": no stage scripts");

    const bool interactive = at_terminal();
    TerminalView terminal;
    TranscriptView transcript;
    View& view = interactive ? static_cast<View&>(terminal) : transcript;
    for (const StageId stage : stages) {
        // Made anew for each stage. The state is given a pointer to the scene, so it is declared
        // after it and destroyed first.
        Scene scene(view);
        ScriptState state(&view, &scene);
        state.load(options.root, pack, stage);
        view.notice("== " + stage.str() + " ==");
        for (const HookName name : all_hooks) {
            const auto hook = state.hook(name);
            // Quitting drops the remaining stages too, and main still returns 0.
            if (hook && !play_dialog(*hook, scene, interactive)) return;
            // The stepper's false does not tell a failure from an end. This must look before the
            // next hook, whose dialog would take this one's place in co().
            if (const auto failure = state.co().failure) std::rethrow_exception(failure);
        }
    }
}

}  // namespace
}  // namespace stage_dialog::player

int main(int argc, char** argv) {
    using namespace stage_dialog::player;
    try {
        const Options options = parse_options({argv + 1, argv + argc});
        if (options.help) {
            std::cout << usage;
        } else {
            play(options);
        }
        // Output is buffered, so a failed write may show only here.
        if (!std::cout.flush()) throw std::runtime_error("cannot write to standard output");
        return 0;
    } catch (const UsageError& error) {
        std::cerr << "play: " << printable(error.what()) << "\nTry 'play --help'.\n";
        return 2;
    } catch (const stage_dialog::ScriptError& error) {
        std::cerr << printable(error.what()) << '\n';  // bare, for editors to jump to
        return 1;
    } catch (const std::exception& error) {
        std::cerr << "play: " << printable(error.what()) << '\n';
        return 1;
    }
}
