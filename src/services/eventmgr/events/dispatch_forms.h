#pragma once

#include <cstdint>

#include "interfaces/event_manager.h"

namespace keswin {

// The four ways a handler interface unpacks a firing. The record's param is the firer's argument
// block (word 0 the result, word 1 the argument). Every form answers 1, which marks the firing
// handled, so an event with a subscriber never reaches its default handler. A firing without a block
// (the manager's global handler gets those) calls nothing.

/// Result form: the handler proper takes word 1; its result goes to word 0.
template <class Call>
int DispatchResultForm(EVENT_RECORD* record, Call&& call) {
    auto* block = record ? static_cast<EventBlock*>(record->param) : nullptr;
    if (block) block->result = static_cast<std::intptr_t>(call(block->arg));
    return 1;
}

/// Pair form: word 1 points to two words; the result goes to word 0.
template <class Call>
int DispatchPairForm(EVENT_RECORD* record, Call&& call) {
    auto* block = record ? static_cast<EventBlock*>(record->param) : nullptr;
    if (block && block->arg) {
        const auto* words = reinterpret_cast<const std::intptr_t*>(block->arg);
        block->result = static_cast<std::intptr_t>(call(words[0], words[1]));
    }
    return 1;
}

/// Void form: the handler proper takes word 1; word 0 is left as it is.
template <class Call>
int DispatchVoidForm(EVENT_RECORD* record, Call&& call) {
    auto* block = record ? static_cast<EventBlock*>(record->param) : nullptr;
    if (block) call(block->arg);
    return 1;
}

/// Triple form: word 1 points to three words; word 0 is left as it is.
template <class Call>
int DispatchTripleForm(EVENT_RECORD* record, Call&& call) {
    auto* block = record ? static_cast<EventBlock*>(record->param) : nullptr;
    if (block && block->arg) {
        const auto* words = reinterpret_cast<const std::intptr_t*>(block->arg);
        call(words[0], words[1], words[2]);
    }
    return 1;
}

}  // namespace keswin
