// The default game's first places, laid out in code once; the .tmj files they wrote are the
// sources a modder edits in Tiled from then on.
#pragma once

#include "map_draft.h"

namespace layout {

MapDraft town();      // map 33
MapDraft townHouse(); // map 43
MapDraft island();    // map 34
MapDraft forest();    // map 35

} // namespace layout
