#include "cli/Json.h"

#include "core/Text1252.h"

#include <cstdint>

namespace quabit::cli {
namespace {

constexpr char kHex[] = "0123456789abcdef";

// Escapes an ASCII byte that JSON does not allow bare; false when it may stand as is.
bool escape(std::string& out, unsigned char b) {
    switch (b) {
    case '"': out += "\\\""; return true;
    case '\\': out += "\\\\"; return true;
    case '\n': out += "\\n"; return true;
    case '\r': out += "\\r"; return true;
    case '\t': out += "\\t"; return true;
    case '\b': out += "\\b"; return true;
    case '\f': out += "\\f"; return true;
    default:
        if (b >= 0x20) return false;
        out += "\\u00";
        out += kHex[b >> 4];
        out += kHex[b & 0xF];
        return true;
    }
}

bool brauchtEscape(unsigned char b) { return b < 0x20 || b == '"' || b == '\\'; }

// Length of a well-formed UTF-8 sequence at p, or 0.
std::size_t utf8Laenge(const unsigned char* p, std::size_t rest) {
    const unsigned char b = p[0];
    std::size_t n;
    std::uint32_t cp, min;
    if ((b & 0xE0) == 0xC0) n = 2, cp = b & 0x1F, min = 0x80;
    else if ((b & 0xF0) == 0xE0) n = 3, cp = b & 0x0F, min = 0x800;
    else if ((b & 0xF8) == 0xF0) n = 4, cp = b & 0x07, min = 0x10000;
    else return 0;
    if (n > rest) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((p[k] & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (p[k] & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

} // namespace

void haengeCp1252An(std::string& out, std::string_view s) {
    std::size_t lauf = 0; // start of the pending ASCII run
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (static_cast<unsigned char>(s[i]) < 0x80) continue;
        out.append(s.data() + lauf, i - lauf);
        out += cp1252ZuUtf8(s.substr(i, 1));
        lauf = i + 1;
    }
    out.append(s.data() + lauf, s.size() - lauf);
}

void haengeJsonCp1252An(std::string& out, std::string_view s) {
    out += '"';
    std::size_t lauf = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x80 && !brauchtEscape(b)) continue;
        out.append(s.data() + lauf, i - lauf);
        if (b >= 0x80) out += cp1252ZuUtf8(s.substr(i, 1));
        else escape(out, b);
        lauf = i + 1;
    }
    out.append(s.data() + lauf, s.size() - lauf);
    out += '"';
}

void haengeJsonUtf8An(std::string& out, std::string_view s) {
    out += '"';
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    std::size_t lauf = 0, i = 0;
    while (i < s.size()) {
        const unsigned char b = p[i];
        if (b < 0x80) {
            if (brauchtEscape(b)) {
                out.append(s.data() + lauf, i - lauf);
                escape(out, b);
                lauf = i + 1;
            }
            ++i;
            continue;
        }
        const std::size_t n = utf8Laenge(p + i, s.size() - i);
        if (n > 0) {
            i += n;
            continue;
        }
        out.append(s.data() + lauf, i - lauf);
        out += "\xEF\xBF\xBD";
        lauf = ++i;
    }
    out.append(s.data() + lauf, s.size() - lauf);
    out += '"';
}

} // namespace quabit::cli
