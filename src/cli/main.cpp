#include <csignal>
#include <cstdlib>
#include <iostream>

#include <unistd.h>

#include "cli/commands.h"
#include "cli/huge_pages.h"

int main(int argc, char** argv) {
    zelvo::cli::useHugePages();
    // Mesa reports every device that it tries and cannot use.
    setenv("EGL_LOG_LEVEL", "fatal", 0);
    // A file-size limit should fail the write, which cleans up, instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    return zelvo::cli::runCommandLine({argv + 1, argv + argc}, {std::cout, std::cerr, isatty(STDERR_FILENO) != 0});
}
