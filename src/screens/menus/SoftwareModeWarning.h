#pragma once

#include "screens/StageMenu.h"

#include <functional>
#include <string>

/// The full screen shown first when the GPU draws in software: it says why the game looks plain and where to read
/// more, and its continue button closes it and starts the game. It has no first button, so only a click or tap on
/// continue goes on.
class SoftwareModeWarning : public StageMenu {
public:
    /// `requirementsAddress` is the game site's requirements page, a deployment setting.
    explicit SoftwareModeWarning(std::function<void()> closeFunction, std::string requirementsAddress = {});

    ScreenKind kind() const override { return ScreenKind::SoftwareModeWarning; }
    void close() override;

    static std::string infoHtml(const std::string& requirementsAddress);

protected:
    void setUp() override;

private:
    std::function<void()> _closeFunction;
    std::string _requirementsAddress;
};
