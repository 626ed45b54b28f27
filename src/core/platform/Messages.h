// ShowMessage: the core reports to the user through a handler the program installs.
#pragma once

#include <functional>
#include <string>

namespace kv {

using MessageHandler = std::function<void(const std::string& message)>;

// Shows the message and returns when the user has dismissed it.
void ShowMessage(const std::string& message);

// Installs the handler ShowMessage forwards to and returns the previous one. Without one, messages
// go to the standard error stream.
MessageHandler setMessageHandler(MessageHandler handler);

} // namespace kv
