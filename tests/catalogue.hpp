// catalogue.txt, as it holds for one pack.
#pragma once

#include <string>
#include <vector>

#include "stage_dialog/language_pack.hpp"

namespace stage_dialog::testing {

struct CatalogueLine {
    std::string place;  // "01101 win 2.1": stage, hook, block.line
    std::string card;
    Side side;
    std::string speaker;  // a label: lines carry one name if, and only if, they have one label
};

struct CatalogueBlock {
    DialogMode mode;
    std::vector<CatalogueLine> lines;
};

struct CatalogueHook {
    StageId stage;
    HookName name;
    std::vector<CatalogueBlock> blocks;
};

using StageCatalogue = std::vector<CatalogueHook>;

StageCatalogue read_catalogue(LanguagePack pack);

}  // namespace stage_dialog::testing
