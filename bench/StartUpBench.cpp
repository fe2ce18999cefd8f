// Start-up as a person sees it on an X server: from starting the program
// until its first frame is on the screen, for the program itself and for a
// bare window with one chart of the same size (bare_chart_window). Needs
// $DISPLAY on a server with no window manager (tools/run-benchmarks starts
// Xvfb): a pixel inside where both windows stand is read from the screen
// until the window's first frame changes it, and the program is then
// ended and its window gone before the next start.
#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

extern char** environ;

namespace {

// A screen point inside both windows (at 26, 96 with an outer size of
// 806 x 511) where neither draws the background black.
constexpr std::int16_t SampleX = 26 + 400;
constexpr std::int16_t SampleY = 96 + 258;

class Screen {
public:
    Screen() : connection_(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(connection_) == 0)
            root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    }
    ~Screen() { xcb_disconnect(connection_); }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    bool Connected() const { return root_ != 0; }

    std::uint32_t Pixel() const
    {
        const xcb_get_image_cookie_t cookie =
            xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, SampleX, SampleY, 1, 1, ~0u);
        const std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
            xcb_get_image_reply(connection_, cookie, nullptr), &std::free);
        if (!reply || xcb_get_image_data_length(reply.get()) < 4)
            return 0;
        std::uint32_t pixel = 0;
        const std::uint8_t* data = xcb_get_image_data(reply.get());
        for (int i = 0; i < 4; ++i)
            pixel |= std::uint32_t(data[i]) << (8 * i);
        return pixel;
    }

private:
    xcb_connection_t* connection_;
    xcb_window_t root_ = 0;
};

std::filesystem::path BuildFolder()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

void WaitWhile(const Screen& screen, bool (*condition)(std::uint32_t, std::uint32_t), std::uint32_t pixel)
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (condition(screen.Pixel(), pixel) && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
}

// Starts the program and waits until its first frame is on the screen;
// then ends it and waits until its window is gone. Seconds to the frame, or
// a negative number where it did not come.
double SecondsToFirstFrame(const Screen& screen, const std::string& program)
{
    const std::uint32_t background = screen.Pixel();
    std::string path = program;
    char* arguments[] = {path.data(), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, arguments, environ) != 0)
        return -1;
    WaitWhile(screen, [](std::uint32_t now, std::uint32_t before) { return now == before; }, background);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const bool painted = screen.Pixel() != background;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    WaitWhile(screen, [](std::uint32_t now, std::uint32_t before) { return now != before; }, background);
    return painted ? seconds : -1;
}

// Both programs in turn, so that both meet the same load; the time taken is
// the program's, the counters give both and their ratio.
void StartUpToFirstFrame(benchmark::State& state)
{
    // One connection for all: connecting anew as the programs end is
    // refused now and then.
    static const Screen screen;
    if (!screen.Connected()) {
        state.SkipWithError("No X server at $DISPLAY");
        return;
    }
    const std::filesystem::path build = BuildFolder();
    double bare = 0;
    double form = 0;
    for (auto _ : state) {
        bare = SecondsToFirstFrame(screen, (build / "bench/bare_chart_window").string());
        form = SecondsToFirstFrame(screen, (build / "src/quorvane").string());
        if (bare < 0 || form < 0) {
            state.SkipWithError("A window did not appear");
            return;
        }
        state.SetIterationTime(form);
    }
    state.counters["bare_chart_window_ms"] = bare * 1000;
    state.counters["quorvane_ms"] = form * 1000;
    state.counters["over_bare"] = form / bare;
}
BENCHMARK(StartUpToFirstFrame)
    ->Iterations(1)->Repetitions(21)->ReportAggregatesOnly(true)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
