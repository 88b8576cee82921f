/*
 * Cleans and parses texts, formats numbers and dates, draws random values, opens web pages and
 * takes debug measurements. The text members build on `isEmpty`, so a blank text and the word
 * "null" lead to the same fallback in the parsers, `reNull` and `openUrl`. The random members here
 * go through `random()`, which calls one replaceable source with a working default; web pages go
 * through a replaceable opener that has no default and must be installed first. The source, the
 * opener, the open time marks and the last memory figure are the state kept between calls.
 */
#include "core/utils/QuibUtils.h"

#include "core/utils/Utils.h"
#include "platform/base/Base64.h"
#include "platform/base/RandomSource.h"
#include "platform/base/Zlib.h"

#include <malloc.h>

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <stdexcept>

namespace QuibUtils {

namespace {
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
// The cast to unsigned char matters: `std::toupper` is undefined for negative values, which bytes
// of non-ASCII UTF-8 text become where char is signed.
char upper(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}
char lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}
std::string shortestText(double value) {
    // Catches negative zero too, since -0.0 == 0, so no text reads "-0".
    if (value == 0)
        return "0";
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}
// Halves go towards positive infinity: 2.5 gives 3 and -2.5 gives -2, where `std::round` would
// give -3.
double roundHalfUp(double value) {
    return std::floor(value + 0.5);
}

// A function-local static is built on first use, so random members work even while other globals
// are being initialised. The platform generator inside the default is created only when that
// default is first called; a source installed earlier keeps it from being created at all.
std::function<double()>& unseededSource() {
    static std::function<double()> source = [] {
        static platform::UnseededRandom unseeded;
        return unseeded.next();
    };
    return source;
}

// Holds the marks that were started and not yet ended, by name, with their start in epoch
// milliseconds.
std::map<std::string, int64_t>& markTimes() {
    static std::map<std::string, int64_t> marks;
    return marks;
}
} // namespace

bool isEmpty(std::string_view text) {
    const std::string trimmed = trimSpaces(text);
    if (trimmed.empty())
        return true;
    // The length test must precede the indexing below, which reads four characters.
    if (trimmed.size() != 4)
        return false;
    return lower(trimmed[0]) == 'n' && lower(trimmed[1]) == 'u' && lower(trimmed[2]) == 'l' && lower(trimmed[3]) == 'l';
}

std::string deNull(std::string_view text) {
    const std::string trimmed = trimSpaces(text);
    // Only the word "null" is blanked. A text of mere spaces comes back with its spaces, and other
    // texts keep their outer blanks too: " NULL " gives "", but " a " stays " a ".
    if (!trimmed.empty() && isEmpty(trimmed))
        return "";
    return std::string(text);
}

std::string trimSpaces(std::string_view text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && isSpace(text[begin]))
        ++begin;
    // For an all-blank text `begin` has already reached `end`, so this loop stops at once and the
    // result is empty.
    while (end > begin && isSpace(text[end - 1]))
        --end;
    return std::string(text.substr(begin, end - begin));
}

std::string stripSpaces(std::string_view text) {
    std::string result;
    for (char c : text)
        if (!isSpace(c))
            result += c;
    return result;
}

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && text.substr(0, prefix.size()) == prefix;
}

bool endsWith(std::string_view text, std::string_view suffix) {
    if (suffix.empty())
        return true;
    const auto last = text.rfind(suffix);
    // The npos test comes first: a suffix longer than the text is never found, so the subtraction
    // is not reached with a wrapped result.
    return last != std::string_view::npos && last == text.size() - suffix.size();
}

// With no items the answer is false.
bool stringContains(std::string_view text, std::span<const std::string_view> items) {
    return std::any_of(items.begin(), items.end(),
                       [text](std::string_view item) { return text.find(item) != std::string_view::npos; });
}

bool stringContains(std::string_view text, std::initializer_list<std::string_view> items) {
    return stringContains(text, std::span<const std::string_view>(items.begin(), items.size()));
}

std::string replaceAll(std::string_view text, std::string_view find, std::string_view replace, bool capitals) {
    std::string result;
    // An empty search text matches between characters, not at the ends: "abc" with "-" gives
    // "a-b-c". It needs its own branch because `from` would never advance in the loop below.
    if (find.empty()) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (i > 0)
                result += replace;
            result += text[i];
        }
    } else {
        std::size_t from = 0;
        for (auto at = text.find(find); at != std::string_view::npos; at = text.find(find, from)) {
            result.append(text.substr(from, at - from)).append(replace);
            // The search resumes behind the match, so inserted text is not searched again in this
            // pass: "aaa" with "aa" replaced by "b" gives "ba".
            from = at + find.size();
        }
        result.append(text.substr(from));
    }
    if (!capitals || find.empty())
        return result;
    // A second pass handles the capitalised form, turning "Cat and cat" into "Dog and dog" for
    // "cat" and "dog". It works on the output of the first pass, inserted text included.
    std::string capitalFind(find);
    capitalFind[0] = upper(capitalFind[0]);
    // A bracketed placeholder has its capital behind the bracket: "[name]" also matches "[Name]",
    // while the replacement is raised at its own first character.
    if (capitalFind[0] == '[' && capitalFind.size() > 1)
        capitalFind[1] = upper(capitalFind[1]);
    std::string capitalReplace(replace);
    if (!capitalReplace.empty())
        capitalReplace[0] = upper(capitalReplace[0]);
    return replaceAll(result, capitalFind, capitalReplace, false);
}

// Letters are ASCII only, so every byte of an accented UTF-8 character is dropped. "Lv. 12" gives
// "Lv 12", or "12" with `numbersOnly`.
std::string stripChars(std::string_view text, bool numbersOnly) {
    std::string result;
    for (char c : text) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (isDigit(c) || (!numbersOnly && (letter || c == ' ')))
            result += c;
    }
    return result;
}

int32_t parseInteger(std::string_view text) {
    if (isEmpty(text))
        return 0;
    // Unsigned arithmetic makes overflow wrap instead of being undefined: "4294967295" fills all
    // 32 bits and comes back as -1.
    uint32_t value = 0;
    for (char c : text)
        if (isDigit(c))
            value = value * 10 + static_cast<uint32_t>(c - '0');
    return static_cast<int32_t>(value);
}

double parseNumber(std::string_view text) {
    if (isEmpty(text))
        return 0;
    std::string kept;
    // Signs and exponent letters are dropped like other characters, so "-1e3" is read as 13.
    for (char c : text)
        if (isDigit(c) || c == '.')
            kept += c;
    // A text with neither digits nor points, such as "abc", counts as 0, whereas a lone "." goes
    // on to fail the parse and gives NaN.
    if (kept.empty())
        return 0;
    double value = 0;
    const auto result = std::from_chars(kept.data(), kept.data() + kept.size(), value);
    // `from_chars` succeeds on a valid beginning, so the end pointer must be checked as well: for
    // "1.2.3" it stops at the second point.
    if (result.ec != std::errc() || result.ptr != kept.data() + kept.size())
        return std::nan("");
    return value;
}

// Characters after the first of a piece are lowered: "hELLO wORLD" gives "Hello World", or "Hello
// world" without `allWords`. Only a space starts a new word, so "twenty-one" becomes "Twenty-one".
std::string capitalize(std::string_view text, bool allWords) {
    std::string result(text);
    bool startOfPiece = true;
    for (char& c : result) {
        if (allWords && c == ' ') {
            startOfPiece = true;
            continue;
        }
        c = startOfPiece ? upper(c) : lower(c);
        startOfPiece = false;
    }
    return result;
}

std::string unCapitalize(std::string_view text) {
    std::string result(text);
    if (!result.empty())
        result[0] = lower(result[0]);
    return result;
}

std::string removeLastCharacter(std::string_view text, int numCharacters) {
    // The negative test comes before the cast, which would turn -1 into a huge count. Asking for
    // more characters than there are gives an empty text.
    if (numCharacters < 0 || static_cast<std::size_t>(numCharacters) > text.size())
        return "";
    return std::string(text.substr(0, text.size() - static_cast<std::size_t>(numCharacters)));
}

std::string getNumberText(int number) {
    static constexpr std::array<std::string_view, 20> ones{
        "zero", "one",    "two",    "three",    "four",     "five",    "six",     "seven",     "eight",    "nine",
        "ten",  "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
    // The first two entries are placeholders that keep the index equal to the tens digit; numbers
    // below 20 return before they could be used. For 42, index 4 gives "forty" and the remainder 2
    // adds "-two".
    static constexpr std::array<std::string_view, 6> tens{"", "", "twenty", "thirty", "forty", "fifty"};
    if (number < 0 || number > 50)
        return logText::of(number);
    if (number < 20)
        return std::string(ones[static_cast<std::size_t>(number)]);
    std::string text(tens[static_cast<std::size_t>(number / 10)]);
    if (number % 10 != 0)
        text += "-" + std::string(ones[static_cast<std::size_t>(number % 10)]);
    return text;
}

std::string getNumberTextCapitalized(int number) {
    return capitalize(getNumberText(number));
}

std::string formatNumber(double number) {
    const std::string text = logText::of(number);
    const auto point = text.find('.');
    const std::size_t integerEnd = point == std::string::npos ? text.size() : point;
    std::size_t digitsStart = 0;
    // Skips a leading sign, so that no comma can follow it. In "-1234.5" the integer part ends at
    // index 5; after the "1" three digits are left, which gives "-1,234.5".
    while (digitsStart < integerEnd && !isDigit(text[digitsStart]))
        ++digitsStart;
    std::string result = text.substr(0, digitsStart);
    for (std::size_t i = digitsStart; i < integerEnd; ++i) {
        result += text[i];
        const std::size_t left = integerEnd - i - 1;
        if (left > 0 && left % 3 == 0)
            result += ',';
    }
    return result + text.substr(integerEnd);
}

// The separator follows the last entry too, so a non-empty result ends in ", ".
std::string dictionaryToString(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string text;
    for (const auto& [key, value] : entries)
        text.append(key).append(": ").append(value).append(", ");
    return text;
}

std::string preventCaching(std::string_view address, int64_t epochMilliseconds) {
    const bool hasQuery = address.find('?') != std::string_view::npos;
    return std::string(address) + (hasQuery ? "&anticache=" : "?anticache=") + logText::of(epochMilliseconds);
}

std::string roundNumber(double value, int decimals) {
    // Negative `decimals` count as 0, and no point is written.
    if (decimals <= 0)
        return shortestText(roundHalfUp(value) + 0.0);
    const double scale = std::pow(10.0, decimals);
    // Scaling moves the wanted places in front of the point: for (1.25, 1), 12.5 rounds to 13 and
    // is divided back to 1.3.
    std::string text = shortestText(roundHalfUp(value * scale) / scale + 0.0);
    auto point = text.find('.');
    if (point == std::string::npos) {
        text += '.';
        point = text.size() - 1;
    }
    // The shortest text drops trailing zeros, so they are put back: (3, 2) goes from "3" to "3."
    // to "3.00".
    while (text.size() - point - 1 < static_cast<std::size_t>(decimals))
        text += '0';
    return text;
}

// With crossed bounds the value comes back unclamped. NaN passes through as well, since both
// comparisons with it are false.
double minMax(double value, double min, double max) {
    if (max < min) {
        LogUtils::logError("MinMaxInt Max (" + logText::of(max) + ") less than Min (" + logText::of(min) + ").");
        return value;
    }
    if (value < min)
        return min;
    if (value > max)
        return max;
    return value;
}

// The comparison is false when either value is NaN, so `b` is returned then.
double smallerOf(double a, double b) {
    return a < b ? a : b;
}

std::string formatTime(const DateTime& date, bool includeHour, bool includeSeconds, bool ampm) {
    auto twoDigits = [](int n) { return (n < 10 ? "0" : "") + logText::of(n); };
    std::string text;
    // The hour is not padded, unlike minutes and seconds: 15:04:09 gives "3:04:09pm". Hour 12 is
    // left as it is.
    if (includeHour)
        text += logText::of(ampm && date.hour > 12 ? date.hour - 12 : date.hour) + ":";
    text += twoDigits(date.minute);
    if (includeSeconds)
        text += ":" + twoDigits(date.second);
    if (ampm)
        text += date.hour < 12 ? "am" : "pm";
    return text;
}

std::string getDateString(const DateTime& date, int daysSince, bool includeTime, bool includeYear) {
    static constexpr std::array<std::string_view, 12> months{"January",   "February", "March",    "April",
                                                             "May",       "June",     "July",     "August",
                                                             "September", "October",  "November", "December"};
    std::tm calendar{};
    calendar.tm_year = date.year - 1900;
    calendar.tm_mon = date.month - 1;
    // The day may run past the month's end or below 1; `mktime` normalises it and updates month
    // and year. January 30 plus 3 days is passed as January 33 and becomes February 2.
    calendar.tm_mday = date.day + daysSince;
    calendar.tm_hour = 12; // noon keeps a daylight-saving change from moving the day
    std::mktime(&calendar);
    const int day = calendar.tm_mday;
    const int lastTwo = day % 100;
    // 11, 12 and 13 take "th" and must be tested before the last digit, which would otherwise give
    // "11st".
    const char* suffix = (lastTwo >= 11 && lastTwo <= 13) ? "th"
                         : day % 10 == 1                  ? "st"
                         : day % 10 == 2                  ? "nd"
                         : day % 10 == 3                  ? "rd"
                                                          : "th";
    std::string text = std::string(months[static_cast<std::size_t>(calendar.tm_mon)]) + " " + logText::of(day) + suffix;
    if (includeYear)
        text += " " + logText::of(calendar.tm_year + 1900);
    // The time is taken from the given date, not from `calendar`, whose hour was set to noon.
    if (includeTime)
        text += " " + formatTime(date, true, false);
    return text;
}

// The source must be callable and stay below 1: `random()` calls it untested, and members that
// index by it rely on that upper bound.
void setUnseededSource(std::function<double()> source) {
    unseededSource() = std::move(source);
}

double random() {
    return unseededSource()();
}

double getRandomNumber(double min, double max) {
    if (max < min) {
        LogUtils::logError("GetRandom Max (" + logText::of(max) + ") less than Min (" + logText::of(min) + ").");
        return min;
    }
    return min + random() * (max - min);
}

int getRandomInt(int min, int max) {
    if (max < min) {
        LogUtils::logError("GetRandom Max (" + logText::of(max) + ") less than Min (" + logText::of(min) + ").");
        return min;
    }
    // Both ends are included. For 1 to 6 the draw is scaled to [0, 6), floored to 0 to 5, then
    // shifted to 1 to 6.
    return min + static_cast<int>(std::floor(random() * (max - min + 1)));
}

bool getRandChance(double numerator, double denominator) {
    if (std::isnan(numerator) || std::isnan(denominator)) {
        LogUtils::logError("NaN in getRandChance, num: " + logText::of(numerator) +
                           ", denom: " + logText::of(denominator));
        return false;
    }
    if (denominator <= 0) {
        LogUtils::logError("Denominator is zero in QuibUtils.getRandChance");
        return false;
    }
    // Draws lie in [0, 1), so a numerator at or above the denominator always succeeds, and one of
    // zero or less never does.
    return random() < numerator / denominator;
}

std::string getRandomString(int length, std::string_view characters) {
    std::string text;
    // The scaled draw stays below the number of characters, so the index is in range. A length of
    // zero or less gives an empty text.
    for (int i = 0; i < length; ++i)
        text += characters[static_cast<std::size_t>(random() * static_cast<double>(characters.size()))];
    return text;
}

std::string compressXml(const platform::Xml& document) {
    return platform::Base64::encode(platform::Zlib::compress(document.toText()));
}

std::optional<platform::Bytes> decompress(std::string_view text) {
    // One try covers both stages, so bad Base64 and bad zlib data end in the same log line and an
    // empty result.
    try {
        return platform::Zlib::decompress(platform::Base64::decodeLenient(text));
    } catch (const std::exception& error) {
        LogUtils::logError("Couldn't decode object", error);
        return std::nullopt;
    }
}

namespace {
// The base for the next change shown by `logMemory`. It starts at 0, so the first line reports the
// whole private memory as a rise.
double lastPrivateMiB = 0;
constexpr double MIB = 1024.0 * 1024.0;
} // namespace

std::optional<MemoryReading> readMemory() {
    std::ifstream rollup("/proc/self/smaps_rollup");
    double privateKiB = 0;
    // Tells a missing file or missing lines apart from a real sum of 0.
    bool found = false;
    for (std::string line; std::getline(rollup, line);) {
        if (line.starts_with("Private_Clean:") || line.starts_with("Private_Dirty:")) {
            // `strtod` skips the blanks after the colon and stops at the unit. Clean and dirty
            // pages are listed in KiB and added up, then converted to bytes on return.
            privateKiB += std::strtod(line.c_str() + line.find(':') + 1, nullptr);
            found = true;
        }
    }
    if (!found)
        return std::nullopt;
    return MemoryReading{privateKiB * 1024, static_cast<double>(mallinfo2().uordblks)};
}

std::string logMemory(const std::string& message, std::optional<MemoryReading> reading) {
    if (!reading) {
        LogUtils::log("Failed to log memory.");
        return "Failed to log memory.";
    }
    const double privateMiB = reading->privateBytes / MIB;
    const double heapMiB = std::floor(reading->heapBytes / MIB);
    // Subtracts before rounding down, so the two parts need not add up to the total: 12.25 private
    // with 10.5 heap prints "(10 + 1)".
    const double restMiB = std::floor(privateMiB - reading->heapBytes / MIB);
    std::string delta = roundNumber(privateMiB - lastPrivateMiB, 2) + "mb";
    // A fall brings its own minus sign; a rise or no change gets a plus, as in "+0.00mb".
    if (!delta.starts_with("-"))
        delta = "+" + delta;
    std::string line = delta + " " + message + " " + roundNumber(privateMiB, 2) + "mb (" +
                       logText::of(static_cast<long>(heapMiB)) + " + " + logText::of(static_cast<long>(restMiB)) + ")";
    lastPrivateMiB = privateMiB;
    LogUtils::log(line);
    return line;
}

double lastMemory() {
    return lastPrivateMiB;
}

std::string logTimeMark(const std::string& name, int64_t epochMilliseconds, bool forceStart) {
    auto& marks = markTimes();
    auto found = marks.find(name);
    std::string line;
    // The first call starts a mark and the next one with that name ends it: 1000 then 1250 logs
    // "end after 250 ms." A forced start overwrites a running mark without reporting it.
    if (found == marks.end() || forceStart) {
        marks[name] = epochMilliseconds;
        line = "Mark " + name + " - start.";
    } else {
        line = "Mark " + name + " - end after " + logText::of(epochMilliseconds - found->second) + " ms.";
        // Must follow the building of the line, because erasing invalidates `found`. The next call
        // with this name starts afresh.
        marks.erase(found);
    }
    LogUtils::log(line);
    return line;
}

// Texts, continued.

std::optional<std::string> reNull(std::string_view text) {
    if (isEmpty(text))
        return std::nullopt;
    return std::string(text);
}

platform::Bytes stringToByteArray(std::string_view text) {
    return platform::Bytes(text.begin(), text.end());
}

std::string getRuntimeVersion(std::string_view versionText) {
    const auto blank = versionText.find(' ');
    if (blank == std::string_view::npos) {
        LogUtils::logError("Couldn't read the runtime's version from " + std::string(versionText));
        return std::string(versionText);
    }
    const std::string_view numbers = versionText.substr(blank + 1);
    const auto first = numbers.find(',');
    if (first == std::string_view::npos)
        return std::string(numbers);
    const auto second = numbers.find(',', first + 1);
    // With a single comma `second` is npos and the length becomes huge, but `substr` cuts it at
    // the end, so "2,26" still gives "2.26".
    return std::string(numbers.substr(0, first)) + "." + std::string(numbers.substr(first + 1, second - first - 1));
}

// Web pages.

namespace {
// Empty until `setUrlOpener` is called.
std::function<bool(const std::string&)>& urlOpener() {
    static std::function<bool(const std::string&)> opener;
    return opener;
}

// A missing opener and one that reports failure both throw, so the callers log either case in
// their catch block.
void openDirectly(const std::string& url) {
    if (!urlOpener() || !urlOpener()(url))
        throw std::runtime_error("the browser did not open it");
}

// Percent-encodes each byte outside the URL's unreserved characters, so "&" or "=" in a value
// cannot split the query. "a b" gives "a%20b"; a two-byte UTF-8 character becomes two escapes.
std::string encodeField(std::string_view text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        // Unsigned, so that the shift below gives an index from 0 to 15 for bytes above 127 too.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~') {
            encoded.push_back(c);
        } else {
            encoded.push_back('%');
            encoded.push_back(HEX[byte >> 4]);
            encoded.push_back(HEX[byte & 0xF]);
        }
    }
    return encoded;
}
} // namespace

void setUrlOpener(std::function<bool(const std::string& url)> opener) {
    urlOpener() = std::move(opener);
}

void openUrl(std::string_view url, std::string_view name, std::string_view group, std::string_view target) {
    if (isEmpty(url)) {
        LogUtils::logError("Can't open a null url");
        return;
    }
    const std::string address(url);
    try {
        // The page is opened here only when `openLink` returns false; otherwise the call ends with
        // the tracker.
        if (!LogUtils::openLink(address, deNull(name), deNull(group), false, std::string(target)))
            openDirectly(address);
    } catch (const std::exception& error) {
        LogUtils::logError("Couldn't open url: " + address, error);
    }
}

void openUrlRequest(const UrlRequest& request, std::string_view name, std::string_view group, std::string_view target) {
    try {
        // The result is not used, as the request is opened below in either case. The call comes
        // before the method check, so a request that is then refused has already been passed to
        // the tracker.
        LogUtils::openLink(request.url, deNull(name), deNull(group), true, std::string(target));
        if (request.method != "GET")
            throw std::runtime_error("a browser opens only addresses, not " + request.method + " requests");
        std::string address = request.url;
        for (const auto& [field, value] : request.fields) {
            // Tested again for each field because the address grows: without a query the first
            // field takes "?" and later ones "&".
            address += address.find('?') == std::string::npos ? '?' : '&';
            address += encodeField(field) + "=" + encodeField(value);
        }
        openDirectly(address);
    } catch (const std::exception& error) {
        LogUtils::logError("Couldn't open url: " + request.url, error);
    }
}

// Geometry.

double distanceTwoPoints(platform::Vec2 a, platform::Vec2 b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

std::optional<platform::Vec2> lineIntersectLine(platform::Vec2 a, platform::Vec2 b, platform::Vec2 e,
                                                platform::Vec2 f) {
    const auto crossing = Utils::lineIntersectLine(a, b, e, f, false);
    // The logged numbers are the x and y coefficients of the two line equations; for parallel
    // lines the pairs are proportional.
    if (!crossing)
        LogUtils::logError("Can't intersect two parallel lines " + logText::of(b.y - a.y) + ", " +
                           logText::of(a.x - b.x) + ", " + logText::of(f.y - e.y) + ", " + logText::of(e.x - f.x));
    return crossing;
}

int distanceFromLine(platform::Vec2 a, platform::Vec2 b, platform::Vec2 point) {
    // The foot of the perpendicular is where the line meets its normal through the point.
    const platform::Vec2 normal{point.x - (b.y - a.y), point.y + (b.x - a.x)};
    // Equal points define no direction, and the normal would collapse onto the point, so that case
    // skips the intersection.
    const auto foot = (a.x == b.x && a.y == b.y) ? std::nullopt : Utils::lineIntersectLine(a, b, point, normal, false);
    if (!foot) {
        LogUtils::logError("Couldn't find distance from line", a, b, point);
        return -1;
    }
    return static_cast<int>(std::floor(distanceTwoPoints(*foot, point)));
}

} // namespace QuibUtils
