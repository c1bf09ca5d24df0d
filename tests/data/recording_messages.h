// A MessageSink that remembers what the player would have been told.
#pragma once

#include "data/message_sink.h"

#include <string>
#include <vector>

class RecordingMessages : public MessageSink {
public:
    void notify(const char* text) override { notes.emplace_back(text); }
    void printLog(const char* text) override { log.emplace_back(text); }
    std::vector<std::string> notes;
    std::vector<std::string> log;
};
