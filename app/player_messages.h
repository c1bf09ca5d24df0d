// Lets the data files' messages reach the player: notices go to the notice box, log lines to
// the kit's on-screen print log.
#pragma once

#include "data/message_sink.h"

class PlayerMessages final : public MessageSink {
public:
    void notify(const char* text) override;
    void printLog(const char* text) override;
};
