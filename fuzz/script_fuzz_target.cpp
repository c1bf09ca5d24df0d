// Fuzz target for map scripts: any bytes as a script text, with a section started by a label
// and sub-section taken from the input and run to its end on a field that records nothing; and
// the same bytes through the script language, which must give them back unchanged.
#include "tests/support/quiet_script_world.h"
#include "tools/nlscript/script_language.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "script fuzz: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QuietScriptWorld* world =
        new QuietScriptWorld; // one game world for the run, as in the game
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // 1. As the game runs it: any label and sub-section, frames until the section ends.
    const int label = size > 0 ? data[0] % 40 : 0;
    const int sub = size > 1 ? data[1] % 5 - 1 : -1;
    world->links.calls.clear(); // what earlier inputs handed over is of no interest
    world->script.setText(text);
    world->script.start(label, sub, size > 2 ? data[2] % 4 : 0);
    for (int frame = 0; frame < 600 && world->script.isRunning(); ++frame) world->script.frame();

    // 2. Through the script language and back: the same bytes.
    const std::string source = script::decompileScript({data, size});
    const auto compiled = script::compileScript(source);
    if (!compiled.ok()) {
        for (const auto& d : compiled.diagnostics)
            std::fprintf(stderr, "line %d: %s\n", d.line, d.message.c_str());
        std::fprintf(stderr, "%s", source.c_str());
    }
    check(compiled.ok(), "a decompiled script does not compile");
    check(compiled.text.size() == size &&
              std::equal(compiled.text.begin(), compiled.text.end(), data),
          "a decompiled script compiles to other bytes");
    return 0;
}
