// Runs the game's benchmarks and their floor side by side, alternating one run of each, and
// prints the figures as a table: medians, 99th percentiles and the game's ratio to the floor.
//
//   bench-driver GAME FLOOR [--start N] [--first N] [--loop-runs N] [--loops N] [--memory N]
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <sstream>
#include <string>
#include <vector>

// POSIX leaves this declaration to the program. run() builds each child's environment from it.
extern char** environ;

namespace {

using Samples = std::map<std::string, std::vector<double>>;

// Milliseconds on the monotonic clock, which changes to the wall clock don't move: 12 s and 500000
// ns give 12000.5. A child subtracts the driver's stamp from its own reading, so both sides must
// stay on the same clock.
double nowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Starts `program` with `arguments`, the driver's clock reading in ZABAVA_BENCH_T0, and collects
// the "name value" lines it prints. Exits the driver if the child fails.
void run(const std::string& program, const std::vector<std::string>& arguments, Samples& into) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    // The child carries these out in the order added: standard output must become the pipe's write
    // end before the original descriptors are closed.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);

    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // These pointers reach into the strings of words, so words must be complete first; a later
    // insertion could move them.
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    // An inherited stamp is dropped, so the child finds just the one added below. 16 is the length
    // of the prefix with its equals sign.
    std::vector<std::string> settings;
    for (char** setting = environ; *setting; ++setting)
        if (std::strncmp(*setting, "ZABAVA_BENCH_T0=", 16) != 0)
            settings.emplace_back(*setting);
    // An empty slot for the stamp, made before the pointers are taken so that settings need not
    // grow afterwards.
    settings.emplace_back();
    std::vector<char*> envp;
    for (std::string& setting : settings)
        envp.push_back(setting.data());
    envp.push_back(nullptr);

    char stamp[64];
    // Read as late as possible, so that copying the environment isn't counted as start-up time.
    const double started = nowMs();
    std::snprintf(stamp, sizeof stamp, "ZABAVA_BENCH_T0=%.6f", started);
    settings[settings.size() - 1] = stamp;
    // Assigning the stamp may have moved the string's storage, so its pointer is taken again.
    envp[settings.size() - 1] = settings.back().data();

    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) {
        std::perror(program.c_str());
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&actions);
    // The driver's own write end must go, or the read loop would never see the end of the output.
    close(pipeEnds[1]);
    std::string output;
    char buffer[4096];
    // Reads to the end before waiting: a child blocked on a full pipe would never exit.
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, std::size_t(got));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "bench-driver: %s failed (status %d)\n", program.c_str(), status);
        std::exit(1);
    }
    // Taken after waitpid, so it spans the time from just before the spawn to the child's end.
    into["process_ms"].push_back(nowMs() - started);
    std::istringstream lines(output);
    std::string name;
    double value = 0;
    // Stops at the first pair that isn't a word and a number, so children must print nothing else
    // on standard output. A repeated name adds another sample.
    while (lines >> name >> value)
        into[name].push_back(value);
}

// Takes its values by copy because it sorts them; no samples give NAN.
double percentile(std::vector<double> values, double fraction) {
    if (values.empty())
        return NAN;
    std::sort(values.begin(), values.end());
    // Nearest rank.
    const auto rank = std::size_t(std::ceil(fraction * double(values.size())));
    // For 150 values, 0.99 gives rank 149, index 148. Up to 99 values, the 99th percentile is
    // simply the largest. The clamp keeps the rank inside the array.
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

double median(const std::vector<double>& values) {
    if (values.empty())
        return NAN;
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t n = sorted.size();
    // An even count averages the middle two: 1, 2, 3, 4 give 2.5.
    return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
}

// Counts of runs for each section, where 0 or less skips the section; loops is instead the number
// of rounds inside each loop child.
struct Options {
    int start = 40;
    int first = 20;
    int loopRuns = 2;
    int loops = 15;
    int memory = 5;
};

// Cleared by any missed target in row() or the memory section, and read once at the end of main.
bool allPassed = true;
std::vector<double> firstDecodes, laterDecodes;

// Prints both ratios but judges one, chosen by byP99. Medians of 120 against 100 give 1.20, which
// misses a limit of 1.10.
void row(const char* title, const std::vector<double>& floor, const std::vector<double>& game,
         const char* target, double limit, bool byP99) {
    const double floorMedian = median(floor), gameMedian = median(game);
    const double floorP99 = percentile(floor, 0.99), gameP99 = percentile(game, 0.99);
    const double ratio = byP99 ? gameP99 / floorP99 : gameMedian / floorMedian;
    // A side without samples makes the ratio NAN, and since NAN compares false the row counts as
    // missed.
    const bool passed = ratio <= limit;
    allPassed = allPassed && passed;
    std::printf("| %-28s | %4zu | %8.2f | %8.2f | %8.2f | %8.2f | %5.2f | %5.2f | %-12s %s |\n",
                title, game.size(), floorMedian, floorP99, gameMedian, gameP99,
                gameMedian / floorMedian, gameP99 / floorP99, target, passed ? "met" : "MISSED");
}

// The column widths here must follow the format string in row().
void header(const char* what) {
    std::printf(
        "\n| %-28s | runs | floor md | floor 99 |  game md |  game 99 | md ×  | 99 ×  | target "
        "          |\n",
        what);
    std::printf(
        "|------------------------------|------|----------|----------|----------|----------|--"
        "-----|-------|---------------------|\n");
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fputs("usage: bench-driver GAME FLOOR [--start N] [--first N] [--loop-runs N] "
                   "[--loops N] [--memory N]\n",
                   stderr);
        return 2;
    }
    const std::string game = argv[1], floor = argv[2];
    Options options;
    // Options come in pairs: a last one without a value is ignored, and an unknown one is skipped
    // with its value.
    for (int i = 3; i + 1 < argc; i += 2) {
        // Text that isn't a number becomes 0, which turns a section off.
        const int value = std::atoi(argv[i + 1]);
        if (!std::strcmp(argv[i], "--start"))
            options.start = value;
        else if (!std::strcmp(argv[i], "--first"))
            options.first = value;
        else if (!std::strcmp(argv[i], "--loop-runs"))
            options.loopRuns = value;
        else if (!std::strcmp(argv[i], "--loops"))
            options.loops = value;
        else if (!std::strcmp(argv[i], "--memory"))
            options.memory = value;
    }

    // Start-up: exec to the first frame of the title screen.
    if (options.start > 0) {
        Samples gameStart, floorStart;
        // One run of each to warm the disk cache, not counted.
        Samples warm;
        run(floor, {"start"}, warm);
        run(game, {"start"}, warm);
        for (int i = 0; i < options.start; ++i) {
            run(floor, {"start"}, floorStart);
            run(game, {"start"}, gameStart);
        }
        header("start-up, ms");
        row("exec to title's first frame", floorStart["start_ms"], gameStart["start_ms"],
            "md × ≤ 1.10", 1.10, false);
        // An infinite limit keeps this row informative: no finite ratio can miss it.
        row("exec to process end", floorStart["process_ms"], gameStart["process_ms"], "(info)",
            INFINITY, false);
    }

    // Screen switches at first use: each child walks one of two routes from the title screen.
    if (options.first > 0) {
        Samples gameFirst, floorFirst;
        for (int i = 0; i < options.first; ++i) {
            // Even rounds take "riddles" and odd ones "test", so the default 20 rounds walk each
            // route ten times. Floor and game take the same route within a round.
            const std::string route = i % 2 ? "test" : "riddles";
            run(floor, {"first", route}, floorFirst);
            run(game, {"first", route}, gameFirst);
        }
        header("first switch, ms");
        firstDecodes = gameFirst["decoded_on_demand"];
        // The game's names decide the rows. A name the floor never reported yields an empty list
        // there, and so a missed row. The offset 6 cuts off "first:".
        for (const auto& [name, samples] : gameFirst)
            if (name.rfind("first:", 0) == 0)
                row(name.c_str() + 6, floorFirst[name], samples, "99 × ≤ 1.5", 1.5, true);
    }

    // Later switches: the game's loop, many times in each child.
    if (options.loopRuns > 0) {
        Samples gameLater, floorLater;
        const std::string loops = std::to_string(options.loops);
        for (int i = 0; i < options.loopRuns; ++i) {
            run(floor, {"loop", loops}, floorLater);
            run(game, {"loop", loops}, gameLater);
        }
        header("later switch, ms");
        // Pooled samples, so the closing row takes its percentile over all switches and doesn't
        // average the rows' percentiles.
        std::vector<double> allFloor, allGame;
        for (const auto& [name, samples] : gameLater)
            if (name.rfind("later:", 0) == 0) {
                row(name.c_str() + 6, floorLater[name], samples, "99 × ≤ 1.5", 1.5, true);
                allFloor.insert(allFloor.end(), floorLater[name].begin(), floorLater[name].end());
                allGame.insert(allGame.end(), samples.begin(), samples.end());
            }
        row("every later switch", allFloor, allGame, "99 × ≤ 1.5", 1.5, true);
        laterDecodes = gameLater["decoded_on_demand"];
    }

    // Peak memory: the floor's start against a whole play of the game.
    if (options.memory > 0) {
        Samples gameMemory, floorMemory;
        for (int i = 0; i < options.memory; ++i) {
            run(floor, {"start"}, floorMemory);
            run(game, {"memory"}, gameMemory);
        }
        const double floorMb = median(floorMemory["hwm_kb"]) / 1024;
        const double gameMb = median(gameMemory["hwm_kb"]) / 1024;
        // Judged by difference, not ratio: 80 MB over a floor of 60 is 20, within the 25 allowed.
        const bool passed = gameMb - floorMb <= 25;
        allPassed = allPassed && passed;
        std::printf(
            "\n| peak resident memory (VmHWM), MB | floor | game (whole play) | above floor "
            "| target |\n");
        std::printf("|-----------------------------------|-------|-------------------|-----------"
                    "--|--------|\n");
        std::printf("| median of %2d runs                 | %5.1f | %17.1f | %11.1f | ≤ 25 %s |\n",
                    options.memory, floorMb, gameMb, gameMb - floorMb, passed ? "met" : "MISSED");
        std::printf("\ndecoded picture bytes held: %.2f MB, for %.2f MB of pictures as shown\n",
                    median(gameMemory["decoded_bytes"]) / 1048576,
                    median(gameMemory["shown_bytes"]) / 1048576);
    }
    // An empty list, as after a skipped section, gives 0; max_element would return end() there,
    // which must not be dereferenced.
    auto most = [](const std::vector<double>& values) {
        return values.empty() ? 0.0 : *std::max_element(values.begin(), values.end());
    };
    std::printf(
        "\npictures the window thread decoded itself (most in one run): %g in the first-use "
        "runs, %g in the loops\n",
        most(firstDecodes), most(laterDecodes));
    // Missed targets show only in the printed text. The exit status stays 0; 1 means a child or
    // the pipe failed, 2 too few arguments.
    std::printf("\n%s\n", allPassed ? "every target met" : "some targets MISSED");
    return 0;
}
