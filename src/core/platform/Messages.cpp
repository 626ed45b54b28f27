// ShowMessage forwarding to the installed handler.
#include "platform/Messages.h"

#include <iostream>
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
    else
        std::cerr << message << '\n';
}

MessageHandler setMessageHandler(MessageHandler handler) {
    return std::exchange(installedHandler(), std::move(handler));
}

} // namespace kv
