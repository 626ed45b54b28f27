// ShowMessage forwarding to the installed handler.
#include "platform/Messages.h"

#include <cstdio>
#include <utility>

namespace kv {

namespace {

MessageHandler& installedHandler() {
    static MessageHandler handler;
    return handler;
}

} // namespace

void ShowMessage(const std::string& message) {
    if (const MessageHandler& handler = installedHandler())
        handler(message);
    else {
        // Through C's stream: <iostream> would set up the standard streams at every start.
        std::fwrite(message.data(), 1, message.size(), stderr);
        std::fputc('\n', stderr);
    }
}

MessageHandler setMessageHandler(MessageHandler handler) {
    return std::exchange(installedHandler(), std::move(handler));
}

} // namespace kv
