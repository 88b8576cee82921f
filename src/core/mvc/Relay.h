#pragma once

#include "platform/base/EventDispatcher.h"

#include <memory>
#include <string_view>

/// Makes `relayer` emit every event of `type` that `source` dispatches: the very event object, re-dispatched
/// with the relayer as its target. The subscription holds the relayer weakly and is known by it, so relaying the
/// same type twice has no effect.
template <class Relayer>
void relayEvents(platform::EventDispatcher& source, std::string_view type, const std::shared_ptr<Relayer>& relayer) {
    static const char tag = 0;
    std::weak_ptr<Relayer> weak = relayer;
    source.addEventListener(
        type, {relayer.get(), &tag},
        [weak](platform::Event& event) {
            if (auto strong = weak.lock())
                strong->dispatchEvent(event);
        },
        relayer);
}

template <class Relayer>
void stopRelaying(platform::EventDispatcher& source, std::string_view type, const std::shared_ptr<Relayer>& relayer) {
    static const char tag = 0;
    source.removeEventListener(type, {relayer.get(), &tag});
}
