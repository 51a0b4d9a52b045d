// A host that writes down what it is told, and the makings of small scripts.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "stage_dialog/script_state.hpp"

namespace stage_dialog::testing {

using Calls = std::vector<std::string>;

class Host final : public DialogView, public SceneControl {
public:
    void create(DialogMode mode) override { record("create " + std::to_string(static_cast<int>(mode))); }
    void set_content(std::string_view name, CardId card, Side position, std::string_view message) override;
    void destroy() override { record("destroy"); }

    bool suspended() override;
    void suspend() override;
    void start_battle() override { record("start_battle"); }
    void resume() override { record("resume"); }
    void win() override { record("win"); }

    // Runs `action` inside the next operation that is recorded as `call`.
    void on(const std::string& call, std::function<void()> action) { actions_[call] = std::move(action); }

    // The calls since the last take(). A line reads "name|card|side|message".
    Calls take() { return std::exchange(calls_, {}); }

    // Ends the suspension and calls the stepper once. Its result is the last entry of the calls.
    Calls next(const Stepper& stepper);

    // The calls of a whole dialog, less `suspend` and `suspended`.
    Calls play(const Hook& hook);

    bool waiting = false;

private:
    void record(const std::string& call);

    Calls calls_;
    std::map<std::string, std::function<void()>> actions_;
};

// The last call of a hook's dialog, as Host records it.
std::string continuation(HookName hook);

// A stage script whose hooks each say "<tag> 1" and "<tag> 2".
std::string script_source(const std::vector<HookName>& hooks, const std::string& tag);

// `text` with its first `from` replaced. Throws if there is none.
std::string replaced(std::string text, std::string_view from, std::string_view to);

std::string read_file(const std::filesystem::path& file);

// A scripts root with an empty `en` pack, which is removed again.
class TemporaryRoot {
public:
    TemporaryRoot();
    TemporaryRoot(const TemporaryRoot&) = delete;
    TemporaryRoot& operator=(const TemporaryRoot&) = delete;
    ~TemporaryRoot();

    void write(const std::string& file, std::string_view bytes) const;

    std::filesystem::path path;
};

inline StageId id(std::string_view digits) { return StageId::parse(digits).value(); }

}  // namespace stage_dialog::testing
