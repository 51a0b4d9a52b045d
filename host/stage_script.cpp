/*
 * Reads a stage script by recursive descent, with one function for each part of the notation. The
 * constructor cleans up the text, passes the fixed opening lines and then tries the hooks in
 * battle order; read_body(), read_block() and read_line() go down from there to the single line.
 * They share one Cursor, which moves forward as parts are accepted and throws a ScriptError where
 * the text departs from the notation. The lines keep views into the script's own text, which must
 * not change once reading has begun.
 */
#include "stage_dialog/stage_script.hpp"

#include <algorithm>
#include <utility>

#include "cursor.hpp"

namespace stage_dialog {
namespace {

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
constexpr std::string_view character_comment = "// Character dialog";
constexpr std::string_view narration_comment = "// Narration";

// Turns each CR LF and each lone CR into a line feed, in place.
void normalise_line_ends(std::string& text) {
    // `kept` is where the next byte goes and never overtakes `from`. "a\r\nb\rc" becomes
    // "a\nb\nc": the first CR is dropped because a line feed follows and is moved with the next
    // run, the second is replaced.
    std::size_t kept = 0;
    for (std::size_t from = 0; from < text.size();) {
        const std::size_t end = std::min(text.find('\r', from), text.size());
        std::char_traits<char>::move(&text[kept], &text[from], end - from);
        kept += end - from;
        from = end + 1;
        // For a CR at the very end, text[from] is the string's closing null, so it too becomes a
        // line feed.
        if (end < text.size() && text[from] != '\n') text[kept++] = '\n';
    }
    text.resize(kept);
}

void read_statement(Cursor& in, std::string_view statement) {
    in.expect(statement, statement);
    in.end_line();
}

// A speaker name or a card id, with the comma after it.
std::string_view read_label(Cursor& in) {
    in.expect("\"", "an opening \"");
    const std::string_view rest = in.rest();
    // Also stops at characters that a label may not hold, so that the missing quote is reported
    // right where they stand.
    const auto ends_label = [](char c) { return c == '"' || c == '\'' || c == '\\' || c == '\n'; };
    const auto size = std::ranges::find_if(rest, ends_label) - rest.begin();
    const std::string_view label = in.take(static_cast<std::size_t>(size));
    in.expect("\"", "a closing \" (a name or card id holds no ' or \\)");
    in.expect(", ", "a comma and a blank");
    return label;
}

Side read_side(Cursor& in, DialogMode mode) {
    if (in.accept("Left")) return Side::Left;
    if (mode == DialogMode::NarrationMode) in.fail("Left in narration");
    in.expect("Right", "Left or Right");
    return Side::Right;
}

std::string_view read_message(Cursor& in) {
    constexpr std::string_view opening = "R\"(";
    constexpr std::string_view closing = ")\"";
    // A copy, so that an unclosed text is reported where it opens and not somewhere after it.
    const Cursor start = in;
    in.expect(opening, "a text in R\"(...)\"");
    const std::size_t size = in.rest().find(closing);
    if (size == std::string_view::npos) start.fail("a text that is closed by )\"");
    // A text that was left open ends at the next one's delimiter, and would swallow that line.
    if (in.rest().substr(0, size).find(opening) != std::string_view::npos) {
        start.fail("a text that is closed by )\" before the next R\"(");
    }
    const std::string_view message = in.take(size);
    in.accept(closing);
    return message;
}

// What follows "say(".
DialogLine read_line(Cursor& in, DialogMode mode) {
    const bool narration = mode == DialogMode::NarrationMode;
    DialogLine line{};
    if (!narration && in.at("\"\"")) in.fail("a speaker name");
    line.name = read_label(in);
    // Covers both modes: narration must have an empty card id here, a character dialog must not.
    if (narration != in.at("\"\"")) in.fail(narration ? "an empty card id in narration" : "a card id");
    line.card = read_label(in);
    line.position = read_side(in, mode);
    in.expect(", ", "a comma and a blank");
    line.message = read_message(in);
    read_statement(in, ");");
    return line;
}

DialogBlock read_block(Cursor& in) {
    const bool narration = in.accept(narration_comment);
    if (!narration) in.expect(character_comment, "// Character dialog or // Narration");
    in.end_line();
    // The comment has fixed the mode, so the number in create() has to agree with it.
    read_statement(in, narration ? "dialog.create(2);" : "dialog.create(1);");

    DialogBlock block{narration ? DialogMode::NarrationMode : DialogMode::CharacterMode, {}};
    while (in.accept("say(")) block.lines.push_back(read_line(in, block.mode));
    read_statement(in, "dialog.destroy();");
    return block;
}

std::string_view continuation_of(HookName hook) {
    if (hook == HookName::start_battle) return "scene.start_battle();";
    return hook == HookName::win ? "scene.win();" : "scene.resume();";
}

// Passes the first line of this hook's definition, if that comes next.
bool accept_hook(Cursor& in, HookName hook) {
    // Works on a copy: if the name is a later hook's, `in` has not moved and the caller can try
    // the next one.
    Cursor ahead = in;
    if (!ahead.accept("Stepper ") || !ahead.accept(to_string(hook))) return false;
    read_statement(ahead, "() {");
    in = ahead;
    return true;
}

std::vector<DialogBlock> read_body(Cursor& in, HookName hook) {
    std::vector<DialogBlock> blocks;
    read_statement(in, "return docoroutine([] {");
    // Runs at least once, so a defined hook has a block and an empty list can mean "not defined".
    // A dialog.create without its comment goes in as well, and read_block() then asks for the
    // comment.
    do {
        blocks.push_back(read_block(in));
    } while (in.at("//") || in.at("dialog.create"));
    read_statement(in, continuation_of(hook));
    read_statement(in, "});");
    read_statement(in, "}");
    return blocks;
}

// What may stand where the hooks before `next` are past.
std::string hooks_from(std::size_t next) {
    // With `next` at 3 the result is "a hook (zone_04, zone_05, win) or the end of the file". At 0
    // the end of the file is not offered, since a script needs a hook.
    if (next == all_hooks.size()) return "the end of the file";
    std::string names;
    for (const HookName hook : std::span(all_hooks).subspan(next)) {
        names.append(names.empty() ? "" : ", ").append(to_string(hook));
    }
    return "a hook (" + names + (next == 0 ? ")" : ") or the end of the file");
}

}  // namespace

std::string_view to_string(HookName hook) {
    static constexpr std::array<std::string_view, all_hooks.size()> names{
        "start_battle", "zone_02", "zone_03", "zone_04", "zone_05", "win"};
    return names.at(static_cast<std::size_t>(hook));
}

StageScript::StageScript(std::string source, std::string_view file) : text_(std::move(source)) {
    if (text_.starts_with(byte_order_mark)) text_.erase(0, byte_order_mark.size());
    // Has to be done before the Cursor is made, which expects line feeds and points into text_.
    normalise_line_ends(text_);

    Cursor in(text_, file);
    in.skip_space();
    read_statement(in, "import dialog_core;");
    read_statement(in, "constexpr int Left = 0;");
    read_statement(in, "constexpr int Right = 1;");

    std::size_t next = 0;
    // Goes through the hooks once, so they may be left out but not swapped or repeated. One that
    // comes too late stays unread and is caught by the check for the end.
    for (std::size_t index = 0; index < all_hooks.size(); ++index) {
        if (!accept_hook(in, all_hooks[index])) continue;
        hooks_[index] = read_body(in, all_hooks[index]);
        next = index + 1;
    }
    if (next == 0 || !in.at_end()) in.fail(hooks_from(next));
}

}  // namespace stage_dialog
