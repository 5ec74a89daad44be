#pragma once
// The identifiers of the messages, one for each row of message_table.h, in its order.

#include "platform/messages.h"

namespace plat {

enum class MessageId : int {
#define ZANDORIK_MESSAGE(id, arguments, text) id,
#include "platform/message_table.h"
#undef ZANDORIK_MESSAGE
};

}  // namespace plat
