// The outermost frame of a command-line tool: whatever escapes its work (a failed allocation, an
// error of the standard library) ends the tool with one line naming the files it was given and
// status 1, never with an abort.
#pragma once

#include <cstdio>
#include <exception>
#include <new>
#include <string>

template <typename Work> int runToolGuarded(const char* tool, int argc, char** argv, Work work) {
    try {
        return work(argc, argv);
    } catch (const std::exception& e) {
        std::string files;
        for (int i = 1; i < argc; ++i) {
            if (argv[i][0] == '-') continue;
            files += files.empty() ? "" : " ";
            files += argv[i];
        }
        const bool memory = dynamic_cast<const std::bad_alloc*>(&e) != nullptr;
        std::fprintf(stderr, "%s: stopped while working on %s: %s\n", tool, files.c_str(),
                     memory ? "out of memory" : e.what());
        return 1;
    }
}
