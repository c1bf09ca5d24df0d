// The map compiler's two directions: Tiled maps (.tmj) and tilesets (.tsj) into the game's map
// and tileset files, and any such file back into Tiled. The conventions are those of the
// "Maps in Tiled" section of content/README.md.
#pragma once

#include "field/map_file.h"
#include "tools/nlmap/tiled_properties.h"

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

// Everything the game would misread is an error naming the object and the reason; the result
// is empty when there is any error.
std::optional<MapFile> compileTiledMap(const nlohmann::json& tmj, Findings& findings);
std::optional<TilesetFile> compileTiledTileset(const nlohmann::json& tsj, Findings& findings);

// `tilesetSource` and `imagePath` are written as they are (relative to the written file, as
// Tiled resolves them). Values the compiler would refuse are written anyway, with a warning.
// `sectionNames` (script label → name, from the map's script) names the event objects.
nlohmann::json decompileMap(const MapFile& map, const std::string& tilesetSource,
                            Findings& findings,
                            const std::map<int, std::string>& sectionNames = {});
nlohmann::json decompileTileset(const TilesetFile& set, const std::string& imagePath,
                                Findings& findings);

// The parts of a map document besides its tile layers, each way: the "events" object layer
// and the map's properties (header and names). The whole-map conversions above are made of
// these and the layers; alone they let a map's events be checked without its 65536-tile layers.
// Compiling reads into `map` and leaves the rest of it as it is. One tile layer (0 ground,
// 1 overlay, 2 and 3 unused) goes each way on its own as well.
nlohmann::json decompileEventLayer(const MapFile& map, int id,
                                   const std::map<int, std::string>& sectionNames = {});
nlohmann::json decompileMapProperties(const MapFile& map);
void compileEventLayer(const nlohmann::json& layer, MapFile& map, Findings& findings);
void compileMapProperties(const nlohmann::json& tmj, MapFile& map, Findings& findings);
nlohmann::json decompileTileLayer(const MapFile& map, int layer, int id, Findings& findings);
void compileTileLayer(const nlohmann::json& tileLayer, MapFile& map, int layer, Findings& findings);

// JSON text as Tiled writes it, except that each row of a tile layer is a line of its own so
// that changes to a map read well in a diff.
std::string tiledJsonText(const nlohmann::json& doc);

// Limits the game's fields set on names (Shift-JIS bytes, without the terminator).
constexpr size_t kMaxFileNameBytes = kMapNameFieldBytes - 1;
constexpr size_t kMaxPlaceNameBytes = 63; // saves and jump points keep it in 64 bytes
constexpr size_t kMaxImageNameBytes = 127;
