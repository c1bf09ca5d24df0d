// Tiled JSON text with one line per map row, so a change to a map reads well in a diff.
#include "tools/nlmap/tiled_convert.h"

#include <string>
#include <vector>

std::string tiledJsonText(const nlohmann::json& doc) {
    nlohmann::json copy = doc;
    std::vector<std::pair<std::string, std::string>> rows; // placeholder, text
    if (copy.contains("layers") && copy["layers"].is_array()) {
        for (auto& layer : copy["layers"]) {
            if (!layer.contains("data") || !layer["data"].is_array()) continue;
            const auto& data = layer["data"];
            const size_t width = layer.value("width", size_t{kMapSize});
            if (width == 0) continue;
            // The layer's "data" key sits three levels deep: rows one further, one space each.
            std::string text = "[\n";
            for (size_t i = 0; i < data.size(); ++i) {
                if (i % width == 0) text += "    ";
                text += data[i].is_number_integer() ? std::to_string(data[i].get<int64_t>())
                                                    : data[i].dump();
                if (i + 1 < data.size()) text += (i + 1) % width == 0 ? ",\n" : ",";
            }
            text += "\n   ]";
            const std::string placeholder = "@nlmap-rows-" + std::to_string(rows.size()) + "@";
            rows.emplace_back("\"" + placeholder + "\"", std::move(text));
            layer["data"] = placeholder;
        }
    }
    std::string out = copy.dump(1);
    for (const auto& [placeholder, text] : rows) {
        const size_t at = out.find(placeholder);
        if (at != std::string::npos) out.replace(at, placeholder.size(), text);
    }
    return out + "\n";
}
