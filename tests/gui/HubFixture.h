#pragma once

#include "LogCapture.h"
#include "gui/input/InputContainer.h"
#include "gui/input/InputDevices.h"
#include "platform/scene/Stage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace gui_testing {

/// A stage of the design size with the game's input hub on it, registered for the test's length.
class HubTest : public ::testing::Test {
public:
    ~HubTest() override { InputContainer::init(nullptr); }

protected:
    HubTest() { InputContainer::init(hub); }

    /// Records the types the hub relays, in order.
    void record(std::initializer_list<const char*> types) {
        for (const char* type : types)
            hub->addEventListener(type, [this](platform::Event& event) { heard.push_back(event.type()); });
    }

    testing_support::LogCapture log;
    std::shared_ptr<platform::Stage> stage = platform::create<platform::Stage>();
    std::shared_ptr<InputDevices> hub = platform::create<InputDevices>(stage);
    std::vector<std::string> heard;
};

} // namespace gui_testing
