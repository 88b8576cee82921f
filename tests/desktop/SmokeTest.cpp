// Drives the shipped game as a player would: on a virtual X display, with real key presses and a screenshot.
// Needs Xvfb, xdotool and ImageMagick (scripts/dependencies --with-desktop-tests); skips itself without them.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

bool onPath(const std::string& tool) {
    return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

struct Output {
    int status = -1;
    std::string text;
};

/// Runs a shell command and gives its exit status and what it wrote.
Output run(const std::string& command) {
    Output output;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr)
        return output;
    char buffer[4096];
    while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe))
        output.text.append(buffer, read);
    const int status = ::pclose(pipe);
    output.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return output;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// A program started in the background with some of the environment changed and its output in a file; ended if it
/// still runs when this goes, asked first so that it can clear up (a killed X server leaves its display locked).
class Child {
public:
    using Environment = std::vector<std::pair<std::string, std::optional<std::string>>>;

    Child(const std::vector<std::string>& arguments, const Environment& environment, const fs::path& output) {
        _pid = ::fork();
        if (_pid != 0)
            return;
        for (const auto& [name, value] : environment) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
        if (FILE* file = std::fopen(output.c_str(), "w")) {
            ::dup2(::fileno(file), STDOUT_FILENO);
            ::dup2(::fileno(file), STDERR_FILENO);
        }
        std::vector<char*> argv;
        argv.reserve(arguments.size() + 1);
        for (const auto& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    ~Child() {
        if (!running())
            return;
        signal(SIGTERM);
        if (!waitForExit(5s)) {
            signal(SIGKILL);
            ::waitpid(_pid, nullptr, 0);
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool running() {
        if (_pid <= 0 || _exit)
            return false;
        int status = 0;
        if (::waitpid(_pid, &status, WNOHANG) == _pid)
            _exit = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return !_exit;
    }
    /// The exit status (128 plus the signal for one that killed it), or none if it still runs after `limit`.
    std::optional<int> waitForExit(std::chrono::milliseconds limit) {
        for (const auto end = std::chrono::steady_clock::now() + limit;
             running() && std::chrono::steady_clock::now() < end;)
            std::this_thread::sleep_for(20ms);
        running();
        return _exit;
    }
    void signal(int number) const { ::kill(_pid, number); }

private:
    pid_t _pid = -1;
    std::optional<int> _exit;
};

/// A folder of this process's own for saves, logs and pictures, removed afterwards.
struct Scratch {
    fs::path path = fs::temp_directory_path() / ("desktop-test-" + std::to_string(::getpid()));
    Scratch() {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Scratch() { fs::remove_all(path); }
};

/// The game's environment: its saves in the scratch folder, and drawing on `display`, or on no display at all.
Child::Environment gameEnvironment(const Scratch& scratch, const std::optional<std::string>& display) {
    return {{"XDG_DATA_HOME", (scratch.path / "data").string()},
            {"SDL_VIDEODRIVER", display ? std::nullopt : std::optional<std::string>("x11")},
            {"DISPLAY", display},
            {"WAYLAND_DISPLAY", std::nullopt}};
}

/// True when a live X server holds the display number. A server that was killed leaves its lock behind, naming a
/// process that has gone; a new server takes such a number over.
bool displayHeld(int number) {
    std::ifstream lock("/tmp/.X" + std::to_string(number) + "-lock");
    pid_t holder = 0;
    return lock >> holder && holder > 0 && (::kill(holder, 0) == 0 || errno == EPERM);
}

/// Xvfb on the first display number that nobody holds, or none when no server would start.
std::optional<std::pair<std::unique_ptr<Child>, std::string>> startVirtualDisplay(const Scratch& scratch) {
    for (int number = 90; number < 200; ++number) {
        const std::string display = ":" + std::to_string(number);
        if (displayHeld(number))
            continue;
        auto server = std::make_unique<Child>(
            std::vector<std::string>{"Xvfb", display, "-noreset", "-nolisten", "tcp", "-screen", "0", "960x540x24"},
            Child::Environment{}, scratch.path / "xvfb.log");
        for (int tries = 0; tries < 250 && server->running(); ++tries) {
            if (run("DISPLAY=" + display + " xdotool getdisplaygeometry").status == 0)
                return std::make_pair(std::move(server), display);
            std::this_thread::sleep_for(40ms);
        }
        // Another server took the number first, or this one failed: try the next.
    }
    return std::nullopt;
}

TEST(ShippedGame, OpensTakesAKeyDrawsAndCloses) {
    for (const char* tool : {"Xvfb", "xdotool", "import", "identify"})
        if (!onPath(tool))
            GTEST_SKIP() << tool << " is not installed (scripts/dependencies --with-desktop-tests)";
    Scratch scratch;
    auto server = startVirtualDisplay(scratch);
    ASSERT_TRUE(server) << readFile(scratch.path / "xvfb.log");
    const std::string& display = server->second;
    const std::string onDisplay = "DISPLAY=" + display + " ";

    const fs::path gameLog = scratch.path / "game.log";
    Child game({MARROWICK_EXECUTABLE}, gameEnvironment(scratch, display), gameLog);
    const Output found = run(onDisplay + "timeout 120 xdotool search --sync --onlyvisible --name Marrowick");
    ASSERT_EQ(found.status, 0) << found.text << readFile(gameLog);
    const std::string window = found.text.substr(0, found.text.find('\n'));

    const Output focused = run(onDisplay + "timeout 20 xdotool windowfocus --sync " + window);
    EXPECT_EQ(focused.status, 0) << focused.text;
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(run(onDisplay + "xdotool key space").status, 0);
    std::this_thread::sleep_for(2s);
    ASSERT_TRUE(game.running()) << "the game ended after a key press:\n" << readFile(gameLog);

    const fs::path shot = scratch.path / "screen.png";
    const Output taken = run(onDisplay + "import -window root " + shot.string());
    ASSERT_EQ(taken.status, 0) << taken.text;
    // The window covers the whole screen: a blank or undrawn window is one colour, the game's pictures many.
    const Output colours = run("identify -format %k " + shot.string());
    ASSERT_EQ(colours.status, 0) << colours.text;
    EXPECT_GT(std::atoi(colours.text.c_str()), 64) << "the screen looks blank: " << colours.text << " colours";

    // Asked to end as the desktop asks at log-out, the game closes its window and exits cleanly.
    game.signal(SIGTERM);
    EXPECT_EQ(game.waitForExit(60s), 0) << readFile(gameLog);
}

TEST(ShippedGame, WithoutADisplaySaysSoAndFails) {
    Scratch scratch;
    const fs::path gameLog = scratch.path / "game.log";
    Child game({MARROWICK_EXECUTABLE}, gameEnvironment(scratch, std::nullopt), gameLog);
    const auto exit = game.waitForExit(30s);
    ASSERT_TRUE(exit) << "still running without a display";
    EXPECT_EQ(*exit, 1);
    EXPECT_NE(readFile(gameLog).find("Marrowick found no display to open its window on"), std::string::npos)
        << readFile(gameLog);
}

} // namespace
