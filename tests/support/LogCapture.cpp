#include "support/LogCapture.h"

#include <algorithm>
#include <cstdlib>

using namespace engine;

namespace {

auto Containing(std::string_view text) {
    return [text](const std::string& line) { return line.find(text) != line.npos; };
}

}  // namespace

LogCapture::LogCapture()
    : m_previous(Log::SetSink([this, isLoud = std::getenv("STONELAY_LOG") != nullptr](const Log::Line& line) {
          if (isLoud) Log::Print(line);
          ++m_lines[line.text];
          if (line.level == Log::Level::Error) m_errors.push_back(line.text);
          if (line.level == Log::Level::Warning) m_warnings.push_back(line.text);
      })) {}

LogCapture::~LogCapture() {
    Log::SetSink(m_previous);
}

bool LogCapture::Contains(std::string_view text) const {
    return Count(text) > 0;
}
int LogCapture::Count(std::string_view text) const {
    int count = 0;
    for (const auto& [line, times] : m_lines) count += Containing(text)(line) ? times : 0;
    return count;
}
bool LogCapture::TakeError(std::string_view text) {
    return std::erase_if(m_errors, Containing(text)) > 0;
}
