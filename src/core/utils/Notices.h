#pragma once

#include <functional>
#include <string>

/// The toast notices of the whole program. The screen manager shows them; code below it (the save stores, the
/// remote configuration) reaches it only through this handler, which the screen manager installs when it starts.
/// Until then a notice has nowhere to go and is logged as an error instead, so an early failure is never silent.
namespace Notices {

using Handler = std::function<void(const std::string& message)>;

/// Installs the handler; an empty one takes it away again.
void setHandler(Handler handler);
void show(const std::string& message);

} // namespace Notices
