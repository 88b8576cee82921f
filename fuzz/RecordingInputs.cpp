/*
 * Reads a header and then one action after another from a single buffer, writing each action out
 * again and comparing it with the bytes it came from. An action that cannot be read ends the run
 * quietly, and one that writes back differently throws.
 */
#include "OutsideData.h"
#include "core/input/ByteBuffer.h"
#include "core/input/InputAction.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

namespace outsideData {
void readRecordedInput(std::span<const std::uint8_t> bytes) {
    ByteBuffer recording(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    (void)Header::deserialize(recording);
    while (recording.position() < recording.bytes().size()) {
        // Taken before the read moves the position, since it marks where this action's bytes
        // begin.
        const std::size_t start = recording.position();
        std::unique_ptr<InputAction> action;
        try {
            action = InputAction::deserialize(recording);
        } catch (const std::out_of_range&) {
            return;
        } catch (const std::invalid_argument&) {
            return;
        }
        // What was read must write back to the very bytes it came from.
        ByteBuffer written;
        action->serialize(written);
        const auto& source = recording.bytes();
        // Both ranges have an end, so a different length fails too: an action read from position
        // 10 to 15 must write exactly five bytes.
        if (!std::equal(written.bytes().begin(), written.bytes().end(), source.begin() + std::ptrdiff_t(start),
                        source.begin() + std::ptrdiff_t(recording.position())))
            throw std::logic_error("A recorded action does not write back as it was read: " + action->toString());
    }
}

} // namespace outsideData
