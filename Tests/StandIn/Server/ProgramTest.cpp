/*
 * Launches the built velmorant-standin as a child process, once for each row of a table, and
 * compares the first line it prints and its exit code with the row. One row is a good start, the
 * others must end with code 1 and a reason.
 */
#include "Tests/Support/TempFolder.h"

#include <Poco/Pipe.h>
#include <Poco/PipeStream.h>
#include <Poco/Process.h>
#include <gmock/gmock.h>

#include <csignal>

namespace {

struct Outcome
{
    std::string firstLine;
    int exitCode;
};

/// Stops the program with SIGTERM once it says that it listens.
Outcome run(const Poco::Process::Args& arguments)
{
    // The child inherits this environment, so the variable has to go before the launch.
    unsetenv("VELMORANT_CIPHER_KEY");
    Poco::Pipe output;
    // Both output streams share one pipe, so the line is found whichever of them carries it.
    const auto process =
        Poco::Process::launch(support::buildFolder() / "bin/velmorant-standin", arguments, nullptr, &output, &output);
    Poco::PipeInputStream lines(output);
    std::string line;
    std::getline(lines, line);
    // After any other line the program has to end by itself, or wait() below would not return.
    if (line.starts_with("listening"))
        kill(process.id(), SIGTERM);
    return {line, process.wait()};
}

TEST(StandInProgram, ListensUntilItIsStoppedOrSaysWhyItCannot)
{
    const support::TempFolder folder;
    const std::string data = folder.path() / "data";
    const std::string good = folder.write("good.properties", "cipher_key = 0123456789abcdef\n");
    const std::string bad = folder.write("bad.properties", "cipher_key = short\n");

    // The second entry of a row is a regular expression. Port 0 leaves the choice to the system,
    // so a printed port must not start with 0.
    const std::tuple<Poco::Process::Args, std::string, int> cases[] = {
        {{"--data-dir", data, "--config", good, "--assets", folder.path(), "--port", "0", "--web-port", "0"},
         "listening: game port [1-9][0-9]*, web port [1-9][0-9]*",
         0},
        {{"--data-dir", data, "--config", bad}, "key must be 16 bytes", 1},
        {{"--data-dir", data, "--config", folder.path()}, folder.path().string() + " is a folder", 1},
        {{"--data-dir", data, "--config", good, "--assets", data + "/none"}, "no asset pack", 1},
        {{"--config", good}, "--data-dir is missing", 1},
        {{"--port", "70000"}, "--port needs a number", 1},
        {{"--key", "x"}, "unknown option --key", 1},
    };
    for (const auto& [arguments, line, exitCode] : cases) {
        const Outcome outcome = run(arguments);
        EXPECT_THAT(outcome.firstLine, testing::ContainsRegex(line));
        EXPECT_EQ(outcome.exitCode, exitCode) << line;
    }
}

} // namespace
