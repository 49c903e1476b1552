#pragma once

namespace clipora::bench {

// A field of /proc/self/status in kB ("VmRSS", "VmHWM"); 0 where the file lacks it.
long StatusKb(const char* field);

// The process's peak resident memory so far, as getrusage reports it, in kB.
long MaxRssKb();

}  // namespace clipora::bench
