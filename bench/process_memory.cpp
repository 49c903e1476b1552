/*
 * Reads the process's own memory figures from the Linux status file and from getrusage.
 */
#include "process_memory.h"

#include <sys/resource.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace clipora::bench {

long StatusKb(const char* field)
{
    // The colon keeps a longer field name from matching; strtol then skips the blanks and stops at
    // the unit.
    const std::string prefix = std::string(field) + ":";
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(prefix, 0) == 0)
            return std::strtol(line.c_str() + prefix.size(), nullptr, 10);
    return 0;
}

long MaxRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace clipora::bench
