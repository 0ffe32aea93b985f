/*
 * Reads memory figures from the kernel's status text, where a label is followed by a number of
 * kilobytes.
 */
#include "support/ProcessMemory.h"

#include <fstream>
#include <string>
#include <string_view>

namespace {

double ProcessStatusMb(std::string_view label) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != label) {
    }
    // Without the file or the label the stream has already failed, so the read leaves this at 0.0
    // and the result is zero.
    double kilobytes = 0.0;
    status >> kilobytes;
    return kilobytes / 1024.0;
}

}  // namespace

double ResidentMb() {
    return ProcessStatusMb("VmRSS:");
}

double PeakResidentMb() {
    return ProcessStatusMb("VmHWM:");
}
