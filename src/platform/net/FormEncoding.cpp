/*
 * Builds a form body by escaping each name and value byte by byte, so the fields a=1 2 and b=x&y
 * become "a=1+2&b=x%26y".
 */
#include "platform/net/FormEncoding.h"

namespace platform {

namespace {

bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

} // namespace

std::string escapeFormText(std::string_view text) {
    static constexpr char hexDigits[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char signedByte : text) {
        // Unsigned, so that bytes from 0x80 up give a hex index of 8 to 15, not a negative one.
        const auto byte = static_cast<unsigned char>(signedByte);
        if (isUnreserved(byte)) {
            escaped += signedByte;
        } else if (byte == ' ') {
            escaped += '+';
        } else {
            escaped += '%';
            escaped += hexDigits[byte >> 4];
            escaped += hexDigits[byte & 0x0F];
        }
    }
    return escaped;
}

std::string encodeForm(const FormFields& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        // Each field adds at least '=', so the body is empty only before the first.
        if (!body.empty())
            body += '&';
        body += escapeFormText(name);
        body += '=';
        body += escapeFormText(value);
    }
    return body;
}

} // namespace platform
