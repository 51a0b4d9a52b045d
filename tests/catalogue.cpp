/*
 * Parses tests/catalogue.txt into the hooks, blocks and lines that a pack's scripts are compared
 * with. read_catalogue drops comments, rows for other packs and rows without three leading words,
 * then splits the rest of a row at each '/'. read_block numbers the lines of a piece and gives
 * each to cast_line, which settles its card and speaker. A place such as "01101 win 2.1" is put
 * together on the way down, because the roles table is matched against its beginning.
 */
#include "catalogue.hpp"

#include <sstream>
#include <stdexcept>

#include "support.hpp"

namespace stage_dialog::testing {
namespace {

// A card stands for one speaker, labelled by the card, except as listed here.
struct Role {
    std::string_view packs;
    std::string_view card;
    std::string_view place;  // a beginning of places
    std::string_view speaker;
};

// The search does not stop at a match, so of two rows that fit one line the later wins. An empty
// place fits everywhere, since every string starts with it.
const std::vector<Role> roles{
    {"all", "hero3020", "01104", "Sundry"},
    {"all", "hero3020", "01202", "Sundry as a pilgrim"},
    {"all", "hero3020", "02403", "Sundry as the king"},
    {"en,th", "hero3021", "02408", "Sundry"},
    {"sc,tc", "hero3021", "02408", "Sundry in his coat"},
    {"en,th", "hero1050", "01205", "Garrod in his barrel"},
    {"sc,tc", "hero2010", "04706", "Sorrel without her badge"},
    {"all", "hero4030", "03506", "Wend unnamed"},
    {"all", "monster15", "51004", "Heave promoted"},
    {"all", "enemy11010", "51002", "the final notice"},
    {"all", "enemy13240", "51006", "the interest grown"},
    {"all", "hero2100", "", "hero2460"},
    {"all", "hero4040", "", "enemy2060"},
    {"en,th", "hero2180", "", "hero1070"},
    {"en,th", "", "02401 win 2.1", "card7010"},  // the one narration line with a speaker
    {"th", "enemy13160", "", "hero4090"},
    {"th", "card50*", "", "the Thai double"},
    {"th", "hero2300", "", "the Thai lamp girl"},
};

// A plain substring search will do, as the codes stand whole between commas: "en,th" holds th but
// not tc.
bool covers(std::string_view packs, LanguagePack pack) {
    return packs == "all" || packs.find(to_string(pack)) != std::string_view::npos;
}

HookName hook_named(const std::string& name) {
    for (const HookName hook : all_hooks) {
        if (to_string(hook) == name) return hook;
    }
    throw std::runtime_error("catalogue.txt: " + name + " is no hook");
}

// A card written "a>b" differs by pack: th takes b, the others take a. This is settled first, so
// that roles are looked up by the card of this pack.
CatalogueLine cast_line(LanguagePack pack, const std::string& place, std::string card, Side side) {
    if (const auto arrow = card.find('>'); arrow != std::string::npos) {
        card = pack == LanguagePack::th ? card.substr(arrow + 1) : card.substr(0, arrow);
    }
    // The card loses its star and the label keeps it: "card50*" shows card50, yet counts as
    // another speaker than a plain "card50".
    CatalogueLine line{place, card.substr(0, card.find('*')), side, card};
    for (const Role& role : roles) {
        if (covers(role.packs, pack) && role.card == card && place.starts_with(role.place)) {
            line.speaker = role.speaker;
        }
    }
    return line;
}

CatalogueBlock read_block(LanguagePack pack, const std::string& block_place, const std::string& text) {
    std::istringstream words(text);
    std::string mode;
    words >> mode;
    CatalogueBlock block{mode == "1:" ? DialogMode::CharacterMode : DialogMode::NarrationMode, {}};
    const auto add = [&](const std::string& card, Side side) {
        const std::string place = block_place + '.' + std::to_string(block.lines.size() + 1);
        block.lines.push_back(cast_line(pack, place, card, side));
    };
    if (block.mode == DialogMode::CharacterMode) {
        for (std::string card, side; words >> card >> side;)
            add(card, side[0] == 'L' ? Side::Left : Side::Right);
    } else {
        std::size_t count = 0;
        words >> count;
        while (block.lines.size() < count) add("", Side::Left);
    }
    return block;
}

}  // namespace

StageCatalogue read_catalogue(LanguagePack pack) {
    StageCatalogue catalogue;
    std::istringstream file(read_file(PROJECT_ROOT "/tests/catalogue.txt"));
    for (std::string row; std::getline(file, row);) {
        std::istringstream cells(row);
        std::string stage;
        std::string packs;
        std::string name;
        if (row.starts_with('#') || !(cells >> stage >> packs >> name) || !covers(packs, pack)) continue;

        CatalogueHook hook{id(stage), hook_named(name), {}};
        // append changes stage itself, from "01101" to "01101 win ", so id(stage) has to be taken
        // before this.
        const std::string hook_place = stage.append(" ").append(name).append(" ");
        for (std::string block; std::getline(cells, block, '/');) {
            hook.blocks.push_back(
                read_block(pack, hook_place + std::to_string(hook.blocks.size() + 1), block));
        }
        catalogue.push_back(std::move(hook));
    }
    return catalogue;
}

}  // namespace stage_dialog::testing
