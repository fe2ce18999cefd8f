// Start-up as a person sees it on an X server: from starting the program
// until its first frame is on the screen, for the program itself and for a
// bare window with one chart of the same size (bare_chart_window). Needs
// $DISPLAY on a server with no window manager (tools/run-benchmarks starts
// Xvfb): a pixel inside where both windows stand is read from the screen
// until the window's first frame changes it, and the program is then
// ended and its window gone before the next start.
//
// Options of its own, before Google Benchmark's:
//   --program=PATH, --bare=PATH  the two programs (by default this build's);
//   --launcher=PATH              start each as the one argument of this
//                                program, such as Wine's wine64
//                                (tools/run-wine-startup);
//   --runs=N                     starts of each, in turn (21);
//   --resident                   also read the resident size of each
//                                program's own process once its window has
//                                settled.
#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

extern char** environ;

namespace {

// A screen point inside both windows (at 26, 96 with an outer size of
// 806 x 511) where neither draws the background black. Under Wine, with no
// window manager, the windows have no frame and stand at much the same
// place: the point is still inside both.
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

struct Options {
    std::string Launcher;
    std::string Program = (BuildFolder() / "src/quorvane").string();
    std::string Bare = (BuildFolder() / "bench/bare_chart_window").string();
    int Runs = 21;
    bool Resident = false;
};

// Takes this program's own options out of the arguments, leaving Google
// Benchmark's.
std::optional<Options> ReadOptions(int& argc, char** argv)
{
    Options options;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const auto value = [argument](std::string_view name) -> std::optional<std::string> {
            if (argument.size() > name.size() + 1 && argument.starts_with(name) && argument[name.size()] == '=')
                return std::string(argument.substr(name.size() + 1));
            return std::nullopt;
        };
        if (const auto launcher = value("--launcher")) {
            options.Launcher = *launcher;
        } else if (const auto program = value("--program")) {
            options.Program = *program;
        } else if (const auto bare = value("--bare")) {
            options.Bare = *bare;
        } else if (const auto runs = value("--runs")) {
            options.Runs = std::atoi(runs->c_str());
            if (options.Runs < 1) {
                std::fprintf(stderr, "--runs takes a number of starts, not %s\n", runs->c_str());
                return std::nullopt;
            }
        } else if (argument == "--resident") {
            options.Resident = true;
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    return options;
}

std::string ProcFile(pid_t pid, const char* name)
{
    std::ifstream file("/proc/" + std::to_string(pid) + "/" + name);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

pid_t ParentOf(pid_t pid)
{
    // The command's name, in parentheses, may hold spaces: the fields are
    // counted from the last parenthesis.
    const std::string stat = ProcFile(pid, "stat");
    const std::size_t end = stat.rfind(')');
    if (end == std::string::npos)
        return 0;
    std::istringstream fields(stat.substr(end + 1));
    char state = 0;
    pid_t parent = 0;
    fields >> state >> parent;
    return parent;
}

bool IsWithin(pid_t pid, pid_t ancestor)
{
    for (int depth = 0; pid > 1 && depth < 64; ++depth, pid = ParentOf(pid))
        if (pid == ancestor)
            return true;
    return false;
}

std::string Lowercase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The file name a command line starts with, from a Unix or a Windows path;
// Wine writes the Windows program's into the command line of the process
// that runs it.
std::string CommandFileName(pid_t pid)
{
    std::string first = ProcFile(pid, "cmdline");
    first = first.substr(0, first.find('\0'));
    return Lowercase(first.substr(first.find_last_of("/\\") + 1));
}

// The process of the program's own, the started one or one started from
// it, and not Wine's server or services, which other processes share.
pid_t ProgramProcess(pid_t started, const std::string& program)
{
    const std::string name = Lowercase(std::filesystem::path(program).filename().string());
    if (CommandFileName(started) == name)
        return started;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const pid_t pid = std::atoi(entry.path().filename().c_str());
        if (pid > 0 && IsWithin(pid, started) && CommandFileName(pid) == name)
            return pid;
    }
    return 0;
}

long ResidentKibibytes(pid_t pid)
{
    std::istringstream status(ProcFile(pid, "status"));
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::atol(line.c_str() + 6);
    return -1;
}

// Once the window is painted, its resident size as soon as it has been the
// same for half a second, read every tenth, or as it is after five seconds.
long SettledResidentKibibytes(pid_t pid)
{
    long last = ResidentKibibytes(pid);
    int same = 0;
    for (int read = 0; read < 50 && same < 5; ++read) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const long now = ResidentKibibytes(pid);
        same = now == last ? same + 1 : 0;
        last = now;
    }
    return last;
}

void WaitWhile(const Screen& screen, bool (*condition)(std::uint32_t, std::uint32_t), std::uint32_t pixel)
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (condition(screen.Pixel(), pixel) && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
}

void WaitUntilGone(pid_t pid)
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (kill(pid, 0) == 0 && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

struct Start {
    // To the first frame, negative where it did not come.
    double Seconds = -1;
    // Of the program's own process, negative where not read.
    double ResidentMebibytes = -1;
};

// Starts the program and waits until its first frame is on the screen;
// then ends it and waits until its window is gone.
Start StartOnce(const Screen& screen, const Options& options, const std::string& program)
{
    const std::uint32_t background = screen.Pixel();
    std::string launcher = options.Launcher;
    std::string path = program;
    std::vector<char*> arguments;
    if (!launcher.empty())
        arguments.push_back(launcher.data());
    arguments.push_back(path.data());
    arguments.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, arguments.front(), nullptr, nullptr, arguments.data(), environ) != 0)
        return {};
    WaitWhile(screen, [](std::uint32_t now, std::uint32_t before) { return now == before; }, background);
    Start result;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const bool painted = screen.Pixel() != background;
    const pid_t own = ProgramProcess(pid, program);
    if (painted && options.Resident && own != 0)
        result.ResidentMebibytes = double(SettledResidentKibibytes(own)) / 1024;
    if (own != 0 && own != pid)
        kill(own, SIGTERM);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    if (own != 0 && own != pid)
        WaitUntilGone(own);
    WaitWhile(screen, [](std::uint32_t now, std::uint32_t before) { return now != before; }, background);
    if (painted)
        result.Seconds = seconds;
    return result;
}

// Both programs in turn, so that both meet the same load; the time taken is
// the program's, the counters give both and their ratio.
void StartUpToFirstFrame(benchmark::State& state, const Options& options)
{
    // One connection for all: connecting anew as the programs end is
    // refused now and then.
    static const Screen screen;
    if (!screen.Connected()) {
        state.SkipWithError("No X server at $DISPLAY");
        return;
    }
    // One start of each beforehand, not counted, so that the first counted
    // one finds the files read and, under Wine, the prefix's services up.
    static const bool warm = StartOnce(screen, options, options.Bare).Seconds >= 0 &&
                             StartOnce(screen, options, options.Program).Seconds >= 0;
    if (!warm) {
        state.SkipWithError("A window did not appear");
        return;
    }
    Start bare;
    Start form;
    for (auto _ : state) {
        bare = StartOnce(screen, options, options.Bare);
        form = StartOnce(screen, options, options.Program);
        if (bare.Seconds < 0 || form.Seconds < 0) {
            state.SkipWithError("A window did not appear");
            return;
        }
        if (options.Resident && (bare.ResidentMebibytes < 0 || form.ResidentMebibytes < 0)) {
            state.SkipWithError("No process of the program's own to read its resident size from");
            return;
        }
        state.SetIterationTime(form.Seconds);
    }
    state.counters["bare_chart_window_ms"] = bare.Seconds * 1000;
    state.counters["quorvane_ms"] = form.Seconds * 1000;
    state.counters["over_bare"] = form.Seconds / bare.Seconds;
    if (options.Resident) {
        state.counters["bare_chart_window_resident_mib"] = bare.ResidentMebibytes;
        state.counters["quorvane_resident_mib"] = form.ResidentMebibytes;
        state.counters["resident_over_bare"] = form.ResidentMebibytes / bare.ResidentMebibytes;
    }
}

} // namespace

int main(int argc, char** argv)
{
    const std::optional<Options> read = ReadOptions(argc, argv);
    if (!read)
        return 2;
    benchmark::RegisterBenchmark(
        "StartUpToFirstFrame", [options = *read](benchmark::State& state) { StartUpToFirstFrame(state, options); })
        ->Iterations(1)
        ->Repetitions(read->Runs)
        ->ReportAggregatesOnly(true)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
