/*
 * Puts a sink of its own in the log's place, files each line by text and level under one mutex,
 * and gives the previous sink back at the end. Captures that overlap must therefore end in reverse
 * order.
 */
#include "support/LogCapture.h"

#include <algorithm>
#include <cstdlib>

using namespace engine;

namespace {

auto Containing(std::string_view text) {
    return [text](const std::string& line) { return line.find(text) != line.npos; };
}

}  // namespace

// The sink goes in once all that it fills is there, since another thread may log at once.
LogCapture::LogCapture() {
    m_previous = Log::SetSink([this, isLoud = std::getenv("STONELAY_LOG") != nullptr](const Log::Line& line) {
        if (isLoud) Log::Print(line);
        Take(line);
    });
}

LogCapture::~LogCapture() {
    Log::SetSink(m_previous);
}

void LogCapture::Take(const Log::Line& line) {
    const std::scoped_lock lock(m_mutex);
    ++m_lines[line.text];
    if (line.level == Log::Level::Error) m_errors.push_back(line.text);
    if (line.level == Log::Level::Warning) m_warnings.push_back(line.text);
}

bool LogCapture::Contains(std::string_view text) const {
    // Takes no lock here, because Count does, and one thread must not lock a std::mutex twice.
    return Count(text) > 0;
}
int LogCapture::Count(std::string_view text) const {
    const std::scoped_lock lock(m_mutex);
    int count = 0;
    // A line counts once for each time it came, however often the text stands in it: "a" logged
    // three times and "ab" twice give 5 for "a".
    for (const auto& [line, times] : m_lines) count += Containing(text)(line) ? times : 0;
    return count;
}
bool LogCapture::TakeError(std::string_view text) {
    const std::scoped_lock lock(m_mutex);
    // Only the list of errors shrinks. Count and Contains still find the line.
    return std::erase_if(m_errors, Containing(text)) > 0;
}
std::vector<std::string> LogCapture::Errors() const {
    const std::scoped_lock lock(m_mutex);
    return m_errors;
}
std::vector<std::string> LogCapture::Warnings() const {
    const std::scoped_lock lock(m_mutex);
    return m_warnings;
}
