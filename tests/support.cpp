/*
 * Records what a dialog does to its host and builds the scripts and folders the tests run on.
 * Operations go through `record`, which logs the call and then runs an action planted for it.
 * `next` and `play` drive a stepper by clearing `waiting`, which `suspend` sets and `suspended`
 * reports.
 */
#include "support.hpp"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace stage_dialog::testing {

void Host::set_content(std::string_view name, CardId card, Side position, std::string_view message) {
    record(std::string(name) + '|' + std::string(card) + '|' + std::to_string(static_cast<int>(position)) +
           '|' + std::string(message));
}

bool Host::suspended() {
    record("suspended");
    return waiting;
}

void Host::suspend() {
    waiting = true;
    record("suspend");
}

// The stepper may be destroyed by an action during its own call, so only the stored result is used
// afterwards.
Calls Host::next(const Stepper& stepper) {
    waiting = false;
    const bool result = stepper();
    record(result ? "true" : "false");
    return take();
}

Calls Host::play(const Hook& hook) {
    // After a line `waiting` is still set, so the next call just returns true; the body then
    // clears it and the call after that moves on. The loop ends at the first false, after the
    // dialog is over.
    for (const Stepper stepper = hook(); stepper();) waiting = false;
    std::erase(calls_, "suspend");
    std::erase(calls_, "suspended");
    return take();
}

void Host::record(const std::string& call) {
    calls_.push_back(call);
    // The action is taken out of the map before it runs. It therefore runs once, and it may plant
    // another or cause the same call again.
    if (const auto action = actions_.extract(call)) action.mapped()();
}

std::string continuation(HookName hook) {
    const std::string name(to_string(hook));
    return name.starts_with("zone") ? "resume" : name;
}

std::string script_source(const std::vector<HookName>& hooks, const std::string& tag) {
    std::string source = "import dialog_core;\n\nconstexpr int Left = 0;\nconstexpr int Right = 1;\n";
    for (const HookName hook : hooks) {
        source.append("\nStepper ").append(to_string(hook)).append("() {\n    return docoroutine([] {\n");
        source.append("        // Character dialog\n        dialog.create(1);\n");
        // The raw string ends at the first `)"`, so what is appended stops right after the inner
        // `R"(`, ready for the tag.
        source.append(R"(        say("Ann", "card1", Left, R"()").append(tag).append(" 1)\");\n");
        source.append(R"(        say("Bo", "card2", Right, R"()").append(tag).append(" 2)\");\n");
        source.append("        dialog.destroy();\n\n        scene.");
        source.append(continuation(hook)).append("();\n    });\n}\n");
    }
    return source;
}

std::string replaced(std::string text, std::string_view from, std::string_view to) {
    // If `from` is missing, `find` gives npos and `replace` throws std::out_of_range.
    return text.replace(text.find(from), from.size(), to);
}

std::string read_file(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + file.string());
    return {std::istreambuf_iterator<char>(in), {}};
}

TemporaryRoot::TemporaryRoot() {
    // `mkdtemp` writes the real name over the X's. The space makes unquoted uses of the path fail.
    std::string name = std::filesystem::temp_directory_path() / "stage dialog XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot create " + name);
    path = name;
    std::filesystem::create_directory(path / "en");
}

TemporaryRoot::~TemporaryRoot() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of a destructor.
    std::filesystem::remove_all(path, ignored);
}

void TemporaryRoot::write(const std::string& file, std::string_view bytes) const {
    std::ofstream(path / file, std::ios::binary) << bytes;
}

}  // namespace stage_dialog::testing
