// Loading script text, finding and loading a section, and the interpreter frame.
#include "field/event_script.h"

#include "data/data_scrambler.h"
#include "data/file_problems.h"
#include "data/packed_files.h"
#include "party/game_ids.h"
#include "party/game_state.h"

#include <cstdio>
#include <cstdlib>

EventScript::EventScript(ScriptHost& host, GameState& state, EventFlags& flags,
                         MessageSystem& messages, GameFolder folder)
    : host_(host), state_(state), flags_(flags), messages_(messages), folder_(std::move(folder)) {}

void EventScript::loadText(std::string_view scriptName) {
    const std::string source = "map\\" + std::string(scriptName);
    const std::string_view temp = PackedFiles::kScriptTemp;
    if (!folder_.exists(source)) { // the old text stays
        reportFileProblem(source, "is missing; the events of this map find no script");
        return;
    }
    if (!FlipFile(source, temp, folder_)) {
        folder_.remove(temp);
        reportFileProblem(source, "could not be read; the events of this map find no script");
        return;
    }
    std::string text;
    if (std::FILE* file = folder_.open(temp, "rb")) {
        char block[4096];
        size_t n;
        while ((n = std::fread(block, 1, sizeof block, file)) > 0) text.append(block, n);
        std::fclose(file);
    }
    folder_.remove(temp);
    setText(text);
    scriptPath_ = source;
    if (text_ == "*") reportFileProblem(source, "is empty; the events of this map find no script");
}

void EventScript::setText(std::string_view text) {
    // The game keeps the text as one zero-terminated string: nothing after a zero byte is ever
    // searched. A file larger than the buffer is cut to fit instead of running past it.
    text = text.substr(0, text.find('\0'));
    if (text.size() > kTextCapacity - 2) {
        std::fprintf(stderr,
                     "nightlark: the map script is longer than %zu bytes; the rest is not read\n",
                     kTextCapacity - 2);
        text = text.substr(0, kTextCapacity - 2);
    }
    text_.assign(text);
    text_ += '*';
    scriptPath_.clear();
}

void EventScript::start(int label, int subSection, int actor) {
    for (auto& l : lines_) l.clear();
    battleBlock_.fill(0);
    label_ = label;
    subSection_ = subSection;
    actor_ = actor;
    running_ = false; // the field starts sections only when none runs; a miss starts nothing

    // A plain text search: the key of label 1 also finds the label line of section 12.
    const size_t section = text_.find("*" + std::to_string(label));
    if (section == std::string::npos) {
        // A cut-short script: the person or door that starts this section does nothing.
        if (!scriptPath_.empty()) {
            reportFileProblem(scriptPath_, "has no section *" + std::to_string(label) +
                                               "; the events that start it do nothing (the "
                                               "file may be cut short)");
        }
        return;
    }
    const size_t next = text_.find("\n*", section);
    size_t from = section;
    if (subSection > 0) {
        const size_t part = text_.find("+" + std::to_string(subSection), section);
        if (part == std::string::npos) return;
        if (next != std::string::npos && next < part) return; // that sub-section is another's
        from = part;
    }

    // Copy the section into lines: a line feed ends a line, 195 characters carry on in the next
    // one, and a * or + (or the end of the text) ends the section with the end command.
    int index = 0;
    size_t column = 0;
    bool ended = false;
    for (size_t at = from; !ended; ++at) {
        const bool atEnd = at >= text_.size();
        const char c = atEnd ? '\0' : text_[at];
        if (c == '\r') continue;
        if (atEnd || ((c == '*' || c == '+') && at != from)) {
            lastLine_ = index;
            if (index + 1 < kLines) lines_[static_cast<size_t>(index + 1)] = kEndCommand;
            if (atEnd) lines_[static_cast<size_t>(index)] = kEndCommand;
            ended = true;
        } else if (c == '\n') {
            if (++index >= kLines) {
                lastLine_ = kLines - 1; // the section does not end within the lines: cut it there
                ended = true;
            }
            column = 0;
        } else {
            if (column == kLineChars) {
                if (++index >= kLines) {
                    lastLine_ = kLines - 1;
                    ended = true;
                    continue;
                }
                column = 0;
            }
            lines_[static_cast<size_t>(index)] += c;
            ++column;
        }
    }

    running_ = true;
    currentLine_ = 1;
    lastText_.clear();
    host_.clearPortraits();
    turned_ = false;
    waitFrames_ = 0;
    abilityRefused_ = false;
}

void EventScript::frame() {
    if (host_.otherSceneRunning()) return; // a battle or a shop pauses the section
    if (refreshWhenBack_) {
        // Back from a shop or crafting (the section may have ended with it): what was bought or
        // made counts before anything else runs.
        refreshWhenBack_ = false;
        state_.refreshOnMenuExit();
        host_.refreshPages();
    }
    if (!running_) return;
    if (waitFrames_ >= 1) {
        --waitFrames_;
        return;
    }
    pagesChanged_ = false;
    quitting_ = false;
    while (true) {
        Outcome outcome;
        if (currentLine_ < kLines) {
            outcome = runLine(lines_[static_cast<size_t>(currentLine_)]);
        } else {
            outcome.ends = true; // past the last line a section can hold
        }
        if (currentLine_ >= lastLine_ + 1 || outcome.ends) endSection();
        ++currentLine_;
        if (!outcome.next || !running_ || quitting_) break;
    }
    if (pagesChanged_) host_.refreshPages();
    state_.updateCatalogue();
    if (!running_) host_.holdCamera(false);
}

EventScript::Outcome EventScript::runLine(const std::string& text) {
    if (text.empty()) return {false, true}; // an empty line ends the section
    if (text.front() != '@') {
        lastText_ = text;
        return showTextLine();
    }
    // "@code,p1,...,p15": values a line leaves out count as 0.
    const char* p = text.c_str() + 1;
    char* end = nullptr;
    const int code = static_cast<int>(std::strtol(p, &end, 10));
    Values values{};
    for (auto& v : values) {
        if (*end != ',') break;
        p = end + 1;
        v = static_cast<int32_t>(std::strtol(p, &end, 10));
    }
    return runCommand(code, values);
}

EventScript::Outcome EventScript::showTextLine() {
    if (!turned_) turnTowardPlayer();
    host_.holdCamera(true);
    host_.redrawField();
    if (!showMessage(lastText_)) return {false, false};
    return {true, false};
}

bool EventScript::showMessage(const std::string& codes) {
    if (!host_.showMessage(codes)) quitting_ = true;
    return !quitting_;
}

void EventScript::turnTowardPlayer() {
    // The player never turns toward itself (the entry section runs for actor 0).
    if (subSection_ == kTelepathy || actor_ <= 0) return;
    const ScriptActor actor = host_.actor(actor_);
    if (actor.drawnAsTile || actor.graphic == 59 || actor.graphic == 60) return;
    const ScriptActor player = host_.actor(0);
    int facing;
    if (actor.y == player.y && actor.x != player.x)
        facing = actor.x < player.x ? 2 : 3;
    else
        facing = actor.y < player.y ? 0 : 1; // the vertical direction wins on a diagonal
    host_.setActorFacing(actor_, facing);
    turned_ = true;
}

void EventScript::stop() {
    if (!running_) return;
    running_ = false;
    waitFrames_ = 0;
    host_.clearPortraits();
}

void EventScript::endSection() {
    if (!running_) return;
    running_ = false;
    host_.clearPortraits();
    if (subSection_ == kBreak && !abilityRefused_) {
        host_.playSound(sound::kRockBreak);
        host_.startBreakEffect();
    }
}
