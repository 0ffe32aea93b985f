/*
 * Encodes, decodes and takes apart addresses byte by byte, with ASCII rules that no locale can
 * change. The two encoders share EscapeAllBut and differ only in the characters they keep.
 */
#include "engine/net/Url.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace engine::Url {
namespace {

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsSchemeCharacter(char c) {
    return IsLetter(c) || IsDigit(c) || c == '+' || c == '-' || c == '.';
}
bool IsUnreserved(char c) {
    return IsLetter(c) || IsDigit(c) || c == '-' || c == '.' || c == '_' || c == '~';
}
bool IsVisibleAscii(char c) {
    return c > ' ' && c <= '~';
}

std::string EscapeAllBut(std::string_view text, bool (*isKept)(char)) {
    std::string escaped;
    for (const char c : text) {
        if (isKept(c)) {
            escaped += c;
        } else {
            // Without the cast a byte beyond ASCII could be negative and print a minus sign. A
            // blank becomes %20.
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return lowered;
}

}  // namespace

std::string Escape(std::string_view text) {
    return EscapeAllBut(text, IsUnreserved);
}

std::string EscapeIllegal(std::string_view address) {
    // A percent sign counts as visible, so escapes already present are not encoded twice.
    return EscapeAllBut(address, IsVisibleAscii);
}

std::string Unescape(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            const char* digits = &text[i + 1];
            unsigned char byte = 0;
            // Both digits must be read: %4G stops after the 4 and is kept as text.
            if (std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
                plain += static_cast<char>(byte);
                i += 2;
                continue;
            }
        }
        plain += text[i];
    }
    return plain;
}

std::string Scheme(std::string_view address) {
    const size_t colon = address.find(':');
    // A colon was found, so the address is not empty and has a front.
    if (colon == std::string_view::npos || !IsLetter(address.front())) return {};
    const std::string_view scheme = address.substr(0, colon);
    return std::ranges::all_of(scheme, IsSchemeCharacter) ? Lowered(scheme) : std::string();
}

std::string Host(std::string_view address) {
    constexpr std::string_view kSeparator = "://";
    const size_t separator = address.find(kSeparator);
    if (separator == std::string_view::npos) return {};
    std::string_view host = address.substr(separator + kSeparator.size());
    host = host.substr(0, host.find_first_of("/?#"));
    // The last @ ends the user part. The path was cut off first, so an @ in it does not count.
    if (const size_t at = host.rfind('@'); at != std::string_view::npos) host.remove_prefix(at + 1);
    // An IPv6 host keeps its brackets, and its colons do not start a port: [::1]:80 gives [::1].
    // Without a closing bracket npos + 1 wraps to 0 and the host is empty.
    return Lowered(host.substr(0, host.starts_with('[') ? host.find(']') + 1 : host.find(':')));
}

}  // namespace engine::Url
