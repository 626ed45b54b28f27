// Installs a ShowMessage handler that records the messages for as long as it lives.
#pragma once

#include "platform/Messages.h"

#include <string>
#include <utility>
#include <vector>

class MessageRecorder {
public:
    MessageRecorder()
        : previous(kv::setMessageHandler([this](const std::string& m) { messages.push_back(m); })) {
    }
    ~MessageRecorder() { kv::setMessageHandler(std::move(previous)); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    std::vector<std::string> messages;

private:
    kv::MessageHandler previous;
};
